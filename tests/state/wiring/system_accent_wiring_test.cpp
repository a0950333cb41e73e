#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/storage/preferences.h"
#include "core/system/settings_portal.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/needs.h"
#include "support/portal_colour.h"

namespace pylo {
namespace {

using test::portalRgb;

class SystemAccentWiring : public testing::Test {
 protected:
  std::unique_ptr<AppServices> bootstrap(const Host& host, std::optional<Argb> accent, SystemAccentSource* source) {
    ServicesInputs inputs{Completion<bool>(), &preferences, accent};
    inputs.host = host;
    inputs.supportFolder = support.path();
    inputs.audioOutput = QStringLiteral("null");
    inputs.accentSource = source;
    return test::await(AppServices::bootstrap(std::move(inputs)));
  }

  QTemporaryDir support;
  Preferences preferences;
};

TEST_F(SystemAccentWiring, TheAccentReadAtStartReachesTheSettings) {
  const Host host = Host::linux(InstallKind::deb, QStringLiteral("Debian 12"));
  const std::unique_ptr<AppServices> services = bootstrap(host, 0xFF0078D4, nullptr);
  ASSERT_TRUE(services);
  EXPECT_EQ(services->settings().systemAccent(), std::optional<Argb>(0xFF0078D4));
}

// A desktop settings portal on a private bus that only tells changes.
class SystemAccentOnBus : public SystemAccentWiring {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "pylo-fake-accent-portal");
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerService("org.freedesktop.portal.Desktop"));
  }
  void TearDown() override {
    if (!service.isConnected()) return;
    service.unregisterService("org.freedesktop.portal.Desktop");
    QDBusConnection::disconnectFromBus("pylo-fake-accent-portal");
  }
  void changeAccent(const QVariant& value) {
    QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/portal/desktop",
                                                     "org.freedesktop.portal.Settings", "SettingChanged");
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("accent-color")
           << QVariant::fromValue(QDBusVariant(value));
    ASSERT_TRUE(service.send(signal));
  }

  QDBusConnection service{QString()};
};

TEST_F(SystemAccentOnBus, APortalAccentChangeReachesTheSettings) {
  SettingsPortal portal;
  const Host host = Host::linux(InstallKind::deb, QStringLiteral("Debian 12"));
  ASSERT_EQ(host.systemAccent, SystemAccent::live);
  const std::unique_ptr<AppServices> services = bootstrap(host, 0xFF0078D4, &portal);
  ASSERT_TRUE(services);
  // Other stores write their first values as the container settles; count the tellings that
  // carry a new accent.
  int told = 0;
  std::optional<Argb> heard = services->settings().systemAccent();
  QObject::connect(&services->settings(), &SettingsController::changed, [&] {
    if (services->settings().systemAccent() == heard) return;
    heard = services->settings().systemAccent();
    ++told;
  });
  changeAccent(portalRgb(1, 0, 0));
  ASSERT_TRUE(test::spinUntil([&] { return services->settings().systemAccent() == std::optional<Argb>(0xFFFF0000); }))
      << "the new accent did not arrive";
  EXPECT_EQ(told, 1);
}

TEST_F(SystemAccentOnBus, AHostWithoutALiveAccentDoesNotListen) {
  SettingsPortal portal;
  const Host host = Host::bare(QStringLiteral("test"));
  ASSERT_NE(host.systemAccent, SystemAccent::live);
  const std::unique_ptr<AppServices> services = bootstrap(host, std::nullopt, &portal);
  ASSERT_TRUE(services);
  SettingsPortal witness;
  bool heard = false;
  witness.listen([&heard](std::optional<Argb>) { heard = true; });
  changeAccent(portalRgb(1, 0, 0));
  ASSERT_TRUE(test::spinUntil([&] { return heard; })) << "the change never went out";
  EXPECT_EQ(services->settings().systemAccent(), std::nullopt);
}

}  // namespace
}  // namespace pylo
