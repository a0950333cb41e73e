#pragma once

#include <QByteArray>
#include <QColor>
#include <QtQml/qqmlregistration.h>

#include "ui/kit/looks_painter.h"

namespace pylo {

// A waveform as a row of thin rounded bars: the played part in one colour, the rest in
// another, what lies outside the window dimmed. Repaints only when an input moves.
class WaveformPainter : public LooksPainter {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QByteArray shape READ shape WRITE setShape NOTIFY looksChanged)
  Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY looksChanged)
  Q_PROPERTY(QColor played READ played WRITE setPlayed NOTIFY looksChanged)
  Q_PROPERTY(QColor rest READ rest WRITE setRest NOTIFY looksChanged)
  Q_PROPERTY(double windowStart READ windowStart WRITE setWindowStart NOTIFY looksChanged)
  Q_PROPERTY(double windowEnd READ windowEnd WRITE setWindowEnd NOTIFY looksChanged)
 public:
  explicit WaveformPainter(QQuickItem* parent = nullptr);

  QByteArray shape() const { return shape_; }
  void setShape(const QByteArray& value);
  double progress() const { return progress_; }
  void setProgress(double value) { set(progress_, value); }
  QColor played() const { return played_; }
  void setPlayed(const QColor& value) { set(played_, value); }
  QColor rest() const { return rest_; }
  void setRest(const QColor& value) { set(rest_, value); }
  double windowStart() const { return windowStart_; }
  void setWindowStart(double value) { set(windowStart_, value); }
  double windowEnd() const { return windowEnd_; }
  void setWindowEnd(double value) { set(windowEnd_, value); }
  void paint(QPainter* painter) override;

 private:
  QByteArray shape_;
  double progress_ = 0;
  QColor played_;
  QColor rest_;
  double windowStart_ = 0;
  double windowEnd_ = 1;
};

}  // namespace pylo
