#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/stores/playback_state_store.h"
#include "core/util/timer_source.h"
#include "domain/library/track.h"
#include "playback/queue_handler.h"
#include "playback/song_start.h"

namespace pylo {

class PlayerController;
class PlaybackHandler;
class PositionFile;

// A song's start marks, already checked against its length; 0 means unset.
struct StartMarks {
  qint64 trimStartMs = 0;
  qint64 resumeMs = 0;
};

// The player's state across runs: the queue snapshot and the last-played record in the
// playback state store, the exact position in "position.json", the cold restore at start and
// the loading of that cold queue on the first play, skip or pick.
class PlaybackSession : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds snapshotDelay{2000};
  static constexpr std::chrono::milliseconds positionPeriod{5000};

  PlaybackSession(PlayerController& player, PlaybackHandler& handler, PlaybackStateStore& store,
                  PositionFile* positionFile, TimerSource& timers = TimerSource::system(),
                  QObject* parent = nullptr);
  ~PlaybackSession() override;

  void persistSnapshot();
  void flushSnapshot();
  void flushPosition();
  // Everything pending, written before the program ends.
  void flushAtQuit();
  void schedulePositionPersist();
  // The position of a queue whose audio is not loaded yet.
  void savePosition(qint64 ms);
  // The queue was cleared: the pending writes are dropped and the position file removed.
  void queueCleared();
  PlaybackSnapshot snapshotNow() const;

  QCoro::Task<> restore(TrackList libraryTracks);
  QCoro::Task<> playRestored();
  QCoro::Task<bool> hydrateFor(int session);
  QCoro::Task<> hydrate();
  QCoro::Task<> playFromSession();
  QCoro::Task<> seekFromSession(qint64 positionMs);
  // A toggle or a landed pause while the restored queue loads: it becomes live without playing.
  void cancelRestoredPlay();
  bool restoredPlayPending() const;
  bool loadingRestored() const { return loadingRestored_; }
  qint64 startMsFor(const Track& track, bool fromStart) const;

  // Hooks, filled by the wiring and the player controller; empty by default.
  std::function<TrackPtr(const QString& id)> trackFor;
  std::function<StartMarks(const Track& track)> marksFor;
  std::function<bool(const Track& track)> isRadio;
  // Starting the current song once the restored queue is live (`positioned`: already at its place).
  std::function<QCoro::Task<>(SongStart start)> startCurrentTrack;
  std::function<QCoro::Task<>()> lookAhead;
  std::function<QCoro::Task<>(qint64 positionMs)> seekPlayer;
  std::function<void(const MediaItem& item)> nameSong;
  std::function<bool()> hasPublishedItem;
  std::function<QUrl()> defaultArtUri;

 private:
  bool radio(const Track& track) const;
  bool hasQueue() const;
  void writePositionFile(const TrackPtr& track, qint64 ms);
  void onPositionTick();
  void nameRestoredSong();
  QCoro::Task<> hydrateNow(Done finished);

  PlayerController& player_;
  PlaybackHandler& handler_;
  PlaybackStateStore& store_;
  PositionFile* positionFile_;
  TimerSource& timers_;
  std::optional<LastPlayed> pendingLastPlayed_;
  bool snapshotDirty_ = false;
  std::unique_ptr<PendingTimer> snapshotTimer_;
  std::unique_ptr<PendingTimer> positionTimer_;
  std::optional<Done> hydrating_;
  bool loadingRestored_ = false;
};

// The one-shot restore at start: tried when the library's first load ends and again on each
// library change until it has run.
struct SessionRestore {
  std::function<bool()> enabled;
  std::function<bool()> libraryEmpty;
  std::function<bool()> libraryBusy;
  std::function<bool()> hasQueue;
  std::function<QCoro::Task<>()> restore;
  bool done = false;
  bool running = false;

  QCoro::Task<> attempt();
};

}  // namespace pylo
