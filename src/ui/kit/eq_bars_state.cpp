#include "ui/kit/eq_bars_state.h"

#include "ui/motion/pylo_motion.h"

namespace pylo {

EqBarsState::EqBarsState(QQuickItem* parent) : QQuickItem(parent) {}

void EqBarsState::follow(PyloMotion& motion) {
  if (motion_) disconnect(motion_, nullptr, this, nullptr);
  motion_ = &motion;
  connect(&motion, &PyloMotion::changed, this, [this] {
    lastAnimate_ = animate();
    emit animateChanged();
  });
}

void EqBarsState::classBegin() {
  QQuickItem::classBegin();
  if (PyloMotion* motion = motion_ ? nullptr : motionOf(this)) follow(*motion);
}

void EqBarsState::setPlaying(bool value) {
  if (value == playing_) return;
  playing_ = value;
  emit playingChanged();
  if (animate() != lastAnimate_) {
    lastAnimate_ = animate();
    emit animateChanged();
  }
}

bool EqBarsState::reduced() const { return motion_ && motion_->reduced(); }

bool EqBarsState::animate() const { return playing_ && !reduced() && inView_; }

qreal EqBarsState::restValue(int bar) {
  static constexpr qreal rest[] = {0.6, 1.0, 0.4};
  return bar >= 0 && bar < 3 ? rest[bar] : 0;
}

void EqBarsState::componentComplete() {
  QQuickItem::componentComplete();
  rewatch();
}

void EqBarsState::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemParentHasChanged || change == ItemSceneChange) rewatch();
}

void EqBarsState::rewatch() {
  for (const auto& watch : std::as_const(watches_)) disconnect(watch);
  watches_.clear();
  viewports_.clear();
  for (QQuickItem* up = parentItem(); up; up = up->parentItem()) {
    watches_ << connect(up, &QQuickItem::parentChanged, this, &EqBarsState::rewatch);
    if (!up->inherits("QQuickFlickable")) continue;
    viewports_ << up;
    for (const char* moved : {SIGNAL(contentXChanged()), SIGNAL(contentYChanged()), SIGNAL(widthChanged()),
                              SIGNAL(heightChanged())}) {
      watches_ << connect(up, moved, this, SLOT(scheduleCheck()));
    }
  }
  scheduleCheck();
}

void EqBarsState::scheduleCheck() {
  if (checkPending_) return;
  checkPending_ = true;
  QMetaObject::invokeMethod(this, &EqBarsState::checkNow, Qt::QueuedConnection);
}

void EqBarsState::checkNow() {
  checkPending_ = false;
  setInView(computeInView());
}

bool EqBarsState::computeInView() const {
  if (width() <= 0 || height() <= 0) return true;
  for (const auto& viewport : viewports_) {
    if (!viewport) continue;
    const QRectF mine = mapRectToItem(viewport, boundingRect());
    const QRectF own(0, 0, viewport->width(), viewport->height());
    const QRectF overlap = mine.intersected(own);
    if (overlap.width() <= 0 || overlap.height() <= 0) return false;
  }
  return true;
}

void EqBarsState::setInView(bool value) {
  if (value == inView_) return;
  inView_ = value;
  emit inViewChanged();
  if (animate() != lastAnimate_) {
    lastAnimate_ = animate();
    emit animateChanged();
  }
}

}  // namespace pylo
