#include "app_main.h"

#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

#include "ui/art/art_image_provider.h"

Q_IMPORT_QML_PLUGIN(PyloPlugin)
Q_IMPORT_QML_PLUGIN(Pylo_CorePlugin)
Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {

std::unique_ptr<QQmlApplicationEngine> startApp(const QStringList& args, ChannelRegistry& channels) {
  Q_UNUSED(args);
  Q_UNUSED(channels);
  auto engine = std::make_unique<QQmlApplicationEngine>();
  engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
  engine->addImageProvider(QStringLiteral("pylo-art"), new ArtImageProvider);
  engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/Main.qml")));
  return engine;
}

}  // namespace pylo
