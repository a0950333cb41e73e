#include "desktop/screen_saver_hold.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <set>

#include "support/async.h"
#include "support/needs.h"

namespace pylo {
namespace {

// The desktop's screen saver as the test wants it to answer.
class FakeScreenSaver : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
 public:
  bool refuse = false;
  QStringList inhibitArguments;
  std::set<uint> active;
  std::vector<uint> uninhibited;

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    if (refuse) {
      sendErrorReply(QDBusError::AccessDenied, "not now");
      return 0;
    }
    inhibitArguments << application << reason;
    active.insert(++last_);
    return last_;
  }
  void UnInhibit(uint cookie) {
    uninhibited.push_back(cookie);
    if (!active.erase(cookie)) sendErrorReply(QDBusError::InvalidArgs, "no such cookie");
  }

 private:
  uint last_ = 40;
};

// Runs against a fake screen saver on a private bus (the test runs under dbus-run-session).
class ScreenSaverOnBus : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "pylo-fake-screensaver");
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerObject("/org/freedesktop/ScreenSaver", &fake, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService("org.freedesktop.ScreenSaver"));
  }
  void TearDown() override {
    if (!service.isConnected()) return;
    service.unregisterService("org.freedesktop.ScreenSaver");
    service.unregisterObject("/org/freedesktop/ScreenSaver");
    QDBusConnection::disconnectFromBus("pylo-fake-screensaver");
  }

  FakeScreenSaver fake;
  QDBusConnection service{QString()};
  ScreenSaverHold hold;
  DisplayKeepAwake keeper{hold};
};

TEST_F(ScreenSaverOnBus, OnTwiceTakesOneInhibitionAndOffLetsItGoByItsCookie) {
  ASSERT_TRUE(test::await(keeper.keepDisplayOn(true)).has_value());
  ASSERT_TRUE(test::await(keeper.keepDisplayOn(true)).has_value());
  EXPECT_EQ(fake.inhibitArguments, (QStringList{"Pylo", "Karaoke is on"}));
  EXPECT_EQ(fake.active, std::set<uint>{41});
  ASSERT_TRUE(test::await(keeper.keepDisplayOn(false)).has_value());
  EXPECT_EQ(fake.uninhibited, std::vector<uint>{41});
  EXPECT_TRUE(fake.active.empty());
  ASSERT_TRUE(test::await(keeper.keepDisplayOn(false)).has_value());
  EXPECT_EQ(fake.uninhibited.size(), 1u);
}

TEST_F(ScreenSaverOnBus, RefusalIsTheCallersError) {
  fake.refuse = true;
  const auto result = test::await(keeper.keepDisplayOn(true));
  ASSERT_FALSE(result.has_value());
  EXPECT_TRUE(result.error().startsWith("org.freedesktop.DBus.Error.AccessDenied")) << result.error().toStdString();
  EXPECT_FALSE(keeper.held());
}

TEST_F(ScreenSaverOnBus, NoScreenSaverOnTheBusIsAnError) {
  service.unregisterService("org.freedesktop.ScreenSaver");
  const auto result = test::await(keeper.keepDisplayOn(true));
  ASSERT_FALSE(result.has_value());
  EXPECT_TRUE(result.error().startsWith("org.freedesktop.DBus.Error.ServiceUnknown")) << result.error().toStdString();
}

TEST(ScreenSaverHold, WithoutABusItFailsAtOnce) {
  ScreenSaverHold hold(QDBusConnection(QString("no such connection")));
  const auto result = test::await(hold.inhibit());
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error(), "no session bus");
}

}  // namespace
}  // namespace pylo

#include "screen_saver_hold_test.moc"
