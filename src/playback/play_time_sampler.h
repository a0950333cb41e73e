#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/util/timer_source.h"

namespace pylo {

// Measures wall-clock play time in intervals of at most 15 s and reports each one, with the
// time heard at the speed in effect, through `notePlaytime`. An interval never spans a song
// change or a speed change: both close it first. The wiring tells it what the player does and
// fills the hooks through which it reads the player.
class PlayTimeSampler : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds period{15000};
  // Longer intervals come from a stalled timer or a sleeping computer and are dropped.
  static constexpr qint64 longestIntervalMs = 60000;

  explicit PlayTimeSampler(TimerSource& timers = TimerSource::system(), QObject* parent = nullptr);
  ~PlayTimeSampler() override;

  void start();
  void stop();
  // Reports the open interval and opens the next one at once.
  void flush();
  bool sampling() const { return sampleStart_.has_value(); }

  // What the player does, as the wiring tells it.
  void notePlaying(bool playing);
  void noteSongChange() { flush(); }
  // The part before a speed change is reported at the speed it was heard at.
  void noteSpeedChange();

  // Hooks; empty by default.
  // The id of the player's current song, if any; and the speed in effect.
  std::function<std::optional<QString>()> currentSongId;
  std::function<double()> speed;
  std::function<void(const QString& trackId, qint64 wallMs, qint64 heardMs)> notePlaytime;
  std::function<bool()> loadingRestored;
  // Milliseconds since the epoch; the system clock unless a test sets it.
  std::function<qint64()> nowMs;

 private:
  std::optional<QString> currentId() const;
  double speedNow() const;
  void tick();

  TimerSource& timers_;
  std::unique_ptr<PendingTimer> sampler_;
  std::optional<qint64> sampleStart_;
  std::optional<QString> sampleTrackId_;
  double speed_ = 1.0;
};

}  // namespace pylo
