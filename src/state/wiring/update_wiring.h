#pragma once

#include <QProcessEnvironment>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "core/startup/host.h"

namespace pylo {

class AppServices;
class SettingsStore;
class UpdateController;

// The one update controller: the site and the Linux folder from the build's configuration (the
// environment may point them elsewhere), the running AppImage from "APPIMAGE", and an installer
// that replaces only an AppImage. After a hand-off the process ends through the controller's
// `endProcess`, which the container fills.
std::unique_ptr<UpdateController> wireUpdates(const Host& host, SettingsStore& settings,
                                              const QProcessEnvironment& environment);

// What the process does once the relaunch script runs: writes every store that holds writes
// back, then leaves the event loop (`exit`), so that nothing of this run is lost to the new build.
QCoro::Task<> flushAndExit(AppServices& services, std::function<void()> exit);

}  // namespace pylo
