#pragma once

#include <chrono>
#include <optional>

#include "playback/player_context.h"

namespace pylo {

// The songs of one prepared list, ready for one install.
struct ResolvedQueue {
  QList<QueueEntryPtr> entries;
  QList<MediaItem> items;
  QList<PlayableSource> sources;
  QList<int> origins;
  int skipped = 0;

  // The first entry from list index `i` on, else the last entry.
  int indexFor(int i) const;
};

// Playing a list: its songs are resolved (the chosen one and a few ahead first; the others
// stand in with the placeholder clip) and installed as the new queue; the newest list wins.
class ListPlayer {
 public:
  static constexpr std::chrono::milliseconds resolveDeadline{20000};
  static constexpr int batchSize = 8;

  explicit ListPlayer(PlayerContext& ctx) : ctx_(ctx) {}

  // Replaces the queue with `tracks` and plays from `index`; the newest call wins.
  QCoro::Task<> playFromTracks(TrackList tracks, int index, std::optional<bool> shuffle = std::nullopt);
  QCoro::Task<ResolvedQueue> prepareQueue(const TrackList& tracks, int start, int ahead = 2);
  // The song's playable source, or a failure after the resolve deadline. `afterFailure`: its
  // last source failed, and a source that converts streams gives the converted one.
  QCoro::Task<SourceResult> sourceWithin(TrackPtr track, bool afterFailure = false);

 private:
  struct Plan;

  void itemsFor(Plan& plan);
  QCoro::Task<> fetchAll(Plan& plan, const QList<int>& indexes);
  QCoro::Task<> fetchInto(Plan& plan, int index);
  QCoro::Task<> fetchGroup(Plan& plan, QList<int> indexes);
  ResolvedQueue finish(const Plan& plan, const std::optional<QUrl>& placeholder) const;
  QCoro::Task<PlayerResult> installOrClear(QueueTransaction& t, ResolvedQueue resolved, int start,
                                           std::optional<bool> shuffle);

  PlayerContext& ctx_;
};

}  // namespace pylo
