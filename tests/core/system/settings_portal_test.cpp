#include "core/system/settings_portal.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <cmath>
#include <gtest/gtest.h>

#include "core/system/launch_appearance.h"
#include "core/theme/pylo_colors.h"
#include "support/async.h"
#include "support/needs.h"
#include "support/portal_colour.h"

namespace pylo {
namespace {

using test::portalRgb;

using Answer = std::function<QVariant()>;

QVariant wrapped(QVariant value, int levels) {
  for (int i = 0; i < levels; ++i) value = QVariant::fromValue(QDBusVariant(value));
  return value;
}

// The portal's Settings interface as the test wants it to answer.
class FakePortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
 public:
  std::map<QString, Answer> answers;
  bool hasReadOne = true;
  int calls = 0;

 public slots:
  QDBusVariant ReadOne(const QString& space, const QString& key) {
    if (!hasReadOne) {
      sendErrorReply(QDBusError::UnknownMethod, "no ReadOne");
      return {};
    }
    return answer(space, key, 0);
  }
  // The older method wraps the value once more.
  QDBusVariant Read(const QString& space, const QString& key) { return answer(space, key, 1); }

 private:
  QDBusVariant answer(const QString& space, const QString& key, int extra) {
    ++calls;
    const auto found = answers.find(key);
    if (space != "org.freedesktop.appearance" || found == answers.end()) {
      sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
      return {};
    }
    return QDBusVariant(wrapped(found->second(), extra));
  }
};

// Runs against a fake portal on a private bus: the test runs under dbus-run-session, never
// on the desktop's own bus.
class SettingsPortalOnBus : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "pylo-fake-portal");
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerObject("/org/freedesktop/portal/desktop", &fake, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService("org.freedesktop.portal.Desktop"));
    PyloColors::reset();
  }
  void TearDown() override {
    if (!service.isConnected()) return;
    service.unregisterService("org.freedesktop.portal.Desktop");
    service.unregisterObject("/org/freedesktop/portal/desktop");
    QDBusConnection::disconnectFromBus("pylo-fake-portal");
  }
  void change(const QString& space, const QString& key, const QVariant& value) {
    QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/portal/desktop",
                                                     "org.freedesktop.portal.Settings", "SettingChanged");
    signal << space << key << QVariant::fromValue(QDBusVariant(value));
    ASSERT_TRUE(service.send(signal));
  }

  FakePortal fake;
  QDBusConnection service{QString()};
};

struct AccentCase {
  const char* name;
  std::function<QVariant()> value;
  std::optional<Argb> expected;
  friend void PrintTo(const AccentCase& c, std::ostream* os) { *os << c.name; }
};

class PortalAccentShapesOnBus : public SettingsPortalOnBus, public ::testing::WithParamInterface<AccentCase> {};

TEST_P(PortalAccentShapesOnBus, ReadsOnlyThreeUnitDoubles) {
  fake.answers["accent-color"] = GetParam().value;
  SettingsPortal portal;
  EXPECT_EQ(test::await(portal.accent()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PortalAccentShapesOnBus,
    ::testing::Values(
        AccentCase{"windowsBlue", [] { return portalRgb(0, 120 / 255.0, 212 / 255.0); }, 0xFF0078D4},
        AccentCase{"halvesRoundUp", [] { return portalRgb(1, 0.5, 0); }, 0xFFFF8000},
        AccentCase{"nestedVariants", [] { return wrapped(portalRgb(0, 0, 1), 3); }, 0xFF0000FF},
        AccentCase{"tooManyVariants", [] { return wrapped(portalRgb(0, 0, 1), 5); }, std::nullopt},
        AccentCase{"outOfRange", [] { return portalRgb(1.2, 0, 0); }, std::nullopt},
        AccentCase{"negative", [] { return portalRgb(-0.1, 0, 0); }, std::nullopt},
        AccentCase{"notANumber", [] { return portalRgb(std::nan(""), 0, 0); }, std::nullopt},
        AccentCase{"text", [] { return QVariant(QStringLiteral("#ff0000")); }, std::nullopt},
        AccentCase{"twoMembers",
                   [] {
                     QDBusArgument a;
                     a.beginStructure();
                     a << 0.5 << 0.5;
                     a.endStructure();
                     return QVariant::fromValue(a);
                   },
                   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPortalOnBus, AMissingKeyOrPortalGivesNoAccent) {
  SettingsPortal portal;
  EXPECT_EQ(test::await(portal.accent()), std::nullopt);
  TearDown();
  SettingsPortal alone;
  EXPECT_EQ(test::await(readSystemAccent(&alone)), std::nullopt);
}

TEST_F(SettingsPortalOnBus, AnOlderPortalIsReadThroughRead) {
  fake.hasReadOne = false;
  fake.answers["accent-color"] = [] { return portalRgb(0, 1, 0); };
  SettingsPortal portal;
  EXPECT_EQ(test::await(readSystemAccent(&portal)), 0xFF00FF00u);
  EXPECT_EQ(fake.calls, 1);
}

TEST_F(SettingsPortalOnBus, AHostWithoutSystemAccentReadsNone) {
  fake.answers["accent-color"] = [] { return portalRgb(0, 1, 0); };
  EXPECT_EQ(test::await(readSystemAccent(nullptr)), std::nullopt);
  EXPECT_EQ(fake.calls, 0);
}

TEST_F(SettingsPortalOnBus, ReadsTheColourScheme) {
  SettingsPortal portal;
  EXPECT_EQ(test::await(portal.colorScheme()), std::nullopt);
  for (auto [number, scheme] : {std::pair{0u, PortalColorScheme::none}, std::pair{1u, PortalColorScheme::dark},
                                std::pair{2u, PortalColorScheme::light}}) {
    fake.answers["color-scheme"] = [n = number] { return QVariant(n); };
    EXPECT_EQ(test::await(portal.colorScheme()), scheme);
  }
  fake.answers["color-scheme"] = [] { return QVariant(7u); };
  EXPECT_EQ(test::await(portal.colorScheme()), std::nullopt);
}

TEST_F(SettingsPortalOnBus, FollowsAppearanceChangesOnly) {
  SettingsPortal portal;
  QList<std::optional<Argb>> accents;
  QList<std::optional<PortalColorScheme>> schemes;
  listenForSystemAccent(&portal, [&](std::optional<Argb> c) { accents << c; });
  portal.listenColorScheme([&](std::optional<PortalColorScheme> s) { schemes << s; });
  change("org.freedesktop.other", "accent-color", portalRgb(1, 0, 0));
  change("org.freedesktop.appearance", "contrast", QVariant(1u));
  change("org.freedesktop.appearance", "accent-color", portalRgb(1, 0, 0));
  change("org.freedesktop.appearance", "accent-color", QVariant(QStringLiteral("red")));
  change("org.freedesktop.appearance", "color-scheme", QVariant(1u));
  ASSERT_TRUE(test::spinUntil([&] { return accents.size() == 2 && schemes.size() == 1; }));
  EXPECT_EQ(accents[0], 0xFFFF0000u);
  EXPECT_EQ(accents[1], std::nullopt);
  EXPECT_EQ(schemes[0], PortalColorScheme::dark);
}

TEST(LaunchAppearance, SendsOnlyWhenTheMessageChanges) {
  PyloColors::reset();
  QList<QVariantMap> sent;
  LaunchAppearanceSync keeper([&sent](QVariantMap message) -> QCoro::Task<std::optional<QString>> {
    sent << message;
    co_return std::nullopt;
  });
  test::await(keeper.sync("dark"));
  test::await(keeper.sync("dark"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0], LaunchAppearanceSync::messageFor("dark", PyloColors::bg()));
  EXPECT_EQ(sent[0].value("page").toLongLong(), qint64(PyloColors::bg()));
  PyloColors::setPreset(ThemePreset::ember);
  test::await(keeper.sync("dark"));
  EXPECT_EQ(sent.size(), 2);
  PyloColors::reset();
}

TEST(LaunchAppearance, AFailedSendIsRetriedNextTime) {
  int attempts = 0;
  LaunchAppearanceSync keeper([&attempts](QVariantMap) -> QCoro::Task<std::optional<QString>> {
    ++attempts;
    co_return attempts == 1 ? std::optional<QString>("no channel") : std::nullopt;
  });
  test::await(keeper.sync("light"));
  EXPECT_FALSE(keeper.lastMessage().has_value());
  test::await(keeper.sync("light"));
  test::await(keeper.sync("light"));
  EXPECT_EQ(attempts, 2);
}

TEST(LaunchAppearance, WithoutALaunchScreenItRemembersButNeverSends) {
  LaunchAppearanceSync keeper;
  test::await(keeper.sync("system"));
  ASSERT_TRUE(keeper.lastMessage().has_value());
  EXPECT_EQ(keeper.lastMessage()->value("mode").toString(), "system");
}

}  // namespace
}  // namespace pylo

#include "settings_portal_test.moc"

namespace pylo {
namespace {

TEST(SettingsPortalWithoutABus, ReadsNoAccentAtOnce) {
  SettingsPortal portal(QDBusConnection(QStringLiteral("pylo-no-such-bus")));
  EXPECT_EQ(test::await(portal.accent()), std::nullopt);
}

}  // namespace
}  // namespace pylo
