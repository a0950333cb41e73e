#include "core/system/system_signals.h"

#include <QPointer>

#include "core/theme/pylo_colors.h"

namespace pylo {
namespace {

QCoro::Task<> readInto(QPointer<SettingsPortal> portal, SystemSignals* signals_) {
  if (!portal) co_return;
  const std::optional<AccessibilityLook> look = co_await portal->accessibility();
  if (portal) signals_->apply(look);
}

}  // namespace

void SystemSignals::apply(const std::optional<AccessibilityLook>& look) {
  if (hooks_.heard) hooks_.heard(look.has_value());
  if (hooks_.reducedMotion) hooks_.reducedMotion(look && look->reduceMotion);
  const bool highContrast = look && look->highContrast;
  if (highContrast == PyloColors::highContrast()) return;
  PyloColors::setHighContrast(highContrast);
  if (hooks_.contrastChanged) hooks_.contrastChanged();
}

void SystemSignals::follow(SettingsPortal& portal) {
  const QPointer<SettingsPortal> watched(&portal);
  portal.listenAccessibility([watched, this] { QCoro::Task<> reading = readInto(watched, this); });
  QCoro::Task<> reading = readInto(watched, this);
}

}  // namespace pylo
