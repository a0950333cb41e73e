#include "core/startup/startup_sequence.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "core/theme/pylo_colors.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

enum class Body { works, fails, hangs };

// A plan whose bodies work, fail or hang as a test says, and that records its calls.
class FakePlan : public StartupPlan {
 public:
  std::map<QString, Body> bodies;
  QStringList calls;
  Completion<Nothing> never;
  std::optional<StartupProblem> failure;
  std::optional<QString> failureLanguage;
  std::optional<Completion<bool>> cloudReady;
  bool rootShown = false;

  ~FakePlan() override {
    never.complete({});
    test::settle();
  }

  template <typename T>
  QCoro::Task<StepOutcome<T>> run(QString name, T value) {
    calls << name;
    switch (bodies.count(name) ? bodies[name] : Body::works) {
      case Body::works: break;
      case Body::fails: co_return stepFailed(QStringLiteral("broken ") + name);
      case Body::hangs: co_await never; break;
    }
    co_return value;
  }

  int installTrustedRoots() override { return 2; }
  std::optional<LinuxDataImport> import;
  bool copyAnswer = false;
  bool offersDataImport() const override { return import.has_value(); }
  QCoro::Task<StepOutcome<std::optional<LinuxDataImport>>> checkDataImport() override {
    return run(QStringLiteral("data import check"), import);
  }
  QCoro::Task<bool> askDataImport(const LinuxDataImport&) override {
    calls << QStringLiteral("asked");
    co_return copyAnswer;
  }
  QCoro::Task<StepOutcome<Nothing>> openPreferences() override { return run(QStringLiteral("preferences"), Nothing{}); }
  QString savedLanguage() override { return QStringLiteral("de"); }
  QCoro::Task<StepOutcome<Nothing>> prepareWindow() override { return run(QStringLiteral("window setup"), Nothing{}); }
  QCoro::Task<StepOutcome<Nothing>> startCloud() override { return run(QStringLiteral("firebase"), Nothing{}); }
  QCoro::Task<StepOutcome<std::optional<Argb>>> readAccent() override {
    return run(QStringLiteral("system accent"), std::optional<Argb>(0xFF336699));
  }
  QCoro::Task<StepOutcome<Nothing>> restoreFolderAccess() override { return run(QStringLiteral("folder access"), Nothing{}); }
  QCoro::Task<StepOutcome<int>> loadWebFonts() override { return run(QStringLiteral("web fonts"), 3); }
  QCoro::Task<StepOutcome<Nothing>> prepareDateFormats() override { return run(QStringLiteral("date formats"), Nothing{}); }
  QCoro::Task<StepOutcome<Nothing>> buildServices(Completion<bool> ready, std::optional<Argb> accent) override {
    cloudReady = ready;
    EXPECT_EQ(accent, std::optional<Argb>(0xFF336699));
    return run(QStringLiteral("services"), Nothing{});
  }
  void sendHeldCrashReports(Completion<bool>) override { calls << QStringLiteral("crash reports"); }
  void installErrorHooks() override { calls << QStringLiteral("error hooks"); }
  void watchFirstFrame() override { calls << QStringLiteral("first frame"); }
  void showRoot() override {
    rootShown = true;
    StartupLog::once(QStringLiteral("app built"));
  }
  void showFailure(const StartupProblem& problem, const std::optional<QString>& language) override {
    failure = problem;
    failureLanguage = language;
  }
};

class StartupSequenceTest : public testing::Test {
 protected:
  void SetUp() override { StartupLog::setClock([] { return qint64(0); }); }
  void TearDown() override {
    StartupLog::setClock({});
    PyloColors::reset();
  }
  void run() { test::await(runStartup(plan, Host::linux(InstallKind::deb, QStringLiteral("Debian 12")), std::nullopt,
                                      StartupLimits{300ms, 60ms, 60ms, nullptr})); }
  FakePlan plan;
};

TEST_F(StartupSequenceTest, RunsTheStepsInOrderWithPreferencesBeforeTheWindow) {
  run();
  EXPECT_TRUE(plan.rootShown);
  EXPECT_FALSE(plan.failure);
  const QStringList lines = StartupLog::lines();
  EXPECT_EQ(lines.mid(0, 7), (QStringList{QStringLiteral("Pylo starting on linux Debian 12 (deb)"),
                                          QStringLiteral("updates: store"), QStringLiteral("trusted roots added: 2"),
                                          QStringLiteral("-> preferences"),
                                          QStringLiteral("   done: preferences in 0 ms (0 ms since start)"),
                                          QStringLiteral("-> window setup"),
                                          QStringLiteral("   done: window setup in 0 ms (0 ms since start)")}));
  QStringList started;
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("-> "))) started << line.mid(3);
  }
  EXPECT_EQ(started, (QStringList{QStringLiteral("preferences"), QStringLiteral("window setup"),
                                  QStringLiteral("firebase (in the background)"), QStringLiteral("system accent"),
                                  QStringLiteral("folder access (in the background)"),
                                  QStringLiteral("web fonts (in the background)"), QStringLiteral("date formats"),
                                  QStringLiteral("services")}));
  const qsizetype services = lines.indexOf(QStringLiteral("-> services"));
  for (const char* step : {"system accent", "date formats", "folder access (in the background)",
                           "web fonts (in the background)"}) {
    const QString done = QStringLiteral("   done: ") + QString::fromLatin1(step) + QStringLiteral(" in 0 ms (0 ms since start)");
    EXPECT_GE(lines.indexOf(done), 0) << step;
    EXPECT_LT(lines.indexOf(done), services) << step;
  }
  EXPECT_EQ(lines.mid(lines.size() - 3),
            (QStringList{QStringLiteral("   done: services in 0 ms (0 ms since start)"), QStringLiteral("running"),
                         QStringLiteral("app built")}));
  EXPECT_EQ(plan.calls.mid(plan.calls.size() - 4),
            (QStringList{QStringLiteral("services"), QStringLiteral("crash reports"), QStringLiteral("error hooks"),
                         QStringLiteral("first frame")}));
}

TEST_F(StartupSequenceTest, TheDataImportIsAskedAndCopiedBeforeThePreferencesOpen) {
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("flatpak"));
  QDir().mkpath(source);
  QFile prefs(source + QStringLiteral("/preferences.json"));
  ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
  prefs.write("{}");
  prefs.close();
  plan.import = LinuxDataImport{dir.filePath(QStringLiteral("here")), source, LinuxDataSource::flatpak};
  plan.copyAnswer = true;
  run();
  EXPECT_EQ(plan.calls.mid(0, 3), (QStringList{QStringLiteral("data import check"), QStringLiteral("asked"),
                                               QStringLiteral("preferences")}));
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("here/preferences.json"))));
  EXPECT_TRUE(StartupLog::lines().contains(QStringLiteral("   copied 1 files from ") + source));
  EXPECT_TRUE(plan.rootShown);
}

TEST_F(StartupSequenceTest, StartingFreshRecordsTheRefusal) {
  QTemporaryDir dir;
  plan.import = LinuxDataImport{dir.filePath(QStringLiteral("here")), dir.filePath(QStringLiteral("other"))};
  run();
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("here/.pylo-import-offered"))));
  EXPECT_TRUE(plan.rootShown);
}

TEST_F(StartupSequenceTest, ACloudThatDeclinesLeavesTheStartGoingWithAFalseSignal) {
  plan.bodies[QStringLiteral("firebase")] = Body::fails;
  run();
  ASSERT_TRUE(plan.rootShown);
  ASSERT_TRUE(plan.cloudReady);
  EXPECT_TRUE(test::spinUntil([&] { return plan.cloudReady->isComplete(); }));
  EXPECT_FALSE(test::await([](Completion<bool> c) -> QCoro::Task<bool> { co_return co_await c; }(*plan.cloudReady)));
  const QStringList lines = StartupLog::lines();
  const qsizetype start = lines.indexOf(QStringLiteral("-> firebase (in the background)"));
  const qsizetype declined = lines.indexOf(QStringLiteral("   firebase declined (broken firebase) — continuing without it"));
  const qsizetype done = lines.indexOf(QStringLiteral("   done: firebase (in the background) in 0 ms (0 ms since start)"));
  EXPECT_GE(start, 0);
  EXPECT_GT(declined, start);
  EXPECT_GT(done, declined);
}

TEST_F(StartupSequenceTest, AHangingForegroundStepReachesTheFailureScreenAfterTheOthersSettled) {
  plan.bodies[QStringLiteral("system accent")] = Body::hangs;
  run();
  EXPECT_FALSE(plan.rootShown);
  ASSERT_TRUE(plan.failure);
  EXPECT_EQ(plan.failure->step, QStringLiteral("system accent"));
  EXPECT_TRUE(plan.failure->error.endsWith(QStringLiteral("it stopped responding.")));
  EXPECT_EQ(plan.failureLanguage, QStringLiteral("de"));
  EXPECT_EQ(PyloColors::brightness(), Brightness::dark);
  const QStringList lines = StartupLog::lines();
  EXPECT_LT(lines.indexOf(QStringLiteral("   done: web fonts (in the background) in 0 ms (0 ms since start)")),
            lines.indexOf(QStringLiteral("   FAILED: system accent: TimeoutException after 300 ms")));
  EXPECT_FALSE(lines.contains(QStringLiteral("-> services")));
}

TEST_F(StartupSequenceTest, AHangingServicesStepIsCaught) {
  plan.bodies[QStringLiteral("services")] = Body::hangs;
  run();
  ASSERT_TRUE(plan.failure);
  EXPECT_EQ(plan.failure->step, QStringLiteral("services"));
  EXPECT_FALSE(StartupLog::lines().contains(QStringLiteral("running")));
}

TEST_F(StartupSequenceTest, SlowWebFontsGiveWayAndTheStartGoesOn) {
  plan.bodies[QStringLiteral("web fonts")] = Body::hangs;
  run();
  EXPECT_TRUE(plan.rootShown);
  const QStringList lines = StartupLog::lines();
  EXPECT_TRUE(lines.contains(QStringLiteral("   FAILED: web fonts (in the background): TimeoutException after 60 ms")));
  EXPECT_FALSE(lines.contains(QStringLiteral("   done: web fonts (in the background) in 0 ms (0 ms since start)")));
}

TEST_F(StartupSequenceTest, FailedPreferencesLeaveTheSavedLanguageUnknown) {
  plan.bodies[QStringLiteral("preferences")] = Body::fails;
  run();
  ASSERT_TRUE(plan.failure);
  EXPECT_EQ(plan.failure->step, QStringLiteral("preferences"));
  EXPECT_EQ(plan.failure->error, QStringLiteral("Pylo could not get past \"preferences\": broken preferences"));
  EXPECT_EQ(plan.failureLanguage, std::nullopt);
  EXPECT_FALSE(plan.calls.contains(QStringLiteral("window setup")));
}

TEST_F(StartupSequenceTest, TheFirstOfSeveralFailuresIsTheOneShown) {
  plan.bodies[QStringLiteral("date formats")] = Body::fails;
  plan.bodies[QStringLiteral("system accent")] = Body::hangs;
  run();
  ASSERT_TRUE(plan.failure);
  EXPECT_EQ(plan.failure->step, QStringLiteral("date formats"));
}

}  // namespace
}  // namespace pylo
