#include "state/wiring/update_wiring.h"

#include <QCoreApplication>
#include <QPointer>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/update/app_version.h"
#include "data/update/update_installer.h"
#include "data/update/update_site.h"
#include "state/update/update_controller.h"
#include "state/wiring/app_services.h"

namespace pylo {

std::unique_ptr<UpdateController> wireUpdates(const Host& host, SettingsStore& settings,
                                              const QProcessEnvironment& environment) {
  // The installer asks the controller to end the process, once the controller exists.
  auto controller = std::make_shared<QPointer<UpdateController>>();
  UpdateInstallerOptions options;
  options.appImage = host.selfInstall && host.installKind == InstallKind::appImage;
  options.runningImage = environment.value(QStringLiteral("APPIMAGE"));
  options.endProcess = [controller] {
    if (*controller && (*controller)->endProcess) {
      (*controller)->endProcess();
    } else {
      QCoreApplication::exit(0);
    }
  };
  UpdateControllerInputs inputs{settings, host, UpdateSite::fromEnvironment(environment),
                                std::make_unique<UpdateInstaller>(std::move(options)),
                                builtPackageInfo().buildNumber.toLongLong()};
  auto made = std::make_unique<UpdateController>(std::move(inputs));
  *controller = made.get();
  return made;
}

QCoro::Task<> flushAndExit(AppServices& services, std::function<void()> exit) {
  services.flushForBackground();
  co_await services.flushBeforeExit();
  if (SettingsStore* settings = services.settingsStore()) settings->preferences().flush();
  exit();
}

}  // namespace pylo
