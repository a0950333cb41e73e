#include <QDebug>
#include <cmath>

#include "playback/player_controller.h"

namespace pylo {

namespace {

// A song must be longer than two crossfade spans and one second to be faded.
constexpr qint64 fadeRoomMs = 1000;
// Closer to the end than this, no overlap starts: the plain fade-out finishes the song.
constexpr qint64 overlapFloorMs = 250;
// How long before an overlap the next tail player is made.
constexpr qint64 tailLeadMs = 10000;
// The smallest step of the main player's crossfade level, except the last step to 1.
constexpr double levelStep = 0.02;

}  // namespace

TrackMarks PlayerController::trimFor(const Track& track) const {
  return sanitizeTrim(marksFor ? marksFor(track.id) : TrackMarks{}, track.durationMs);
}

void PlayerController::applyCrossfade() {
  if (queueState_.phase != SessionPhase::live || queueState_.holds > 0) return;
  const QueueEntryPtr entry = currentEntry();
  if (entry && entry->pending) return;
  const qint64 fade = qint64(crossfadeSeconds ? crossfadeSeconds() : 0) * 1000;
  if (fade <= 0) {
    setFadeInWindow(false);
    setCrossfadeVolume(1.0);
    return;
  }
  const qint64 position = handler_.positionNow();
  qint64 end = std::max<qint64>(0, handler_.durationNow().value_or(0));
  const TrackPtr track = currentTrack();
  const TrackMarks marks = track ? trimFor(*track) : TrackMarks{};
  if (marks.endMs > 0 && (end <= 0 || end > marks.endMs)) end = marks.endMs;

  if (end < 1 && track && track->durationMs > 0 && fadeInWithoutLength) {
    if (!handler_.readyNow()) return;
    if (fadeInWindow_ && position - marks.startMs < fade) {
      setCrossfadeVolume(fadeInLevel(position - marks.startMs, fade));
      return;
    }
    setFadeInWindow(false);
    setCrossfadeVolume(1.0);
    return;
  }
  const qint64 start = marks.startMs < end ? marks.startMs : 0;
  if (end - start <= 2 * fade + fadeRoomMs) {
    setCrossfadeVolume(1.0);
    return;
  }
  const qint64 remaining = end - position;
  const bool overlapping = trueCrossfade && trueCrossfade();
  if (overlapping && remaining <= fade + tailLeadMs && !makeTailPlayer) handler_.prepareTailPlayer();
  if (handler_.playingNow() && overlapping && remaining <= fade && remaining > overlapFloorMs && canOverlap()) {
    beginOverlap(remaining);
    return;
  }
  double level = 1.0;
  if (remaining < fade) {
    level = double(remaining) / double(fade);
  } else if (fadeInWindow_) {
    if (position - start < fade) {
      level = fadeInLevel(position - start, fade);
    } else {
      setFadeInWindow(false);
    }
  }
  setCrossfadeVolume(std::clamp(level, 0.0, 1.0));
}

void PlayerController::setCrossfadeVolume(double level) {
  if (level == crossfadeLevel_) return;
  // Volume changes are coalesced to steps of at least 0.02; full level always lands.
  if (level != 1.0 && std::abs(level - crossfadeLevel_) < levelStep) return;
  crossfadeLevel_ = level;
  applyVolume();
}

double PlayerController::fadeInLevel(qint64 elapsedMs, qint64 fadeMs) {
  const double level = std::clamp(double(elapsedMs) / double(fadeMs), 0.0, 1.0);
  // The fade-in never falls back, even when the position moves backwards.
  if (level > fadeInPeak_) fadeInPeak_ = level;
  return fadeInPeak_;
}

void PlayerController::setFadeInWindow(bool open) {
  fadeInWindow_ = open;
  if (open) fadeInPeak_ = 0.0;
}

bool PlayerController::nextIsSameSong() const {
  const std::optional<int> next = handler_.nextIndex();
  const QueueEntryPtr entry = currentEntry();
  if (!next || !entry || *next < 0 || *next >= model_.entries().size()) return false;
  return model_.entries().at(*next)->track->id == entry->track->id;
}

bool PlayerController::nextIsStandingIn() const {
  const std::optional<int> next = handler_.nextIndex();
  if (!next || *next < 0 || *next >= model_.entries().size()) return false;
  return model_.entries().at(*next)->pending;
}

bool PlayerController::canOverlap() const {
  return handler_.nextIndex().has_value() && !nextIsSameSong() && !nextIsStandingIn();
}

double PlayerController::tailBase() const {
  return std::clamp(volume_ * volume_ * trackGain_ * outputGain_, 0.0, 1.0);
}

std::shared_ptr<TailPlayer> PlayerController::newTailPlayer() {
  return makeTailPlayer ? makeTailPlayer() : handler_.makeTailPlayer();
}

QCoro::Task<> PlayerController::beginOverlap(qint64 remainingMs) {
  const TrackPtr track = currentTrack();
  if (!track || overlapTrackId_ == track->id || !canOverlap()) co_return;
  overlapTrackId_ = track->id;
  const qint64 at = handler_.positionNow();
  const double base = tailBase();
  flushPlayed();
  // The ending song counts as completed now.
  if (noteTrackEnd) noteTrackEnd(true, track->id, false);
  if (noteSleepTrack()) co_return;
  setFadeInWindow(true);
  setCrossfadeVolume(0.0);
  tailTrackId_ = track->id;
  handler_.advance();

  std::shared_ptr<TailPlayer> player = newTailPlayer();
  tailRamp_.reset();
  if (tailPlayer_) foldUp(std::exchange(tailPlayer_, nullptr));
  if (!player) {
    qDebug().noquote() << "Pylo: crossfade tail failed (no second player)";
    stopTail();
    co_return;
  }
  tailPlayer_ = player;
  tailLevel_ = base;
  QCoro::Task<> starting = startTail(player, track, at, remainingMs, base);
  co_await std::move(starting);
}

QCoro::Task<> PlayerController::startTail(std::shared_ptr<TailPlayer> player, TrackPtr track, qint64 atMs,
                                          qint64 remainingMs, double base) {
  const std::weak_ptr<TailPlayer> weak = player;
  player->failed = [this, weak](const PlayerError& error) {
    if (const std::shared_ptr<TailPlayer> failing = weak.lock()) tailFailed(failing, error.message);
  };
  QCoro::Task<SourceResult> resolving = sourceWithin(track);
  const SourceResult source = co_await std::move(resolving);
  if (tailPlayer_ != player) {
    foldUp(player);
    co_return;
  }
  if (!source) {
    tailFailed(player, source.error().message);
    co_return;
  }
  QCoro::Task<PlayerResult> opening = player->open(source.value(), atMs);
  const PlayerResult opened = co_await std::move(opening);
  if (!opened) {
    tailFailed(player, opened.error().message);
    co_return;
  }
  if (reapplyOutput) {
    QCoro::Task<> reapplying = reapplyOutput();
    co_await std::move(reapplying);
  }
  player->setSpeed(effectiveSpeed());
  player->setVolume(std::clamp(base * transportLevel_ * transportLevel_, 0.0, 1.0));
  if (tailPlayer_ != player) {
    foldUp(player);
    co_return;
  }
  QCoro::Task<PlayerResult> playing = player->play();
  const PlayerResult played = co_await std::move(playing);
  if (!played) {
    tailFailed(player, played.error().message);
    co_return;
  }
  if (tailPlayer_ != player) {
    foldUp(player);
    co_return;
  }
  rampTailDown(player, remainingMs, base);
}

void PlayerController::rampTailDown(std::shared_ptr<TailPlayer> player, qint64 remainingMs, double base) {
  tailRamp_.reset();
  tailTicks_ = 0;
  tailRemainingMs_ = std::max<qint64>(1, remainingMs);
  tailBase_ = base;
  tailRamp_ = timers_.start(tailTick, [this, player] { tailTickFired(player); });
}

void PlayerController::tailTickFired(std::shared_ptr<TailPlayer> player) {
  if (player != tailPlayer_) {
    tailRamp_.reset();
    foldUp(player);
    return;
  }
  ++tailTicks_;
  const double f = 1.0 - double(tailTicks_ * tailTick.count()) / double(tailRemainingMs_);
  if (f <= 0) {
    tailRamp_.reset();
    stopTail();
    return;
  }
  // The tail fades out quadratically over the time the song had left.
  tailLevel_ = tailBase_ * f * f;
  player->setVolume(std::clamp(tailLevel_ * transportLevel_ * transportLevel_, 0.0, 1.0));
  tailRamp_ = timers_.start(tailTick, [this, player] { tailTickFired(player); });
}

void PlayerController::stopTail() {
  tailRamp_.reset();
  if (std::shared_ptr<TailPlayer> player = std::exchange(tailPlayer_, nullptr)) player->stop();
  if (!tailTrackId_) return;
  tailTrackId_.reset();
  if (noteTailEnded) noteTailEnded();
}

void PlayerController::endCrossfade() {
  stopTail();
  setFadeInWindow(false);
  setCrossfadeVolume(1.0);
}

void PlayerController::tailFailed(const std::shared_ptr<TailPlayer>& player, const QString& error) {
  qDebug().noquote() << "Pylo: crossfade tail failed (" + error + ")";
  if (player == tailPlayer_) {
    stopTail();
  } else {
    foldUp(player);
  }
}

void PlayerController::foldUp(std::shared_ptr<TailPlayer> player) {
  if (player) player->stop();
}

}  // namespace pylo
