#include "ui/nowplaying/seek_bar_state.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/text/formatting.h"
#include "l10n/messages.h"

namespace pylo {

namespace seekbar {

double fractionOf(qint64 positionMs, qint64 lengthMs) {
  if (lengthMs < 1) return 0;
  return std::clamp(double(positionMs) / double(lengthMs), 0.0, 1.0);
}

double fractionAt(double x, double width, bool mirrored) {
  if (!(width > 0) || !std::isfinite(x)) return 0;
  const double fromStart = mirrored ? width - x : x;
  return std::clamp(fromStart / width, 0.0, 1.0);
}

qint64 positionAt(double fraction, qint64 lengthMs) {
  if (lengthMs < 1) return 0;
  return std::clamp(qint64(std::llround(double(lengthMs) * fraction)), qint64(0), lengthMs);
}

qint64 moved(qint64 positionMs, qint64 stepMs, qint64 lengthMs) {
  return std::clamp(positionMs + stepMs, qint64(0), std::max(lengthMs, qint64(0)));
}

double shapeHeight(double height) { return std::clamp(height - 8, 0.0, 28.0); }

double overKnobX(double width, double fraction, double childWidth) {
  return std::clamp(width * fraction - childWidth / 2, 0.0, std::max(0.0, width - childWidth));
}

}  // namespace seekbar

SeekBarState::SeekBarState(QObject* parent) : QObject(parent) {}

void SeekBarState::setPosition(qint64 ms) {
  if (ms == position_) return;
  position_ = ms;
  emit valueChanged();
  setDrag(drag_);
}

void SeekBarState::setLength(qint64 ms) {
  if (ms == length_) return;
  length_ = ms;
  emit valueChanged();
  setDrag(drag_);
}

void SeekBarState::setBarWidth(qreal width) {
  if (width == width_) return;
  width_ = width;
  emit barWidthChanged();
}

void SeekBarState::setMirrored(bool mirrored) {
  if (mirrored == mirrored_) return;
  mirrored_ = mirrored;
  emit mirroredChanged();
}

qreal SeekBarState::fraction() const { return shownFraction_; }

QString SeekBarState::bubbleText() const {
  return fmtDuration(std::chrono::milliseconds(seekbar::positionAt(shownFraction_, length_)));
}

QString SeekBarState::positionWords(qint64 ms) const {
  return L::of().a11yPositionOf(fmtDuration(std::chrono::milliseconds(ms)),
                                fmtDuration(std::chrono::milliseconds(length_)));
}

QString SeekBarState::valueText() const { return positionWords(position_); }

QString SeekBarState::increasedText() const {
  return positionWords(seekbar::moved(position_, seekbar::kStepMs, length_));
}

QString SeekBarState::decreasedText() const {
  return positionWords(seekbar::moved(position_, -seekbar::kStepMs, length_));
}

void SeekBarState::tap(qreal x) {
  setDrag(seekbar::fractionAt(x, width_, mirrored_));
  const qint64 target = seekbar::positionAt(*drag_, length_);
  emit seekRequested(target);
  setDrag(std::nullopt);
}

void SeekBarState::startDrag(qreal x) {
  setDragging(true);
  emit dragStarted();
  moveDrag(x);
}

void SeekBarState::moveDrag(qreal x) { setDrag(seekbar::fractionAt(x, width_, mirrored_)); }

void SeekBarState::endDrag() {
  if (drag_) {
    const qint64 target = seekbar::positionAt(*drag_, length_);
    emit dragCommitted();
    emit seekRequested(target);
  }
  setDrag(std::nullopt);
  setDragging(false);
}

void SeekBarState::cancelDrag() {
  setDrag(std::nullopt);
  setDragging(false);
}

void SeekBarState::increase() {
  if (canIncrease()) emit seekRequested(seekbar::moved(position_, seekbar::kStepMs, length_));
}

void SeekBarState::decrease() {
  if (canDecrease()) emit seekRequested(seekbar::moved(position_, -seekbar::kStepMs, length_));
}

void SeekBarState::setDrag(std::optional<double> fraction) {
  drag_ = fraction;
  const double shown = drag_ ? *drag_ : seekbar::fractionOf(position_, length_);
  if (shown == shownFraction_) return;
  shownFraction_ = shown;
  emit fractionChanged();
}

void SeekBarState::setDragging(bool dragging) {
  if (dragging == dragging_) return;
  dragging_ = dragging;
  emit draggingChanged();
}

}  // namespace pylo
