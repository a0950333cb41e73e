#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "core/system/launch_appearance.h"

namespace pylo {

class AppServices;
class SettingsStore;

// The root of the screens of a successful start: holds the service container for the C++ side
// (QML is not handed the container), follows the settings (home screen, locale) and keeps the
// host's launch page in step with them.
class PyloApp : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the start-up")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(pylo::PyloApp::Home home READ home NOTIFY homeChanged)
  Q_PROPERTY(bool rootShellHome READ rootShellHome NOTIFY homeChanged)
  Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
 public:
  // The root shell once onboarding is done, else the onboarding flow.
  enum class Home { rootShell, onboarding };
  Q_ENUM(Home)

  explicit PyloApp(AppServices& services, QObject* parent = nullptr);

  AppServices& services() const { return services_; }
  QString title() const { return QStringLiteral("Pylo"); }
  Home home() const { return home_; }
  bool rootShellHome() const { return home_ == Home::rootShell; }
  // The interface's locale as a language tag ("de", "zh-Hant"): the active language of the
  // container, from the setting "language" or, when it is empty, the system's languages.
  QString locale() const { return locale_; }

  // The screens were built from it; the start-up log notes the first time.
  void built();
  // What the host's launch page was last told.
  const LaunchAppearanceSync& launchPage() const { return launchPage_; }

 signals:
  void homeChanged();
  void localeChanged();

 private:
  void settingsChanged();
  void languageChanged();
  void syncPlatformPage();
  Home homeNow() const;
  QString localeNow() const;

  AppServices& services_;
  SettingsStore& settings_;
  // This build has no launch screen, so it never sends.
  LaunchAppearanceSync launchPage_;
  Home home_;
  QString locale_;
};

}  // namespace pylo
