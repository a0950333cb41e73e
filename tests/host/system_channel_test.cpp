#include "host/system_channel.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>

#include "support/async.h"
#include "support/portal_colour.h"

namespace pylo {
namespace {

using test::await;
using test::spinUntil;

QDBusVariant rgb(double r, double g, double b) { return QDBusVariant(test::portalRgb(r, g, b)); }

// The settings interface of the desktop portal, as far as the accent goes.
class FakePortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  std::optional<QDBusVariant> accent;

 public slots:
  QDBusVariant ReadOne(const QString& group, const QString& key) {
    if (group == "org.freedesktop.appearance" && key == "accent-color" && accent) return *accent;
    sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
    return {};
  }

 signals:
  void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
};

// A private message bus per test suite, so that nothing of the machine's desktop is read.
class SystemChannelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    daemon = new QProcess;
    daemon->start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (daemon->waitForStarted(10000) && daemon->waitForReadyRead(10000)) {
      address = QString::fromUtf8(daemon->readLine().trimmed());
    }
  }
  static void TearDownTestSuite() {
    daemon->kill();
    daemon->waitForFinished(10000);
    delete daemon;
  }

  void SetUp() override {
    ASSERT_FALSE(address.isEmpty()) << "no private message bus";
    ASSERT_TRUE(portalBus.isConnected());
    ASSERT_TRUE(portalBus.registerService(service));
    ASSERT_TRUE(portalBus.registerObject("/org/freedesktop/portal/desktop", &portal,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    app.setMethodCallHandler([this](const MethodCall& call, MethodResult) {
      if (call.method == "accentChanged") changes.push_back(call.arguments);
    });
  }
  void TearDown() override {
    portalBus.unregisterObject("/org/freedesktop/portal/desktop");
    portalBus.unregisterService(service);
  }

  void change(const QDBusVariant& value, const QString& key = "accent-color") {
    emit portal.SettingChanged("org.freedesktop.appearance", key, value);
  }

  static inline QProcess* daemon = nullptr;
  static inline QString address;

  const QString testName = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
  const QString service = "org.freedesktop.portal.Desktop";
  QDBusConnection portalBus = QDBusConnection::connectToBus(address, "portal-" + testName);
  QDBusConnection hostBus = QDBusConnection::connectToBus(address, "host-" + testName);
  FakePortal portal;
  ChannelRegistry registry;
  SystemChannel channel{registry.host(), hostBus};
  MethodChannel app{registry.app(), "pylo/system"};
  std::vector<ChannelValue> changes;
};

TEST_F(SystemChannelTest, AnswersTheAccentAsAnOpaque64BitColour) {
  portal.accent = rgb(0.0, 120 / 255.0, 215 / 255.0);
  const auto reply = await(app.call("accent"));
  ASSERT_EQ(reply.kind, MethodReply::Kind::success);
  EXPECT_EQ(reply.value, ChannelValue(qint64(0xFF0078D7)));
}

TEST_F(SystemChannelTest, AnswersNoValueWithoutAnAccent) {
  EXPECT_TRUE(await(app.call("accent")).value.isNull());
  portal.accent = rgb(-1, -1, -1);
  const auto reply = await(app.call("accent"));
  EXPECT_EQ(reply.kind, MethodReply::Kind::success);
  EXPECT_TRUE(reply.value.isNull());
}

TEST_F(SystemChannelTest, TellsEachRealChangeOnce) {
  change(rgb(1, 0, 0));
  change(rgb(1, 0, 0));
  change(rgb(0, 0, 1), "color-scheme");
  change(rgb(-1, -1, -1));
  change(rgb(0, 1, 0));
  ASSERT_TRUE(spinUntil([&] { return changes.size() >= 2; }));
  EXPECT_EQ(changes, (std::vector<ChannelValue>{ChannelValue(qint64(0xFFFF0000)), ChannelValue(qint64(0xFF00FF00))}));
}

TEST_F(SystemChannelTest, TellsTheFirstColourAfterAnAnswerOfNoValue) {
  EXPECT_TRUE(await(app.call("accent")).value.isNull());
  change(rgb(0, 0, 1));
  ASSERT_TRUE(spinUntil([&] { return !changes.empty(); }));
  EXPECT_EQ(changes.front(), ChannelValue(qint64(0xFF0000FF)));
}

TEST_F(SystemChannelTest, DoesNotRepeatTheColourItAnswered) {
  portal.accent = rgb(1, 1, 1);
  EXPECT_EQ(await(app.call("accent")).value, ChannelValue(qint64(0xFFFFFFFF)));
  change(rgb(1, 1, 1));
  change(rgb(0, 0, 0));
  ASSERT_TRUE(spinUntil([&] { return !changes.empty(); }));
  EXPECT_EQ(changes, std::vector<ChannelValue>{ChannelValue(qint64(0xFF000000))});
}

TEST_F(SystemChannelTest, AnswersOtherMethodsAsNotImplemented) {
  EXPECT_EQ(await(app.call("accentChanged")).kind, MethodReply::Kind::notImplemented);
}

}  // namespace
}  // namespace pylo

#include "system_channel_test.moc"
