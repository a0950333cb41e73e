// The devices sheet over the real devices controller on the cloud's engines: the settings row
// appears once another device of the account beats, its buttons reach that device's row, and a
// song missing here keeps the sheet open with its toast.
#include <algorithm>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/theme/pylo_colors.h"
#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_client.h"
#include "data/cloud/cloud_fixture.h"
#include "data/cloud/device_rows.h"
#include "state/devices/devices_controller.h"
#include "state/wiring/app_services.h"
#include "support/app_scope_window.h"
#include "support/async.h"
#include "support/cloud_emulators.h"
#include "support/quick_items.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/toast_queue.h"
#include "ui/settings/settings_screen_state.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"


Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::findItem;

constexpr int kHearMs = 60000;

class DevicesSheetPage : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PyloColors::reset();
    cloud = std::make_unique<CloudClient>(options_);
    phone = std::make_unique<CloudClient>(options_);
    for (CloudClient* client : {cloud.get(), phone.get()})
      ASSERT_TRUE(await(client->auth().signInWithCredential(test::providerCredential(u"ada"_s, u"ada@example.org"_s))));
    await(preferences.setString(u"deviceId"_s, u"desk"_s));
    engine.addImportPath(u"qrc:/qt/qml"_s);
    screens.provideTo(engine);
    Completion<bool> cloudReady;
    cloudReady.complete(true);
    ServicesInputs inputs{cloudReady, &preferences, std::nullopt};
    inputs.audioOutput = u"null"_s;
    inputs.supportFolder = support.path();
    inputs.cloud = [client = cloud.get()] { return client; };
    services = await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    ASSERT_NE(services->devices(), nullptr);
    screens.followSettings(services->settings());
    app = std::make_unique<PyloApp>(*services);
  }
  void TearDown() override {
    if (window) {
      while (screens.sheets.top() != 0) screens.sheets.dismiss(screens.sheets.top());
      test::settle();
      window.reset();
    }
    PyloColors::reset();
  }

  void show() {
    test::showInAppScope(engine, *app, "    SettingsScreen { objectName: 'page'; anchors.fill: parent }\n"
                                       "    SheetHost { anchors.fill: parent }", window);
  }
  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }
  void click(QQuickItem* target) { test::clickCentre(window.get(), target); }
  SettingsScreenState* state() { return qvariant_cast<SettingsScreenState*>(item(u"page"_s)->property("settings")); }
  bool hasDevicesRow() {
    const QList<SettingsElement> rows = settingsSectionRows(state()->catalogue(), u"account"_s);
    return std::any_of(rows.begin(), rows.end(), [](const SettingsElement& row) { return row.key == u"yourDevices"_s; });
  }
  QString uid() const { return cloud->auth().currentUser()->uid; }
  // The phone's own beat, as its copy of the player writes it.
  void phoneBeats() {
    ASSERT_TRUE(await(phone->db().merge(
        DeviceRows::path(uid(), u"phone"_s),
        {{u"name"_s, u"Phone"_s}, {u"platform"_s, u"android"_s}, {u"title"_s, u"Far Song"_s},
         {u"artist"_s, u"Band"_s}, {u"trackKey"_s, u"k1"_s}, {u"positionMs"_s, 1000LL},
         {u"durationMs"_s, 200000LL}, {u"playing"_s, true}, {u"at"_s, FieldOp::serverTimestamp()}})));
  }
  CloudFields phoneRow() {
    const auto read = await(phone->db().get(DeviceRows::path(uid(), u"phone"_s)));
    return read ? read->data : CloudFields();
  }

  QTemporaryDir support;
  Preferences preferences;
  std::unique_ptr<CloudClient> cloud;
  std::unique_ptr<CloudClient> phone;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(DevicesSheetPage, TheRowOpensTheSheetWhoseButtonsReachTheOtherDevice) {
  show();
  ASSERT_NE(state(), nullptr);
  // Alone on the account: no devices row.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !services->devices()->devices().isEmpty(); }, kHearMs));
  EXPECT_FALSE(hasDevicesRow());

  phoneBeats();
  ASSERT_TRUE(QTest::qWaitFor([this] { return hasDevicesRow(); }, kHearMs));
  state()->chooseSection(u"account"_s);
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"settingsRow.yourDevices"_s) != nullptr; }, 5000));
  click(item(u"settingsRow.yourDevices"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return item(u"deviceRow-0"_s) != nullptr; }, 5000));
  EXPECT_FALSE(item(u"devicesNone"_s)->isVisible());
  EXPECT_EQ(item(u"deviceRow-0"_s)->property("songLine").toString(), u"Far Song · Band"_s);
  EXPECT_EQ(item(u"devicePlayPause-0"_s)->property("semanticLabel").toString(), u"Pause"_s);
  EXPECT_EQ(item(u"devicesFooter"_s)->property("text").toString(),
            u"This device: Linux\nOnly your own devices. Nothing here is visible to your friends."_s);

  click(item(u"devicePlayPause-0"_s));
  ASSERT_TRUE(QTest::qWaitFor([this] { return phoneRow().value(u"command"_s) == u"pause"_s; }, kHearMs));
  EXPECT_EQ(phoneRow().value(u"commandBy"_s), u"desk"_s);

  click(item(u"deviceContinue-0"_s));
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  ASSERT_NE(toasts, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([toasts] { return toasts->message() == u"That song isn’t on this device"_s; }, kHearMs));
  EXPECT_NE(item(u"devicesSheet"_s), nullptr);
}

}  // namespace
}  // namespace pylo
