#include <sys/stat.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "host_test_env.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using test::fileBytes;
using test::spinUntil;

// The real program, started offscreen with private folders.
class StartupRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid() && data.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_DATA_HOME", data.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
  }
  void TearDown() override {
    if (pylo.state() != QProcess::NotRunning) {
      pylo.kill();
      pylo.waitForFinished(10000);
    }
  }
  void start() {
    pylo.setProcessEnvironment(env);
    pylo.start(PYLO_HOST_BINARY, {});
    ASSERT_TRUE(pylo.waitForStarted(10000));
  }
  QString log() const { return QString::fromUtf8(fileBytes(runtime.filePath("pylo-startup.log"))); }

  QTemporaryDir runtime;
  QTemporaryDir data;
  QProcessEnvironment env;
  QProcess pylo;
};

TEST_F(StartupRun, WritesEveryStepWithItsDurationAndTheHost) {
  start();
  ASSERT_TRUE(spinUntil([&] { return log().contains("app built\n"); }, 60000)) << log().toStdString();
  const QStringList lines = log().split('\n');
  EXPECT_TRUE(lines.value(0).startsWith("Pylo starting on linux ")) << lines.value(0).toStdString();
  EXPECT_TRUE(lines.value(0).endsWith(")"));
  EXPECT_TRUE(lines.contains("trusted roots added: 2"));
  for (const char* step : {"preferences", "window setup", "firebase (in the background)", "system accent",
                           "folder access (in the background)", "web fonts (in the background)", "date formats",
                           "services"}) {
    const QString name = QString::fromLatin1(step);
    EXPECT_TRUE(lines.contains("-> " + name)) << step;
    const QRegularExpression done("^   done: " + QRegularExpression::escape(name) + R"( in \d+ ms \(\d+ ms since start\)$)");
    EXPECT_TRUE(lines.indexOf(done) >= 0) << step << "\n" << log().toStdString();
  }
  EXPECT_TRUE(lines.contains("   firebase declined (not available) — continuing without it"));
  // Without a session bus there are no media controls, and the program starts all the same.
  EXPECT_TRUE(lines.contains("   FAILED: audio service (in the background): the desktop refused the media controls"));
  const qsizetype services = lines.indexOf("-> services");
  qsizetype previous = services;
  for (const char* step : {"settings store", "language", "listener stores", "container", "late members", "library init"}) {
    const qsizetype at = lines.indexOf("   services: " + QString::fromLatin1(step));
    EXPECT_GT(at, previous) << step;
    previous = at;
  }
  EXPECT_LT(lines.indexOf("running"), lines.indexOf("app built"));
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(runtime.filePath("pylo-startup.log")).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace pylo
