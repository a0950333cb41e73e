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
    env.remove("PYLO_TEST_HARNESS");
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

struct FailingStep {
  const char* step;
  const char* notReached;  // a line of the log after the failed step
};

class StartupRunFailing : public StartupRun, public testing::WithParamInterface<FailingStep> {};

TEST_P(StartupRunFailing, ShowsTheFailureScreenWhoseQuitExitsWithOne) {
  const QString step = QString::fromLatin1(GetParam().step);
  env.insert("PYLO_TEST_FAIL_STEP", step);
  env.insert("PYLO_TEST_PRESS_QUIT", "1");
  start();
  ASSERT_TRUE(pylo.waitForFinished(60000));
  EXPECT_EQ(pylo.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(pylo.exitCode(), 1) << pylo.readAllStandardError().constData();
  const QString text = log();
  EXPECT_TRUE(text.contains("   FAILED: " + step + ": made to fail by the test hook\n")) << text.toStdString();
  EXPECT_FALSE(text.contains(QString::fromLatin1(GetParam().notReached)));
  EXPECT_TRUE(pylo.readAllStandardError().contains(
      "Pylo: startup failed: Pylo could not get past \"" + step.toUtf8() + "\": made to fail by the test hook"));
}

INSTANTIATE_TEST_SUITE_P(Steps, StartupRunFailing,
                         testing::Values(FailingStep{"system accent", "-> services"},
                                         FailingStep{"services", "\nrunning\n"}));

}  // namespace
}  // namespace pylo
