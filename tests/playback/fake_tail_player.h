#pragma once

#include <QList>

#include "playback/tail_player.h"

namespace pylo::test {

// A tail player that records what it was asked; `failOpen` makes its load fail.
class FakeTailPlayer : public TailPlayer {
 public:
  QCoro::Task<PlayerResult> open(PlayableSource source, qint64 positionMs) override {
    opened = source;
    openedAt = positionMs;
    if (failOpen) co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "cannot open"}});
    co_return PlayerResult();
  }
  QCoro::Task<PlayerResult> play() override {
    playing = true;
    co_return PlayerResult();
  }
  void setSpeed(double value) override { speed = value; }
  void setVolume(double value) override { volumes.append(value); }
  void stop() override {
    playing = false;
    stopped = true;
  }

  std::optional<PlayableSource> opened;
  qint64 openedAt = -1;
  double speed = 0;
  QList<double> volumes;
  bool playing = false;
  bool stopped = false;
  bool failOpen = false;
};

}  // namespace pylo::test
