#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// The opacity of the app icon's red glow at the gradient stop `s` (0 at the centre, 1 at the
// rim): 0.42 × g(1 − s) with the smooth step g(x) = x²(3 − 2x).
double tileGlowAlpha(double s);

// The app icon's dark tile: a vertical gradient with a red glow a little below the middle,
// clipped to rounded corners.
class PyloTileItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
 public:
  explicit PyloTileItem(QQuickItem* parent = nullptr);

  double radius() const { return radius_; }
  void setRadius(double value);
  void paint(QPainter* painter) override;

 signals:
  void radiusChanged();

 private:
  double radius_ = 0;
};

}  // namespace pylo
