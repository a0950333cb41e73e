#pragma once

#include <functional>
#include <optional>

#include "core/async/completion.h"
#include "playback/player_context.h"

namespace pylo {

// How one song is added to the queue.
struct AddOptions {
  // Added by the app itself (autoplay): it gives way to the user's own queue work.
  bool byApp = false;
  // Right after the current song, else at the end.
  bool next = false;
  // Jump to it once it is in.
  bool play = false;
};

// Adding songs to the queue: one at the end or next, or many at the end in one transaction, on
// a restored queue or a live one; the adds run one after another, and a put-back joins their
// line.
class SongAdder {
 public:
  struct NewEntry {
    QueueEntryPtr entry;
    PlayableSource source;
  };

  explicit SongAdder(PlayerContext& ctx);

  QCoro::Task<bool> add(TrackPtr track, AddOptions options = {});
  QCoro::Task<> addToQueue(TrackPtr track);
  // Appends `tracks` in their order as one queue change; an empty queue plays them instead.
  QCoro::Task<> addAllToQueue(TrackList tracks);
  QCoro::Task<> playNext(TrackPtr track);
  // Runs `action` after the adds and put-backs before it.
  QCoro::Task<> serially(std::function<QCoro::Task<>()> action);
  // A queue entry for `track`: a pending one on the placeholder clip when `standIn`, else
  // with its resolved source; none when it could not be resolved.
  QCoro::Task<std::optional<NewEntry>> newEntry(TrackPtr track, bool standIn, QString failure);

 private:
  QCoro::Task<bool> addNow(TrackPtr track, AddOptions options);
  QCoro::Task<std::optional<bool>> addCold(const TrackPtr& track, AddOptions options);
  QCoro::Task<> appendAll(TrackList tracks);
  // On a queue that is not live yet: true when the songs went in, none when it went live.
  QCoro::Task<std::optional<bool>> appendAllCold(const TrackList& tracks);
  // One edit of a restored queue while it is still restored: true when made, false when it
  // could not be, none when the queue went live meanwhile. `mayEdit` can decline at the start.
  QCoro::Task<std::optional<bool>> editCold(std::function<bool()> mayEdit,
                                            std::function<void(QueueTransaction&)> edit);
  // Shuffle is on and its order covers the queue and the current entry.
  bool inShuffleOrder() const;
  void placeInOrder(bool placeNext);

  PlayerContext& ctx_;
  // The end of the last queued add or put-back.
  Done addChain_;
};

}  // namespace pylo
