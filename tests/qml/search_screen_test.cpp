#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/startup/startup_log.h"
#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/quick_items.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::findItem;

constexpr int loadLimitMs = 60000;

// The search page in a real (offscreen) window below the app's scope, over a real container
// whose library read three short songs from a folder of the test's making.
class SearchScreenTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    for (const char* name : {"alpha.wav", "bravo.wav", "charlie.wav"})
      ASSERT_TRUE(test::makeTone(music->filePath(QString::fromLatin1(name)), test::ToneSpec{0.3}));
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override {
    StartupLog::begin(u"test"_s, std::nullopt);
    engine.addImportPath(u"qrc:/qt/qml"_s);
    screens.provideTo(engine);
    test::await(preferences.setStringList(u"musicFolders"_s, {music->path()}));
    test::await(preferences.setBool(u"onboardingDone"_s, true));
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.host = Host::linux(InstallKind::deb, u"Debian 12"_s);
    inputs.supportFolder = support.path();
    inputs.audioOutput = u"null"_s;
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    ASSERT_TRUE(test::spinUntil([&] { return services->libraryLoaded().isComplete(); }, loadLimitMs));
    ASSERT_EQ(library().tracks().size(), 3);
    app = std::make_unique<PyloApp>(*services);
  }
  void TearDown() override {
    window.reset();
    installSharedWords(lookupL(u"en"));
  }

  LibraryController& library() { return services->library(); }

  void show(int width, int height = 800) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Pylo\nimport Pylo.Ui\n"
                                 "Window { id: w; required property PyloApp app; width: ") +
                          QByteArray::number(width) + "; height: " + QByteArray::number(height) +
                          "; visible: true\n"
                          "  AppScope { anchors.fill: parent; app: w.app\n"
                          "    SearchScreen { anchors.fill: parent }\n"
                          "    SheetHost { anchors.fill: parent } } }",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    window.reset(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{u"app"_s, QVariant::fromValue(app.get())}})));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }
  QQuickItem* waitFor(const QString& name) {
    QQuickItem* found = nullptr;
    test::spinUntil([&] { return (found = item(name)) != nullptr && found->isVisible(); });
    return found;
  }
  // The song row of a list row.
  QQuickItem* trackRow(int row) {
    QQuickItem* holder = waitFor(u"searchRow"_s + QString::number(row));
    return holder ? findItem(holder, u"trackRow"_s) : nullptr;
  }

  static inline QTemporaryDir* music = nullptr;
  QTemporaryDir support;
  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

TEST_F(SearchScreenTest, ThePageLoadsOnTheRecentsAndTypingUpdatesTheRows) {
  show(1280);
  QQuickItem* list = waitFor(u"searchList"_s);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 1; }));
  ASSERT_NE(waitFor(u"searchHintText"_s), nullptr) << "no recent searches yet";
  QQuickItem* field = waitFor(u"searchField"_s);
  ASSERT_NE(field, nullptr);
  field->forceActiveFocus();
  for (const char key : {'b', 'r', 'a', 'v', 'o'}) QTest::keyClick(window.get(), key);
  EXPECT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 2; }));
  QQuickItem* row = trackRow(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->property("title").toString(), u"bravo"_s);
  EXPECT_FALSE(row->property("tableLayout").toBool());

  QTest::keyClick(window.get(), Qt::Key_Return);
  EXPECT_EQ(library().recentSearches(), QStringList{u"bravo"_s});
  QQuickItem* clear = waitFor(u"searchClear"_s);
  ASSERT_NE(clear, nullptr);
  QMetaObject::invokeMethod(clear, "activate");
  EXPECT_EQ(field->property("text").toString(), QString());
  EXPECT_TRUE(test::spinUntil([&] { return list->property("count").toInt() == 1; }));
  ASSERT_NE(waitFor(u"searchRecent0"_s), nullptr);
}

}  // namespace
}  // namespace pylo
