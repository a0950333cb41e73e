#include "core/startup/startup_log.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pylo {
namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int modeOf(const QString& path) {
  struct stat info {};
  return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

class StartupLogFolder : public testing::Test {
 protected:
  QTemporaryDir dir;
  QProcessEnvironment environment;
  QString runtime() const { return dir.filePath(QStringLiteral("run")); }
};

TEST_F(StartupLogFolder, IsThePrivateRuntimeFolderOnLinux) {
  QDir().mkpath(runtime());
  QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
  EXPECT_EQ(startupLogFolder(environment, true, QStringLiteral("/tmp")), runtime());
}

TEST_F(StartupLogFolder, FallsBackToAPrivateCacheFolderWhenTheRuntimeFolderIsMissingOrShared) {
  QDir().mkpath(runtime());
  QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther |
                                       QFile::ReadOther | QFile::ExeOther);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache/deep")));
  const QString expected = dir.filePath(QStringLiteral("cache/deep/pylo"));
  EXPECT_EQ(startupLogFolder(environment, true, QStringLiteral("/tmp")), expected);
  EXPECT_EQ(modeOf(expected), 0700);
}

TEST_F(StartupLogFolder, UsesHomeCacheThenNothing) {
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("relative"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("relative"));
  environment.insert(QStringLiteral("HOME"), dir.path());
  EXPECT_EQ(startupLogFolder(environment, true, QStringLiteral("/tmp")), dir.path() + QStringLiteral("/.cache/pylo"));
  environment.insert(QStringLiteral("HOME"), QStringLiteral("nowhere"));
  EXPECT_EQ(startupLogFolder(environment, true, QStringLiteral("/tmp")), std::nullopt);
}

TEST_F(StartupLogFolder, IsTheTemporaryFolderElsewhere) {
  EXPECT_EQ(startupLogFolder(environment, false, QStringLiteral("C:/Temp")), QStringLiteral("C:/Temp"));
}

class StartupLogTest : public testing::Test {
 protected:
  QTemporaryDir dir;
  QString file() const { return dir.filePath(QStringLiteral("pylo-startup.log")); }
};

TEST_F(StartupLogTest, EachRunRewritesTheFileAndAppendsEveryNote) {
  StartupLog::begin(QStringLiteral("first run"), dir.path());
  StartupLog::note(QStringLiteral("old"));
  StartupLog::begin(QStringLiteral("Pylo starting on linux (deb)"), dir.path());
  StartupLog::note(QStringLiteral("updates: store"));
  StartupLog::note(QStringLiteral("trace\n  at one"));
  EXPECT_EQ(readAll(file()), QByteArray("Pylo starting on linux (deb)\nupdates: store\ntrace\n  at one\n"));
  EXPECT_EQ(StartupLog::path(), file());
  EXPECT_EQ(StartupLog::transcript(), QStringLiteral("Pylo starting on linux (deb)\nupdates: store\ntrace\n  at one"));
  EXPECT_EQ(modeOf(file()), 0600);
}

TEST_F(StartupLogTest, OnceWritesALineOncePerRun) {
  StartupLog::begin(QStringLiteral("start"), dir.path());
  StartupLog::once(QStringLiteral("app built"));
  StartupLog::once(QStringLiteral("app built"));
  EXPECT_EQ(StartupLog::lines(), (QStringList{QStringLiteral("start"), QStringLiteral("app built")}));
  StartupLog::begin(QStringLiteral("again"), dir.path());
  StartupLog::once(QStringLiteral("app built"));
  EXPECT_EQ(StartupLog::lines(), (QStringList{QStringLiteral("again"), QStringLiteral("app built")}));
}

TEST_F(StartupLogTest, KeepsTheTranscriptInMemoryWithoutAFile) {
  StartupLog::begin(QStringLiteral("start"), dir.filePath(QStringLiteral("missing")));
  StartupLog::note(QStringLiteral("noted"));
  EXPECT_EQ(StartupLog::path(), std::nullopt);
  EXPECT_EQ(StartupLog::transcript(), QStringLiteral("start\nnoted"));
  StartupLog::begin(QStringLiteral("no folder"), std::nullopt);
  EXPECT_EQ(StartupLog::path(), std::nullopt);
}

TEST_F(StartupLogTest, DoesNotFollowALinkAtItsPath) {
  const QString target = dir.filePath(QStringLiteral("target"));
  QFile(target).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(target, file()));
  StartupLog::begin(QStringLiteral("start"), dir.path());
  EXPECT_EQ(StartupLog::path(), std::nullopt);
  EXPECT_TRUE(readAll(target).isEmpty());
}

struct SecretCase {
  const char* name;
  const char* text;
  const char* logged;
};

class SecretsInErrors : public testing::TestWithParam<SecretCase> {};

TEST_P(SecretsInErrors, AreDroppedFromLoggedText) {
  StartupLog::begin(QStringLiteral("start"), std::nullopt);
  StartupLog::note(QString::fromUtf8(GetParam().text));
  EXPECT_EQ(StartupLog::lines().constLast(), QString::fromUtf8(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SecretsInErrors,
    testing::Values(
        SecretCase{"query", "   FAILED: x: GET https://api.example.org/v1/me?token=abc&x=1 failed",
                   "   FAILED: x: GET https://api.example.org/v1/me failed"},
        SecretCase{"credentials", "zone: cannot reach ftp://user:pa55@host.example/file",
                   "zone: cannot reach ftp://host.example/file"},
        SecretCase{"fragment", "open (https://a.example/cb#access_token=zz)", "open (https://a.example/cb)"},
        SecretCase{"plain", "   done: services in 3 ms (40 ms since start)", "   done: services in 3 ms (40 ms since start)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
