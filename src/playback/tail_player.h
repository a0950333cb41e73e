#pragma once

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "playback/media_player.h"
#include "playback/queue_handler.h"

namespace pylo {

// The second player of a true crossfade: it plays the end of the song the main player has
// just left, from the same position, while its volume ramps down.
class TailPlayer {
 public:
  virtual ~TailPlayer() = default;
  // Loads `source` paused at `positionMs`.
  virtual QCoro::Task<PlayerResult> open(PlayableSource source, qint64 positionMs) = 0;
  virtual QCoro::Task<PlayerResult> play() = 0;
  virtual void setSpeed(double speed) = 0;
  // Linear gain 0 .. 1.
  virtual void setVolume(double volume) = 0;
  // Silences it for good; no failure is reported afterwards.
  virtual void stop() = 0;

  // A failure while it loads or plays; set by the one who started it.
  std::function<void(const PlayerError& error)> failed;
};

// A tail player on its own mpv handle, set up exactly as the main player.
class MediaTailPlayer : public TailPlayer {
 public:
  explicit MediaTailPlayer(const MediaPlayerOptions& options);
  ~MediaTailPlayer() override;

  QCoro::Task<PlayerResult> open(PlayableSource source, qint64 positionMs) override;
  QCoro::Task<PlayerResult> play() override;
  void setSpeed(double speed) override { player_->setSpeed(speed); }
  void setVolume(double volume) override { player_->setVolume(volume); }
  void stop() override;
  void setEffects(const AudioEffects& effects) { player_->setEffects(effects); }
  void setAudioDevice(const QString& name) { player_->setAudioDevice(name); }

  const MediaPlayer& player() const { return *player_; }

 private:
  // Deleted later, never inside one of its own signals.
  MediaPlayer* player_;
  QMetaObject::Connection failing_;
};

// Keeps one tail player made ahead of time, so that starting an overlap does not wait for a
// new mpv handle to start.
class TailPlayers {
 public:
  explicit TailPlayers(MediaPlayerOptions options) : options_(std::move(options)) {}

  // Makes the spare when there is none.
  void prepare();
  // Hands out the spare (made now when there was none).
  std::shared_ptr<TailPlayer> take();
  bool hasSpare() const { return spare_ != nullptr; }
  // What the next tails play with; a tail already handed out keeps its own.
  void setEffects(const AudioEffects& effects);
  void setAudioDevice(const QString& name);

 private:
  MediaPlayerOptions options_;
  AudioEffects effects_;
  QString device_;
  std::shared_ptr<MediaTailPlayer> spare_;
};

}  // namespace pylo
