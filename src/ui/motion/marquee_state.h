#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "core/util/timer_source.h"

namespace pylo {

class PyloMotion;

// The rules of the scrolling title: a line that does not fit scrolls sideways in an endless
// loop (text, gap, text), resting `pause` ms before every pass; under reduced motion it
// stands still. The view measures, animates `offset` while `passRunning`, and reports the
// natural end of a pass with passEnded().
class MarqueeState : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY availableWidthChanged)
  Q_PROPERTY(qreal textWidth READ textWidth WRITE setTextWidth NOTIFY textWidthChanged)
  Q_PROPERTY(qreal velocity READ velocity WRITE setVelocity NOTIFY velocityChanged)
  Q_PROPERTY(int pause READ pause WRITE setPause NOTIFY pauseChanged)
  Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY gapChanged)
  Q_PROPERTY(bool scrolling READ scrolling NOTIFY scrollingChanged)
  Q_PROPERTY(qreal loopDistance READ loopDistance NOTIFY loopDistanceChanged)
  Q_PROPERTY(int passDuration READ passDuration NOTIFY loopDistanceChanged)
  Q_PROPERTY(bool passRunning READ passRunning NOTIFY passRunningChanged)
  Q_PROPERTY(qreal offset READ offset WRITE setOffset NOTIFY offsetChanged)

 public:
  explicit MarqueeState(QObject* parent = nullptr);
  MarqueeState(PyloMotion& motion, TimerSource& timers, QObject* parent = nullptr);
  ~MarqueeState() override;
  // QML's element takes its engine's motion when QML begins it.
  void classBegin() override;
  void componentComplete() override {}

  QString text() const { return text_; }
  void setText(const QString& value);
  qreal availableWidth() const { return availableWidth_; }
  void setAvailableWidth(qreal value);
  qreal textWidth() const { return textWidth_; }
  void setTextWidth(qreal value);
  qreal velocity() const { return velocity_; }
  void setVelocity(qreal value);
  int pause() const { return pause_; }
  void setPause(int value);
  qreal gap() const { return gap_; }
  void setGap(qreal value);

  // The text does not fit and motion is not reduced.
  bool scrolling() const;
  qreal loopDistance() const { return scrolling() ? textWidth_ + gap_ : 0; }
  // Milliseconds of one pass over the loop distance at the velocity.
  int passDuration() const;
  bool passRunning() const { return passRunning_; }
  qreal offset() const { return offset_; }
  void setOffset(qreal value);

  Q_INVOKABLE void passEnded();

 signals:
  void textChanged();
  void availableWidthChanged();
  void textWidthChanged();
  void velocityChanged();
  void pauseChanged();
  void gapChanged();
  void scrollingChanged();
  void loopDistanceChanged();
  void passRunningChanged();
  void offsetChanged();

 private:
  template <typename Change>
  void changeLayout(Change change);
  void measure();
  void schedule();
  void step();
  void restart();
  void setPassRunning(bool value);

  void follow(PyloMotion& motion);

  QPointer<PyloMotion> motion_;
  TimerSource& timers_;
  bool reduced_;
  QString text_;
  qreal availableWidth_ = 0;
  qreal textWidth_ = 0;
  qreal velocity_ = 30;
  int pause_ = 1500;
  qreal gap_ = 40;
  qreal measuredWidth_ = -1;  // -1: not measured yet
  qreal measuredLoop_ = 0;
  bool passRunning_ = false;
  qreal offset_ = 0;
  std::unique_ptr<PendingTimer> pauseTimer_;
};

}  // namespace pylo
