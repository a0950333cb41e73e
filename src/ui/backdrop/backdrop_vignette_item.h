#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// The darkened edges of a photo backdrop: clear up to 45 % of a radius of 1.15 times the
// shorter side, then rising to black at 0.6 times the strength.
class BackdropVignetteItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double strength READ strength WRITE setStrength NOTIFY strengthChanged)
 public:
  explicit BackdropVignetteItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}

  double strength() const { return strength_; }
  void setStrength(double strength);
  void paint(QPainter* painter) override;

 signals:
  void strengthChanged();

 private:
  double strength_ = 0;
};

}  // namespace pylo
