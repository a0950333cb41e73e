#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "playback/player_context.h"

namespace pylo {

// The crossfade: the main player's level near a song's end and start, and the overlap, in which
// the ending song plays on in a second player and fades out under the next one.
class CrossfadeTail {
 public:
  static constexpr std::chrono::milliseconds tailTick{100};

  explicit CrossfadeTail(PlayerContext& ctx) : ctx_(ctx) {}

  double level() const { return level_; }
  // The song still sounding in the tail player.
  const std::optional<QString>& tailTrackId() const { return tailTrackId_; }
  bool tailSounding() const { return tailPlayer_ != nullptr; }
  bool on() const { return ctx_.hooks.crossfadeSeconds && ctx_.hooks.crossfadeSeconds() > 0; }
  bool overlapBegun(const QString& trackId) const { return overlapTrackId_ == trackId; }
  void forgetOverlap() { overlapTrackId_.reset(); }
  bool nextIsSameSong() const;

  // Sets the level for the main player's position.
  void apply();
  void setLevel(double level);
  void setFadeInWindow(bool open);
  // The transport fade moved: the tail follows it.
  void followTransport(double transportLevel);
  void stopTail();
  // A skip: the tail stops and the next song plays at full level.
  void endCrossfade();

 private:
  double fadeInLevel(qint64 elapsedMs, qint64 fadeMs);
  bool canOverlap() const;
  bool nextIsStandingIn() const;
  std::shared_ptr<TailPlayer> newTailPlayer();
  QCoro::Task<> beginOverlap(qint64 remainingMs);
  QCoro::Task<> startTail(std::shared_ptr<TailPlayer> player, TrackPtr track, qint64 atMs, qint64 remainingMs,
                          double base);
  void rampTailDown(std::shared_ptr<TailPlayer> player, qint64 remainingMs, double base);
  void tailTickFired(std::shared_ptr<TailPlayer> player);
  void tailFailed(const std::shared_ptr<TailPlayer>& player, const QString& error);
  void foldUp(std::shared_ptr<TailPlayer> player);

  PlayerContext& ctx_;
  double level_ = 1.0;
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
};

}  // namespace pylo
