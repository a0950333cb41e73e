#include "ui/shell/now_playing_route.h"

#include <algorithm>
#include <cmath>

namespace pylo {

NowPlayingRoute::NowPlayingRoute(QObject* parent) : QObject(parent) {}

template <typename T>
void NowPlayingRoute::set(T& field, T value) {
  if (field == value) return;
  field = value;
  emit inputsChanged();
  emit moved();
}

void NowPlayingRoute::setReduced(bool value) { set(reduced_, value); }
void NowPlayingRoute::setPageHeight(double value) { set(pageHeight_, std::isfinite(value) ? value : 0.0); }
void NowPlayingRoute::setHasCard(bool value) { set(hasCard_, value); }
void NowPlayingRoute::setOriginCover(const QRectF& cover) {
  if (cover == originCover_) return;
  originCover_ = cover;
  emit moved();
}
void NowPlayingRoute::setCurrent(bool value) { set(current_, value); }

void NowPlayingRoute::setValue(double value) {
  const double v = std::isfinite(value) ? value : 0.0;
  if (v == value_) return;
  value_ = v;
  emit moved();
}

void NowPlayingRoute::setSpringClock(double seconds) {
  if (spring_ == Spring::none || seconds == springClock_) return;
  springClock_ = seconds;
  const double at = curve_.valueAt(std::min(seconds, springDuration_));
  if (spring_ == Spring::close) {
    value_ = std::max(0.0, at);
  } else {
    drag_ = std::max(0.0, at);
  }
  emit moved();
}

QRectF NowPlayingRoute::clipFor(const QRectF& card, const QRectF& page) const {
  const std::optional<QRectF> clip =
      NowPlayingMotion::clipOf(progress(), hasCard_ ? std::optional(card) : std::nullopt, page, drag_, reduced_);
  return clip.value_or(page.translated(0, pageY()));
}

bool NowPlayingRoute::startDrag() {
  if (!current_ || value_ < 1 || closing_) return false;
  dragging_ = true;
  spring_ = Spring::none;
  emit stateChanged();
  emit moved();
  return true;
}

void NowPlayingRoute::moveDrag(double dy) {
  if (!dragging_ || !std::isfinite(dy)) return;
  drag_ = std::max(0.0, drag_ + dy);
  emit moved();
}

void NowPlayingRoute::endDrag(double velocity) {
  if (!dragging_) return;
  dragging_ = false;
  const NowPlayingMotion::Release release = NowPlayingMotion::releaseOf(drag_, velocity, pageHeight_);
  if (release.close) {
    closeByDrag(release.velocity);
    return;
  }
  if (drag_ == 0) {
    emit stateChanged();
    emit moved();
    return;
  }
  startSpring(Spring::settle, DampedSpring{.from = drag_, .to = 0, .velocity = release.pull}, 0.5, 10);
}

void NowPlayingRoute::closeByDrag(double velocity) {
  if (!current_) {
    emit stateChanged();
    return;
  }
  closedByDrag_ = true;
  closing_ = true;
  if (reduced_) {
    spring_ = Spring::none;
    emit stateChanged();
  } else {
    startSpring(Spring::close, DampedSpring{.from = value_, .to = 0, .velocity = -velocity}, 0.001, 0.01);
  }
  emit closeRequested();
}

void NowPlayingRoute::startSpring(Spring kind, DampedSpring spring, double distance, double speed) {
  spring_ = kind;
  curve_ = spring;
  springClock_ = 0;
  springDuration_ = spring.settleTime(distance, speed);
  emit stateChanged();
  emit moved();
}

void NowPlayingRoute::close() {
  if (closing_) return;
  closing_ = true;
  emit stateChanged();
  emit moved();
}

void NowPlayingRoute::settled() {
  if (spring_ != Spring::settle) return;
  spring_ = Spring::none;
  drag_ = 0;
  emit stateChanged();
  emit moved();
}

}  // namespace pylo
