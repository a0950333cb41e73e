#include "core/storage/app_storage.h"
#include "core/storage/file_ops.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using test::fileBytes;
using test::putFile;

class FileAppStorageTest : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  QString root = temp.path() + QStringLiteral("/root");
  // A copy: GCC 12 moves from a member named in co_return.
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return QString(root); }};

  QString at(const QString& key) const { return root + u'/' + key; }
  QStringList sorted(QStringList keys) const {
    keys.sort();
    return keys;
  }
};

TEST_F(FileAppStorageTest, MissingFileReadsAsNothingAndEmptyTextAsEmpty) {
  const auto missing = test::await(storage.readString("lyrics.json"));
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->has_value());
  ASSERT_TRUE(test::await(storage.writeString("lyrics.json", QString())));
  const auto empty = test::await(storage.readString("lyrics.json"));
  ASSERT_TRUE(empty && empty->has_value());
  EXPECT_TRUE((*empty)->isEmpty());
}

TEST_F(FileAppStorageTest, TextAndBytesRoundTripUnchanged) {
  const QString text = QStringLiteral("\ufeffBj\u00f6rk \U0001F3B5\n");
  ASSERT_TRUE(test::await(storage.writeString("t.txt", text)));
  EXPECT_EQ(test::await(storage.readString("t.txt"))->value(), text);
  const QByteArray bytes("\x00\xff\x80 raw", 7);
  ASSERT_TRUE(test::await(storage.writeBytes("b.bin", bytes)));
  EXPECT_EQ(test::await(storage.readBytes("b.bin"))->value(), bytes);
}

TEST_F(FileAppStorageTest, TextThatIsNotUtf8FailsAsNotText) {
  putFile(at("bad.txt"), "\xff\xfe\xfa");
  const auto read = test::await(storage.readString("bad.txt"));
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().kind, StorageFailure::notText);
}

TEST_F(FileAppStorageTest, AtomicWriteCreatesFoldersAndLeavesNoSibling) {
  ASSERT_TRUE(test::await(storage.writeString("listen_log/2024/05.json", "[]")));
  EXPECT_EQ(fileBytes(at("listen_log/2024/05.json")), "[]");
  EXPECT_FALSE(QFile::exists(at("listen_log/2024/05.json.new")));
}

TEST_F(FileAppStorageTest, WriteCutShortBeforeTheRenameKeepsTheOldFileAndTheSibling) {
  ASSERT_TRUE(test::await(storage.writeString("lyrics.json", "old")));
  storage.renameStep = [](const QString&, const QString& to) -> StorageResult<> {
    return Unexpected{StorageError{StorageFailure::writeFailed, QStringLiteral("process ended before ") + to}};
  };
  const auto cut = test::await(storage.writeString("lyrics.json", "new"));
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error().kind, StorageFailure::writeFailed);
  EXPECT_EQ(fileBytes(at("lyrics.json")), "old");
  EXPECT_EQ(fileBytes(at("lyrics.json.new")), "new");

  storage.renameStep = {};
  ASSERT_TRUE(test::await(storage.writeString("lyrics.json", "newer")));
  EXPECT_EQ(fileBytes(at("lyrics.json")), "newer");
  EXPECT_FALSE(QFile::exists(at("lyrics.json.new")));
}

// Lets files grow to `bytes` at most while it lives, as a full disk would: a longer write
// stops there with an error (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

TEST_F(FileAppStorageTest, AWriteThatRunsOutOfSpaceLeavesNoPartOfItBehind) {
  ASSERT_TRUE(test::await(storage.writeString("library_cache.json", "old")));
  StorageResult<> cut;
  {
    const FileSizeLimit full(4096);
    cut = test::await(storage.writeBytes("library_cache.json", QByteArray(256 * 1024, 'x')));
  }
  ASSERT_FALSE(cut);
  EXPECT_EQ(cut.error().kind, StorageFailure::writeFailed);
  EXPECT_EQ(fileBytes(at("library_cache.json")), "old");
  EXPECT_FALSE(QFile::exists(at("library_cache.json.new")));
}

TEST_F(FileAppStorageTest, ContentInPiecesIsWrittenInOrderOrNotAtAll) {
  const QString path = at("library_cache.json");
  ASSERT_TRUE(fileops::writeFileAtomically(path, QList<QByteArray>{"{\"v\":5,", "\"tracks\":[", "]}"}));
  EXPECT_EQ(fileBytes(path), "{\"v\":5,\"tracks\":[]}");
  StorageResult<> cut;
  {
    const FileSizeLimit full(4096);
    cut = fileops::writeFileAtomically(path, QList<QByteArray>{QByteArray(3000, 'a'), QByteArray(3000, 'b')});
  }
  ASSERT_FALSE(cut);
  EXPECT_EQ(fileBytes(path), "{\"v\":5,\"tracks\":[]}") << "the second piece did not fit";
  EXPECT_FALSE(QFile::exists(path + ".new"));
}

TEST_F(FileAppStorageTest, InPlaceWriteOverwritesWithoutSibling) {
  ASSERT_TRUE(test::await(storage.writeStringInPlace("pb/position.json", "long old content")));
  ASSERT_TRUE(test::await(storage.writeStringInPlace("pb/position.json", "short")));
  EXPECT_EQ(fileBytes(at("pb/position.json")), "short");
  EXPECT_FALSE(QFile::exists(at("pb/position.json.new")));
}

TEST_F(FileAppStorageTest, ExistsAndRemove) {
  EXPECT_FALSE(*test::await(storage.exists("a.json")));
  EXPECT_TRUE(test::await(storage.remove("a.json")));
  ASSERT_TRUE(test::await(storage.writeString("a.json", "1")));
  EXPECT_TRUE(*test::await(storage.exists("a.json")));
  EXPECT_TRUE(test::await(storage.remove("a.json")));
  EXPECT_FALSE(QFile::exists(at("a.json")));
}

TEST_F(FileAppStorageTest, ResultsComeBackOnTheUiThread) {
  QThread* ui = QThread::currentThread();
  test::await([&]() -> QCoro::Task<> {
    co_await storage.writeString("x.json", "1");
    EXPECT_EQ(QThread::currentThread(), ui);
    co_await storage.readString("x.json");
    EXPECT_EQ(QThread::currentThread(), ui);
  }());
}

TEST_F(FileAppStorageTest, FileOfJoinsTheKeyUnderTheRoot) {
  EXPECT_EQ(*test::await(storage.fileOf("fonts/custom.json")), QDir::cleanPath(root) + "/fonts/custom.json");
}

TEST_F(FileAppStorageTest, ListYieldsEveryFileBelowThePrefixFolder) {
  for (const char* key : {"listen_log/2024-04.json", "listen_log/2024-05.json", "listen_log/2024-05.json.new",
                          "listen_log/2024-03.json.corrupt", "listen_log/old/2023-01.json", "lyrics.json"}) {
    putFile(at(key), "x");
  }
  QDir().mkpath(at("listen_log/empty"));
  const auto listed = test::await(storage.list("listen_log/"));
  ASSERT_TRUE(listed);
  EXPECT_EQ(sorted(*listed), (QStringList{"listen_log/2024-03.json.corrupt", "listen_log/2024-04.json",
                                          "listen_log/2024-05.json", "listen_log/2024-05.json.new",
                                          "listen_log/old/2023-01.json"}));
}

TEST_F(FileAppStorageTest, ListOfAMissingFolderIsEmpty) {
  const auto listed = test::await(storage.list("listen_log/"));
  ASSERT_TRUE(listed);
  EXPECT_TRUE(listed->isEmpty());
}

TEST_F(FileAppStorageTest, ListKeepsOnlyKeysStartingWithThePartialName) {
  for (const char* key : {"drive_prefetch/ab12.mp3", "drive_prefetch/abz.m4a", "drive_prefetch/cd34.mp3", "drive.json"}) {
    putFile(at(key), "x");
  }
  EXPECT_EQ(sorted(*test::await(storage.list("drive_prefetch/ab"))),
            (QStringList{"drive_prefetch/ab12.mp3", "drive_prefetch/abz.m4a"}));
  EXPECT_EQ(sorted(*test::await(storage.list("drive"))),
            (QStringList{"drive.json", "drive_prefetch/ab12.mp3", "drive_prefetch/abz.m4a", "drive_prefetch/cd34.mp3"}));
}

TEST_F(FileAppStorageTest, ListFollowsLinksButEndsOnALinkCycle) {
  putFile(at("covers/inner/a.jpg"), "x");
  putFile(temp.path() + "/outside/b.jpg", "x");
  ASSERT_TRUE(QFile::link(at("covers"), at("covers/inner/back")));
  ASSERT_TRUE(QFile::link(temp.path() + "/outside", at("covers/linked")));
  ASSERT_TRUE(QFile::link(at("covers/inner/a.jpg"), at("covers/alias.jpg")));
  const auto listed = test::await(storage.list("covers/"));
  ASSERT_TRUE(listed);
  EXPECT_EQ(sorted(*listed), (QStringList{"covers/alias.jpg", "covers/inner/a.jpg", "covers/linked/b.jpg"}));
}

TEST_F(FileAppStorageTest, ListOfAnUnreadableFolderFails) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  putFile(at("locked/inner/a.json"), "x");
  QFile::setPermissions(at("locked/inner"), QFileDevice::Permissions());
  const auto listed = test::await(storage.list("locked/"));
  QFile::setPermissions(at("locked/inner"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_FALSE(listed);
  EXPECT_EQ(listed.error().kind, StorageFailure::listFailed);
}

TEST_F(FileAppStorageTest, QuarantineOfAMissingFileCreatesNothing) {
  EXPECT_TRUE(*test::await(storage.quarantine("lyrics.json", "lyrics.json.corrupt")));
  EXPECT_FALSE(QFile::exists(at("lyrics.json.corrupt")));
}

TEST_F(FileAppStorageTest, QuarantineSetsTheFileAsideAndDeletesIt) {
  putFile(at("lyrics.json"), "damaged");
  EXPECT_TRUE(*test::await(storage.quarantine("lyrics.json", "lyrics.json.corrupt")));
  EXPECT_FALSE(QFile::exists(at("lyrics.json")));
  EXPECT_EQ(fileBytes(at("lyrics.json.corrupt")), "damaged");
}

TEST_F(FileAppStorageTest, QuarantineKeepsTheFirstDamagedCopy) {
  putFile(at("lyrics.json"), "second");
  putFile(at("lyrics.json.corrupt"), "first");
  EXPECT_TRUE(*test::await(storage.quarantine("lyrics.json", "lyrics.json.corrupt")));
  EXPECT_FALSE(QFile::exists(at("lyrics.json")));
  EXPECT_EQ(fileBytes(at("lyrics.json.corrupt")), "first");
}

TEST_F(FileAppStorageTest, ARootThatIsNotAbsoluteFails) {
  FileAppStorage relative([]() -> QCoro::Task<QString> { co_return QStringLiteral("relative/folder"); });
  const auto written = test::await(relative.writeString("a.json", "1"));
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind, StorageFailure::invalidRoot);
  EXPECT_FALSE(QFile::exists("relative/folder/a.json"));
}

class StorageKeyEscape : public FileAppStorageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StorageKeyEscape, IsRefusedAndWritesNothing) {
  const QString key = QString::fromUtf8(GetParam());
  QDir().mkpath(root);
  for (auto result : {test::await(storage.writeString(key, "x")), test::await(storage.writeBytes(key, "x")),
                      test::await(storage.writeStringInPlace(key, "x")), test::await(storage.remove(key))}) {
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, StorageFailure::invalidKey);
  }
  EXPECT_FALSE(test::await(storage.readString(key)));
  EXPECT_FALSE(test::await(storage.readBytes(key)));
  EXPECT_FALSE(test::await(storage.exists(key)));
  EXPECT_FALSE(test::await(storage.fileOf(key)));
  EXPECT_FALSE(test::await(storage.quarantine(key, "aside")));
  EXPECT_FALSE(test::await(storage.quarantine("aside", key)));
  EXPECT_FALSE(test::await(storage.list(key + "/")));
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"root"});
  EXPECT_TRUE(QDir(root).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

INSTANTIATE_TEST_SUITE_P(Keys, StorageKeyEscape,
                         ::testing::Values("..", "../x", "a/../../x", "a/..", "/etc/passwd", "/x", "", "a//b", "/",
                                           ".", "./a", "a/./b", "a\\b", "..\\x", "a/b\\..\\..\\c"));

TEST(ApplicationSupportFolder, FollowsXdgDataHomeOnlyWhenAbsolute) {
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  const bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  const QString fallback = QDir::homePath() + "/.local/share/org.pylo.Pylo";
  qputenv("XDG_DATA_HOME", "/srv/data");
  EXPECT_EQ(applicationSupportFolder(), "/srv/data/org.pylo.Pylo");
  qputenv("XDG_DATA_HOME", "relative/data");
  EXPECT_EQ(applicationSupportFolder(), fallback);
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(applicationSupportFolder(), fallback);
  if (wasSet) qputenv("XDG_DATA_HOME", saved);
}

}  // namespace
}  // namespace pylo
