#pragma once

#include <QByteArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/startup/host.h"
#include "core/startup/startup_log.h"
#include "core/storage/preferences.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "state/library/library_controller.h"
#include "state/wiring/app_services.h"
#include "support/app_scope_window.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/quick_items.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/screen_objects.h"

namespace pylo::test {

// A real container whose library read a music folder of the test's making, and a real
// (offscreen) window whose app scope holds the QML a test gives. Only the QML tests use it.
class AppWindowTest : public testing::Test {
 protected:
  // Long enough for a slow machine to read a few short files.
  static constexpr int loadLimitMs = 60000;

  // Starts the container on `music` and waits until its library holds `songs` songs.
  void boot(const QString& music, qsizetype songs) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    screens.provideTo(engine);
    await(preferences.setStringList(QStringLiteral("musicFolders"), {music}));
    await(preferences.setBool(QStringLiteral("onboardingDone"), true));
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.host = Host::linux(InstallKind::deb, QStringLiteral("Debian 12"));
    inputs.supportFolder = support.path();
    inputs.audioOutput = QStringLiteral("null");
    services = await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    ASSERT_TRUE(spinUntil([&] { return services->libraryLoaded().isComplete(); }, loadLimitMs));
    ASSERT_EQ(services->library().tracks().size(), songs);
    app = std::make_unique<PyloApp>(*services);
  }

  // A window of that size whose app scope holds `body`.
  void show(const QByteArray& body, int width = 1280, int height = 800) {
    showInAppScope(engine, *app, body, window, width, height);
  }

  void TearDown() override {
    window.reset();
    installSharedWords(lookupL(QStringLiteral("en")));
  }

  QQuickItem* item(const QString& name) { return findItem(window->contentItem(), name); }
  // The item once it stands, shown, in the window (as found when the wait ends).
  QQuickItem* waitFor(const QString& name, int limitMs = 5000) {
    QQuickItem* found = nullptr;
    spinUntil([&] { return (found = item(name)) != nullptr && found->isVisible(); }, limitMs);
    return found;
  }
  // The item once it stands in the window, shown or not.
  QQuickItem* waitForItem(const QString& name, int limitMs = 5000) {
    QQuickItem* found = nullptr;
    spinUntil([&] { return (found = item(name)) != nullptr; }, limitMs);
    return found;
  }

  QTemporaryDir support;
  Preferences preferences;
  ScreenObjects screens;
  QQmlEngine engine;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<PyloApp> app;
  std::unique_ptr<QQuickWindow> window;
};

// A window over a container whose library read three short songs (alpha, bravo, charlie) from
// a folder made once for the suite.
class ThreeSongsWindowTest : public AppWindowTest {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    for (const char* name : {"alpha.wav", "bravo.wav", "charlie.wav"})
      ASSERT_TRUE(makeTone(music->filePath(QString::fromLatin1(name)), ToneSpec{0.3}));
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override {
    StartupLog::begin(QStringLiteral("test"), std::nullopt);
    boot(music->path(), 3);
  }

  LibraryController& library() { return services->library(); }

  static inline QTemporaryDir* music = nullptr;
};

}  // namespace pylo::test
