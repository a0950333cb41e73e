#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pylo {

// The one dark look of the cards people share (the recap's summary, the statistics card),
// whatever the theme: the slate preset's dark page, light ink, labels in that ink dimmed.
class ShareCardPaint : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QColor page READ page CONSTANT)
  Q_PROPERTY(QColor border READ border CONSTANT)
  Q_PROPERTY(QColor ink READ ink CONSTANT)
  Q_PROPERTY(QColor label READ label CONSTANT)

 public:
  using QObject::QObject;

  static QColor page();
  static QColor border();
  static QColor ink();
  static QColor label();
  // The picked accent made readable on the card.
  Q_INVOKABLE static QColor accent(const QColor& picked);
};

}  // namespace pylo
