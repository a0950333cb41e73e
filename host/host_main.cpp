#include "host/host_main.h"

#include <QDir>
#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>

#include "app_main.h"
#include "host/engine_window.h"
#include "host/native_log.h"
#include "host/plugins.h"
#include "host/single_instance.h"

namespace pylo {
namespace {

constexpr int handOverTimeoutMs = 5000;

QQuickWindow* rootWindow(const QQmlApplicationEngine& engine) {
  const auto roots = engine.rootObjects();
  return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
}

}  // namespace

int runHost(int argc, char** argv) {
  appendStartupLog("process started", true);

  const QString folder = privateRuntimeFolder();
  InstanceLock lock(folder);
  if (!lock.acquire()) {
    handOverToFirst(instanceSocketPath(folder), commandLineArguments(argc, argv), QDir::currentPath(),
                    handOverTimeoutMs);
    appendStartupLog("second instance, deferred to the first");
    return 0;
  }

  // The toolkit takes its own options out of the arguments.
  const QStringList given = commandLineArguments(argc, argv);
  // A widgets application, so that the notification-area icon can have its menu.
  QApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Pylo"));
  QGuiApplication::setApplicationVersion(QStringLiteral(PYLO_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.pylo.Pylo"));
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/org.pylo.Pylo/org.pylo.Pylo.svg")));

  InstanceServer server;
  if (!folder.isEmpty()) server.listen(instanceSocketPath(folder));

  ChannelRegistry registry;
  registerAllPlugins(registry);
  EngineWindow window(registry, geometryTakenFromArguments(given, commandLineArguments(argc, argv)));
  QObject::connect(&server, &InstanceServer::handedOver, &server,
                   [&window](const QStringList& args, const QString& workingFolder) {
                     window.bringToFront();
                     window.opened().deliver(openedItems(args, workingFolder));
                   });
  // What this start names waits in the open channel too, like what later starts hand over.
  window.opened().deliver(openedItems(commandLineArguments(argc, argv), QDir::currentPath()));

  auto engine = startApp(commandLineArguments(argc, argv), registry);
  if (!window.attach(rootWindow(*engine))) {
    appendStartupLog("window creation FAILED");
    return 1;
  }

  appendStartupLog("message loop");
  // The application module may end the run with its own code (Quit on its failure screen).
  const int code = QGuiApplication::exec();
  appendStartupLog("closed normally");
  window.closeChannels();
  engine.reset();
  return code;
}

}  // namespace pylo
