#pragma once

#include <QHash>
#include <chrono>
#include <optional>

#include "core/async/completion.h"
#include "playback/player_context.h"
#include "playback/song_start.h"

namespace pylo {

// Starting the current song, fetching and look-ahead: a song that becomes current gets its
// start work once; a pending current entry is held silent until its own source arrives; the
// songs ahead are fetched before they are reached.
class CurrentSong {
 public:
  static constexpr std::chrono::seconds freshFor{600};
  static constexpr std::chrono::seconds failedFor{30};

  // The hold on a pending current entry: whether it is to play, and where, once filled.
  struct Hold {
    QueueEntryPtr entry;
    bool plays = false;
    std::optional<qint64> position;
  };

  explicit CurrentSong(PlayerContext& ctx) : ctx_(ctx) {}

  Hold& hold() { return hold_; }
  const Hold& hold() const { return hold_; }
  bool holdPlays() const { return hold_.entry && hold_.plays; }
  // The current entry's fetch failed.
  bool currentFailed() const { return failedEntry_ && failedEntry_ == ctx_.currentEntry(); }
  qint64 position() const;

  void onCurrentIndexChanged();
  void startCurrentTrack(SongStart start = {});
  QCoro::Task<> trackStartWork(TrackPtr track, SongStart start);
  QCoro::Task<> fetchCurrent(QueueEntryPtr entry, bool retry = false);
  // Fills a pending entry with its own source; false when none could be had.
  QCoro::Task<bool> ensure(QueueEntryPtr entry, bool byUser = true);
  QCoro::Task<PlayerResult> swap(QueueTransaction& t, int index, PlayableSource source, TrackPtr track,
                                 std::optional<MediaItem> item = std::nullopt);
  // A song arrived in the player: it starts when it is current and nothing holds the queue.
  void claimArrival();
  QCoro::Task<> lookAhead();
  QCoro::Task<> playQuietly();

 private:
  using SourceSlot = std::optional<PlayableSource>;
  struct AheadKey {
    int index = 0;
    qsizetype length = 0;
    int edits = 0;
    bool shuffle = false;
    RepeatSetting repeat = RepeatSetting::off;
    bool operator==(const AheadKey&) const = default;
  };

  QCoro::Task<> fetchCurrentHeld(QueueEntryPtr entry, bool retry);
  void checkHold();
  bool releaseHold();
  QCoro::Task<SourceSlot> fetch(QueueEntryPtr entry);
  QCoro::Task<SourceSlot> fetchNow(QueueEntryPtr entry);
  bool recentlyFailed(const QueueEntry& entry, const QDateTime& at) const;
  bool due(const QueueEntry& entry, const QDateTime& at) const;
  QCoro::Task<> lookAheadOnce();
  AheadKey aheadKey() const;

  PlayerContext& ctx_;
  Hold hold_;
  QueueEntryPtr failedEntry_;
  QueueEntryPtr fetchingEntry_;
  QHash<const QueueEntry*, Completion<SourceSlot>> inFlight_;
  bool lookAheadRunning_ = false;
  bool lookAheadAgain_ = false;
};

}  // namespace pylo
