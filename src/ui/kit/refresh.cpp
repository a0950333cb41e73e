#include "ui/kit/refresh.h"

#include <QDebug>
#include <QGuiApplication>
#include <QJSEngine>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

#include "l10n/messages.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

// The shape of a thrown or rejected value: an error's type name, else what kind of value it is.
QString failureShape(const QJSValue& reason) {
  if (reason.isError() || reason.hasProperty(QStringLiteral("name"))) {
    const QString name = reason.property(QStringLiteral("name")).toString();
    if (!name.isEmpty()) return name;
  }
  return reason.isObject() ? QStringLiteral("rejected object") : QStringLiteral("rejected value");
}

}  // namespace

// Receives a promise's settlement from QML and reports it once.
class JsSettle : public QObject {
  Q_OBJECT
 public:
  JsSettle(RefreshDone done, QObject* parent) : QObject(parent), done_(std::move(done)) {}
  Q_INVOKABLE void resolve(const QJSValue& value) { finish({value.isBool() && value.toBool(), {}}); }
  Q_INVOKABLE void reject(const QJSValue& reason) { finish({false, failureShape(reason)}); }

 private:
  void finish(const RefreshOutcome& outcome) {
    if (!done_) return;
    RefreshDone done = std::move(done_);
    done_ = nullptr;
    deleteLater();
    done(outcome);
  }
  RefreshDone done_;
};

RefreshStart refreshFromJs(const QJSValue& function, QJSEngine* engine) {
  if (!function.isCallable() || !engine) return {};
  return [function, engine = QPointer<QJSEngine>(engine)](RefreshDone done) {
    const QJSValue result = QJSValue(function).call();
    if (result.isError()) return done({false, failureShape(result)});
    const QJSValue then = result.property(QStringLiteral("then"));
    if (!then.isCallable() || !engine) return done({result.isBool() && result.toBool(), {}});
    auto* settle = new JsSettle(std::move(done), engine);
    const QJSValue handle = engine->newQObject(settle);
    QJSValue(then).callWithInstance(result, {handle.property(QStringLiteral("resolve")),
                                             handle.property(QStringLiteral("reject"))});
  };
}

void PullRunner::run(RefreshStart start, std::function<bool()> screenThere, std::function<void()> over) {
  // The failure text is taken before the refresh starts, in the language of that moment.
  const QString failed = L::of().cmRefreshFailed();
  struct Pull {
    bool ended = false;
    std::unique_ptr<PendingTimer> limit;
  };
  auto pull = std::make_shared<Pull>();
  auto end = [this, pull, failed, screenThere = std::move(screenThere), over = std::move(over)](const RefreshOutcome& outcome) {
    if (pull->ended) return;
    pull->ended = true;
    pull->limit.reset();
    if (!outcome.failure.isEmpty()) {
      const QString line = QStringLiteral("Pylo: refresh failed (") + outcome.failure + QLatin1Char(')');
      if (debugLog) debugLog(line);
      else qWarning().noquote() << line;
    }
    if (!outcome.ok && (!screenThere || screenThere())) toasts_.show(failed);
    if (over) over();
  };
  pull->limit = timers_.start(limit, [end] { end({false, {}}); });
  if (!start) return end({false, {}});
  start(end);
}

Refresh* Refresh::create(QQmlEngine* engine, QJSEngine*) {
  PullRunner* runner = EngineObjects::forSingleton<PullRunner>(engine, "PullRunner");
  return runner ? new Refresh(*runner) : nullptr;
}

void Refresh::runPull(const QJSValue& refresh, QQuickItem* screen, const QJSValue& over) {
  QPointer<QQuickItem> shownOn(screen);
  runner_.run(
      refreshFromJs(refresh, qjsEngine(this)),
      [shownOn, onScreen = screen != nullptr] { return !onScreen || (shownOn && shownOn->window()); },
      [over] {
        if (over.isCallable()) QJSValue(over).call();
      });
}

RefreshButtonState::RefreshButtonState(QQuickItem* parent) : QQuickItem(parent) {
  qApp->installEventFilter(this);
}

RefreshButtonState::~RefreshButtonState() {
  *alive_ = false;
  qApp->removeEventFilter(this);
}

void RefreshButtonState::setRefresh(const QJSValue& function) {
  refresh_ = function;
  emit refreshChanged();
}

template <typename Change>
void RefreshButtonState::changeBusy(Change apply) {
  const bool before = busyLook();
  apply();
  if (busyLook() != before) emit busyLookChanged();
}

void RefreshButtonState::setScreenBusy(bool on) {
  if (on == screenBusy_) return;
  changeBusy([&] { screenBusy_ = on; });
  emit screenBusyChanged();
}

void RefreshButtonState::setSheetId(int id) {
  if (id == sheetId_) return;
  sheetId_ = id;
  emit sheetIdChanged();
}

void RefreshButtonState::run() {
  if (busyLook()) return;
  RefreshStart begin = start ? start : refreshFromJs(refresh_, qjsEngine(this));
  if (!begin) return;
  changeBusy([&] { running_ = true; });
  emit runningChanged();
  std::weak_ptr<bool> alive = alive_;
  begin([this, alive](const RefreshOutcome&) {
    if (alive.expired()) return;
    changeBusy([&] { running_ = false; });
    emit runningChanged();
  });
}

bool RefreshButtonState::keyReachesHere() const {
  return isVisible() && window() && (sheets ? sheets->top() : 0) == sheetId_;
}

void RefreshButtonState::componentComplete() {
  QQuickItem::componentComplete();
  if (!sheets) sheets = EngineObjects::find<SheetStack>(qmlEngine(this));
}

bool RefreshButtonState::eventFilter(QObject* watched, QEvent* event) {
  // Every key press reaches the window first; only there is it taken or left.
  if (event->type() != QEvent::KeyPress || !qobject_cast<QWindow*>(watched)) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F5 || key->isAutoRepeat() || !keyReachesHere()) return false;
  run();
  return true;
}

PullGesture::~PullGesture() { *alive_ = false; }

void PullGesture::setRefresh(const QJSValue& function) {
  refresh_ = function;
  emit refreshChanged();
}

void PullGesture::setDistance(qreal pulled) {
  pulled = std::max<qreal>(0, pulled);
  if (qFuzzyCompare(pulled + 1, distance_ + 1)) return;
  distance_ = pulled;
  emit distanceChanged();
}

qreal PullGesture::progress() const { return std::min<qreal>(1, distance_ / trigger); }

bool PullGesture::release() {
  if (refreshing_ || distance_ < trigger) return false;
  RefreshStart begin = start ? start : refreshFromJs(refresh_, qjsEngine(this));
  if (!begin) return false;
  setRefreshing(true);
  std::weak_ptr<bool> alive = alive_;
  begin([this, alive](const RefreshOutcome&) {
    if (!alive.expired()) setRefreshing(false);
  });
  return true;
}

void PullGesture::setRefreshing(bool on) {
  if (on == refreshing_) return;
  refreshing_ = on;
  emit refreshingChanged();
}

}  // namespace pylo

#include "refresh.moc"
