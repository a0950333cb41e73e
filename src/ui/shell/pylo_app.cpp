#include "ui/shell/pylo_app.h"

#include "core/startup/app_locale.h"
#include "core/startup/startup_log.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/wiring/app_services.h"

namespace pylo {
namespace {

// "system", "dark" or "light"; any other stored text, or none, follows the system.
QString appearanceName(const std::optional<QString>& stored) {
  if (stored == QLatin1String("dark") || stored == QLatin1String("light")) return *stored;
  return QStringLiteral("system");
}

QString tagOf(const LocaleTag& locale) {
  return locale.script.isEmpty() ? locale.language : locale.language + QLatin1Char('-') + locale.script;
}

}  // namespace

PyloApp::PyloApp(AppServices& services, QObject* parent)
    : QObject(parent), services_(services), settings_(*services.settingsStore()) {
  home_ = homeNow();
  locale_ = localeNow();
  syncPlatformPage();
  // The settings model is not built yet; every change of the preferences stands for its
  // notifications.
  connect(&settings_.preferences(), &Preferences::changed, this, &PyloApp::settingsChanged);
  connect(&services.language(), &AppLanguage::changed, this, &PyloApp::languageChanged);
}

void PyloApp::built() { StartupLog::once(QStringLiteral("app built")); }

void PyloApp::settingsChanged() {
  if (const Home now = homeNow(); now != home_) {
    home_ = now;
    emit homeChanged();
  }
  syncPlatformPage();
}

void PyloApp::languageChanged() {
  if (QString now = localeNow(); now != locale_) {
    locale_ = std::move(now);
    emit localeChanged();
  }
}

void PyloApp::syncPlatformPage() {
  // The window's glass and caption follow here once the desktop shell's keepers exist.
  launchPage_.sync(appearanceName(settings_.appearance()));
}

PyloApp::Home PyloApp::homeNow() const {
  return settings_.onboardingDone() ? Home::rootShell : Home::onboarding;
}

QString PyloApp::localeNow() const { return tagOf(services_.language().locale()); }

}  // namespace pylo
