#include <sys/stat.h>

#include <QDir>
#include <QFile>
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
    ASSERT_TRUE(runtime.isValid() && data.isValid() && config.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("XDG_DATA_HOME", data.path());
    // No services file but the test's own.
    env.insert("XDG_CONFIG_HOME", config.path());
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
  QTemporaryDir config;
  QProcessEnvironment env;
  QProcess pylo;
};

TEST_F(StartupRun, AServicesFileNamingAProjectStartsTheCloudClient) {
  ASSERT_TRUE(QDir(config.path()).mkpath("pylo"));
  QFile file(config.filePath("pylo/services.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"cloud": {"projectId": "demo-pylo", "apiKey": "not-in-the-log", "firestore": "http://127.0.0.1:9"}})");
  file.close();
  start();
  ASSERT_TRUE(spinUntil([&] { return log().contains("app built\n"); }, 60000)) << log().toStdString();
  EXPECT_TRUE(log().split('\n').contains("   cloud client started (project demo-pylo, documents at 127.0.0.1:9)"))
      << log().toStdString();
  EXPECT_FALSE(log().contains("firebase declined"));
  EXPECT_FALSE(log().contains("not-in-the-log"));
}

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
  EXPECT_TRUE(lines.contains("   firebase declined (the cloud is not configured) — continuing without it"));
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
