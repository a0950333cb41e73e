#pragma once

#include <QObject>

#include "playback/crossfade_tail.h"
#include "playback/current_song.h"
#include "playback/list_player.h"
#include "playback/playback_failures.h"
#include "playback/player_context.h"
#include "playback/player_transport.h"
#include "playback/queue_editor.h"
#include "playback/queue_jump.h"
#include "playback/remote_output.h"
#include "playback/section_loop.h"
#include "playback/song_adder.h"
#include "playback/sleep_timer.h"
#include "playback/speed_control.h"
#include "playback/transport_fade.h"
#include "playback/trim_marks_playback.h"
#include "playback/volume_control.h"

namespace pylo {

// The one observable controller of playback: it owns the queue, drives the media-session
// handler and is what every screen watches. Each concern is a part of its own; this class
// wires the player's events to them and hands its operations on.
class PlayerController : public QObject, public PlayerHooks {
  Q_OBJECT
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  Q_PROPERTY(double effectiveSpeed READ effectiveSpeed NOTIFY speedChanged)
  Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
 public:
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
  qint64 position() const { return current_.position(); }
  qint64 currentDuration() const { return ctx_.currentDuration(); }
  bool songPlaying() const { return transport_.songPlaying(); }
  bool playing() const { return transport_.playing(); }
  std::optional<int> jumpingTo() const { return jump_.jumpingTo(); }
  TrackList playOrderAhead() const { return transport_.playOrderAhead(); }
  QueueModel& model() { return model_; }
  const QueueState& queueState() const { return queueState_; }
  // A play of the restored queue waits for its load; set by the saved-state side.
  bool restoredPlayPending() const { return ctx_.restoredPlayPending; }
  void setRestoredPlayPending(bool pending);

  // Playing a list.
  QCoro::Task<> playFromTracks(TrackList tracks, int index, std::optional<bool> shuffle = std::nullopt) {
    return list_.playFromTracks(std::move(tracks), index, shuffle);
  }
  QCoro::Task<ResolvedQueue> prepareQueue(const TrackList& tracks, int start, int ahead = 2) {
    return list_.prepareQueue(tracks, start, ahead);
  }

  // Transport.
  QCoro::Task<> toggle() { return transport_.toggle(); }
  QCoro::Task<> next() { return transport_.next(); }
  QCoro::Task<> previous() { return transport_.previous(); }
  QCoro::Task<> seek(qint64 positionMs) { return transport_.seek(positionMs); }
  QCoro::Task<> seekFromSession(qint64 positionMs) { return jump_.seekFromSession(positionMs); }
  QCoro::Task<> playQueueItem(int index) { return jump_.playQueueItem(index); }
  QCoro::Task<> shuffleTracks(TrackList tracks) { return transport_.shuffleTracks(std::move(tracks)); }
  QCoro::Task<> toggleShuffle() { return transport_.toggleShuffle(); }
  void cycleRepeat() { transport_.cycleRepeat(); }
  TrackList upNext() const { return transport_.upNext(); }
  TrackPtr previousTrack() const { return transport_.previousTrack(); }

  // Queue editing.
  QCoro::Task<> addToQueue(TrackPtr track) { return adder_.addToQueue(std::move(track)); }
  QCoro::Task<> addAllToQueue(TrackList tracks) { return adder_.addAllToQueue(std::move(tracks)); }
  QCoro::Task<> playNext(TrackPtr track) { return adder_.playNext(std::move(track)); }
  QCoro::Task<std::optional<RemovedRow>> removeAt(int index, TrackPtr track = nullptr) {
    return edits_.removeAt(index, std::move(track));
  }
  QCoro::Task<> removeTracksByIds(QSet<QString> ids) { return edits_.removeTracksByIds(std::move(ids)); }
  QCoro::Task<> clearQueue() { return edits_.clearQueue(); }
  QCoro::Task<> reorder(int from, int to) { return edits_.reorder(from, to); }
  std::optional<QueueSnapshot> snapshotQueue() const { return edits_.snapshotQueue(); }
  QCoro::Task<> restoreQueue(QueueSnapshot snapshot) { return edits_.restoreQueue(std::move(snapshot)); }
  QCoro::Task<> putBack(RemovedRow row) { return edits_.putBack(std::move(row)); }
  // Newer records of songs (tags read again): their queue entries and media-control items
  // take them.
  void refreshTracks(const TrackList& tracks);

  // Speed and volume.
  static double clampSpeed(double speed) { return SpeedControl::clampSpeed(speed); }
  double effectiveSpeed() const { return speed_.effectiveSpeed(); }
  double speed() const { return speed_.speed(); }
  bool speedHeld() const { return speed_.held(); }
  QCoro::Task<> setSpeed(double speed) { return speed_.setSpeed(speed); }
  void holdSpeed(const void* owner, double speed) { speed_.holdSpeed(owner, speed); }
  void releaseHoldSpeed(const void* owner) { speed_.releaseHoldSpeed(owner); }
  QCoro::Task<> reapplyTrackSpeed() { return speed_.reapplyTrackSpeed(); }
  QCoro::Task<> pushSpeed() { return speed_.pushSpeed(); }
  double volume() const { return volume_.volume(); }
  void setVolume(double value, bool persist = true) { volume_.setVolume(value, persist); }
  void toggleMute() { volume_.toggleMute(); }
  void setOutputGain(double gain) { volume_.setOutputGain(gain); }
  // The volume product handed to the player.
  double playerVolume() const { return volume_.playerVolume(); }
  double transportLevel() const { return fade_.level(); }
  double crossfadeLevel() const { return crossfade_.level(); }
  // The song still sounding in the crossfade's tail player.
  const std::optional<QString>& tailTrackId() const { return crossfade_.tailTrackId(); }
  bool tailSounding() const { return crossfade_.tailSounding(); }

  // The audio session's events; on this host nothing sends them but the wiring may.
  void onAudioInterruption() { failures_.onAudioInterruption(); }
  void onBecomingNoisy() { failures_.onBecomingNoisy(); }

  // The restored current song counts as already listened to when it becomes current.
  void markListened(const QString& trackId) { ctx_.listenedId = trackId; }
  // The restored queue's audio has loaded: its current song starts and the look-ahead runs.
  void startCurrentTrack(SongStart start = {}) { current_.startCurrentTrack(start); }
  QCoro::Task<> lookAhead() { return current_.lookAhead(); }

  // Sleep timer.
  void startSleepMinutes(int minutes) { sleep_.startMinutes(minutes); }
  void startSleepTracks(int count) { sleep_.startTracks(count); }
  void cancelSleep() { sleep_.cancel(); }
  std::optional<int> sleepRemainSec() const { return sleep_.remainSec(); }
  void setSleepRemainSec(std::optional<int> seconds) { sleep_.setRemainSec(seconds); }
  std::optional<int> sleepTracksLeft() const { return sleep_.tracksLeft(); }
  bool sleepActive() const { return sleep_.active(); }
  double sleepFade() const { return sleep_.fade(); }
  bool noteSleepTrack(std::optional<int> rewindTo = std::nullopt) { return sleep_.noteSleepTrack(rewindTo); }

  // A-B loop on the current song.
  const AbLoop& abLoop() const { return loop_.loop(); }
  void cycleAbLoop() { loop_.cycle(position()); }
  void clearAbLoop() { loop_.clear(); }

  // Remote output.
  void attachRemote(CastController* cast) { remote_.attach(cast); }
  RemoteSwitch& remote() { return remote_.switcher(); }
  bool casting() const { return remote_.active(); }
  // The casting controller reports that the device failed to play `trackId`.
  void remoteFailed(const QString& trackId, bool unsupported) { remote_.failed(trackId, unsupported); }
  // The casting controller reports that the connected device went away.
  void remoteDisconnected(bool wasPlaying, qint64 positionMs, const std::optional<QString>& trackId) {
    remote_.disconnected(wasPlaying, positionMs, trackId);
  }
  bool remotePlayOnOpen() const { return remote_.playOnOpen(); }
  bool reloadingAfterCast() const { return remote_.reloadingAfterCast(); }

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
  void wireEvents();
  void installHandlerHooks();
  void notify();

  PlaybackHandler& handler_;
  QueueState queueState_;
  QueueModel model_;
  PlayerContext ctx_;
  ListPlayer list_{ctx_};
  CurrentSong current_{ctx_};
  PlayerTransport transport_{ctx_};
  QueueJump jump_{ctx_};
  SongAdder adder_{ctx_};
  QueueEditor edits_{ctx_};
  PlaybackFailures failures_{ctx_};
  TransportFade fade_{ctx_};
  CrossfadeTail crossfade_{ctx_};
  TrimMarksPlayback trim_{ctx_};
  SleepTimer sleep_{ctx_};
  SectionLoop loop_{ctx_};
  RemoteOutput remote_{ctx_};
  SpeedControl speed_;
  VolumeControl volume_;
  bool waitingShown_ = false;
  bool playingShown_ = false;
};

}  // namespace pylo
