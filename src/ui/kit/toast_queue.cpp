#include "ui/kit/toast_queue.h"

#include <QQmlEngine>
#include <algorithm>

#include "l10n/messages.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/js_call.h"

namespace pylo {

std::optional<qreal> toastLeftInset(const ToastSurroundings& around) {
  if (!around.desktop) return std::nullopt;
  const qreal rail = around.expanded && !around.nowPlaying ? 220 : 72;
  return rail + 16;
}

ToastPlacement placeToast(const ToastSurroundings& around, std::optional<qreal> leftInset) {
  ToastPlacement placed;
  if (leftInset) {
    placed.left = *leftInset;
    placed.bottom = 16 + around.nowPlayingBar.value_or(0);
    placed.maxWidth = 420;
    return placed;
  }
  qreal base = 24;
  if (around.miniVisible) {
    base = around.navGrowth + 152 + around.playerGrowth;
  } else if (around.chromeOnBarScreen) {
    base = around.navGrowth + 78;
  }
  if (around.navVisible) base += around.transferStrip;
  placed.bottom = base + around.safeBottom;
  return placed;
}

std::chrono::milliseconds toastTimeOnScreen(int length, bool withAction) {
  if (withAction) return std::chrono::milliseconds(std::clamp(2600 + 40 * length, 4000, 7000) + 1500);
  return std::chrono::milliseconds(std::clamp(1800 + 35 * length, 2500, 5000));
}

ToastQueue::ToastQueue(TimerSource& timers, QObject* parent) : QObject(parent), timers_(timers) {}

ToastQueue::~ToastQueue() = default;

ToastQueue* ToastQueue::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<ToastQueue>(engine, "ToastQueue");
}

int ToastQueue::show(const QString& message, Action onTap, const QString& actionLabel) {
  auto toast = std::make_unique<Toast>();
  toast->serial = ++lastSerial_;
  toast->message = message;
  if (onTap) toast->actionLabel = actionLabel.isEmpty() ? L::of().cmView() : actionLabel;
  const bool withAction = bool(onTap);
  toast->onTap = std::move(onTap);
  toast->showClose = accessibleNavigation_;
  if (!withAction && navigationPlace) toast->place = navigationPlace();
  toast->leftInset = toastLeftInset(surroundings ? surroundings() : ToastSurroundings{});
  if (!accessibleNavigation_) {
    const int serial = toast->serial;
    toast->timer = timers_.start(toastTimeOnScreen(int(message.size()), withAction),
                                 [this, serial] { dismiss(serial); });
  }
  const int serial = toast->serial;
  replace(std::move(toast));
  return serial;
}

int ToastQueue::showPyloToast(const QString& message, const QJSValue& onTap, const QString& actionLabel) {
  Action action;
  if (onTap.isCallable()) action = [onTap] { callJs(onTap, {}); };
  return show(message, std::move(action), actionLabel);
}

void ToastQueue::dismiss(int serial) {
  if (!current_ || current_->serial != serial) return;
  replace(nullptr);
}

void ToastQueue::runAction(int serial) {
  if (!current_ || current_->serial != serial || !current_->onTap) return;
  Action action = std::move(current_->onTap);
  dismiss(serial);
  action();
}

void ToastQueue::navigationChanged() {
  if (!current_ || !current_->place || !navigationPlace) return;
  if (navigationPlace() != *current_->place) dismiss(current_->serial);
}

void ToastQueue::surroundingsChanged() { place(); }

void ToastQueue::setAccessibleNavigation(bool on) {
  if (accessibleNavigation_ == on) return;
  accessibleNavigation_ = on;
  emit accessibleNavigationChanged();
}

void ToastQueue::replace(std::unique_ptr<Toast> next) {
  // The old toast's timer is cancelled with it; a late call finds another serial.
  current_ = std::move(next);
  place();
  emit toastChanged();
}

void ToastQueue::place() {
  if (!current_) return;
  const ToastPlacement placed = placeToast(surroundings ? surroundings() : ToastSurroundings{}, current_->leftInset);
  if (placed == placement_) return;
  placement_ = placed;
  emit placementChanged();
}

}  // namespace pylo
