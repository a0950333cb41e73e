#include "app_start.h"

#include <sys/stat.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/channels/channel_registry.h"
#include "core/startup/startup_log.h"
#include "support/async.h"

namespace pylo {
namespace {

// The program's own start-up with one step that fails, as a broken desktop portal would.
class StartWithBrokenAccent : public AppStart {
 public:
  using AppStart::AppStart;
  QCoro::Task<StepOutcome<std::optional<Argb>>> readAccent() override {
    co_return stepFailed(QStringLiteral("the portal broke"));
  }
};

QObject* findNamed(QObject* root, const QString& name) { return root->findChild<QObject*>(name); }

// The run's data and runtime folders, private to the test.
void usePrivateFolders(const QTemporaryDir& data, const QTemporaryDir& runtime) {
  ASSERT_TRUE(data.isValid() && runtime.isValid());
  ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
}

// The bare window the host shows, with the engine's screen objects; none if it did not load.
QQuickWindow* loadAppWindow(QQmlApplicationEngine& engine, ScreenObjects& screens) {
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  screens.provideTo(engine);
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/AppWindow.qml")));
  return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
}

TEST(AppStartTest, AFailedStepShowsTheFailureScreenWhoseQuitEndsWithOne) {
  QTemporaryDir data;
  QTemporaryDir runtime;
  ASSERT_NO_FATAL_FAILURE(usePrivateFolders(data, runtime));

  QQmlApplicationEngine engine;
  auto screens = std::make_unique<ScreenObjects>();
  QQuickWindow* window = loadAppWindow(engine, *screens);
  ASSERT_TRUE(window);
  ChannelRegistry channels;
  auto* start = new StartWithBrokenAccent(engine, window, channels.app(), std::move(screens));
  start->start();

  ASSERT_TRUE(test::spinUntil([&] { return findNamed(window, QStringLiteral("quitButton")); }, 60000))
      << StartupLog::transcript().toStdString();
  const QStringList lines = StartupLog::lines();
  EXPECT_TRUE(lines.contains(QStringLiteral("   FAILED: system accent: the portal broke")));
  EXPECT_FALSE(lines.contains(QStringLiteral("-> services")));
  EXPECT_FALSE(lines.contains(QStringLiteral("running")));

  QObject* quit = findNamed(window, QStringLiteral("quitButton"));
  QTimer::singleShot(0, quit, [quit] { QMetaObject::invokeMethod(quit, "activate"); });
  QEventLoop loop;
  QTimer::singleShot(30000, &loop, [&loop] { loop.exit(-100); });
  EXPECT_EQ(loop.exec(), 1) << "Quit on the failure screen ends the program with 1";
}

// The window's way through two runs without a notification area: closing quits and keeps the
// window's place; the next start opens it there, kept on the (smaller) screen there is now.
class WindowPlaceRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(usePrivateFolders(data, runtime));
  }

  // One run up to its root screen; `during` acts on its window.
  void run(const std::function<void(QQuickWindow&)>& during) {
    // Outlives the engine, which owns the start-up.
    ChannelRegistry channels;
    QQmlApplicationEngine engine;
    auto screens = std::make_unique<ScreenObjects>();
    QQuickWindow* window = loadAppWindow(engine, *screens);
    ASSERT_TRUE(window);
    window->show();
    auto* start = new AppStart(engine, window, channels.app(), std::move(screens));
    start->start();
    ASSERT_TRUE(test::spinUntil([&] { return findNamed(window, QStringLiteral("rootScreen")); }, 60000))
        << StartupLog::transcript().toStdString();
    during(*window);
  }

  QByteArray savedPreferences() const {
    QFile file(data.filePath(QStringLiteral("org.pylo.Pylo/preferences.json")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir data;
  QTemporaryDir runtime;
};

TEST_F(WindowPlaceRuns, ClosingQuitsWithThePlaceKeptAndTheNextStartOpensThereOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  run([&](QQuickWindow& window) {
    EXPECT_EQ(window.title(), QStringLiteral("Pylo"));
    // Larger than the screen and hanging off its right and bottom edges.
    window.setGeometry(screen.x() + 200, screen.y() + 100, screen.width() + 300, screen.height() + 200);
    // The event loop here is not the application's, so the quit shows as the window closed
    // for good with its place written.
    window.close();
    const bool quit = test::spinUntil(
        [&] { return !window.isVisible() && savedPreferences().contains("\"win.w\""); }, 30000);
    EXPECT_TRUE(quit) << "closing without a tray quits and keeps the place: " << savedPreferences().toStdString();
    EXPECT_TRUE(savedPreferences().contains("\"win.max\":false")) << savedPreferences().toStdString();
  });
  run([&](QQuickWindow& window) {
    // Shrunk to the screen and pulled onto it (the platform may set its frame around it).
    EXPECT_EQ(window.size(), screen.size());
    EXPECT_TRUE(screen.contains(window.position())) << window.x() << "," << window.y();
    EXPECT_LE(window.x(), screen.x() + 10);
  });
}

}  // namespace
}  // namespace pylo
