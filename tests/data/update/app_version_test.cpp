#include <gtest/gtest.h>

#include <QProcess>
#include <optional>

#include "core/async/completion.h"
#include "data/update/app_version.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

QCoro::Task<Expected<PackageInfo, QString>> answer(Expected<PackageInfo, QString> info) { co_return info; }

QCoro::Task<Expected<PackageInfo, QString>> answerWhen(Completion<Expected<PackageInfo, QString>> later) {
  co_return co_await later;
}

class AppVersionLoad : public ::testing::Test {
 protected:
  void TearDown() override {
    AppVersion::useReader({});
    AppVersion::forgetCached();
  }
  test::ManualTimers timers;
  int reads = 0;
};

TEST(AppVersionText, TheBuildNumberOfItsText) {
  EXPECT_EQ(buildNumberCode(QStringLiteral("6607")), 6607);
  EXPECT_EQ(buildNumberCode(QStringLiteral("6607.2")), 6607);
  EXPECT_EQ(buildNumberCode(QStringLiteral("1.2.3")), 0);
  EXPECT_EQ(buildNumberCode(QString()), 0);
}

TEST(AppVersionText, TheLabelNamesVersionBuildAndRevision) {
  const QString label = AppVersion{QStringLiteral("2.4.1"), 6607}.label();
  EXPECT_TRUE(label.startsWith(QStringLiteral("Pylo 2.4.1 (6607) \u00B7 "))) << label.toStdString();
  EXPECT_EQ(buildRevision().size(), 7);
}

// The exit code of git run in the source tree, or none where git does not run.
std::optional<int> gitInSource(const QStringList& arguments) {
  QProcess git;
  git.start(QStringLiteral("git"), QStringList{QStringLiteral("-C"), QStringLiteral(PYLO_SOURCE_DIR)} + arguments);
  if (!git.waitForFinished(20000) || git.exitStatus() != QProcess::NormalExit) return std::nullopt;
  return git.exitCode();
}

// The revision is read at build time, so it names a commit of the tree the build came from,
// never the placeholder a stale or failed reading leaves.
TEST(AppVersionText, TheRevisionIsACommitOfTheSourceTree) {
  if (gitInSource({QStringLiteral("rev-parse"), QStringLiteral("HEAD")}) != 0)
    GTEST_SKIP() << "the source tree is no git checkout";
  EXPECT_EQ(gitInSource({QStringLiteral("cat-file"), QStringLiteral("-e"), buildRevision() + QStringLiteral("^{commit}")}),
            0)
      << buildRevision().toStdString();
}

TEST(AppVersionText, TheUserAgentKeepsOnlyVersionCharacters) {
  EXPECT_EQ(appUserAgent(QStringLiteral("2.4.1 beta"), QStringLiteral("pylo.org")),
            QStringLiteral("Pylo/2.4.1beta (pylo.org)"));
  EXPECT_EQ(appUserAgent(QStringLiteral(" /"), QStringLiteral("pylo.org")), QStringLiteral("Pylo (pylo.org)"));
}

TEST_F(AppVersionLoad, ASuccessfulReadIsKeptForTheRun) {
  AppVersion::useReader([this] {
    ++reads;
    return answer(PackageInfo{QStringLiteral("2.4.1"), QStringLiteral("6607.3")});
  }, &timers);
  for (int load = 0; load < 3; ++load)
    EXPECT_EQ(test::await(AppVersion::load()), (AppVersion{QStringLiteral("2.4.1"), 6607}));
  EXPECT_EQ(reads, 1);
}

TEST_F(AppVersionLoad, AFailedReadIsNotTriedAgain) {
  AppVersion::useReader([this] {
    ++reads;
    return answer(Unexpected{QStringLiteral("no package")});
  }, &timers);
  EXPECT_EQ(test::await(AppVersion::load()), AppVersion{});
  EXPECT_EQ(test::await(AppVersion::load()), AppVersion{});
  EXPECT_EQ(reads, 1);
}

TEST_F(AppVersionLoad, AReadThatTimesOutIsTriedAgainLater) {
  Completion<Expected<PackageInfo, QString>> slow;
  AppVersion::useReader([this, slow] {
    ++reads;
    return reads == 1 ? answerWhen(slow) : answer(PackageInfo{QStringLiteral("2.4.1"), QStringLiteral("6607")});
  }, &timers);
  QCoro::Task<AppVersion> first = AppVersion::load(std::chrono::seconds(5));
  test::settle();
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(test::await(std::move(first)), AppVersion{});
  EXPECT_EQ(test::await(AppVersion::load()).version, QStringLiteral("2.4.1"));
  EXPECT_EQ(reads, 2);
  slow.complete(PackageInfo{QStringLiteral("late"), QStringLiteral("1")});
  test::settle();
}

QCoro::Task<QString> versionWhen(Completion<QString> later) { co_return co_await later; }

TEST(AppUserAgentValue, WaitsTwoSecondsThenGoesWithoutTheVersionAndUsesItLater) {
  test::ManualTimers timers;
  Completion<QString> version;
  int loads = 0;
  AppUserAgent agent([](const QString& v) { return appUserAgent(v, QStringLiteral("c")); },
                     [&loads, version] {
                       ++loads;
                       return versionWhen(version);
                     },
                     &timers);
  QCoro::Task<QString> first = agent.value();
  test::settle();
  ASSERT_TRUE(timers.fireNext());
  EXPECT_EQ(test::await(std::move(first)), QStringLiteral("Pylo (c)"));
  version.complete(QStringLiteral("2.4.1"));
  EXPECT_EQ(test::await(agent.value()), QStringLiteral("Pylo/2.4.1 (c)"));
  EXPECT_EQ(loads, 1) << "one read serves every request";
}

TEST(AppUserAgentValue, AnEmptyReadIsTriedAgain) {
  test::ManualTimers timers;
  int loads = 0;
  AppUserAgent agent([](const QString& v) { return appUserAgent(v, QStringLiteral("c")); },
                     [&loads] {
                       ++loads;
                       return versionWhen([&loads] {
                         Completion<QString> done;
                         done.complete(loads == 1 ? QString() : QStringLiteral("3.0"));
                         return done;
                       }());
                     },
                     &timers);
  EXPECT_EQ(test::await(agent.value()), QStringLiteral("Pylo (c)"));
  EXPECT_EQ(test::await(agent.value()), QStringLiteral("Pylo/3.0 (c)"));
  EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace pylo
