#include "app_main.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "app_start.h"
#include "core/channels/channel_registry.h"
#include "core/theme/product_typeface.h"
#include "ui/art/art_image_provider.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(PyloPlugin)
Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)
Q_IMPORT_QML_PLUGIN(Pylo_DesktopPlugin)

namespace pylo {

std::unique_ptr<QQmlApplicationEngine> startApp(const QStringList& args, ChannelRegistry& channels) {
  Q_UNUSED(args);
  registerProductTypeface();
  auto engine = std::make_unique<QQmlApplicationEngine>();
  engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  engine->addImageProvider(QStringLiteral("pylo-art"), new ArtImageProvider);
  auto screens = std::make_unique<ScreenObjects>();
  screens->provideTo(*engine);
  // The window exists before the start-up runs, so that the host can place it at once.
  engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/AppWindow.qml")));
  QQuickWindow* window = engine->rootObjects().isEmpty() ? nullptr
                                                         : qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
  auto* start = new AppStart(*engine, window, channels.app(), std::move(screens));
  start->start();
  return engine;
}

}  // namespace pylo
