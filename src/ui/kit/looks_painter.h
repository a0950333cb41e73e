#pragma once

#include <QQuickPaintedItem>

namespace pylo {

// A painted item whose properties are only looks: a change of any of them tells `looksChanged`
// and paints again.
class LooksPainter : public QQuickPaintedItem {
  Q_OBJECT
 public:
  using QQuickPaintedItem::QQuickPaintedItem;

 signals:
  void looksChanged();

 protected:
  template <typename T>
  void set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    emit looksChanged();
    update();
  }
};

}  // namespace pylo
