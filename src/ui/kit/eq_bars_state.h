#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class PyloMotion;

// Whether the playing-song bars move: only while their song plays, motion is allowed and
// they overlap every scrolling viewport around them. The check runs at most once per turn of
// the event loop however many scroll events arrive.
class EqBarsState : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool playing READ playing WRITE setPlaying NOTIFY playingChanged)
  Q_PROPERTY(bool inView READ inView NOTIFY inViewChanged)
  Q_PROPERTY(bool animate READ animate NOTIFY animateChanged)
  Q_PROPERTY(bool reduced READ reduced NOTIFY animateChanged)
 public:
  explicit EqBarsState(QQuickItem* parent = nullptr);
  // Follows `motion`; QML's element follows its engine's from the start.
  void follow(PyloMotion& motion);

  bool playing() const { return playing_; }
  void setPlaying(bool value);
  bool inView() const { return inView_; }
  bool animate() const;
  bool reduced() const;

  // The resting heights under reduced motion, as shares of the range above the floor.
  Q_INVOKABLE static qreal restValue(int bar);
  // A bar's height for a controller value: never below 4 px.
  Q_INVOKABLE static qreal heightAt(qreal fullHeight, qreal value) { return 4 + (fullHeight - 4) * value; }

  // Runs the pending check now (tests).
  void checkNow();

 signals:
  void playingChanged();
  void inViewChanged();
  void animateChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void classBegin() override;
  void componentComplete() override;

 private slots:
  void scheduleCheck();

 private:
  void rewatch();
  bool computeInView() const;
  void setInView(bool value);

  bool playing_ = false;
  bool inView_ = true;
  bool checkPending_ = false;
  bool lastAnimate_ = false;
  QPointer<PyloMotion> motion_;
  QList<QMetaObject::Connection> watches_;
  QList<QPointer<QQuickItem>> viewports_;
};

}  // namespace pylo
