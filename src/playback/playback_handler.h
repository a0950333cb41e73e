#pragma once

#include <QObject>

#include "core/stores/playback_state_store.h"
#include "playback/queue_handler.h"

namespace pylo {

// The media-session handler as the player controller drives it: the queue's side plus
// transport, levels and the player's events.
class PlaybackHandler : public QObject, public QueueHandler {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual QCoro::Task<PlayerResult> resume() = 0;
  virtual void pause() = 0;
  virtual QCoro::Task<PlayerResult> setShuffleMode(bool on) = 0;
  // A new play order with the current entry first.
  virtual void reshuffle() = 0;
  virtual void setRepeatMode(RepeatSetting mode) = 0;
  virtual RepeatSetting repeatMode() const = 0;
  virtual qint64 positionNow() const = 0;
  virtual bool playingNow() const = 0;
  virtual std::optional<qint64> durationNow() const = 0;
  virtual QCoro::Task<PlayerResult> setSpeed(double speed) = 0;
  virtual void setVolume(double volume) = 0;
  // Republishes the media controls' state.
  virtual void refreshControls() = 0;

 signals:
  void currentIndexChanged();
  void playingChanged();
  void shuffleModeChanged();
  void loopModeChanged();
  void errorOccurred(PlayerError error);
};

}  // namespace pylo
