#include "playback/play_time_sampler.h"

#include <QDateTime>
#include <cmath>


namespace pylo {

PlayTimeSampler::PlayTimeSampler(TimerSource& timers, QObject* parent) : QObject(parent), timers_(timers) {}

PlayTimeSampler::~PlayTimeSampler() = default;

void PlayTimeSampler::notePlaying(bool playing) {
  if (playing) {
    start();
  } else {
    stop();
  }
}

void PlayTimeSampler::noteSpeedChange() {
  flush();
  speed_ = speedNow();
}

// A speed that is not a positive number (a bad stored value) counts as normal speed, so that
// heard time is never zero or negative because of it.
double PlayTimeSampler::speedNow() const {
  const double now = speed ? speed() : 1.0;
  return std::isfinite(now) && now > 0 ? now : 1.0;
}

std::optional<QString> PlayTimeSampler::currentId() const { return currentSongId ? currentSongId() : std::nullopt; }

void PlayTimeSampler::start() {
  if (sampler_) return;
  sampleStart_ = nowMs ? nowMs() : QDateTime::currentMSecsSinceEpoch();
  sampleTrackId_ = currentId();
  speed_ = speedNow();
  sampler_ = timers_.start(period, [this] { tick(); });
}

void PlayTimeSampler::tick() {
  sampler_ = timers_.start(period, [this] { tick(); });
  flush();
}

void PlayTimeSampler::flush() {
  if (!sampleStart_) return;
  const qint64 now = nowMs ? nowMs() : QDateTime::currentMSecsSinceEpoch();
  const qint64 elapsed = now - *sampleStart_;
  sampleStart_ = now;
  const std::optional<QString> song = sampleTrackId_ ? sampleTrackId_ : currentId();
  sampleTrackId_ = currentId();
  if (!song) return;
  if (elapsed <= 0 || elapsed >= longestIntervalMs) return;
  if (loadingRestored && loadingRestored()) return;
  if (notePlaytime) notePlaytime(*song, elapsed, qint64(std::llround(double(elapsed) * speed_)));
}

void PlayTimeSampler::stop() {
  flush();
  sampler_.reset();
  sampleStart_.reset();
  sampleTrackId_.reset();
}

}  // namespace pylo
