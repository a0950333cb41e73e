#pragma once

#include <QObject>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include <qcoro/qcorotask.h>

#include "core/util/timer_source.h"
#include "domain/library/media_source.h"
#include "domain/library/track_marks.h"
#include "playback/pending_audio.h"
#include "playback/ab_loop.h"
#include "playback/playable_media.h"
#include "playback/playback_handler.h"
#include "playback/queue_model.h"
#include "playback/remote_switch.h"
#include "playback/speed_holds.h"
#include "playback/tail_player.h"

namespace pylo {

class PlaybackStateStore;

// The saved user speed, read and written through the settings.
struct SpeedStore {
  std::function<double()> speed;
  std::function<void(double)> saveSpeed;
};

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

// The whole queue at one moment, for undoing a clear.
struct QueueSnapshot {
  TrackList tracks;
  int index = 0;
  qint64 positionMs = 0;
  bool playing = false;
};

// What one removal took out, enough to put it back.
struct RemovedRow {
  int index = 0;
  TrackPtr track;
  std::optional<qint64> positionMs;
  std::optional<QString> currentAfter;
  std::optional<int> shuffleNext;
  std::optional<int> edits;
};

// The one observable controller of playback: it owns the queue, drives the media-session
// handler and is what every screen watches.
class PlayerController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  Q_PROPERTY(double effectiveSpeed READ effectiveSpeed NOTIFY speedChanged)
  Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
 public:
  static constexpr std::chrono::milliseconds resolveDeadline{20000};
  static constexpr std::chrono::milliseconds speedSaveDelay{400};
  static constexpr std::chrono::seconds freshFor{600};
  static constexpr std::chrono::seconds failedFor{30};
  static constexpr std::chrono::milliseconds transportFadeTime{200};
  static constexpr std::chrono::milliseconds transportTick{20};
  static constexpr qint64 recoveryMs = 3000;
  static constexpr std::chrono::milliseconds tailTick{100};
  static constexpr int batchSize = 8;

  PlayerController(PlaybackHandler& handler, const MediaSourceRegistry& registry,
                   PlaybackStateStore& stateStore, SpeedStore speedStore, PendingAudio& pending,
                   TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);

  // Getters.
  QueueEntryPtr currentEntry() const { return model_.currentEntry(); }
  TrackPtr currentTrack() const { return model_.currentTrack(); }
  int currentIndex() const { return model_.currentIndex(); }
  TrackList queue() const { return model_.tracks(); }
  bool hasQueue() const { return !model_.entries().isEmpty(); }
  int queueEdits() const { return model_.edits(); }
  RepeatSetting repeat() const { return handler_.repeatMode(); }
  bool shuffleOn() const { return handler_.shuffleModeOn(); }
  qint64 position() const;
  qint64 currentDuration() const;
  bool songPlaying() const;
  bool playing() const;
  std::optional<int> jumpingTo() const;
  TrackList playOrderAhead() const;
  QueueModel& model() { return model_; }
  const QueueState& queueState() const { return queueState_; }
  // A play of the restored queue waits for its load; set by the saved-state side.
  bool restoredPlayPending() const { return restoredPlayPending_; }
  void setRestoredPlayPending(bool pending);

  // Replaces the queue with `tracks` and plays from `index`; the newest call wins.
  QCoro::Task<> playFromTracks(TrackList tracks, int index, std::optional<bool> shuffle = std::nullopt);
  QCoro::Task<ResolvedQueue> prepareQueue(const TrackList& tracks, int start, int ahead = 2);

  // Transport.
  QCoro::Task<> toggle();
  QCoro::Task<> next();
  QCoro::Task<> previous();
  QCoro::Task<> seek(qint64 positionMs);
  QCoro::Task<> playQueueItem(int index);
  QCoro::Task<> shuffleTracks(TrackList tracks);
  QCoro::Task<> toggleShuffle();
  void cycleRepeat();
  TrackList upNext() const;
  TrackPtr previousTrack() const;

  // Queue editing.
  QCoro::Task<> addToQueue(TrackPtr track);
  QCoro::Task<> playNext(TrackPtr track);
  QCoro::Task<std::optional<RemovedRow>> removeAt(int index, TrackPtr track = nullptr);
  QCoro::Task<> removeTracksByIds(QSet<QString> ids);
  QCoro::Task<> clearQueue();
  QCoro::Task<> reorder(int from, int to);
  std::optional<QueueSnapshot> snapshotQueue() const;
  QCoro::Task<> restoreQueue(QueueSnapshot snapshot);
  QCoro::Task<> putBack(RemovedRow row);

  // Speed and volume.
  static double clampSpeed(double speed);
  double effectiveSpeed() const;
  bool speedHeld() const { return holds_.active().has_value(); }
  QCoro::Task<> setSpeed(double speed);
  void holdSpeed(const void* owner, double speed);
  void releaseHoldSpeed(const void* owner);
  QCoro::Task<> reapplyTrackSpeed();
  QCoro::Task<> pushSpeed();
  double volume() const { return volume_; }
  void setVolume(double value, bool persist = true);
  void toggleMute();
  void setOutputGain(double gain);
  // The volume product handed to the player.
  double playerVolume() const;
  double transportLevel() const { return transportLevel_; }
  double crossfadeLevel() const { return crossfadeLevel_; }
  // The song still sounding in the crossfade's tail player.
  const std::optional<QString>& tailTrackId() const { return tailTrackId_; }
  bool tailSounding() const { return tailPlayer_ != nullptr; }

  // The audio session's events; on this host nothing sends them but the wiring may.
  void onAudioInterruption();
  void onBecomingNoisy();

  // The restored current song counts as already listened to when it becomes current.
  void markListened(const QString& trackId) { listenedId_ = trackId; }
  // The restored queue's audio has loaded: its current song starts and the look-ahead runs.
  void startCurrentTrack(bool alreadyPositioned = false, bool fromStart = false);
  QCoro::Task<> lookAhead();

  // Hooks, empty by default.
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
  // Without a length from the player, a song with a known duration is only faded in. The
  // desktop hosts do; the wiring sets it from the host record.
  bool fadeInWithoutLength = true;

  // Sleep timer.
  static constexpr std::chrono::seconds sleepTick{1};
  static constexpr std::chrono::seconds sleepStopDeadline{5};
  // Stops playback after `minutes`, fading out over the last 30 s; ends a song count.
  void startSleepMinutes(int minutes);
  // Stops playback after `count` songs ended, paused at the start of the last; ends a minute timer.
  void startSleepTracks(int count);
  void cancelSleep();
  std::optional<int> sleepRemainSec() const { return sleepSeconds_; }
  void setSleepRemainSec(std::optional<int> seconds);
  std::optional<int> sleepTracksLeft() const { return sleepTracksLeft_; }
  bool sleepActive() const { return sleepSeconds_.has_value() || sleepTracksLeft_.has_value(); }
  double sleepFade() const { return sleepFade_; }
  // Counts one ended song; true when that stopped playback. `rewindTo` is the queue index of
  // the song that just ended when the player already moved past it.
  bool noteSleepTrack(std::optional<int> rewindTo = std::nullopt);

  // A-B loop on the current song.
  const AbLoop& abLoop() const { return abLoop_; }
  void cycleAbLoop();
  void clearAbLoop();
  // Seeks back to A once a position of the looped song reached B; true when it did.
  bool applyAbLoop(qint64 positionMs);

  // Remote output.
  static constexpr std::chrono::seconds remoteVolumeReturnDelay{2};
  static constexpr std::chrono::seconds castReloadDeadline{20};
  // Called once by the wiring after the casting controller exists.
  void attachRemote(CastController* cast);
  RemoteSwitch& remote() { return remote_; }
  bool casting() const { return remote_.active(); }
  // The casting controller reports that the device failed to play `trackId`.
  void remoteFailed(const QString& trackId, bool unsupported);
  // The casting controller reports that the connected device went away.
  void remoteDisconnected(bool wasPlaying, qint64 positionMs, const std::optional<QString>& trackId);
  void fadeRemote(double level);
  void giveBackRemoteVolume(std::chrono::milliseconds after = std::chrono::milliseconds(0));
  bool remotePlayOnOpen() const { return remotePlayOnOpen_; }
  bool reloadingAfterCast() const { return reloadingAfterCast_; }
  // The play-time sampler and the parked queue of the media-session side plug in here.
  std::function<void()> startPlaytime;
  std::function<void()> stopPlaytime;
  std::function<QCoro::Task<PlayerResult>()> unparkQueue;
  std::function<QCoro::Task<PlayerResult>()> parkQueue;

 signals:
  void changed();
  // Seconds left on a minute timer; it moves every second without `changed`.
  void sleepSecondsChanged();
  // The position for screens: the remote's while casting, else the local player's.
  void positionStream(qint64 positionMs);
  void playingChanged();
  void speedChanged();
  void volumeChanged();

 private:
  struct Plan;
  using SourceSlot = std::optional<PlayableSource>;
  struct AheadKey {
    int index = 0;
    qsizetype length = 0;
    int edits = 0;
    bool shuffle = false;
    RepeatSetting repeat = RepeatSetting::off;
    bool operator==(const AheadKey&) const = default;
  };
  enum class Removal { none, sent, landed };

  // Playing a list.
  QCoro::Task<> itemsFor(Plan& plan);
  QCoro::Task<> fetchAll(Plan& plan, const QList<int>& indexes);
  QCoro::Task<> fetchInto(Plan& plan, int index);
  QCoro::Task<> fetchGroup(Plan& plan, QList<int> indexes);
  ResolvedQueue finish(const Plan& plan, const std::optional<QUrl>& placeholder) const;
  QCoro::Task<SourceResult> sourceWithin(TrackPtr track);
  QCoro::Task<PlayerResult> installOrClear(QueueTransaction& t, ResolvedQueue resolved, int start,
                                           std::optional<bool> shuffle);

  // The current song, fetching and look-ahead.
  void onCurrentIndexChanged();
  QCoro::Task<> trackStartWork(TrackPtr track, bool alreadyPositioned, bool fromStart);
  void freshPlay() {
    endedId_.reset();
    overlapTrackId_.reset();
  }
  QCoro::Task<> fetchCurrent(QueueEntryPtr entry, bool retry = false);
  QCoro::Task<> fetchCurrentHeld(QueueEntryPtr entry, bool retry);
  void checkHold();
  bool releaseHold();
  void claimArrival();
  QCoro::Task<bool> ensure(QueueEntryPtr entry, bool byUser = true);
  QCoro::Task<SourceSlot> fetch(QueueEntryPtr entry);
  QCoro::Task<SourceSlot> fetchNow(QueueEntryPtr entry);
  bool recentlyFailed(const QueueEntry& entry, const QDateTime& at) const;
  bool due(const QueueEntry& entry, const QDateTime& at) const;
  QCoro::Task<PlayerResult> swap(QueueTransaction& t, int index, PlayableSource source, TrackPtr track,
                                 std::optional<MediaItem> item = std::nullopt);
  QCoro::Task<> lookAheadOnce();
  AheadKey aheadKey() const;
  bool nothingLeftToTry() const;
  void sayCouldNotPlay(const Track& track, const QString& message, const QString& kind);
  // After a song failed: says so, then stops when nothing is left to try, else moves to the
  // next song or ends the queue.
  enum class FailureStep { stopped, ended, advanced };
  QCoro::Task<FailureStep> moveOnAfterFailure(const Track& track);
  QCoro::Task<> playQuietly();
  int orderStart() const;
  void forgetFailures();
  QDateTime now() const { return clock ? clock() : QDateTime::currentDateTime(); }
  bool waitingToPlay() const;
  bool isRadioTrack(const TrackPtr& track) const { return track && isRadio && isRadio(*track); }
  bool loadingRestored() const { return readLoadingRestored && readLoadingRestored(); }

  // Transport.
  QCoro::Task<bool> jumpToFetched(int index);
  void showJump(QueueEntryPtr entry, int turn);
  void dropJump();
  QCoro::Task<bool> goLive();
  qint64 jumpStart(const QueueEntryPtr& entry);
  bool pausedSince(int turn) const;
  bool holdsPlay();
  bool holdsJump();
  void onAutoAdvanced(std::optional<int> endedIndex);
  void onProcessingCompleted();

  // Adding and editing.
  QCoro::Task<bool> add(TrackPtr track, bool byApp = false, bool next = false, bool play = false);
  QCoro::Task<bool> addNow(TrackPtr track, bool byApp, bool next, bool play);
  bool mustYield() const { return model_.userSessions() > 0 || model_.fetches() > 0; }
  void placeInOrder(bool placeNext);
  QCoro::Task<> insertNow(RemovedRow row);
  QCoro::Task<bool> insertColdBack(const RemovedRow& row);
  bool takesOver(const RemovedRow& row) const;

  // Errors and the end of the queue.
  QCoro::Task<> onPlaybackError();
  void watchForRecovery();
  QCoro::Task<> onQueueCompleted();
  QCoro::Task<bool> reopenLive();

  // Fades.
  Done fadeOutForPause();
  void fadeInForPlay();
  void pauseLanded();
  void rampTransport(double target, std::function<void()> done = {});
  void transportTickFired();
  void setTransportFade(double level);
  void releasePause();

  // Crossfade and the tail player.
  void applyCrossfade();
  void setCrossfadeVolume(double level);
  double fadeInLevel(qint64 elapsedMs, qint64 fadeMs);
  void setFadeInWindow(bool open);
  bool crossfadeOn() const { return crossfadeSeconds && crossfadeSeconds() > 0; }
  bool canOverlap() const;
  bool nextIsStandingIn() const;
  bool nextIsSameSong() const;
  double tailBase() const;
  std::shared_ptr<TailPlayer> newTailPlayer();
  QCoro::Task<> beginOverlap(qint64 remainingMs);
  QCoro::Task<> startTail(std::shared_ptr<TailPlayer> player, TrackPtr track, qint64 atMs, qint64 remainingMs,
                          double base);
  void rampTailDown(std::shared_ptr<TailPlayer> player, qint64 remainingMs, double base);
  void tailTickFired(std::shared_ptr<TailPlayer> player);
  void stopTail();
  // A skip: the tail stops and the next song plays at full level.
  void endCrossfade();
  void tailFailed(const std::shared_ptr<TailPlayer>& player, const QString& error);
  void foldUp(std::shared_ptr<TailPlayer> player);

  // Trim marks.
  TrackMarks trimFor(const Track& track) const;
  void applyMarks();
  void noteResumePoint(const Track& track, qint64 ms);
  void endTrackHere(TrackPtr track);

  // Speed and volume.
  QCoro::Task<> applyTrackSpeed(TrackPtr track);
  QCoro::Task<> setSpeedFrom(bool byUser, double speed);
  void saveSpeed();
  void applyVolume();
  void notify();
  void noteSnapshot() {
    if (scheduleSnapshot) scheduleSnapshot();
  }
  void persist() {
    if (persistSnapshot) persistSnapshot();
  }
  void flushPlayed() {
    if (flushPlaytime) flushPlaytime();
  }

  // Sleep timer and A-B loop.
  void sleepTicked();
  QCoro::Task<> sleepEnded();
  QCoro::Task<> stopOnEndedSong(std::optional<int> rewindTo);
  void setSleepSeconds(std::optional<int> seconds);
  void setSleepFade(double level);
  // Back to the whole level, if a sleep fade had lowered it.
  void endSleepFade();
  void forgetAbLoopUnless(const QString& trackId);
  // Pauses, without a fade, whichever output sounds.
  QCoro::Task<PlayerResult> pauseOutput();
  // Seeks whichever output sounds; the local player at `index` when one is given.
  QCoro::Task<PlayerResult> seekOutput(qint64 positionMs, std::optional<int> index = std::nullopt);
  // Empty when `step` finished in time, else what went wrong.
  QCoro::Task<std::optional<QString>> settleWithin(QCoro::Task<PlayerResult> step,
                                                   std::chrono::milliseconds limit);

  // Remote output.
  void wireOutputs();
  bool elsewhere() const { return remote_.active(); }
  void onRemoteChanged();
  // A song starting while a cast device plays is opened there.
  void openOnRemote(const TrackPtr& track, bool alreadyPositioned, bool jumpLanded, bool fromStart);
  void onRemotePosition(qint64 positionMs);
  void onLocalPosition();
  QCoro::Task<> takeBack(std::optional<QString> trackId, qint64 positionMs);
  QCoro::Task<> reloadAfterCast();
  void returnRemoteVolume();

  PlaybackHandler& handler_;
  const MediaSourceRegistry& registry_;
  PlaybackStateStore& stateStore_;
  SpeedStore speedStore_;
  PendingAudio& pending_;
  TimerSource& timers_;
  QueueState queueState_;
  QueueModel model_;
  std::optional<QString> startedId_;
  std::optional<QString> endedId_;
  std::optional<QString> listenedId_;
  QSet<QString> failedIds_;
  bool restoredPlayPending_ = false;
  bool swapping_ = false;
  bool waitingShown_ = false;
  bool playingShown_ = false;

  // The hold on a pending current entry and the entries being fetched.
  QueueEntryPtr heldEntry_;
  bool heldPlays_ = false;
  std::optional<qint64> heldPosition_;
  QueueEntryPtr failedEntry_;
  QueueEntryPtr fetchingEntry_;
  QHash<const QueueEntry*, Completion<SourceSlot>> inFlight_;
  bool lookAheadRunning_ = false;
  bool lookAheadAgain_ = false;

  // Jumps.
  QueueEntryPtr jumpEntry_;
  int jumpSessions_ = -1;
  int jumpTurn_ = 0;
  int jumpCount_ = 0;
  std::optional<qint64> jumpSeek_;
  std::optional<QString> presetStartId_;
  std::mt19937 random_{std::random_device{}()};

  // Adds and edits run one after another.
  Done addChain_;
  Removal removal_ = Removal::none;

  // Errors.
  QSet<QString> repairedIds_;
  std::optional<QString> lostStationId_;
  std::optional<QString> recoveryTrackId_;
  qint64 recoveryFromMs_ = 0;

  // Transport fades.
  double transportLevel_ = 1.0;
  std::unique_ptr<PendingTimer> transportRamp_;
  double rampFrom_ = 1.0;
  double rampTo_ = 1.0;
  qint64 rampLengthMs_ = 0;
  int rampTicks_ = 0;
  std::function<void()> rampDone_;
  std::optional<Done> pauseSignal_;
  bool fadingOut_ = false;

  // Crossfade.
  double crossfadeLevel_ = 1.0;
  bool fadeInWindow_ = false;
  double fadeInPeak_ = 0.0;
  std::shared_ptr<TailPlayer> tailPlayer_;
  std::unique_ptr<PendingTimer> tailRamp_;
  int tailTicks_ = 0;
  qint64 tailRemainingMs_ = 0;
  double tailBase_ = 1.0;
  double tailLevel_ = 1.0;
  std::optional<QString> overlapTrackId_;
  std::optional<QString> tailTrackId_;

  double speed_ = 1.0;
  SpeedHolds holds_;
  std::optional<double> speedBeforeTrack_;
  TrackPtr speedSaveTrack_;
  double speedToSave_ = 0;
  std::unique_ptr<PendingTimer> speedSaveTimer_;
  bool speedPushing_ = false;
  bool speedPushAgain_ = false;
  double volume_ = 1.0;
  double unmutedVolume_ = 1.0;
  double outputGain_ = 1.0;
  double trackGain_ = 1.0;

  std::optional<int> sleepSeconds_;
  std::optional<int> sleepTracksLeft_;
  std::unique_ptr<PendingTimer> sleepTimer_;
  double sleepFade_ = 1.0;
  AbLoop abLoop_;
  std::optional<QString> abLoopTrackId_;

  CastController* cast_ = nullptr;
  RemoteSwitch remote_;
  bool outputsWired_ = false;
  bool casting_ = false;
  bool remotePlaying_ = false;
  int remoteFailures_ = 0;
  bool remotePlayOnOpen_ = false;
  bool reloadingAfterCast_ = false;
  std::optional<double> remoteVolumeBefore_;
  std::optional<double> remoteVolumeSet_;
  bool remoteVolumeTouched_ = false;
  std::unique_ptr<PendingTimer> remoteVolumeReturn_;
};

}  // namespace pylo
