#include "state/lyrics/karaoke_controller.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "core/stores/playback_settings.h"

namespace pylo {

KaraokeController::KaraokeController(PlaybackSettings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {}

KaraokeController::~KaraokeController() { observeLifecycle(false); }

void KaraokeController::enter(const QObject* screen) {
  if (screens_.contains(screen)) return;
  const bool first = screens_.isEmpty();
  screens_.insert(screen);
  if (!first) return;
  observeLifecycle(true);
  if (keepScreenOn) keepScreenOn(true);
  emit changed();
}

void KaraokeController::leave(const QObject* screen) {
  if (!screens_.remove(screen) || !screens_.isEmpty()) return;
  observeLifecycle(false);
  if (keepScreenOn) keepScreenOn(false);
  emit changed();
}

void KaraokeController::noteResumed() {
  if (active() && keepScreenOn) keepScreenOn(true);
}

double KaraokeController::textScale() const {
  return std::clamp(settings_.karaokeTextScale(), smallestScale, largestScale);
}

void KaraokeController::setTextScale(double value) {
  const double stepped = std::clamp(std::round(value / 0.1) * 0.1, smallestScale, largestScale);
  if (std::abs(stepped - textScale()) < 1e-9) return;
  QCoro::Task<> saving = settings_.setKaraokeTextScale(stepped);
  emit changed();
}

void KaraokeController::dispose() {
  observeLifecycle(false);
  disconnect(this, &KaraokeController::changed, nullptr, nullptr);
}

void KaraokeController::observeLifecycle(bool on) {
  if (!on) {
    disconnect(lifecycle_);
    return;
  }
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;
  lifecycle_ = connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) noteResumed();
  });
}

}  // namespace pylo
