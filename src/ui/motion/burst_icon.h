#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class PyloMotion;

// Scale gain of the glyph at burst progress x (0..1): up to 1.3 times after a third, back to 1.
qreal burstSwellAt(qreal x);

struct Spark {
  QPointF centre;  // from the centre of the glyph's box
  qreal radius;
};
constexpr int kSparkCount = 7;
// Spark i at burst progress v for a glyph of `size`; the first points straight up.
Spark sparkAt(int i, qreal v, qreal size);

// The rules of the icon that swells and throws sparks when its action turns on. The view
// animates `progress` from 0 to 1 over `duration` while `bursting`.
class BurstIconState : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(bool on READ on WRITE setOn NOTIFY onChanged)
  Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
  Q_PROPERTY(bool bursting READ bursting NOTIFY burstingChanged)
  Q_PROPERTY(qreal glyphScale READ glyphScale NOTIFY progressChanged)
  Q_PROPERTY(int duration READ duration CONSTANT)

 public:
  explicit BurstIconState(QObject* parent = nullptr);
  BurstIconState(PyloMotion& motion, QObject* parent);
  // QML's element takes its engine's motion when QML begins it.
  void classBegin() override;
  void componentComplete() override {}

  bool on() const { return on_; }
  // Turning on bursts unless motion is reduced; turning off resets a running burst at once.
  void setOn(bool value);
  qreal progress() const { return progress_; }
  void setProgress(qreal value);
  bool bursting() const { return bursting_; }
  qreal glyphScale() const { return 1.0 + 0.3 * burstSwellAt(progress_); }
  static int duration() { return 340; }

  Q_INVOKABLE void burstEnded();

 signals:
  void onChanged();
  void progressChanged();
  void burstingChanged();

 private:
  void setBursting(bool value);

  QPointer<PyloMotion> motion_;
  bool on_ = false;
  bool initialised_ = false;
  qreal progress_ = 0;
  bool bursting_ = false;
};

// Paints the ring of sparks around the glyph's box, fading as the burst ends.
class BurstSparks : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
  Q_PROPERTY(qreal glyphSize READ glyphSize WRITE setGlyphSize NOTIFY glyphSizeChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

 public:
  explicit BurstSparks(QQuickItem* parent = nullptr);

  qreal progress() const { return progress_; }
  void setProgress(qreal value);
  qreal glyphSize() const { return glyphSize_; }
  void setGlyphSize(qreal value);
  QColor color() const { return color_; }
  void setColor(const QColor& value);

  void paint(QPainter* painter) override;

 signals:
  void progressChanged();
  void glyphSizeChanged();
  void colorChanged();

 private:
  qreal progress_ = 0;
  qreal glyphSize_ = 19;
  QColor color_;
};

}  // namespace pylo
