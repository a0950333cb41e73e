#include "state/wiring/app_services.h"
#include "state/wiring/update_wiring.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/startup/host.h"
#include "core/startup/startup_log.h"
#include "core/startup/startup_sequence.h"
#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "core/stores/settings_store.h"
#include "state/library/track_fixtures.h"
#include "state/library/track_memory.h"
#include "state/listening/milestones_controller.h"
#include "state/listening/stats_controller.h"
#include "state/nav/nav_controller.h"
#include "core/text/app_words.h"
#include "core/theme/pylo_colors.h"
#include "core/text/shared_words.h"
#include "l10n/lookup.h"
#include "state/library/music_folders_controller.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

QStringList servicesLines() {
  QStringList out;
  for (const QString& line : StartupLog::lines()) {
    if (line.startsWith(QStringLiteral("   services: "))) out << line.mid(13);
  }
  return out;
}

class AppServicesTest : public testing::Test {
 protected:
  void SetUp() override { StartupLog::begin(QStringLiteral("test"), std::nullopt); }
  void TearDown() override {
    installSharedWords(lookupL(u"en"));
    PyloColors::reset();
  }

  std::unique_ptr<AppServices> bootstrap() {
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.host = record;
    inputs.supportFolder = support.path();
    inputs.audioOutput = QStringLiteral("null");
    return test::await(AppServices::bootstrap(std::move(inputs)));
  }

  const Host record = Host::linux(InstallKind::deb, QStringLiteral("Debian 12"));
  QTemporaryDir support;
  Preferences preferences;
};

TEST_F(AppServicesTest, TheStepsKeepTheirOrderWithThoseNotBuiltYetInPlace) {
  QStringList names;
  QStringList built;
  for (const WiringStep& step : AppServices::wiringSteps()) {
    names << step.name;
    if (step.body) built << step.name;
  }
  EXPECT_EQ(names, (QStringList{"settings store", "settings controller", "language", "system accent", "accent listener",
                                "folder access", "listener stores", "navigation", "art tints", "discord",
                                "music folders", "sources", "library", "scrobble", "playback", "deep links", "auth",
                                "browser drive", "drive account names", "updates", "playback surfaces", "streaming",
                                "notifications service", "notifications", "service words", "social", "web account",
                                "drive copy", "tools history", "cloud fixes", "karaoke", "selection", "library tools",
                                "cover fetcher", "mixer", "recommendations", "discover", "container",
                                "sign-in refresh", "exit hooks", "arrivals", "late members", "track lookup",
                                "milestone checks", "streak reminder", "library init"}));
  EXPECT_EQ(built, (QStringList{"settings store", "settings controller", "language", "system accent",
                                "accent listener", "listener stores", "navigation", "discord",
                                "music folders", "sources", "library", "scrobble", "playback", "deep links", "auth",
                                "updates", "playback surfaces", "notifications service", "notifications", "service words",
                                "social", "tools history", "karaoke", "selection", "library tools", "cover fetcher", "mixer",
                                "recommendations", "discover", "container", "arrivals", "late members",
                                "track lookup", "milestone checks", "streak reminder",
                                "library init"}));
}

TEST_F(AppServicesTest, BootstrapBuildsWhatExistsAndLogsEachStepItRan) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  ASSERT_NE(services->settingsStore(), nullptr);
  EXPECT_EQ(&services->settingsStore()->preferences(), &preferences);
  ASSERT_TRUE(services->stores().statsStore);
  EXPECT_TRUE(services->musicFolders().musicFolders().isEmpty());
  EXPECT_EQ(servicesLines(), (QStringList{"settings store", "settings controller", "language", "system accent",
                                          "accent listener", "listener stores", "navigation", "discord",
                                          "music folders", "sources", "library", "scrobble", "playback", "deep links",
                                          "auth", "updates", "playback surfaces", "notifications service", "notifications",
                                          "service words", "social", "tools history", "karaoke", "selection", "library tools",
                                          "cover fetcher", "mixer", "recommendations", "discover", "container", "arrivals",
                                          "late members", "track lookup", "milestone checks", "streak reminder", "library init"}));
  EXPECT_FALSE(services->player().hasQueue());
  EXPECT_EQ(services->nav().screen(), AppScreen::home) << "the run starts on the home root";
}

TEST_F(AppServicesTest, AWindowOnItsWayOutOfSightWritesWhatTheStoresHoldBack) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  services->stores().trackMemory->remember(test::sourceTrack(QStringLiteral("x"), QStringLiteral("drive")));
  ASSERT_FALSE(preferences.contains(QStringLiteral("trackMemory"))) << "the save waits";
  services->stats().noteListen(QStringLiteral("local|a"));
  ASSERT_FALSE(preferences.contains(QStringLiteral("playCounts"))) << "the count tables wait";
  services->flushForBackground();
  EXPECT_TRUE(preferences.contains(QStringLiteral("trackMemory")));
  EXPECT_TRUE(preferences.contains(QStringLiteral("playCounts")));
  EXPECT_TRUE(preferences.contains(QStringLiteral("playTimes")));
}

TEST_F(AppServicesTest, AfterAnUpdatesHandOffTheProcessEndsOnlyOnceTheStoresAreWritten) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  services->stores().trackMemory->remember(test::sourceTrack(QStringLiteral("x"), QStringLiteral("drive")));
  services->stats().noteListen(QStringLiteral("local|a"));
  bool written = false;
  int exits = 0;
  test::await(flushAndExit(*services, [&] {
    ++exits;
    written = preferences.contains(QStringLiteral("trackMemory")) && preferences.contains(QStringLiteral("playCounts"));
  }));
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(written) << "the stores were written before the exit";
}

TEST_F(AppServicesTest, TheMilestonesArePrimedOnceTheLibraryAndTheLogHaveLoadedAndJudgeTheRun) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  ASSERT_TRUE(test::spinUntil([&] { return preferences.contains(MilestonesController::kSeenKey); }));
  EXPECT_EQ(preferences.getStringList(MilestonesController::kSeenKey), QStringList());
  services->stats().noteListen(QStringLiteral("local|a"));
  EXPECT_EQ(services->milestones().facts().plays, 1);
  EXPECT_EQ(services->milestones().titleOf(MilestoneKind::marathon), QStringLiteral("Marathon"));
}

struct LibraryCase {
  const char* name;
  std::optional<bool> onboardingDone;
  bool initStarted;
};

class LibraryReadyTest : public AppServicesTest, public testing::WithParamInterface<LibraryCase> {};

// Without music folders, the load that starts once onboarding is done ends at once without
// tracks: the library is ready when bootstrap returns either way.
TEST_P(LibraryReadyTest, IsCompleteWhenBootstrapReturns) {
  if (GetParam().onboardingDone) test::await(preferences.setBool(QStringLiteral("onboardingDone"), *GetParam().onboardingDone));
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  EXPECT_TRUE(services->libraryReady().isComplete());
  EXPECT_EQ(services->libraryInitStarted(), GetParam().initStarted);
  services->startLibraryInit();
  EXPECT_TRUE(services->libraryInitStarted());
  EXPECT_TRUE(test::spinUntil([&] { return services->libraryLoaded().isComplete(); }));
}

INSTANTIATE_TEST_SUITE_P(Onboarding, LibraryReadyTest,
                         testing::Values(LibraryCase{"absent", std::nullopt, false}, LibraryCase{"notDone", false, false},
                                         LibraryCase{"done", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppServicesTest, TheStatisticsSaltIsMintedOnTheFirstStart) {
  ASSERT_FALSE(preferences.contains(QStringLiteral("statsSalt")));
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  EXPECT_EQ(preferences.getString(QStringLiteral("statsSalt")), services->stores().statsStore->salt());
  EXPECT_FALSE(services->stores().statsStore->salt().isEmpty());
}

TEST_F(AppServicesTest, TheQuarantineHookTellsTheNoticeWhichStoreWasSetAside) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  services->stores().onQuarantine(QStringLiteral("listenLog"));
  EXPECT_EQ(QuarantineNotice::pending(preferences), QStringList{QStringLiteral("listenLog")});
}

TEST_F(AppServicesTest, TheSharedWordsSpeakTheSavedLanguageAndFollowItsChanges) {
  test::await(preferences.setString(QStringLiteral("language"), QStringLiteral("de")));
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  EXPECT_EQ(appWords()->awGenreClassical, QStringLiteral("Klassik"));
  // A listener added after the wiring already hears the new words.
  QString heard;
  QObject::connect(&services->language(), &AppLanguage::changed, [&] { heard = appWords()->awGenreClassical; });
  test::await(preferences.setString(QStringLiteral("language"), QStringLiteral("en")));
  EXPECT_EQ(heard, QStringLiteral("Classical"));
}

enum class Fault { hangs, fails };

// Runs the real wiring steps with one more step after the listener stores.
QList<WiringStep> withFaultyStep(Fault fault, Completion<Nothing> never) {
  QList<WiringStep> steps = AppServices::wiringSteps();
  const qsizetype at = [&] {
    for (qsizetype i = 0; i < steps.size(); ++i) {
      if (steps[i].name == QStringLiteral("listener stores")) return i + 1;
    }
    return steps.size();
  }();
  if (fault == Fault::hangs) {
    steps.insert(at, WiringStep{QStringLiteral("stuck"), [never](ServicesBuild&) -> QCoro::Task<> {
                                  Completion<Nothing> waiting = never;
                                  co_await waiting;
                                }});
  } else {
    steps.insert(at, WiringStep{QStringLiteral("broken"), [](ServicesBuild& build) -> QCoro::Task<> {
                                  build.failure = QStringLiteral("the unit broke");
                                  co_return;
                                }});
  }
  return steps;
}

// A start-up whose every step works at once, and whose services step runs the wiring.
class WiringPlan : public StartupPlan {
 public:
  WiringPlan(Preferences& preferences, QList<WiringStep> steps) : preferences_(preferences), steps_(std::move(steps)) {}

  std::optional<StartupProblem> failure;
  bool rootShown = false;
  Stopper stop;
  std::unique_ptr<AppServices> services;

  int installTrustedRoots() override { return 2; }
  QCoro::Task<StepOutcome<Nothing>> openPreferences() override { co_return Nothing{}; }
  QString savedLanguage() override { return {}; }
  QCoro::Task<StepOutcome<Nothing>> prepareWindow() override { co_return Nothing{}; }
  QCoro::Task<StepOutcome<Nothing>> startCloud() override { co_return Nothing{}; }
  QCoro::Task<StepOutcome<std::optional<Argb>>> readAccent() override { co_return std::optional<Argb>(); }
  QCoro::Task<StepOutcome<Nothing>> restoreFolderAccess() override { co_return Nothing{}; }
  QCoro::Task<StepOutcome<int>> loadWebFonts() override { co_return 0; }
  QCoro::Task<StepOutcome<Nothing>> prepareDateFormats() override { co_return Nothing{}; }
  QCoro::Task<StepOutcome<Nothing>> buildServices(Completion<bool> cloudReady, std::optional<Argb> accent) override {
    ServicesInputs inputs{cloudReady, &preferences_, accent};
    QString why;
    inputs.failed = [&why](const QString& failure) { why = failure; };
    QCoro::Task<std::unique_ptr<AppServices>> building = AppServices::build(std::move(inputs), steps_, stop);
    services = co_await std::move(building);
    if (!services) co_return stepFailed(why);
    co_return Nothing{};
  }
  void sendHeldCrashReports(Completion<bool>) override {}
  void installErrorHooks() override {}
  void watchFirstFrame() override {}
  void showRoot() override { rootShown = true; }
  void showFailure(const StartupProblem& problem, const std::optional<QString>&) override {
    stop.stop();
    failure = problem;
  }

 private:
  Preferences& preferences_;
  QList<WiringStep> steps_;
};

struct FaultCase {
  const char* name;
  Fault fault;
  const char* errorEnd;
};

class FaultyStepTest : public AppServicesTest, public testing::WithParamInterface<FaultCase> {};

// The limit leaves room for a slow machine to run the steps that work.
TEST_P(FaultyStepTest, ReachesTheFailureScreenAndStopsTheWiring) {
  Completion<Nothing> never;
  WiringPlan plan(preferences, withFaultyStep(GetParam().fault, never));
  test::await(runStartup(plan, Host::linux(InstallKind::deb, QStringLiteral("Debian 12")), std::nullopt,
                         StartupLimits{3s, 3s, 3s, nullptr}));
  EXPECT_FALSE(plan.rootShown);
  ASSERT_TRUE(plan.failure);
  EXPECT_EQ(plan.failure->step, QStringLiteral("services"));
  EXPECT_TRUE(plan.failure->error.endsWith(QString::fromLatin1(GetParam().errorEnd))) << plan.failure->error.toStdString();
  never.complete({});
  test::settle();
  EXPECT_FALSE(servicesLines().contains(QStringLiteral("container")));
  EXPECT_EQ(plan.services, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyStepTest,
                         testing::Values(FaultCase{"hangs", Fault::hangs, "it stopped responding."},
                                         FaultCase{"fails", Fault::fails, ": broken: the unit broke"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST_F(AppServicesTest, TheTrackLookupAnswersSnapshotsAndRememberedSongsAndReachesTheMarks) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  Track liked;
  liked.id = QStringLiteral("drive|a");
  liked.sourceId = QStringLiteral("drive");
  liked.ref = QStringLiteral("a");
  liked.title = QStringLiteral("A");
  liked.durationMs = 200000;
  services->toggleTrackLike(liked);
  EXPECT_TRUE(services->trackLiked(liked));
  ASSERT_NE(services->trackFor(liked.id), nullptr);
  EXPECT_EQ(services->trackFor(liked.id)->title, QStringLiteral("A"));
  EXPECT_EQ(services->trackFor(QStringLiteral("missing:0123")), nullptr);
  services->stores().marks->setTrim(liked.id, 5000, std::nullopt);
  EXPECT_EQ(services->stores().marks->forTrack(liked.id).startMs, 5000) << "the marks see the song's duration";
}

}  // namespace
}  // namespace pylo
