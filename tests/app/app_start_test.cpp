#include "app_start.h"

#include <sys/stat.h>

#include <QEventLoop>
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

TEST(AppStartTest, AFailedStepShowsTheFailureScreenWhoseQuitEndsWithOne) {
  QTemporaryDir data;
  QTemporaryDir runtime;
  ASSERT_TRUE(data.isValid() && runtime.isValid());
  ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  auto screens = std::make_unique<ScreenObjects>();
  screens->provideTo(engine);
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/AppWindow.qml")));
  ASSERT_FALSE(engine.rootObjects().isEmpty());
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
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

}  // namespace
}  // namespace pylo
