#include "ui/shell/rail_scroll.h"

#include <algorithm>
#include <cmath>

namespace pylo {

RailScrollState::RailScrollState(QObject* parent) : QObject(parent) {}

void RailScrollState::set(double& field, double value) {
  const double v = std::isfinite(value) ? value : 0;
  if (v == field) return;
  field = v;
  emit measuresChanged();
  sync();
}

void RailScrollState::setOffset(double value) { set(offset_, value); }
void RailScrollState::setContentWidth(double value) { set(contentWidth_, value); }
void RailScrollState::setVisibleWidth(double value) { set(visibleWidth_, value); }

double RailScrollState::maxOffset() const { return std::max(0.0, contentWidth_ - visibleWidth_); }

double RailScrollState::pageTarget(int direction) const {
  const double step = (direction < 0 ? -1 : 1) * 0.8 * std::max(0.0, visibleWidth_);
  return std::clamp(offset_ + step, 0.0, maxOffset());
}

void RailScrollState::sync() {
  const bool back = offset_ > 0.5;
  const bool on = offset_ < maxOffset() - 0.5;
  if (back == back_ && on == on_) return;
  back_ = back;
  on_ = on;
  emit flagsChanged();
}

}  // namespace pylo
