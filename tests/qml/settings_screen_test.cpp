#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/secrets/secret_store.h"
#include "core/storage/preferences.h"
#include "core/theme/pylo_colors.h"
#include "l10n/lookup.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/servers/subsonic_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "state/scrobble/scrobble_controller.h"
#include "support/app_scope_window.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/media_server_stand_ins.h"
#include "support/quick_items.h"
#include "ui/settings/settings_screen_state.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::findItem;

// The settings page in a real (offscreen) window below the app's scope, over a real container.
class SettingsScreenPage : public testing::Test {
 protected:
  void SetUp() override {
    PyloColors::reset();
    engine.addImportPath(u"qrc:/qt/qml"_s);
    screens.provideTo(engine);
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.audioOutput = u"null"_s;
    inputs.supportFolder = support.path();
    inputs.secrets = &secrets;
    inputs.services.services.insert(QString::fromLatin1(service::listenBrainz), ServiceEntry{listenBrainz.baseUrl()});
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    screens.followSettings(services->settings());
    app = std::make_unique<PyloApp>(*services);
  }
  void TearDown() override {
    while (screens.sheets.top() != 0) screens.sheets.dismiss(screens.sheets.top());
    test::settle();
    window.reset();
    PyloColors::reset();
  }

  void show(int width) {
    test::showInAppScope(engine, *app, "    SettingsScreen { objectName: 'page'; anchors.fill: parent }\n"
                                       "    SheetHost { anchors.fill: parent }", window, width);
  }
  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }
  QString rowSubtitle(const QString& key) {
    for (const SettingsElement& element : state()->catalogue())
      if (element.key == key) return element.subtitle;
    return {};
  }
  void click(QQuickItem* target) { test::clickCentre(window.get(), target); }
  SettingsScreenState* state() {
    return qvariant_cast<SettingsScreenState*>(item(u"page"_s)->property("settings"));
  }

  QTemporaryDir support;
  // A ListenBrainz stand-in that knows one token.
  test::FakeHttpServer listenBrainz{[](const test::HttpRequest& request) {
    if (request.headers.value("authorization") != "Token good-token")
      return test::HttpResponse{401, "application/json", R"({"valid":false})"};
    return test::HttpResponse{200, "application/json", R"({"valid":true,"user_name":"ann"})"};
  }};
  Preferences preferences;
  MemorySecretStore secrets;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(SettingsScreenPage, TwoPanesShowTheChosenSectionsRows) {
  show(1280);
  ASSERT_NE(state(), nullptr);
  EXPECT_TRUE(state()->twoPane());
  ASSERT_NE(item(u"settingsTab.playback"_s), nullptr);
  QMetaObject::invokeMethod(item(u"settingsTab.playback"_s), "activate");
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.gapless"_s) != nullptr; }, 5000));
  QMetaObject::invokeMethod(item(u"settingsRow.gapless"_s), "activate");
  EXPECT_EQ(preferences.getBool(u"gapless"_s), true);
}

TEST_F(SettingsScreenPage, LevellingBringsItsPreampRowAndTheSheetOfItsWays) {
  show(1280);
  ASSERT_NE(state(), nullptr);
  state()->chooseSection(u"library"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.normalize"_s) != nullptr; }, 5000));
  EXPECT_EQ(item(u"settingsRow.preamp"_s), nullptr);
  QMetaObject::invokeMethod(item(u"settingsRow.normalize"_s), "activate");
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"preampValue"_s) != nullptr; }, 5000));
  EXPECT_EQ(item(u"preampValue"_s)->property("text").toString(), u"0 dB"_s);
  QMetaObject::invokeMethod(item(u"settingsRow.levelBy"_s), "activate");
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"levelMode.album"_s) != nullptr; }, 5000));
  QMetaObject::invokeMethod(item(u"levelMode.album"_s), "activate");
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"levelModeSheet"_s) == nullptr; }, 5000));
  EXPECT_EQ(preferences.getString(u"normalizeMode"_s), u"album"_s);
}

TEST_F(SettingsScreenPage, AShortcutRowOpensTheEditorForItsCommand) {
  show(1280);
  ASSERT_NE(state(), nullptr);
  state()->chooseSection(u"shortcuts"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.shortcut.search"_s) != nullptr; }, 5000));
  QQuickItem* row = item(u"settingsRow.shortcut.search"_s);
  EXPECT_EQ(row->property("semanticLabel").toString(), u"Search: Ctrl+F"_s);
  QMetaObject::invokeMethod(row, "activate");
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"shortcutEditor"_s) != nullptr; }, 5000));
  auto* editor = item(u"shortcutEditor"_s)->property("editor").value<ShortcutEditorState*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->command(), ShortcutCommand::search);
}

// The listening section's key row opens the key sheet; what is typed and saved there is in the
// keyring, and the row says trending shows are on.
TEST_F(SettingsScreenPage, ThePodcastKeyRowTakesAKeyAndSecretIntoTheKeyring) {
  show(1280);
  ASSERT_NE(state(), nullptr);
  state()->chooseSection(u"listening"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.podcastKey"_s) != nullptr; }, 5000));
  EXPECT_EQ(item(u"settingsRow.podcastKey"_s)->property("semanticLabel").toString(), u"Podcast Index key"_s);
  EXPECT_EQ(rowSubtitle(u"podcastKey"_s), u"Unavailable without a key: no trending shows or categories. "
                                          u"Enter your Podcast Index key and secret to see them."_s);
  click(item(u"settingsRow.podcastKey"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"serviceKeySheet"_s) != nullptr; }, 5000));
  QQuickItem* save = item(u"serviceKeySave"_s);
  ASSERT_NE(save, nullptr);
  EXPECT_FALSE(save->isEnabled());
  item(u"serviceKeyField"_s)->setProperty("text", u"my-key"_s);
  item(u"serviceSecretField"_s)->setProperty("text", u"my-secret"_s);
  ASSERT_TRUE(QTest::qWaitFor([save] { return save->isEnabled(); }, 5000));
  click(save);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"serviceKeySheet"_s) == nullptr; }, 5000));
  EXPECT_EQ(secrets.secrets.value(u"serviceKey.podcastIndex"_s), u"my-key"_s);
  EXPECT_EQ(secrets.secrets.value(u"serviceSecret.podcastIndex"_s), u"my-secret"_s);
  EXPECT_TRUE(services->serviceKeys().ready(KeyedService::podcastDirectory));
  EXPECT_EQ(rowSubtitle(u"podcastKey"_s), u"On: trending shows and categories come from the directory"_s);
}

// The scrobbling row opens its sheet; a refused token is said under the field and stays
// stored; the one ListenBrainz knows shows whose it is and switches scrobbling on.
TEST_F(SettingsScreenPage, TheScrobblingSheetChecksTheTokenAndSwitchesScrobblingOn) {
  show(1280);
  ASSERT_NE(state(), nullptr);
  state()->chooseSection(u"listening"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.scrobbling"_s) != nullptr; }, 5000));
  EXPECT_EQ(rowSubtitle(u"scrobbling"_s), u"Send your listens to ListenBrainz"_s);
  click(item(u"settingsRow.scrobbling"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"scrobbleSheet"_s) != nullptr; }, 5000));
  EXPECT_FALSE(item(u"scrobbleSwitch"_s)->isVisible());
  EXPECT_FALSE(item(u"scrobbleDisconnect"_s)->isVisible());
  EXPECT_FALSE(item(u"scrobbleLastFmConnect"_s)->isVisible());  // no Last.fm key in this build

  item(u"scrobbleTokenField"_s)->setProperty("text", u"wrong"_s);
  click(item(u"scrobbleSave"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"scrobbleError"_s)->isVisible(); }, 5000));
  EXPECT_EQ(item(u"scrobbleError"_s)->property("text").toString(),
            u"That token was not accepted. Copy it again from your ListenBrainz profile."_s);
  EXPECT_TRUE(item(u"scrobbleSwitch"_s)->isVisible());
  EXPECT_FALSE(services->scrobble().enabled());

  item(u"scrobbleTokenField"_s)->setProperty("text", u" good-token "_s);
  click(item(u"scrobbleSave"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return services->scrobble().enabled(); }, 5000));
  EXPECT_FALSE(item(u"scrobbleError"_s)->isVisible());
  EXPECT_EQ(item(u"scrobbleConnectedAs"_s)->property("visible").toBool(), true);
  EXPECT_EQ(secrets.secrets.value(u"scrobbleToken"_s), u"good-token"_s);
  EXPECT_EQ(item(u"scrobbleWaiting"_s)->property("text").toString(), u"Nothing waiting to send."_s);
  EXPECT_EQ(rowSubtitle(u"scrobbling"_s), u"ListenBrainz · ann"_s);

  click(item(u"scrobbleDisconnect"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"scrobbleSheet"_s) == nullptr; }, 5000));
  EXPECT_FALSE(secrets.secrets.contains(u"scrobbleToken"_s));
  EXPECT_EQ(rowSubtitle(u"scrobbling"_s), u"Send your listens to ListenBrainz"_s);
}

// The own-server row opens the sign-in sheet over the real controller: missing fields and a
// refused password are said in the sheet; the right one signs in, closes it and the row counts
// the server's songs; the sheet opened again shows the server and disconnects it.
TEST_F(SettingsScreenPage, TheOwnServerSheetSignsInAndOut) {
  test::SubsonicStandIn stand(2);
  show(1280);
  ASSERT_NE(state(), nullptr);
  state()->chooseSection(u"listening"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.subsonic"_s) != nullptr; }, 5000));
  EXPECT_EQ(rowSubtitle(u"subsonic"_s), lookupL(u"en"_s).ssBody());
  click(item(u"settingsRow.subsonic"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"mediaServerConnect"_s) != nullptr; }, 5000));
  test::settle();
  QQuickItem* connectButton = item(u"mediaServerConnect"_s);
  EXPECT_EQ(connectButton->property("label").toString(), u"Connect"_s);
  EXPECT_FALSE(item(u"mediaServerDisconnect"_s)->isVisible());

  item(u"mediaServerAddressField"_s)->setProperty("text", stand.server.baseUrl().toString());
  item(u"mediaServerUserField"_s)->setProperty("text", u"ann"_s);
  click(connectButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"mediaServerMessage"_s)->isVisible(); }, 5000));
  EXPECT_EQ(item(u"mediaServerMessage"_s)->property("text").toString(),
            u"Address, username and password are all needed."_s);

  item(u"mediaServerPasswordField"_s)->setProperty("text", u"wrong"_s);
  click(connectButton);
  const bool wrongShown = QTest::qWaitFor([this] {
    return item(u"mediaServerMessage"_s)->property("text").toString().contains(u"Wrong username or password"_s);
  }, 10000);
  ASSERT_TRUE(wrongShown) << item(u"mediaServerMessage"_s)->property("text").toString().toStdString() << " | " << item(u"mediaServerAddressField"_s)->property("text").toString().toStdString();
  EXPECT_TRUE(secrets.secrets.isEmpty());

  item(u"mediaServerPasswordField"_s)->setProperty("text", u"pw"_s);
  click(connectButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"mediaServerSheet"_s) == nullptr; }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([this] { return rowSubtitle(u"subsonic"_s) == u"4 songs"_s; }, 10000));
  EXPECT_TRUE(secrets.secrets.contains(SubsonicController::secretName));
  EXPECT_TRUE(services->library().byId().contains(u"subsonic|al0s1"_s));

  click(item(u"settingsRow.subsonic"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"mediaServerDisconnect"_s) != nullptr; }, 5000));
  test::settle();
  EXPECT_TRUE(item(u"mediaServerDisconnect"_s)->isVisible());
  EXPECT_EQ(item(u"mediaServerAddress"_s)->property("detail").toString(), u"Signed in as ann"_s);
  EXPECT_EQ(item(u"mediaServerRefresh"_s)->property("detail").toString(), u"4 songs"_s);
  click(item(u"mediaServerDisconnect"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"mediaServerConnect"_s)->isVisible(); }, 5000));
  EXPECT_EQ(item(u"mediaServerAddressField"_s)->property("text").toString(), QString());
  EXPECT_FALSE(secrets.secrets.contains(SubsonicController::secretName));
  EXPECT_FALSE(services->library().byId().contains(u"subsonic|al0s1"_s));
}

// Signed in with songs, the sheet's browse row closes it and opens the server's songs page,
// whose rows queue every song from the tapped one.
TEST_F(SettingsScreenPage, TheOwnServerSheetBrowsesTheServersSongs) {
  test::SubsonicStandIn stand(2);
  ASSERT_EQ(test::await(services->subsonic().connectAddress(stand.server.baseUrl().toString(), u"pw"_s, u"ann"_s)),
            std::nullopt);
  ASSERT_TRUE(QTest::qWaitFor([this] { return services->subsonic().songs().size() == 4; }, 10000));
  show(1280);
  state()->chooseSection(u"listening"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.subsonic"_s) != nullptr; }, 5000));
  click(item(u"settingsRow.subsonic"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"mediaServerBrowse"_s) != nullptr; }, 5000));
  test::settle();
  ASSERT_TRUE(item(u"mediaServerBrowse"_s)->isVisible());
  click(item(u"mediaServerBrowse"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"mediaServerSheet"_s) == nullptr; }, 5000));
  ASSERT_EQ(services->nav().screen(), AppScreen::serverSongs);
  EXPECT_EQ(services->nav().currentEntry()->args().server.value_or(QString()), u"subsonic"_s);

  QQmlComponent page(&engine);
  page.setData("import QtQuick\nimport Pylo\nimport Pylo.Ui\n"
               "Window { id: w; required property PyloApp app; required property QtObject entry\n"
               "  width: 1280; height: 800; visible: true\n"
               "  AppScope { anchors.fill: parent; app: w.app\n"
               "    ServerSongsScreen { anchors.fill: parent; entry: w.entry } } }",
               QUrl());
  std::unique_ptr<QQuickWindow> songs(qobject_cast<QQuickWindow*>(page.createWithInitialProperties(
      {{u"app"_s, QVariant::fromValue(app.get())}, {u"entry"_s, QVariant::fromValue<QObject*>(services->nav().currentEntry())}})));
  ASSERT_TRUE(songs) << page.errorString().toStdString();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(songs.get()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(songs->contentItem(), u"serverSong2"_s) != nullptr; }, 5000));
  EXPECT_EQ(findItem(songs->contentItem(), u"serverSongsSubtitle"_s)->property("text").toString(), u"4 songs"_s);
  QQuickItem* third = findItem(songs->contentItem(), u"serverSong2"_s);
  QTest::mouseClick(songs.get(), Qt::LeftButton, {},
                    third->mapToScene(QPointF(third->width() / 2, third->height() / 2)).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([this] { return services->player().queue().size() == 4; }, 10000));
  EXPECT_EQ(services->player().queue(), services->subsonic().songs());
  ASSERT_TRUE(QTest::qWaitFor([&] { return third->property("current").toBool(); }, 10000));
}

// The section tabs take the room their names and the search hint need, in every language.
class SettingsTabsIn : public SettingsScreenPage, public testing::WithParamInterface<const char*> {};

TEST_P(SettingsTabsIn, NoSectionNameNorTheSearchHintIsCut) {
  show(1280);
  ASSERT_NE(state(), nullptr);
  test::await(preferences.setString(u"language"_s, QString::fromLatin1(GetParam())));
  const QString hintText = lookupL(QString::fromLatin1(GetParam())).setSearchHint();
  ASSERT_TRUE(QTest::qWaitFor([&] { return item(u"settingsSearchHint"_s)->property("text").toString() == hintText; }, 5000));
  test::settle();
  EXPECT_FALSE(item(u"settingsSearchHint"_s)->property("truncated").toBool()) << hintText.toStdString();
  // Each section once chosen, so that its name is measured in the chosen weight too.
  for (const QString& id : {u"shortcuts"_s, u"accessibility"_s, u"notifications"_s}) {
    state()->chooseSection(id);
    test::settle();
    int names = 0;
    for (QQuickItem* found : test::findItems(window->contentItem(), u"settingsTabName"_s)) {
      ++names;
      EXPECT_FALSE(found->property("truncated").toBool()) << found->property("text").toString().toStdString();
    }
    EXPECT_GT(names, 5);
  }
  EXPECT_LE(item(u"settingsSectionTabs"_s)->width(), 320) << "the section keeps its room";
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsTabsIn, testing::Values("en"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(SettingsScreenPage, OnePaneOpensASectionFromItsHeader) {
  show(480);
  ASSERT_NE(state(), nullptr);
  EXPECT_FALSE(state()->twoPane());
  ASSERT_NE(item(u"settingsHeader.accessibility"_s), nullptr);
  EXPECT_EQ(item(u"settingsRow.reduceMotion"_s), nullptr);
  QMetaObject::invokeMethod(item(u"settingsHeader.accessibility"_s), "activate");
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.reduceMotion"_s) != nullptr; }, 5000));
  QMetaObject::invokeMethod(item(u"settingsRow.reduceMotion"_s), "activate");
  EXPECT_TRUE(screens.motion.preferred());
}

TEST_F(SettingsScreenPage, ALightSwatchTurnsTheColoursLight) {
  show(1280);
  ASSERT_NE(state(), nullptr);
  state()->chooseSection(u"appearance"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"swatch.lightOrDark.light"_s) != nullptr; }, 5000));
  QMetaObject::invokeMethod(item(u"swatch.lightOrDark.light"_s), "activate");
  EXPECT_EQ(PyloColors::brightness(), Brightness::light);
  EXPECT_EQ(preferences.getString(u"appearance"_s), u"light"_s);
}

TEST_F(SettingsScreenPage, AnEmptyLogIsNotExported) {
  show(1280);
  ASSERT_NE(state(), nullptr);
  state()->chooseSection(u"listening"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.exportListening"_s) != nullptr; }, 5000));
  QMetaObject::invokeMethod(item(u"settingsRow.exportListening"_s), "activate");
  ASSERT_TRUE(QTest::qWaitFor([this] { return screens.toasts.shown(); }, 5000));
  EXPECT_EQ(screens.toasts.message(), u"Nothing logged yet"_s);
}

TEST_F(SettingsScreenPage, TheStreakReminderSwitchShowsItsTimeRowWhichOpensTheTimeSheet) {
  show(1280);
  ASSERT_NE(state(), nullptr);
  state()->chooseSection(u"listening"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.streakReminder"_s) != nullptr; }, 5000));
  EXPECT_EQ(item(u"settingsRow.streakReminderAt"_s), nullptr);
  QMetaObject::invokeMethod(item(u"settingsRow.streakReminder"_s), "activate");
  EXPECT_EQ(preferences.getBool(u"streakReminder"_s), std::optional<bool>(true));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.streakReminderAt"_s) != nullptr; }, 5000));
  QMetaObject::invokeMethod(item(u"settingsRow.streakReminderAt"_s), "activate");
  EXPECT_TRUE(QTest::qWaitFor([this] { return item(u"streakReminderSheet"_s) != nullptr; }, 5000));
}

}  // namespace
}  // namespace pylo
