#include "ui/motion/marquee_state.h"

#include <cmath>

#include "ui/motion/pylo_motion.h"

namespace pylo {

MarqueeState::MarqueeState(QObject* parent) : QObject(parent), timers_(TimerSource::system()) {}

MarqueeState::MarqueeState(PyloMotion& motion, TimerSource& timers, QObject* parent)
    : QObject(parent), timers_(timers) {
  follow(motion);
}

void MarqueeState::classBegin() {
  if (PyloMotion* motion = motion_ ? nullptr : motionOf(this)) follow(*motion);
}

void MarqueeState::follow(PyloMotion& motion) {
  motion_ = &motion;
  reduced_ = motion.reduced();
  auto* follows = new FollowsReducedMotion(motion, this);
  connect(follows, &FollowsReducedMotion::reducedMotionChanged, this, [this] {
    changeLayout([this] { reduced_ = motion_ && motion_->reduced(); });
    restart();
    measure();
  });
}

MarqueeState::~MarqueeState() = default;

bool MarqueeState::scrolling() const {
  return textWidth_ > availableWidth_ && !reduced_;
}

int MarqueeState::passDuration() const {
  if (velocity_ <= 0) return 0;
  return int(std::lround(loopDistance() / velocity_ * 1000.0));
}

template <typename Change>
void MarqueeState::changeLayout(Change change) {
  const bool wasScrolling = scrolling();
  const qreal wasLoop = loopDistance();
  change();
  if (scrolling() != wasScrolling) emit scrollingChanged();
  if (loopDistance() != wasLoop) emit loopDistanceChanged();
}

void MarqueeState::setText(const QString& value) {
  if (value == text_) return;
  text_ = value;
  emit textChanged();
  restart();
  measure();
}

void MarqueeState::setAvailableWidth(qreal value) {
  if (value == availableWidth_) return;
  changeLayout([&] { availableWidth_ = value; });
  emit availableWidthChanged();
  measure();
}

void MarqueeState::setTextWidth(qreal value) {
  if (value == textWidth_) return;
  changeLayout([&] { textWidth_ = value; });
  emit textWidthChanged();
  measure();
}

void MarqueeState::setVelocity(qreal value) {
  if (value == velocity_) return;
  velocity_ = value;
  emit velocityChanged();
  emit loopDistanceChanged();
}

void MarqueeState::setPause(int value) {
  if (value == pause_) return;
  pause_ = value;
  emit pauseChanged();
}

void MarqueeState::setGap(qreal value) {
  if (value == gap_) return;
  changeLayout([&] { gap_ = value; });
  emit gapChanged();
  measure();
}

void MarqueeState::setOffset(qreal value) {
  if (value == offset_) return;
  offset_ = value;
  emit offsetChanged();
}

void MarqueeState::setPassRunning(bool value) {
  if (value == passRunning_) return;
  passRunning_ = value;
  emit passRunningChanged();
}

// Back to the start, waiting for a fresh measurement (new text, reduced motion toggled).
void MarqueeState::restart() {
  pauseTimer_.reset();
  setPassRunning(false);
  setOffset(0);
  measuredWidth_ = -1;
}

void MarqueeState::measure() {
  const qreal loop = loopDistance();
  if (availableWidth_ == measuredWidth_ && loop == measuredLoop_) return;
  measuredWidth_ = availableWidth_;
  measuredLoop_ = loop;
  pauseTimer_.reset();
  setPassRunning(false);
  setOffset(0);
  schedule();
}

void MarqueeState::schedule() {
  pauseTimer_.reset();
  if (reduced_ || loopDistance() <= 0) return;
  pauseTimer_ = timers_.start(std::chrono::milliseconds(pause_), [this] { step(); });
}

void MarqueeState::step() {
  pauseTimer_.reset();
  if (loopDistance() <= 0) return;
  setPassRunning(true);
}

void MarqueeState::passEnded() {
  if (!passRunning_) return;
  setPassRunning(false);
  setOffset(0);
  schedule();
}

}  // namespace pylo
