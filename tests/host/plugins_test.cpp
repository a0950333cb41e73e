#include "host/plugins.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

TEST(Plugins, RegistersTheEighteenServicesInOrder) {
  ChannelRegistry registry;
  registerAllPlugins(registry);
  const QStringList expected = {
      "incoming deep links", "media controls", "cloud document database", "network connectivity",
      "file drops", "file dialogs", "cloud authentication", "cloud core", "cloud file storage",
      "secure credential storage", "global hot keys", "media player", "permission status",
      "display enumeration", "share", "notification-area icon", "open URLs", "window control"};
  ASSERT_EQ(registry.plugins().size(), size_t(expected.size()));
  for (qsizetype i = 0; i < expected.size(); ++i) {
    const auto& plugin = registry.plugins()[size_t(i)];
    EXPECT_EQ(plugin.kind, expected[i]);
    EXPECT_EQ(plugin.available(), !plugin.kind.startsWith("cloud")) << plugin.kind.toStdString();
  }
}

}  // namespace
}  // namespace pylo
