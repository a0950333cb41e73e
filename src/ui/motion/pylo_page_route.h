#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class PyloMotion;

// The transition of full screens pushed onto the navigator on desktop hosts: the page rises
// from 3.5 % of its height below and fades in; the page underneath stays still.
class PyloPageRoute : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(int transitionDuration READ transitionDuration NOTIFY durationsChanged)
  Q_PROPERTY(int reverseTransitionDuration READ reverseTransitionDuration NOTIFY durationsChanged)
  Q_PROPERTY(qreal rise READ rise CONSTANT)
  Q_PROPERTY(QList<qreal> curve READ curve CONSTANT)
  Q_PROPERTY(QList<qreal> reverseCurve READ reverseCurve CONSTANT)

 public:
  explicit PyloPageRoute(QObject* parent = nullptr);
  PyloPageRoute(PyloMotion& motion, QObject* parent);
  // QML's element takes its engine's motion when QML begins it.
  void classBegin() override;
  void componentComplete() override {}

  int transitionDuration() const;
  int reverseTransitionDuration() const;
  // The starting offset, as a fraction of the page's height.
  static qreal rise() { return 0.035; }
  // The ease-out cubic curve for the way in.
  static QList<qreal> curve();
  // The same curve run backwards, for an animation that runs from 1 to 0 forwards in time:
  // its value at time t is 1 - curve(1 - t).
  static QList<qreal> reverseCurve();

 signals:
  void durationsChanged();

 private:
  void follow(PyloMotion& motion);

  QPointer<PyloMotion> motion_;
};

}  // namespace pylo
