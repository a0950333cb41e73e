#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include "ui/mixer/deck_bands.h"

namespace pylo {

// A deck's record with its progress arc and needle, ringed by 64 spectrum bars that pulse
// with the mix at this deck's level.
class PlatterItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(pylo::DeckSpectrum* spectrum READ spectrum WRITE setSpectrum NOTIFY looksChanged)
  Q_PROPERTY(bool deckA MEMBER deckA_ NOTIFY looksChanged)
  Q_PROPERTY(double progress MEMBER progress_ NOTIFY looksChanged)
  Q_PROPERTY(double angle MEMBER angle_ NOTIFY looksChanged)
  Q_PROPERTY(bool held MEMBER held_ NOTIFY looksChanged)
  Q_PROPERTY(QColor accent MEMBER accent_ NOTIFY looksChanged)
  Q_PROPERTY(QColor ringAccent MEMBER ringAccent_ NOTIFY looksChanged)
  // The side of the record inside the ring, for the cover label laid over it.
  Q_PROPERTY(double recordSide READ recordSide NOTIFY geometryMoved)

 public:
  explicit PlatterItem(QQuickItem* parent = nullptr);

  DeckSpectrum* spectrum() const { return spectrum_; }
  void setSpectrum(DeckSpectrum* spectrum);
  double recordSide() const;
  void paint(QPainter* painter) override;

 signals:
  void looksChanged();
  void geometryMoved();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void paintRecord(QPainter& p, QPointF centre, double r) const;
  void paintRing(QPainter& p, QPointF centre, double side, double ring) const;

  QPointer<DeckSpectrum> spectrum_;
  QMetaObject::Connection listening_;
  bool deckA_ = true;
  double progress_ = 0;
  double angle_ = 0;
  bool held_ = false;
  QColor accent_{0x7c, 0x5c, 0xff};
  QColor ringAccent_{0x7c, 0x5c, 0xff};
};

}  // namespace pylo
