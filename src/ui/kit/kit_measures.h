#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace pylo {

// The height of a normal chip: one line of 12 px weight 600 text at the text scale, plus 16.
qreal chipHeightOf(double textScale = 1);
// The height of a horizontal strip of chips.
qreal chipStripHeightOf(double textScale = 1);
// The share of the library's files read; none while the total is unknown (the ring spins).
std::optional<qreal> busyFractionOf(qint64 done, qint64 total);
// The busy panel's second line: the songs found so far once there are any, else the reading text.
QString busyLineOf(bool hasScanCount, qint64 songsFound);

// The measures and texts of the switches, chips and busy panels, for QML.
class KitMeasures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE static qreal chipHeight(double textScale = 1) { return chipHeightOf(textScale); }
  Q_INVOKABLE static qreal chipStripHeight(double textScale = 1) { return chipStripHeightOf(textScale); }
  // A number in 0..1, or undefined while the total is unknown.
  Q_INVOKABLE static QVariant busyFraction(qint64 done, qint64 total);
  Q_INVOKABLE static QString busyLine(bool hasScanCount, qint64 songsFound) {
    return busyLineOf(hasScanCount, songsFound);
  }
};

}  // namespace pylo
