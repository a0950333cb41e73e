#include "host/native_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "host_test_env.h"
#include "support/files.h"

namespace pylo {
namespace {

using test::fileBytes;

class NativeLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    env.set("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  }
  QString logPath() const { return runtime.filePath("pylo-native.log"); }

  QTemporaryDir runtime;
  test::ScopedEnv env;
};

TEST_F(NativeLogTest, WritesLinesEndedByCrLfAndEmptiesOnTruncate) {
  appendStartupLog("old run", true);
  appendStartupLog("process started", true);
  appendStartupLog("engine created");
  EXPECT_EQ(fileBytes(logPath()), QByteArray("process started\r\nengine created\r\n"));
  EXPECT_EQ(QFile::permissions(logPath()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(NativeLogTest, DoesNotFollowALinkAtItsPath) {
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath("target");
  QFile file(target);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep");
  file.close();
  ASSERT_TRUE(QFile::link(target, logPath()));
  appendStartupLog("process started", true);
  EXPECT_EQ(fileBytes(target), QByteArray("keep"));
}

TEST_F(NativeLogTest, UsesAPrivateCacheFolderWhenTheRuntimeFolderIsShared) {
  ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0755), 0);
  QTemporaryDir cache;
  env.set("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
  const QString folder = cache.filePath("org.pylo.Pylo");
  EXPECT_EQ(privateRuntimeFolder(), folder);
  appendStartupLog("process started", true);
  EXPECT_EQ(fileBytes(folder + "/pylo-native.log"), QByteArray("process started\r\n"));
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_FALSE(QFile::exists(logPath()));
}

TEST_F(NativeLogTest, LosesTheLineQuietlyWithoutAFolder) {
  env.unset("XDG_RUNTIME_DIR");
  env.unset("XDG_CACHE_HOME");
  env.set("HOME", "/nonexistent/pylo-home");
  EXPECT_TRUE(privateRuntimeFolder().isEmpty());
  appendStartupLog("process started", true);
  EXPECT_FALSE(QFile::exists("/nonexistent/pylo-home"));
}

}  // namespace
}  // namespace pylo
