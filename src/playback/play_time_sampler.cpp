#include "playback/play_time_sampler.h"

#include <QDateTime>
#include <cmath>

#include "playback/player_controller.h"

namespace pylo {

PlayTimeSampler::PlayTimeSampler(PlayerController& player, PlaybackHandler& handler, TimerSource& timers,
                                 QObject* parent)
    : QObject(parent), player_(player), timers_(timers), speed_(speedOf(player.effectiveSpeed())) {
  connect(&handler, &PlaybackHandler::playingChanged, this, [this, &handler] {
    if (handler.playingNow()) {
      start();
    } else {
      stop();
    }
  });
  connect(&handler, &PlaybackHandler::currentIndexChanged, this, &PlayTimeSampler::flush);
  // The part before a speed change is reported at the speed it was heard at.
  connect(&player_, &PlayerController::speedChanged, this, [this] {
    flush();
    speed_ = speedOf(player_.effectiveSpeed());
  });
}

PlayTimeSampler::~PlayTimeSampler() = default;

// A speed that is not a positive number (a bad stored value) counts as normal speed, so that
// heard time is never zero or negative because of it.
double PlayTimeSampler::speedOf(double speed) const { return std::isfinite(speed) && speed > 0 ? speed : 1.0; }

std::optional<QString> PlayTimeSampler::currentId() const {
  const TrackPtr track = player_.currentTrack();
  return track ? std::optional<QString>(track->id) : std::nullopt;
}

void PlayTimeSampler::start() {
  if (sampler_) return;
  sampleStart_ = nowMs ? nowMs() : QDateTime::currentMSecsSinceEpoch();
  sampleTrackId_ = currentId();
  speed_ = speedOf(player_.effectiveSpeed());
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
