#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "ui/kit/looks_painter.h"

namespace pylo {

// One visual line of a laid-out lyric line: where its words stand and how tall they are.
struct SweptVisualLine {
  qreal left = 0;
  qreal width = 0;
  qreal top = 0;     // baseline less ascent
  qreal bottom = 0;  // baseline plus descent
};

// The part of a line that is sung at `sweep` (0..1): the sung width runs along the first visual
// line from its start edge (the left, or the right in right-to-left text), then on to the next,
// at one speed in width per unit of sweep.
QList<QRectF> sweepClip(const QList<SweptVisualLine>& lines, double sweep, bool rightToLeft);

// A karaoke line: its words centred and wrapped at the item's width, drawn whole in `unsung`
// and, over them, in `sung` clipped to `sweepClip`. Its height follows the laid-out words.
class SweptLine : public LooksPainter {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY looksChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY looksChanged)
  // Line height as a multiple of the font's, as a Text's proportional line height.
  Q_PROPERTY(double lineHeight READ lineHeight WRITE setLineHeight NOTIFY looksChanged)
  Q_PROPERTY(QColor unsung READ unsung WRITE setUnsung NOTIFY looksChanged)
  Q_PROPERTY(QColor sung READ sung WRITE setSung NOTIFY looksChanged)
  Q_PROPERTY(double sweep READ sweep WRITE setSweep NOTIFY looksChanged)
  // The layout's direction where the words themselves have none (the interface's).
  Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY looksChanged)
 public:
  explicit SweptLine(QQuickItem* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& value) { setLaidOut(text_, value); }
  QFont font() const { return font_; }
  void setFont(const QFont& value) { setLaidOut(font_, value); }
  double lineHeight() const { return lineHeight_; }
  void setLineHeight(double value) { setLaidOut(lineHeight_, value); }
  QColor unsung() const { return unsung_; }
  void setUnsung(const QColor& value) { set(unsung_, value); }
  QColor sung() const { return sung_; }
  void setSung(const QColor& value) { set(sung_, value); }
  double sweep() const { return sweep_; }
  void setSweep(double value) { set(sweep_, value); }
  bool mirrored() const { return mirrored_; }
  void setMirrored(bool value) { setLaidOut(mirrored_, value); }

  // The words read right to left: by their own direction, else by the interface's.
  bool rightToLeft() const;
  // The visual lines at the item's width.
  QList<SweptVisualLine> visualLines() const;
  void paint(QPainter* painter) override;

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  template <typename T>
  void setLaidOut(T& field, const T& value) {
    if (field == value) return;
    set(field, value);
    relayout();
  }
  void relayout();

  QString text_;
  QFont font_;
  double lineHeight_ = 1.0;
  QColor unsung_;
  QColor sung_;
  double sweep_ = 0;
  bool mirrored_ = false;
};

}  // namespace pylo
