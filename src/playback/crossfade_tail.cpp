#include "playback/crossfade_tail.h"

#include <QDebug>
#include <cmath>

#include "playback/list_player.h"
#include "playback/sleep_timer.h"
#include "playback/speed_control.h"
#include "playback/transport_fade.h"
#include "playback/trim_marks_playback.h"
#include "playback/volume_control.h"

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

void CrossfadeTail::apply() {
  if (!ctx_.settled()) return;
  const QueueEntryPtr entry = ctx_.currentEntry();
  if (entry && entry->pending) return;
  const qint64 fade = qint64(ctx_.hooks.crossfadeSeconds ? ctx_.hooks.crossfadeSeconds() : 0) * 1000;
  if (fade <= 0) {
    setFadeInWindow(false);
    setLevel(1.0);
    return;
  }
  PlaybackHandler& handler = ctx_.handler;
  const qint64 position = handler.positionNow();
  qint64 end = std::max<qint64>(0, handler.durationNow().value_or(0));
  const TrackPtr track = ctx_.currentTrack();
  const TrackMarks marks = track ? ctx_.trim->trimFor(*track) : TrackMarks{};
  if (marks.endMs > 0 && (end <= 0 || end > marks.endMs)) end = marks.endMs;

  if (end < 1 && track && track->durationMs > 0 && ctx_.hooks.fadeInWithoutLength) {
    if (!handler.readyNow()) return;
    if (fadeInWindow_ && position - marks.startMs < fade) {
      setLevel(fadeInLevel(position - marks.startMs, fade));
      return;
    }
    setFadeInWindow(false);
    setLevel(1.0);
    return;
  }
  const qint64 start = marks.startMs < end ? marks.startMs : 0;
  if (end - start <= 2 * fade + fadeRoomMs) {
    setLevel(1.0);
    return;
  }
  const qint64 remaining = end - position;
  const bool overlapping = ctx_.hooks.trueCrossfade && ctx_.hooks.trueCrossfade();
  if (overlapping && remaining <= fade + tailLeadMs && !ctx_.hooks.makeTailPlayer) handler.prepareTailPlayer();
  if (handler.playingNow() && overlapping && remaining <= fade && remaining > overlapFloorMs && canOverlap()) {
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
  setLevel(std::clamp(level, 0.0, 1.0));
}

void CrossfadeTail::setLevel(double level) {
  if (level == level_) return;
  // Volume changes are coalesced to steps of at least 0.02; full level always lands.
  if (level != 1.0 && std::abs(level - level_) < levelStep) return;
  level_ = level;
  ctx_.applyVolume();
}

double CrossfadeTail::fadeInLevel(qint64 elapsedMs, qint64 fadeMs) {
  const double level = std::clamp(double(elapsedMs) / double(fadeMs), 0.0, 1.0);
  // The fade-in never falls back, even when the position moves backwards.
  if (level > fadeInPeak_) fadeInPeak_ = level;
  return fadeInPeak_;
}

void CrossfadeTail::setFadeInWindow(bool open) {
  fadeInWindow_ = open;
  if (open) fadeInPeak_ = 0.0;
}

void CrossfadeTail::followTransport(double transportLevel) {
  if (tailPlayer_) tailPlayer_->setVolume(std::clamp(tailLevel_ * transportLevel * transportLevel, 0.0, 1.0));
}

bool CrossfadeTail::nextIsSameSong() const {
  const std::optional<int> next = ctx_.handler.nextIndex();
  const QueueEntryPtr entry = ctx_.currentEntry();
  if (!next || !entry || *next < 0 || *next >= ctx_.model.entries().size()) return false;
  return ctx_.model.entries().at(*next)->track->id == entry->track->id;
}

bool CrossfadeTail::nextIsStandingIn() const {
  const std::optional<int> next = ctx_.handler.nextIndex();
  if (!next || *next < 0 || *next >= ctx_.model.entries().size()) return false;
  return ctx_.model.entries().at(*next)->pending;
}

bool CrossfadeTail::canOverlap() const {
  return ctx_.handler.nextIndex().has_value() && !nextIsSameSong() && !nextIsStandingIn();
}

std::shared_ptr<TailPlayer> CrossfadeTail::newTailPlayer() {
  return ctx_.hooks.makeTailPlayer ? ctx_.hooks.makeTailPlayer() : ctx_.handler.makeTailPlayer();
}

QCoro::Task<> CrossfadeTail::beginOverlap(qint64 remainingMs) {
  const TrackPtr track = ctx_.currentTrack();
  if (!track || overlapTrackId_ == track->id || !canOverlap()) co_return;
  overlapTrackId_ = track->id;
  const qint64 at = ctx_.handler.positionNow();
  const double base = ctx_.volume->tailBase();
  ctx_.flushPlayed();
  // The ending song counts as completed now.
  if (ctx_.hooks.noteTrackEnd) ctx_.hooks.noteTrackEnd(true, track->id, false);
  if (ctx_.sleep->noteSleepTrack()) co_return;
  setFadeInWindow(true);
  setLevel(0.0);
  tailTrackId_ = track->id;
  ctx_.handler.advance();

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

QCoro::Task<> CrossfadeTail::startTail(std::shared_ptr<TailPlayer> player, TrackPtr track, qint64 atMs,
                                       qint64 remainingMs, double base) {
  const std::weak_ptr<TailPlayer> weak = player;
  player->failed = [this, weak](const PlayerError& error) {
    if (const std::shared_ptr<TailPlayer> failing = weak.lock()) tailFailed(failing, error.message);
  };
  QCoro::Task<SourceResult> resolving = ctx_.list->sourceWithin(track);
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
  if (ctx_.hooks.reapplyOutput) {
    QCoro::Task<> reapplying = ctx_.hooks.reapplyOutput();
    co_await std::move(reapplying);
  }
  const double transport = ctx_.fade->level();
  player->setSpeed(ctx_.speed->effectiveSpeed());
  player->setVolume(std::clamp(base * transport * transport, 0.0, 1.0));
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

void CrossfadeTail::rampTailDown(std::shared_ptr<TailPlayer> player, qint64 remainingMs, double base) {
  tailRamp_.reset();
  tailTicks_ = 0;
  tailRemainingMs_ = std::max<qint64>(1, remainingMs);
  tailBase_ = base;
  tailRamp_ = ctx_.timers.start(tailTick, [this, player] { tailTickFired(player); });
}

void CrossfadeTail::tailTickFired(std::shared_ptr<TailPlayer> player) {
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
  followTransport(ctx_.fade->level());
  tailRamp_ = ctx_.timers.start(tailTick, [this, player] { tailTickFired(player); });
}

void CrossfadeTail::stopTail() {
  tailRamp_.reset();
  if (std::shared_ptr<TailPlayer> player = std::exchange(tailPlayer_, nullptr)) player->stop();
  if (!tailTrackId_) return;
  tailTrackId_.reset();
  if (ctx_.hooks.noteTailEnded) ctx_.hooks.noteTailEnded();
}

void CrossfadeTail::endCrossfade() {
  stopTail();
  setFadeInWindow(false);
  setLevel(1.0);
}

void CrossfadeTail::tailFailed(const std::shared_ptr<TailPlayer>& player, const QString& error) {
  qDebug().noquote() << "Pylo: crossfade tail failed (" + error + ")";
  if (player == tailPlayer_) {
    stopTail();
  } else {
    foldUp(player);
  }
}

void CrossfadeTail::foldUp(std::shared_ptr<TailPlayer> player) {
  if (player) player->stop();
}

}  // namespace pylo
