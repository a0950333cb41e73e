#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace pylo {

// Temporary speeds by owner, in the order owners first held one; the newest owner's speed is
// the one in force.
class SpeedHolds {
 public:
  bool hold(const void* owner, double speed) {
    for (auto& [who, held] : holds_) {
      if (who != owner) continue;
      if (held == speed) return false;
      held = speed;
      return true;
    }
    holds_.emplace_back(owner, speed);
    return true;
  }
  bool holding(const void* owner, double speed) const {
    for (const auto& [who, held] : holds_)
      if (who == owner) return held == speed;
    return false;
  }
  bool release(const void* owner) {
    for (auto it = holds_.begin(); it != holds_.end(); ++it) {
      if (it->first != owner) continue;
      holds_.erase(it);
      return true;
    }
    return false;
  }
  std::optional<double> active() const {
    if (holds_.empty()) return std::nullopt;
    return holds_.back().second;
  }

 private:
  std::vector<std::pair<const void*, double>> holds_;
};

}  // namespace pylo
