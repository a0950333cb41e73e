#include "host/native_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "core/startup/startup_log.h"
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
  // The application module's start-up log lies in the same folder.
  const QString folder = cache.filePath("pylo");
  EXPECT_EQ(privateRuntimeFolder(), folder);
  EXPECT_EQ(startupLogFolder(QProcessEnvironment::systemEnvironment(), true, QDir::tempPath()), folder);
  appendStartupLog("process started", true);
  EXPECT_EQ(fileBytes(folder + "/pylo-native.log"), QByteArray("process started\r\n"));
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_FALSE(QFile::exists(logPath()));
}

TEST_F(NativeLogTest, LosesTheLineQuietlyWithoutAFolder) {
  // A home below a plain file: no folder can be made there, not even by the superuser.
  QTemporaryDir elsewhere;
  const QString blocker = elsewhere.filePath("file");
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  env.unset("XDG_RUNTIME_DIR");
  env.unset("XDG_CACHE_HOME");
  env.set("HOME", QFile::encodeName(blocker + "/home"));
  EXPECT_TRUE(privateRuntimeFolder().isEmpty());
  appendStartupLog("process started", true);
  EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"file"});
}

}  // namespace
}  // namespace pylo
