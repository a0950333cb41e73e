#pragma once

#include <QObject>
#include <QSet>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/timer_source.h"
#include "domain/library/media_source.h"
#include "playback/pending_audio.h"
#include "playback/playable_media.h"
#include "playback/playback_handler.h"
#include "playback/queue_model.h"
#include "playback/speed_holds.h"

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
  bool playing() const { return handler_.playingNow(); }
  TrackList playOrderAhead() const;
  QueueModel& model() { return model_; }

  // Replaces the queue with `tracks` and plays from `index`; the newest call wins.
  QCoro::Task<> playFromTracks(TrackList tracks, int index, std::optional<bool> shuffle = std::nullopt);
  QCoro::Task<ResolvedQueue> prepareQueue(const TrackList& tracks, int start, int ahead = 2);

  // Speed and volume.
  static double clampSpeed(double speed);
  double effectiveSpeed() const;
  bool speedHeld() const { return holds_.active().has_value(); }
  QCoro::Task<> setSpeed(double speed);
  void holdSpeed(const void* owner, double speed);
  void releaseHoldSpeed(const void* owner);
  QCoro::Task<> pushSpeed();
  double volume() const { return volume_; }
  void setVolume(double value, bool persist = true);
  void toggleMute();
  void setOutputGain(double gain);
  void setTrackGain(double gain);

  // The restored current song counts as already listened to when it becomes current.
  void markListened(const QString& trackId) { listenedId_ = trackId; }

  // Hooks, empty by default.
  std::function<QUrl()> defaultArtUri;
  std::function<void(const QString& trackId)> noteListen;
  std::function<void(const QString& text)> say;
  std::function<bool(const Track& track, double speed)> savePodcastSpeed;

 signals:
  void changed();
  void playingChanged();
  void speedChanged();
  void volumeChanged();

 private:
  struct Plan;

  QCoro::Task<> itemsFor(Plan& plan);
  QCoro::Task<> fetchAll(Plan& plan, const QList<int>& indexes);
  QCoro::Task<> fetchInto(Plan& plan, int index);
  QCoro::Task<> fetchGroup(Plan& plan, QList<int> indexes);
  ResolvedQueue finish(const Plan& plan, const std::optional<QUrl>& placeholder) const;
  QCoro::Task<SourceResult> sourceWithin(TrackPtr track);
  QCoro::Task<PlayerResult> installOrClear(QueueTransaction& t, ResolvedQueue resolved, int start,
                                           std::optional<bool> shuffle);
  void onCurrentIndexChanged();
  QCoro::Task<> setSpeedFrom(bool byUser, double speed);
  void saveSpeed();
  void applyVolume();
  void notify();

  PlaybackHandler& handler_;
  const MediaSourceRegistry& registry_;
  PlaybackStateStore& stateStore_;
  SpeedStore speedStore_;
  PendingAudio& pending_;
  TimerSource& timers_;
  QueueState queueState_;
  QueueModel model_;
  std::optional<QString> startedId_;
  std::optional<QString> listenedId_;
  QSet<QString> failedIds_;

  double speed_ = 1.0;
  SpeedHolds holds_;
  TrackPtr speedSaveTrack_;
  double speedToSave_ = 0;
  std::unique_ptr<PendingTimer> speedSaveTimer_;
  bool speedPushing_ = false;
  bool speedPushAgain_ = false;
  double volume_ = 1.0;
  double unmutedVolume_ = 1.0;
  double outputGain_ = 1.0;
  double trackGain_ = 1.0;
};

}  // namespace pylo
