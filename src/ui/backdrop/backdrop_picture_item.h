#pragma once

#include <QImage>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "ui/kit/looks_painter.h"

namespace pylo {

// A picture held in memory (a preview's bake) covering the item, its focal point kept in view.
class BackdropPictureItem : public LooksPainter {
  Q_OBJECT
  QML_ELEMENT
  // A QImage; anything else (null) shows nothing.
  Q_PROPERTY(QVariant picture READ pictureValue WRITE setPictureValue NOTIFY looksChanged)
  Q_PROPERTY(double focalX READ focalX WRITE setFocalX NOTIFY looksChanged)
  Q_PROPERTY(double focalY READ focalY WRITE setFocalY NOTIFY looksChanged)
  Q_PROPERTY(bool ready READ ready NOTIFY looksChanged)
 public:
  explicit BackdropPictureItem(QQuickItem* parent = nullptr) : LooksPainter(parent) {}

  QImage picture() const { return picture_; }
  void setPicture(const QImage& picture);
  QVariant pictureValue() const { return picture_.isNull() ? QVariant() : QVariant(picture_); }
  void setPictureValue(const QVariant& value) { setPicture(value.value<QImage>()); }
  double focalX() const { return focalX_; }
  void setFocalX(double x) { set(focalX_, x); }
  double focalY() const { return focalY_; }
  void setFocalY(double y) { set(focalY_, y); }
  bool ready() const { return !picture_.isNull(); }
  void paint(QPainter* painter) override;

 private:
  QImage picture_;
  double focalX_ = 0;
  double focalY_ = 0;
};

}  // namespace pylo
