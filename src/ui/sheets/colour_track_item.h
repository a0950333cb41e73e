#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// A pill filled with colours from left to right at even stops, ringed by a hairline.
class ColourTrackItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList colours READ colours WRITE setColours NOTIFY looksChanged)
  Q_PROPERTY(QColor ring READ ring WRITE setRing NOTIFY looksChanged)
 public:
  explicit ColourTrackItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) { setAntialiasing(true); }

  QVariantList colours() const { return colours_; }
  void setColours(const QVariantList& colours);
  QColor ring() const { return ring_; }
  void setRing(const QColor& ring);
  void paint(QPainter* painter) override;

 signals:
  void looksChanged();

 private:
  QVariantList colours_;
  QColor ring_ = Qt::transparent;
};

// A disc swept once round through the accents: the custom choice that has no colour yet.
class ColourWheelItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
 public:
  explicit ColourWheelItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) { setAntialiasing(true); }
  void paint(QPainter* painter) override;
};

}  // namespace pylo
