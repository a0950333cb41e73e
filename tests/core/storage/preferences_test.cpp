#include "core/storage/preferences.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/stat.h>

#include "core/termination_watch.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using test::fileBytes;
using test::putFile;

// Collects the warnings logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    lines().clear();
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines() << line; });
  }
  ~LogCapture() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList all;
    return all;
  }

 private:
  QtMessageHandler previous_;
};

TEST(Preferences, TypedReadsAnswerOnlyTheStoredType) {
  Preferences prefs;
  test::await(prefs.setInt("n", 3));
  EXPECT_EQ(prefs.getInt("n"), 3);
  EXPECT_FALSE(prefs.getBool("n").has_value());
  EXPECT_FALSE(prefs.getInt("missing").has_value());
}

class PreferencesFile : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  QString path = temp.path() + QStringLiteral("/support/preferences.json");
};

TEST_F(PreferencesFile, EveryValueTypeSurvivesAReload) {
  QStringList big;
  for (int i = 0; i < 10000; ++i) big << QStringLiteral("/music/Artist %1/Track \u00e9 %1.flac").arg(i);
  {
    Preferences prefs(path);
    EXPECT_TRUE(test::await(prefs.load()));
    test::await(prefs.setBool("flag", true));
    test::await(prefs.setInt("count", 9007199254740993LL));
    test::await(prefs.setInt("negative", -42));
    test::await(prefs.setDouble("whole", 24.0));
    test::await(prefs.setDouble("two", 2.0));
    test::await(prefs.setDouble("fraction", 0.1));
    test::await(prefs.setString("text", QStringLiteral("Bj\u00f6rk \"q\" \\ \n \U0001F3B5")));
    test::await(prefs.setString("empty", QString()));
    test::await(prefs.setStringList("list", big));
    test::await(prefs.setStringList("none", {}));
  }
  const QByteArray onDisk = fileBytes(path);
  EXPECT_TRUE(onDisk.contains("\"whole\":24.0"));
  EXPECT_TRUE(onDisk.contains("\"two\":2.0"));
  EXPECT_TRUE(onDisk.contains("\"count\":9007199254740993"));

  Preferences reloaded(path);
  EXPECT_TRUE(test::await(reloaded.load()));
  EXPECT_EQ(reloaded.getBool("flag"), true);
  EXPECT_EQ(reloaded.getInt("count"), 9007199254740993LL);
  EXPECT_EQ(reloaded.getInt("negative"), -42);
  EXPECT_EQ(reloaded.getDouble("whole"), 24.0);
  EXPECT_FALSE(reloaded.getInt("whole").has_value());
  EXPECT_EQ(reloaded.getDouble("two"), 2.0);
  EXPECT_EQ(reloaded.getDouble("fraction"), 0.1);
  EXPECT_FALSE(reloaded.getDouble("count").has_value());
  EXPECT_EQ(reloaded.getString("text"), QStringLiteral("Bj\u00f6rk \"q\" \\ \n \U0001F3B5"));
  EXPECT_EQ(reloaded.getString("empty"), QString());
  EXPECT_EQ(reloaded.getStringList("list"), big);
  EXPECT_EQ(reloaded.getStringList("none"), QStringList());
}

TEST_F(PreferencesFile, ASettersTaskCompletesWhenTheChangeIsOnDisk) {
  Preferences prefs(path);
  test::await(prefs.load());
  test::await(prefs.setString("theme", "dusk"));
  EXPECT_EQ(fileBytes(path), R"({"theme":"dusk"})");
  EXPECT_FALSE(QFile::exists(path + ".new"));
  test::await(prefs.remove("theme"));
  EXPECT_EQ(fileBytes(path), "{}");
}

TEST_F(PreferencesFile, ChangesInOneTurnAreSavedTogether) {
  Preferences prefs(path);
  test::await(prefs.load());
  auto a = prefs.setInt("a", 1);
  auto b = prefs.setInt("b", 2);
  auto c = prefs.setInt("a", 3);
  test::await(std::move(a));
  EXPECT_EQ(fileBytes(path), R"({"a":3,"b":2})");
  test::await(std::move(b));
  test::await(std::move(c));
}

TEST_F(PreferencesFile, SettingTheStoredValueWritesNothing) {
  Preferences prefs(path);
  test::await(prefs.load());
  int changes = 0;
  QObject::connect(&prefs, &Preferences::changed, [&](const QString&) { ++changes; });
  test::await(prefs.setDouble("volume", 0.5));
  putFile(path, "sentinel");
  test::await(prefs.setDouble("volume", 0.5));
  test::await(prefs.remove("absent"));
  prefs.flush();
  EXPECT_EQ(fileBytes(path), "sentinel");
  EXPECT_EQ(changes, 1);
}

TEST_F(PreferencesFile, QuitWritesWhatIsPending) {
  Preferences prefs(path);
  test::await(prefs.load());
  auto pending = prefs.setString("last", "quit");
  QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
  EXPECT_EQ(fileBytes(path), R"({"last":"quit"})");
  test::await(std::move(pending));
}

TEST_F(PreferencesFile, FlushWaitsForTheRunningSaveThenWritesTheRest) {
  Preferences prefs(path);
  test::await(prefs.load());
  auto a = prefs.setInt("a", 1);
  QCoreApplication::processEvents();  // the background save of "a" starts
  auto b = prefs.setInt("b", 2);
  prefs.flush();
  EXPECT_EQ(fileBytes(path), R"({"a":1,"b":2})");
  test::await(std::move(a));
  test::await(std::move(b));
}

TEST_F(PreferencesFile, SigtermWritesWhatIsPendingBeforeQuitting) {
  TerminationWatch watch;
  ASSERT_TRUE(watch.installed());
  Preferences prefs(path, &watch);
  test::await(prefs.load());
  bool quitAsked = false;
  watch.quit = [&] { quitAsked = true; };
  auto pending = prefs.setString("last", "term");
  ::raise(SIGTERM);
  EXPECT_TRUE(test::spinUntil([&] { return quitAsked; }));
  EXPECT_EQ(fileBytes(path), R"({"last":"term"})");
  test::await(std::move(pending));
}

TEST_F(PreferencesFile, DestructionWritesWhatIsPending) {
  std::optional<QCoro::Task<>> pending;
  {
    Preferences prefs(path);
    test::await(prefs.load());
    pending.emplace(prefs.setBool("b", false));
  }
  EXPECT_EQ(fileBytes(path), R"({"b":false})");
  test::await(std::move(*pending));
}

// A write that no save will ever carry is answered as failed, so that its task ends rather
// than staying suspended (and held) for ever.
TEST_F(PreferencesFile, AWriteDuringALoadThatStopsSavingIsAnsweredFailed) {
  QDir().mkpath(path);  // unreadable and impossible to set aside: the store stops saving
  LogCapture log;
  Preferences prefs(path);
  QCoro::Task<bool> loading = prefs.load();
  QCoro::Task<PrefWrite> write = prefs.write("n", PrefValue(qint64(1)));
  EXPECT_FALSE(test::await(std::move(loading)));
  EXPECT_EQ(test::await(std::move(write)), PrefWrite::failed);
  EXPECT_EQ(prefs.getInt("n"), 1);
}

TEST_F(PreferencesFile, DestructionWhileLoadingAnswersThePendingWrite) {
  // A pipe holds the load's read open until the test writes the file's bytes into it.
  QDir().mkpath(QFileInfo(path).absolutePath());
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  std::optional<QCoro::Task<bool>> loading;
  std::optional<QCoro::Task<PrefWrite>> write;
  {
    Preferences prefs(path);
    loading.emplace(prefs.load());
    write.emplace(prefs.write("n", PrefValue(qint64(1))));
  }
  EXPECT_EQ(test::await(std::move(*write)), PrefWrite::failed);
  QFile pipe(path);
  ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
  pipe.write(R"({"kept":true})");
  pipe.close();
  EXPECT_FALSE(test::await(std::move(*loading)));
  EXPECT_FALSE(QFileInfo(path).isFile());  // nothing was saved over it
}

class UnreadablePreferences : public PreferencesFile, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadablePreferences, AreSetAsideAndTheStoreStartsEmpty) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  putFile(path, GetParam());
  LogCapture log;
  Preferences prefs(path);
  EXPECT_FALSE(test::await(prefs.load()));
  EXPECT_TRUE(prefs.keys().isEmpty());
  EXPECT_EQ(fileBytes(path + ".corrupt"), GetParam());
  ASSERT_EQ(LogCapture::lines().size(), 1);
  EXPECT_TRUE(LogCapture::lines().first().startsWith("Pylo: preferences unreadable"));
  test::await(prefs.setInt("fresh", 1));
  EXPECT_EQ(fileBytes(path), R"({"fresh":1})");
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadablePreferences, ::testing::Values("{\"a\":", "[1,2]", "\xff\xfe", ""));

TEST_F(PreferencesFile, ALaterDamagedFileNeverReplacesTheFirstSetAside) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  putFile(path + ".corrupt", "first");
  putFile(path, "second{");
  LogCapture log;
  Preferences prefs(path);
  EXPECT_FALSE(test::await(prefs.load()));
  EXPECT_EQ(fileBytes(path + ".corrupt"), "first");
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PreferencesFile, AFileThatCannotBeSetAsideIsNeverOverwritten) {
  QDir().mkpath(path);  // a folder where the file should be: unreadable and uncopyable
  LogCapture log;
  Preferences prefs(path);
  EXPECT_FALSE(test::await(prefs.load()));
  ASSERT_EQ(LogCapture::lines().size(), 1);
  EXPECT_TRUE(LogCapture::lines().first().contains("not saving"));
  test::await(prefs.setInt("n", 1));
  prefs.flush();
  EXPECT_EQ(prefs.getInt("n"), 1);
  EXPECT_TRUE(QFileInfo(path).isDir());
  EXPECT_FALSE(QFile::exists(path + ".new"));
}

}  // namespace
}  // namespace pylo
