#pragma once

#include <QDateTime>
#include <QSet>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/timer_source.h"
#include "domain/library/media_source.h"
#include "domain/library/track_marks.h"
#include "playback/pending_audio.h"
#include "playback/playable_media.h"
#include "playback/playback_handler.h"
#include "playback/queue_model.h"
#include "playback/tail_player.h"

class QObject;

namespace pylo {

class PlaybackStateStore;
class ListPlayer;
class CurrentSong;
class PlayerTransport;
class QueueJump;
class QueueEditor;
class SongAdder;
class PlaybackFailures;
class TransportFade;
class CrossfadeTail;
class TrimMarksPlayback;
class SleepTimer;
class SectionLoop;
class RemoteOutput;
class SpeedControl;
class VolumeControl;

// The player's hooks, filled by the wiring; empty by default, and skipped where unset.
struct PlayerHooks {
  std::function<QUrl()> defaultArtUri;
  std::function<void(const QString& trackId)> noteListen;
  std::function<void(bool completed, const std::optional<QString>& trackId, bool early)> noteTrackEnd;
  std::function<TrackPtr(const QSet<QString>& leaveOut)> autoplayCandidate;
  std::function<double(const QString& trackId)> gainFor;
  std::function<void(const TrackPtr& track)> noteSong;
  std::function<void()> noteSeek;
  std::function<double(const Track& track)> podcastSpeedFor;
  std::function<bool(const Track& track, double speed)> savePodcastSpeed;
  std::function<bool(const QString& trackId)> playable;
  std::function<bool(const Track& track)> isRadio;
  // Where a song starts: its trim start or resume point; 0 when unset.
  std::function<qint64(const Track& track, bool fromStart)> startMsFor;
  // The play-time sampler and the saved state plug in here.
  std::function<void()> flushPlaytime;
  std::function<void()> scheduleSnapshot;
  std::function<void()> persistSnapshot;
  // The queue was cleared: drop the pending snapshot write and the position file.
  std::function<void()> queueCleared;
  std::function<void(qint64 ms)> saveRestoredPosition;
  std::function<QCoro::Task<bool>(int sessions)> hydrateFor;
  std::function<QCoro::Task<>()> playRestored;
  // A restored queue's audio is being applied: its index changes start nothing.
  std::function<bool()> readLoadingRestored;
  std::function<QDateTime()> clock;
  std::function<void(const QString& text)> say;
  std::function<void(const Track& track, const QString& message, const QString& kind)> sayFailure;
  // The crossfade length in whole seconds, 0 = off.
  std::function<int()> crossfadeSeconds;
  // Overlap the ending song with the next one on a second player.
  std::function<bool()> trueCrossfade;
  std::function<TrackMarks(const QString& trackId)> marksFor;
  // The second player of an overlap; the handler's own when empty.
  std::function<std::shared_ptr<TailPlayer>()> makeTailPlayer;
  // Re-applies the chosen output after the tail player got its source.
  std::function<QCoro::Task<>()> reapplyOutput;
  // The tail has ended; `tailTrackId` is already none.
  std::function<void()> noteTailEnded;
  std::function<void(const QString& trackId, qint64 ms)> noteResume;
  std::function<bool(const Track& track)> isPodcast;
  std::function<void(const Track& track, qint64 ms)> notePosition;
  // The play-time sampler and the parked queue of the media-session side plug in here.
  std::function<void()> startPlaytime;
  std::function<void()> stopPlaytime;
  std::function<QCoro::Task<PlayerResult>()> unparkQueue;
  std::function<QCoro::Task<PlayerResult>()> parkQueue;
  // Without a length from the player, a song with a known duration is only faded in. The
  // desktop hosts do; the wiring sets it from the host record.
  bool fadeInWithoutLength = true;
};

// What the player's parts share: the collaborators, the per-song ids that guard against acting
// twice, and a way to reach the other parts. The player controller owns it and its parts.
struct PlayerContext {
  PlayerHooks& hooks;
  PlaybackHandler& handler;
  const MediaSourceRegistry& registry;
  PlaybackStateStore& stateStore;
  PendingAudio& pending;
  TimerSource& timers;
  QueueState& queueState;
  QueueModel& model;
  // Owner of the parts' connections.
  QObject& owner;

  // Id of the song whose start work last ran; it runs again only for a different id.
  std::optional<QString> startedId;
  // Id of the song whose end was last reported; guards against a second report of one end.
  std::optional<QString> endedId;
  std::optional<QString> listenedId;
  // A jump or a put-back already placed the song at its start: its start work does not seek.
  std::optional<QString> presetStartId;
  bool restoredPlayPending = false;
  // The player itself swaps a source or seeks inside a fill: its index moves are no song change.
  bool swapping = false;

  // The controller's listeners and signals.
  std::function<void()> notify;
  std::function<void()> speedChanged;
  std::function<void()> volumeChanged;
  std::function<void()> sleepSecondsChanged;
  std::function<void(qint64 positionMs)> positionStream;

  ListPlayer* list = nullptr;
  CurrentSong* current = nullptr;
  PlayerTransport* transport = nullptr;
  QueueJump* jump = nullptr;
  SongAdder* adder = nullptr;
  QueueEditor* editor = nullptr;
  PlaybackFailures* failures = nullptr;
  TransportFade* fade = nullptr;
  CrossfadeTail* crossfade = nullptr;
  TrimMarksPlayback* trim = nullptr;
  SleepTimer* sleep = nullptr;
  SectionLoop* loop = nullptr;
  RemoteOutput* remote = nullptr;
  SpeedControl* speed = nullptr;
  VolumeControl* volume = nullptr;

  QDateTime now() const { return hooks.clock ? hooks.clock() : QDateTime::currentDateTime(); }
  QueueEntryPtr currentEntry() const { return model.currentEntry(); }
  TrackPtr currentTrack() const { return model.currentTrack(); }
  int currentIndex() const { return model.currentIndex(); }
  RepeatSetting repeat() const { return handler.repeatMode(); }
  bool live() const { return queueState.phase == SessionPhase::live; }
  // Live and no transaction holds the queue.
  bool settled() const { return live() && queueState.holds == 0; }
  bool isRadioTrack(const TrackPtr& track) const { return track && hooks.isRadio && hooks.isRadio(*track); }
  bool loadingRestored() const { return hooks.readLoadingRestored && hooks.readLoadingRestored(); }
  // The user's own queue work runs: what the app adds by itself waits.
  bool mustYield() const { return model.userSessions() > 0 || model.fetches() > 0; }
  QSet<QString> queuedIds() const;
  // The first queue index of the play order.
  int orderStart() const {
    const QList<int> order = model.playOrder();
    return order.isEmpty() ? 0 : order.first();
  }
  // The placeholder clip's own length is never shown: a pending song has its track's.
  qint64 currentDuration() const;
  QUrl fallbackArt() const { return hooks.defaultArtUri ? hooks.defaultArtUri() : QUrl(); }
  qint64 startMs(const Track& track, bool fromStart) const {
    return hooks.startMsFor ? std::max<qint64>(0, hooks.startMsFor(track, fromStart)) : 0;
  }
  void flushPlayed() const {
    if (hooks.flushPlaytime) hooks.flushPlaytime();
  }
  void noteSnapshot() const {
    if (hooks.scheduleSnapshot) hooks.scheduleSnapshot();
  }
  void persist() const {
    if (hooks.persistSnapshot) hooks.persistSnapshot();
  }
  void say(const QString& text) const {
    if (hooks.say) hooks.say(text);
  }
  // The song's end is handled afresh: no end reported, no overlap begun.
  void freshPlay();
  void applyVolume();
};

// Empty when `step` finished within `limit`, else what went wrong.
QCoro::Task<std::optional<QString>> settleWithin(TimerSource& timers, QCoro::Task<PlayerResult> step,
                                                 std::chrono::milliseconds limit);

}  // namespace pylo
