#pragma once

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pylo {

// A song row that slides toward its start to uncover a few actions at its end (compact
// layout only), and whose actions readers reach without the gesture.
namespace SwipeRules {

inline constexpr double sharePerAction = 0.22;
inline constexpr double dismissShare = 0.75;

// Swiping (and the readers' actions) exists only on the compact layout and with actions.
bool slides(int actionCount, bool desktop);
// The pane's share of the row: 22 % per action, between 20 % and 60 %.
double paneShare(int actionCount);
// Where a released drag settles: the pane stays open past half its width.
double settle(double reveal, double paneWidth);
// A drag past 0.75 of the row dismisses it, when the row has a full-swipe action.
bool dismisses(double reveal, double rowWidth, bool hasFullSwipe);
// The drag clamped to what it may uncover: nothing the other way, at most the pane (the
// whole row with a full-swipe action).
double clampReveal(double reveal, double paneWidth, double rowWidth, bool hasFullSwipe);

}  // namespace SwipeRules

// The rules for QML.
class SwipeLook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  using QObject::QObject;
  static SwipeLook* create(QQmlEngine*, QJSEngine*) { return new SwipeLook; }

  Q_INVOKABLE static bool slides(int actionCount, bool desktop) { return SwipeRules::slides(actionCount, desktop); }
  Q_INVOKABLE static double paneShare(int actionCount) { return SwipeRules::paneShare(actionCount); }
  Q_INVOKABLE static double settle(double reveal, double paneWidth) { return SwipeRules::settle(reveal, paneWidth); }
  Q_INVOKABLE static bool dismisses(double reveal, double rowWidth, bool hasFullSwipe) {
    return SwipeRules::dismisses(reveal, rowWidth, hasFullSwipe);
  }
  Q_INVOKABLE static double clampReveal(double reveal, double paneWidth, double rowWidth, bool hasFullSwipe) {
    return SwipeRules::clampReveal(reveal, paneWidth, rowWidth, hasFullSwipe);
  }
  // The nearest scrolling list around `item`, whose scroll closes the row's pane; none outside one.
  Q_INVOKABLE static QQuickItem* flickableAround(QQuickItem* item);
  // A destructive action's button is on the danger colour, every other on the accent.
  Q_INVOKABLE static QColor fill(bool destructive, const QColor& danger, const QColor& accent) {
    return destructive ? danger : accent;
  }
  Q_INVOKABLE static QColor ink(bool destructive, const QColor& onDanger, const QColor& onAccent) {
    return destructive ? onDanger : onAccent;
  }
};

}  // namespace pylo
