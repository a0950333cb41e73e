#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// The behaviour behind the one tappable wrapper (qml/widgets/Pressable.qml): press, hover and
// keyboard-focus state, activation by tap, Enter or Space, long press, the context menu by
// secondary click, and what the wrapper shows for each state. A control is interactive when
// something listens to `tapped`, `longPressed` or `menuRequested`.
class PressableState : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal pressedScale READ pressedScale WRITE setPressedScale NOTIFY pressedScaleChanged)
  Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY fillChanged)
  Q_PROPERTY(QColor themeFill READ themeFill WRITE setThemeFill NOTIFY themeFillChanged)
  Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY ringColorChanged)
  Q_PROPERTY(bool fillWhilePressed READ fillWhilePressed WRITE setFillWhilePressed NOTIFY fillWhilePressedChanged)
  Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
  Q_PROPERTY(bool autofocus READ autofocus WRITE setAutofocus NOTIFY autofocusChanged)
  Q_PROPERTY(QString semanticLabel READ semanticLabel WRITE setSemanticLabel NOTIFY semanticLabelChanged)
  Q_PROPERTY(bool semanticButton READ semanticButton WRITE setSemanticButton NOTIFY semanticButtonChanged)

  Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
  Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
  Q_PROPERTY(bool focusHighlight READ focusHighlight NOTIFY focusHighlightChanged)
  Q_PROPERTY(bool fromPointer READ fromPointer NOTIFY fromPointerChanged)

  Q_PROPERTY(bool interactive READ interactive NOTIFY interactiveChanged)
  Q_PROPERTY(qreal contentScale READ contentScale NOTIFY contentScaleChanged)
  Q_PROPERTY(QColor shownFill READ shownFill NOTIFY shownFillChanged)
  Q_PROPERTY(QColor shownRing READ shownRing NOTIFY shownRingChanged)
  Q_PROPERTY(bool underlined READ underlined NOTIFY underlinedChanged)
  Q_PROPERTY(int accessibleRole READ accessibleRole NOTIFY accessibleRoleChanged)

 public:
  explicit PressableState(QQuickItem* parent = nullptr);

  // Scale of the content while pressed; 1 means no shrink.
  qreal pressedScale() const { return pressedScale_; }
  void setPressedScale(qreal value);
  // Fill on hover; when not set, the theme's fill.
  QColor fill() const { return fill_; }
  void setFill(const QColor& value);
  QColor themeFill() const { return themeFill_; }
  void setThemeFill(const QColor& value);
  QColor ringColor() const { return ringColor_; }
  void setRingColor(const QColor& value);
  bool fillWhilePressed() const { return fillWhilePressed_; }
  void setFillWhilePressed(bool value);
  bool underline() const { return underline_; }
  void setUnderline(bool value);
  bool autofocus() const { return autofocus_; }
  void setAutofocus(bool value);
  QString semanticLabel() const { return semanticLabel_; }
  void setSemanticLabel(const QString& value);
  bool semanticButton() const { return semanticButton_; }
  void setSemanticButton(bool value);

  bool pressed() const { return pressed_; }
  bool hovered() const { return hovered_; }
  bool focusHighlight() const { return focusHighlight_; }
  // The focus was taken by a mouse press rather than the keyboard: no ring is shown.
  bool fromPointer() const { return fromPointer_; }

  bool interactive() const { return interactive_; }
  bool hasTap() const;
  bool hasLongPress() const;
  Q_INVOKABLE bool hasMenu() const;
  qreal contentScale() const { return pressed_ ? pressedScale_ : 1.0; }
  bool fillShown() const { return interactive_ && (hovered_ || (fillWhilePressed_ && pressed_)); }
  bool ringShown() const { return interactive_ && focusHighlight_ && !fromPointer_; }
  // A colour that is not shown keeps its hue at alpha 0, so that its fade has something to run to.
  QColor shownFill() const;
  QColor shownRing() const;
  bool underlined() const { return underline_ && interactive_ && hovered_; }
  int accessibleRole() const;

  // Enter, Space and the screen reader's press: the tap, without the press animation.
  Q_INVOKABLE void activate();
  // The keyboard's context-menu command: the menu opens at the control's centre.
  Q_INVOKABLE void openMenuHere();

 signals:
  void tapped();
  void longPressed();
  // `position` is in global (screen) coordinates.
  void menuRequested(QPointF position);

  void pressedScaleChanged();
  void fillChanged();
  void themeFillChanged();
  void ringColorChanged();
  void fillWhilePressedChanged();
  void underlineChanged();
  void autofocusChanged();
  void semanticLabelChanged();
  void semanticButtonChanged();
  void pressedChanged();
  void hoveredChanged();
  void focusHighlightChanged();
  void fromPointerChanged();
  void interactiveChanged();
  void contentScaleChanged();
  void shownFillChanged();
  void shownRingChanged();
  void underlinedChanged();
  void accessibleRoleChanged();

 protected:
  void componentComplete() override;
  void connectNotify(const QMetaMethod& signal) override;
  void disconnectNotify(const QMetaMethod& signal) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override;
  void hoverEnterEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

 private:
  struct Look {
    qreal scale;
    QColor fill;
    QColor ring;
    bool underlined;
    int role;
  };
  Look look() const;
  // Re-derives what the wrapper shows and tells only what moved.
  template <typename Change>
  void changeState(Change change);
  void updateInteractive();
  static bool isActionSignal(const QMetaMethod& signal);
  void setPressed(bool value);
  void setHovered(bool value);
  void setFromPointer(bool value);
  void cancelPress();
  void takeFocusFromPointer();
  bool innerMenuBetween(QQuickItem* item) const;
  void releaseFocusFromPointerIfMovedOn();

  qreal pressedScale_ = 1.0;
  QColor fill_;
  QColor themeFill_ = QColor(255, 255, 255, 20);
  QColor ringColor_ = QColor(255, 255, 255);
  bool fillWhilePressed_ = false;
  bool underline_ = false;
  bool autofocus_ = false;
  QString semanticLabel_;
  bool semanticButton_ = true;

  bool pressed_ = false;
  bool hovered_ = false;
  bool focusHighlight_ = false;
  bool fromPointer_ = false;
  bool interactive_ = false;
  bool longPressFired_ = false;
  bool touchPress_ = false;
  QPointF pressPosition_;
  QTimer longPress_;
};

}  // namespace pylo
