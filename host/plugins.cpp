#include "host/plugins.h"

namespace pylo {

void registerAllPlugins(ChannelRegistry& registry) {
  static const PlatformPlugin plugins[] = {
      {QStringLiteral("incoming deep links"), QStringLiteral("pylo/open channel (x-scheme-handler/pylo)")},
      {QStringLiteral("media controls"), QStringLiteral("MPRIS2 over D-Bus")},
      {QStringLiteral("cloud document database"), QString()},
      {QStringLiteral("network connectivity"), QStringLiteral("QNetworkInformation")},
      {QStringLiteral("file drops"), QStringLiteral("Qt drag and drop")},
      {QStringLiteral("file dialogs"), QStringLiteral("XDG desktop portal file chooser")},
      {QStringLiteral("cloud authentication"), QString()},
      {QStringLiteral("cloud core"), QString()},
      {QStringLiteral("cloud file storage"), QString()},
      {QStringLiteral("secure credential storage"), QStringLiteral("Secret Service (QtKeychain)")},
      {QStringLiteral("global hot keys"), QStringLiteral("XDG desktop portal global shortcuts")},
      {QStringLiteral("media player"), QStringLiteral("libmpv")},
      {QStringLiteral("permission status"), QStringLiteral("XDG desktop portals")},
      {QStringLiteral("display enumeration"), QStringLiteral("Qt screens")},
      {QStringLiteral("share"), QStringLiteral("save or copy")},
      {QStringLiteral("notification-area icon"), QStringLiteral("StatusNotifierItem")},
      {QStringLiteral("open URLs"), QStringLiteral("xdg-open")},
      {QStringLiteral("window control"), QStringLiteral("Qt window")},
  };
  for (const auto& plugin : plugins) registry.registerPlugin(plugin);
}

}  // namespace pylo
