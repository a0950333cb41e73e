#include "ui/motion/pressable_state.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace pylo {
namespace {

QColor transparentOf(QColor colour) {
  colour.setAlpha(0);
  return colour;
}

bool fromMouse(const QPointerEvent* event) {
  return event->pointingDevice() &&
         event->pointingDevice()->type() == QInputDevice::DeviceType::Mouse;
}

}  // namespace

PressableState::PressableState(QQuickItem* parent) : QQuickItem(parent) {
  setAcceptedMouseButtons(Qt::NoButton);
  longPress_.setSingleShot(true);
  longPress_.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
  connect(&longPress_, &QTimer::timeout, this, [this] {
    longPressFired_ = true;
    setPressed(false);
    emit longPressed();
  });
}

bool PressableState::hasTap() const { return isSignalConnected(QMetaMethod::fromSignal(&PressableState::tapped)); }
bool PressableState::hasLongPress() const {
  return isSignalConnected(QMetaMethod::fromSignal(&PressableState::longPressed));
}
bool PressableState::hasMenu() const {
  return isSignalConnected(QMetaMethod::fromSignal(&PressableState::menuRequested));
}

QColor PressableState::shownFill() const {
  const QColor colour = fill_.isValid() ? fill_ : themeFill_;
  return fillShown() ? colour : transparentOf(colour);
}

QColor PressableState::shownRing() const {
  return ringShown() ? ringColor_ : transparentOf(ringColor_);
}

int PressableState::accessibleRole() const {
  return semanticButton_ && interactive_ ? QAccessible::Button : QAccessible::NoRole;
}

PressableState::Look PressableState::look() const {
  return {contentScale(), shownFill(), shownRing(), underlined(), accessibleRole()};
}

template <typename Change>
void PressableState::changeState(Change change) {
  const Look before = look();
  change();
  const Look after = look();
  if (after.scale != before.scale) emit contentScaleChanged();
  if (after.fill != before.fill) emit shownFillChanged();
  if (after.ring != before.ring) emit shownRingChanged();
  if (after.underlined != before.underlined) emit underlinedChanged();
  if (after.role != before.role) emit accessibleRoleChanged();
}

void PressableState::setPressedScale(qreal value) {
  if (qFuzzyCompare(pressedScale_, value)) return;
  changeState([&] { pressedScale_ = value; });
  emit pressedScaleChanged();
}

void PressableState::setFill(const QColor& value) {
  if (fill_ == value) return;
  changeState([&] { fill_ = value; });
  emit fillChanged();
}

void PressableState::setThemeFill(const QColor& value) {
  if (themeFill_ == value) return;
  changeState([&] { themeFill_ = value; });
  emit themeFillChanged();
}

void PressableState::setRingColor(const QColor& value) {
  if (ringColor_ == value) return;
  changeState([&] { ringColor_ = value; });
  emit ringColorChanged();
}

void PressableState::setFillWhilePressed(bool value) {
  if (fillWhilePressed_ == value) return;
  changeState([&] { fillWhilePressed_ = value; });
  emit fillWhilePressedChanged();
}

void PressableState::setUnderline(bool value) {
  if (underline_ == value) return;
  changeState([&] { underline_ = value; });
  emit underlineChanged();
}

void PressableState::setAutofocus(bool value) {
  if (autofocus_ == value) return;
  autofocus_ = value;
  emit autofocusChanged();
}

void PressableState::setSemanticLabel(const QString& value) {
  if (semanticLabel_ == value) return;
  semanticLabel_ = value;
  emit semanticLabelChanged();
}

void PressableState::setSemanticButton(bool value) {
  if (semanticButton_ == value) return;
  changeState([&] { semanticButton_ = value; });
  emit semanticButtonChanged();
}

void PressableState::setPressed(bool value) {
  if (pressed_ == value) return;
  changeState([&] { pressed_ = value; });
  emit pressedChanged();
}

void PressableState::setHovered(bool value) {
  if (hovered_ == value) return;
  changeState([&] { hovered_ = value; });
  emit hoveredChanged();
}

void PressableState::setFromPointer(bool value) {
  if (fromPointer_ == value) return;
  changeState([&] { fromPointer_ = value; });
  emit fromPointerChanged();
}

void PressableState::updateInteractive() {
  const bool now = hasTap() || hasLongPress() || hasMenu();
  if (now != interactive_) {
    changeState([&] {
      interactive_ = now;
      if (!now) {
        pressed_ = false;
        hovered_ = false;
      }
    });
    emit interactiveChanged();
  }
  Qt::MouseButtons buttons = Qt::NoButton;
  if (interactive_) buttons |= Qt::LeftButton;
  if (hasMenu()) buttons |= Qt::RightButton;
  setAcceptedMouseButtons(buttons);
  setAcceptHoverEvents(interactive_);
  setActiveFocusOnTab(interactive_);
  setFiltersChildMouseEvents(hasMenu());
  if (interactive_) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
}

void PressableState::componentComplete() {
  QQuickItem::componentComplete();
  updateInteractive();
  if (autofocus_ && interactive_) forceActiveFocus(Qt::OtherFocusReason);
}

bool PressableState::isActionSignal(const QMetaMethod& signal) {
  return signal == QMetaMethod::fromSignal(&PressableState::tapped) ||
         signal == QMetaMethod::fromSignal(&PressableState::longPressed) ||
         signal == QMetaMethod::fromSignal(&PressableState::menuRequested);
}

void PressableState::connectNotify(const QMetaMethod& signal) {
  QQuickItem::connectNotify(signal);
  if (isComponentComplete() && isActionSignal(signal)) updateInteractive();
}

void PressableState::disconnectNotify(const QMetaMethod& signal) {
  QQuickItem::disconnectNotify(signal);
  // Qt may still hold the connection lock here, so asking who is connected waits for the
  // event loop.
  if (isComponentComplete() && isActionSignal(signal)) {
    QMetaObject::invokeMethod(this, &PressableState::updateInteractive, Qt::QueuedConnection);
  }
}

void PressableState::activate() {
  // A disabled control takes no taps, also not from a screen reader.
  if (hasTap() && isEnabled()) emit tapped();
}

void PressableState::openMenuHere() {
  if (!hasMenu() || width() <= 0 || height() <= 0) return;
  emit menuRequested(mapToGlobal(QPointF(width() / 2, height() / 2)));
}

void PressableState::cancelPress() {
  longPress_.stop();
  touchPress_ = false;
  setPressed(false);
}

void PressableState::mousePressEvent(QMouseEvent* event) {
  if (fromMouse(event) && hasMenu()) takeFocusFromPointer();
  if (event->button() == Qt::LeftButton && interactive_) {
    touchPress_ = !fromMouse(event);
    if (touchPress_) setHovered(false);
    longPressFired_ = false;
    pressPosition_ = event->position();
    setPressed(true);
    if (hasLongPress()) longPress_.start();
    event->accept();
    return;
  }
  if (event->button() == Qt::RightButton && hasMenu()) {
    event->accept();
    return;
  }
  event->ignore();
}

void PressableState::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_) return;
  const qreal slop = QGuiApplication::styleHints()->startDragDistance();
  if ((event->position() - pressPosition_).manhattanLength() > slop) cancelPress();
}

void PressableState::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    if (hasMenu()) emit menuRequested(event->globalPosition());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  const bool wasPressed = pressed_;
  cancelPress();
  if (wasPressed && !longPressFired_ && contains(event->position()) && hasTap()) emit tapped();
}

void PressableState::mouseUngrabEvent() { cancelPress(); }

// Only a mouse hovers: the hover that the toolkit derives from a finger's press is ignored.
void PressableState::hoverEnterEvent(QHoverEvent*) {
  if (interactive_ && !touchPress_) setHovered(true);
}

void PressableState::hoverLeaveEvent(QHoverEvent*) { setHovered(false); }

void PressableState::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  if (!interactive_ || !activates || event->modifiers() & ~Qt::KeypadModifier) {
    event->ignore();
    return;
  }
  activate();
  event->accept();
}

void PressableState::focusInEvent(QFocusEvent* event) {
  QQuickItem::focusInEvent(event);
  const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  changeState([&] {
    focusHighlight_ = true;
    if (byTab) fromPointer_ = false;
  });
  emit focusHighlightChanged();
}

void PressableState::focusOutEvent(QFocusEvent* event) {
  QQuickItem::focusOutEvent(event);
  changeState([&] { focusHighlight_ = false; });
  emit focusHighlightChanged();
  if (fromPointer_) {
    // The new focus item is known once the move is done.
    QMetaObject::invokeMethod(this, &PressableState::releaseFocusFromPointerIfMovedOn,
                              Qt::QueuedConnection);
  }
}

// A mouse-taken focus ends when the focus moved on inside the same focus scope.
void PressableState::releaseFocusFromPointerIfMovedOn() {
  if (!fromPointer_ || hasActiveFocus() || !window()) return;
  QQuickItem* now = window()->activeFocusItem();
  if (!now) return;
  QQuickItem* scope = parentItem();
  while (scope && !scope->isFocusScope()) scope = scope->parentItem();
  if (!scope) return;
  if (scope == now || scope->isAncestorOf(now)) setFromPointer(false);
}

void PressableState::takeFocusFromPointer() {
  setFromPointer(true);
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (fromPointer_) forceActiveFocus(Qt::MouseFocusReason);
      },
      Qt::QueuedConnection);
}

// The innermost control with a menu under the pointer takes the focus, not its ancestors.
bool PressableState::innerMenuBetween(QQuickItem* item) const {
  for (QQuickItem* i = item; i && i != this; i = i->parentItem()) {
    if (auto* inner = qobject_cast<PressableState*>(i); inner && inner->hasMenu()) return true;
  }
  return false;
}

bool PressableState::childMouseEventFilter(QQuickItem* item, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && hasMenu() &&
      fromMouse(static_cast<QPointerEvent*>(event)) && !innerMenuBetween(item)) {
    takeFocusFromPointer();
  }
  return false;
}

}  // namespace pylo
