#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include "ui/mark/product_mark.h"

namespace pylo {

// The opacity share of the mark at a gradient stop while the band of light runs down it;
// `phase` is the place in the 2.4 s pass (0..1), `stop` 0 at the foot and 1 at the top.
double markGlow(double phase, double stop);

// Draws one form of the product mark filling its box, in plain colour or with the running
// band of light.
class PyloMarkItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
  Q_PROPERTY(int form READ form WRITE setForm NOTIFY changed)
  Q_PROPERTY(bool pulsing READ pulsing WRITE setPulsing NOTIFY changed)
  Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY changed)
  Q_PROPERTY(double aspect READ aspect NOTIFY changed)
 public:
  enum Form { Full, Compact, Letter, BySize };
  Q_ENUM(Form)

  explicit PyloMarkItem(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

  QColor color() const { return color_; }
  void setColor(const QColor& value);
  int form() const { return form_; }
  void setForm(int value);
  bool pulsing() const { return pulsing_; }
  void setPulsing(bool value);
  double phase() const { return phase_; }
  void setPhase(double value);
  // Width over height of the drawn form.
  double aspect() const { return shape().width / 1024; }

 signals:
  void changed();

 private:
  const ProductMark::Form& shape() const;
  template <typename T>
  void set(T& field, const T& value);

  QColor color_ = Qt::black;
  int form_ = BySize;
  bool pulsing_ = false;
  double phase_ = 0;
};

}  // namespace pylo
