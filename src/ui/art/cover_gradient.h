#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// A song's colour pair as a rounded square, from the top-left corner to the bottom-right one.
class CoverGradient : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor from READ from WRITE setFrom NOTIFY looksChanged)
  Q_PROPERTY(QColor to READ to WRITE setTo NOTIFY looksChanged)
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY looksChanged)
 public:
  explicit CoverGradient(QQuickItem* parent = nullptr);

  QColor from() const { return from_; }
  void setFrom(const QColor& value);
  QColor to() const { return to_; }
  void setTo(const QColor& value);
  double radius() const { return radius_; }
  void setRadius(double value);
  void paint(QPainter* painter) override;

 signals:
  void looksChanged();

 private:
  template <typename T>
  void set(T& field, const T& value);

  QColor from_;
  QColor to_;
  double radius_ = 0;
};

}  // namespace pylo
