#include "host/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <thread>

#include "host_test_env.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using test::fileBytes;
using test::spinUntil;

TEST(CommandLine, KeepsEveryArgumentAndEmptiesInvalidUtf8) {
  char program[] = "pylo";
  char spaced[] = "a song.mp3";
  char invalid[] = "bad\xff";
  char accented[] = "caf\xc3\xa9";
  char* argv[] = {program, spaced, invalid, accented};
  EXPECT_EQ(commandLineArguments(4, argv), (QStringList{"a song.mp3", "", QStringLiteral("caf\u00e9")}));
}

TEST(InstanceLock, LetsOnlyOneHolderIn) {
  QTemporaryDir folder;
  InstanceLock first(folder.path());
  InstanceLock second(folder.path());
  EXPECT_TRUE(first.acquire());
  EXPECT_FALSE(second.acquire());
}

TEST(InstanceLock, DoesNotStopAStartWithoutAFolder) { EXPECT_TRUE(InstanceLock(QString()).acquire()); }

TEST(InstanceServer, ReceivesTheArgumentsOfALaterStart) {
  QTemporaryDir folder;
  InstanceServer server;
  ASSERT_TRUE(server.listen(instanceSocketPath(folder.path())));
  std::optional<std::pair<QStringList, QString>> received;
  QObject::connect(&server, &InstanceServer::handedOver,
                   [&](const QStringList& args, const QString& cwd) { received.emplace(args, cwd); });
  bool delivered = false;
  std::thread later([&] {
    delivered = handOverToFirst(instanceSocketPath(folder.path()), {"pylo://t/1", "song.mp3"}, "/music", 10000);
  });
  const bool arrived = spinUntil([&] { return received.has_value(); }, 15000);
  later.join();
  ASSERT_TRUE(arrived);
  EXPECT_TRUE(delivered);
  EXPECT_EQ(received->first, (QStringList{"pylo://t/1", "song.mp3"}));
  EXPECT_EQ(received->second, "/music");
}

TEST(InstanceServer, GivesUpWhenNobodyListens) {
  QTemporaryDir folder;
  EXPECT_FALSE(handOverToFirst(instanceSocketPath(folder.path()), {}, "/", 200));
}

// Two real starts of the host program, each test with its own runtime folder.
class TwoStarts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    for (QProcess* p : {&first, &second}) p->setProcessEnvironment(env);
  }
  void TearDown() override {
    for (QProcess* p : {&first, &second}) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(10000);
      }
    }
  }
  QByteArray log() const { return fileBytes(runtime.filePath("pylo-native.log")); }
  bool startFirst() {
    first.start(PYLO_HOST_BINARY, {});
    return first.waitForStarted(10000) && spinUntil([&] { return log().contains("message loop\r\n"); }, 60000);
  }

  QTemporaryDir runtime;
  QProcess first;
  QProcess second;
};

TEST_F(TwoStarts, TheSecondDefersToTheFirstAndExitsZero) {
  ASSERT_TRUE(startFirst()) << log().constData();
  EXPECT_TRUE(log().startsWith("process started\r\nengine created\r\nmessage loop\r\n"));

  second.start(PYLO_HOST_BINARY, {"pylo://t/1", "a song.mp3"});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
  EXPECT_EQ(log(), QByteArray("process started\r\nsecond instance, deferred to the first\r\n"));
  EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(TwoStarts, ALockLeftByADeadInstanceDoesNotCount) {
  ASSERT_TRUE(startFirst());
  first.kill();
  ASSERT_TRUE(first.waitForFinished(10000));
  second.start(PYLO_HOST_BINARY, {});
  ASSERT_TRUE(second.waitForStarted(10000));
  EXPECT_TRUE(spinUntil([&] { return log().contains("message loop\r\n"); }, 60000)) << log().constData();
  EXPECT_EQ(second.state(), QProcess::Running);
}

}  // namespace
}  // namespace pylo
