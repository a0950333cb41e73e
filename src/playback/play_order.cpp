#include "playback/play_order.h"

namespace pylo {

void PlayOrder::setShuffleMode(bool on) {
  if (on) player_.shuffle();
  player_.setShuffleModeEnabled(on);
}

void PlayOrder::setRepeatMode(RepeatSetting mode) {
  switch (mode) {
    case RepeatSetting::off:
      player_.setLoopMode(LoopMode::off);
      return;
    case RepeatSetting::one:
      player_.setLoopMode(LoopMode::one);
      return;
    case RepeatSetting::all:
      player_.setLoopMode(LoopMode::all);
      return;
  }
}

RepeatSetting PlayOrder::repeatMode() const {
  switch (player_.loopMode()) {
    case LoopMode::off:
      return RepeatSetting::off;
    case LoopMode::one:
      return RepeatSetting::one;
    case LoopMode::all:
      return RepeatSetting::all;
  }
  return RepeatSetting::off;
}

QCoro::Task<PlayerResult> PlayOrder::advance() {
  const std::optional<int> next = player_.nextIndex();
  if (!next) co_return PlayerResult();
  QCoro::Task<PlayerResult> seeking = player_.seek(0, *next);
  co_return co_await std::move(seeking);
}

std::optional<int> PlayOrder::stepBackTarget() const {
  if (player_.positionMs() > restartThresholdMs) return std::nullopt;
  return player_.previousIndex();
}

QCoro::Task<PlayerResult> PlayOrder::stepBack() {
  const std::optional<int> target = stepBackTarget();
  QCoro::Task<PlayerResult> seeking = target ? player_.seek(0, *target) : player_.seek(0);
  co_return co_await std::move(seeking);
}

}  // namespace pylo
