#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <memory>

#include "core/util/timer_source.h"

class QQmlEngine;
class QJSEngine;

namespace pylo {

class SheetStack;
class ToastQueue;

// How a refresh ended: whether it succeeded and, when it failed outright, the failure's shape
// (its type name; never its text, which may hold addresses).
struct RefreshOutcome {
  bool ok = false;
  QString failure;
};
using RefreshDone = std::function<void(const RefreshOutcome&)>;
// Starts a refresh; calls `done` once when it is over (or never, for one that hangs).
using RefreshStart = std::function<void(RefreshDone done)>;

// A refresh written in QML: a function that returns a promise (or a plain value). The result
// counts as success only when it is true; a throw or a rejection is a failure.
RefreshStart refreshFromJs(const QJSValue& function, QJSEngine* engine);

// Runs pulls: waits at most 15 s for the refresh and, unless it succeeded, tells the user with
// a toast while the screen that started it is still there. Never fails.
class PullRunner {
 public:
  static constexpr std::chrono::milliseconds limit{15000};

  PullRunner(TimerSource& timers, ToastQueue& toasts) : timers_(timers), toasts_(toasts) {}

  // Where the failure line goes; without it, the Qt log.
  std::function<void(const QString& line)> debugLog;

  // `screenThere` is asked when the pull ends; `over` runs once, when the pull is over.
  void run(RefreshStart start, std::function<bool()> screenThere, std::function<void()> over = {});

 private:
  TimerSource& timers_;
  ToastQueue& toasts_;
};

// `runPull` for QML.
class Refresh : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit Refresh(PullRunner& runner, QObject* parent = nullptr) : QObject(parent), runner_(runner) {}
  // Runs the pulls on the engine's runner, made by the wiring.
  static Refresh* create(QQmlEngine* engine, QJSEngine*);

  // `refresh` completes with true on success; `over` is called when the pull is over.
  Q_INVOKABLE void runPull(const QJSValue& refresh, QQuickItem* screen, const QJSValue& over = QJSValue());

 private:
  PullRunner& runner_;
};

// The state of a refresh button: busy while its own refresh runs (a second press does nothing),
// and the F5 key, which presses it while the button is on screen and its page is on top (no
// panel opened above it). UI thread only.
class RefreshButtonState : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QJSValue refresh READ refresh WRITE setRefresh NOTIFY refreshChanged)
  Q_PROPERTY(bool screenBusy READ screenBusy WRITE setScreenBusy NOTIFY screenBusyChanged)
  Q_PROPERTY(int sheetId READ sheetId WRITE setSheetId NOTIFY sheetIdChanged)
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)
  Q_PROPERTY(bool busyLook READ busyLook NOTIFY busyLookChanged)

 public:
  explicit RefreshButtonState(QQuickItem* parent = nullptr);
  ~RefreshButtonState() override;

  // For C++ screens; QML sets `refresh` instead.
  RefreshStart start;
  // The panels above the page; the engine's stack once QML made the button, else none (then
  // only a button on a page takes the key).
  const SheetStack* sheets = nullptr;

  QJSValue refresh() const { return refresh_; }
  void setRefresh(const QJSValue& function);
  bool screenBusy() const { return screenBusy_; }
  void setScreenBusy(bool on);
  // The panel the button stands in; 0 on a page.
  int sheetId() const { return sheetId_; }
  void setSheetId(int id);
  bool running() const { return running_; }
  bool busyLook() const { return running_ || screenBusy_; }

  // A tap or F5: starts the refresh unless busy.
  Q_INVOKABLE void run();
  // Whether F5 reaches this button now.
  bool keyReachesHere() const;

 signals:
  void refreshChanged();
  void screenBusyChanged();
  void sheetIdChanged();
  void runningChanged();
  void busyLookChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void componentComplete() override;

 private:
  template <typename Change>
  void changeBusy(Change apply);

  QJSValue refresh_;
  bool screenBusy_ = false;
  int sheetId_ = 0;
  bool running_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The pull-down gesture of a list: armed once pulled far enough; on release it starts the
// refresh, and the indicator stays until that is over.
class PullGesture : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QJSValue refresh READ refresh WRITE setRefresh NOTIFY refreshChanged)
  Q_PROPERTY(qreal distance READ distance WRITE setDistance NOTIFY distanceChanged)
  Q_PROPERTY(qreal progress READ progress NOTIFY distanceChanged)
  Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)

 public:
  static constexpr qreal trigger = 64;

  using QObject::QObject;
  ~PullGesture() override;

  // For C++ screens; QML sets `refresh` instead.
  RefreshStart start;

  QJSValue refresh() const { return refresh_; }
  void setRefresh(const QJSValue& function);
  qreal distance() const { return distance_; }
  void setDistance(qreal pulled);
  qreal progress() const;
  bool refreshing() const { return refreshing_; }

  // The finger let go: a pull past the trigger starts the refresh. True when it started one.
  Q_INVOKABLE bool release();

 signals:
  void refreshChanged();
  void distanceChanged();
  void refreshingChanged();

 private:
  void setRefreshing(bool on);

  QJSValue refresh_;
  qreal distance_ = 0;
  bool refreshing_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pylo
