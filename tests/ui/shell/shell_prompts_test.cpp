#include "ui/shell/shell_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/async/completion.h"
#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "core/stores/settings_store.h"
#include "core/stores/system_notices.h"
#include "core/text/app_lines.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

struct Asked {
  QString title;
  QString body;
  QString confirm;
};

QCoro::Task<bool> answer(bool yes) { co_return yes; }
QCoro::Task<bool> answerWhen(Completion<bool> answered) { co_return co_await answered; }
QCoro::Task<> nothing() { co_return; }
QCoro::Task<std::optional<bool>> closeAnswer(std::optional<bool> answer) { co_return answer; }

// The shell as the prompts see it, with every dialog answered at once.
class ShellPromptsTest : public testing::Test {
 protected:
  ShellPromptsTest() {
    screen.shown = [this] { return shellShown; };
    screen.covered = [this] { return covered; };
    screen.toast = [this](const QString& message) { toasts << message; };
    screen.confirm = [this](QString title, QString body, QString confirm) {
      asked.push_back({title, body, confirm});
      return answer(confirmAnswer);
    };
    screen.showError = [this](QString title, QString) {
      errors << title;
      return nothing();
    };
    screen.openBackup = [this] { ++backupsOpened; };
    screen.openSettings = [this] { ++settingsOpened; };
    screen.backupShowing = [this] { return backupShowing; };
  }

  std::unique_ptr<ShellPrompts> started() {
    auto prompts = std::make_unique<ShellPrompts>(preferences, notices, screen, timers);
    prompts->start();
    return prompts;
  }
  // One quiet second: the queue looks every 250 ms.
  void quietSecond() {
    for (int tick = 0; tick < 4; ++tick) ASSERT_TRUE(timers.fireNext()) << "the queue stopped looking";
    test::settle();
  }

  Preferences preferences;
  SystemNotices notices;
  test::ManualTimers timers;
  PromptScreen screen;
  bool shellShown = true;
  bool covered = false;
  bool confirmAnswer = false;
  bool backupShowing = false;
  std::vector<Asked> asked;
  QStringList errors;
  QStringList toasts;
  int backupsOpened = 0;
  int settingsOpened = 0;
};

TEST_F(ShellPromptsTest, DamagedStoresAndALostSignInShareOneDialogAndAreAllDismissed) {
  for (const char* name : {"playlists", "songMarks", "signIn:spotify"})
    QuarantineNotice::record(preferences, QString::fromLatin1(name));
  confirmAnswer = true;
  const auto prompts = started();
  quietSecond();
  ASSERT_EQ(asked.size(), 1u);
  const QuarantineWords words = QuarantineWords::of(L::of());
  const QStringList names = {"playlists", "songMarks", "signIn:spotify"};
  EXPECT_EQ(asked[0].title, L::of().qnTitle());
  EXPECT_EQ(asked[0].confirm, L::of().qnRestore());
  EXPECT_TRUE(asked[0].body.endsWith(QStringLiteral("\n\n") + *lostSignInsBody(words, names)));
  ASSERT_TRUE(test::spinUntil([&] { return QuarantineNotice::pending(preferences).isEmpty(); }));
  EXPECT_EQ(backupsOpened, 1);
  EXPECT_EQ(settingsOpened, 0);
}

TEST_F(ShellPromptsTest, OnlyALostSignInAsksToSignInAgainAndOpensSettings) {
  QuarantineNotice::record(preferences, QStringLiteral("signIn:jellyfin"));
  confirmAnswer = true;
  const auto prompts = started();
  quietSecond();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].title, L::of().qnSignInTitle());
  EXPECT_EQ(asked[0].confirm, L::of().taOpenSettings());
  ASSERT_TRUE(test::spinUntil([&] { return settingsOpened == 1; }));
  EXPECT_TRUE(QuarantineNotice::pending(preferences).isEmpty());
}

// Backups and sign-in are not built yet: the notices then only tell, with no button to nowhere.
TEST_F(ShellPromptsTest, WithNowhereToGoTheNoticesOnlyTell) {
  screen.openBackup = nullptr;
  screen.openSettings = nullptr;
  QuarantineNotice::record(preferences, QStringLiteral("playlists"));
  auto prompts = started();
  quietSecond();
  ASSERT_TRUE(test::spinUntil([&] { return QuarantineNotice::pending(preferences).isEmpty(); }));
  EXPECT_TRUE(asked.empty()) << "no Restore a backup";
  EXPECT_EQ(errors, QStringList{L::of().qnTitle()});
  QuarantineNotice::record(preferences, QStringLiteral("signIn:jellyfin"));
  quietSecond();
  ASSERT_TRUE(test::spinUntil([&] { return QuarantineNotice::pending(preferences).isEmpty(); }));
  EXPECT_TRUE(asked.empty()) << "no Open settings";
  EXPECT_EQ(errors, (QStringList{L::of().qnTitle(), L::of().qnSignInTitle()}));
}

TEST_F(ShellPromptsTest, TheNamesAreLetGoEvenWhenTheShellEndedWhileTheDialogWasUp) {
  QuarantineNotice::record(preferences, QStringLiteral("playlists"));
  Completion<bool> answered;
  screen.confirm = [&](QString, QString, QString) { return answerWhen(answered); };
  auto prompts = started();
  quietSecond();
  prompts.reset();
  answered.complete(true);
  ASSERT_TRUE(test::spinUntil([&] { return QuarantineNotice::pending(preferences).isEmpty(); }));
  EXPECT_EQ(backupsOpened, 0) << "a gone shell opens nothing";
}

TEST_F(ShellPromptsTest, WithTheBackupSheetUpTheDamagedDataStepShowsNothingAndKeepsTheNames) {
  QuarantineNotice::record(preferences, QStringLiteral("playlists"));
  backupShowing = true;
  const auto prompts = started();
  quietSecond();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(QuarantineNotice::pending(preferences), QStringList{QStringLiteral("playlists")});
  // A new recording schedules it again.
  backupShowing = false;
  QuarantineNotice::record(preferences, QStringLiteral("trackTags"));
  quietSecond();
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(ShellPromptsTest, NothingShowsUntilTheShellHasBeenUncoveredForAFullSecond) {
  notices.raise(SystemNotice::soundEngineMissing);
  covered = true;
  const auto prompts = started();
  for (int tick = 0; tick < 8; ++tick) ASSERT_TRUE(timers.fireNext());
  EXPECT_TRUE(errors.isEmpty());
  covered = false;
  for (int tick = 0; tick < 3; ++tick) ASSERT_TRUE(timers.fireNext());
  covered = true;
  ASSERT_TRUE(timers.fireNext());
  EXPECT_TRUE(errors.isEmpty()) << "a covered tick must start the second again";
  covered = false;
  quietSecond();
  EXPECT_EQ(errors, QStringList{SystemNoticeWords().soundEngineMissingTitle});
}

TEST_F(ShellPromptsTest, DamagedDataGoesBeforeSystemNoticesAndEachShowsOnce) {
  notices.raise(SystemNotice::soundEngineMissing);
  QuarantineNotice::record(preferences, QStringLiteral("playlists"));
  const auto prompts = started();
  // Each change of the notices queues what is new; one settled meanwhile is passed over.
  notices.raise(SystemNotice::keyringMissing);
  notices.settle(SystemNotice::keyringMissing);
  EXPECT_EQ(prompts->queue().waiting(), 3);
  quietSecond();
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(errors.isEmpty());
  quietSecond();
  EXPECT_EQ(errors, QStringList{SystemNoticeWords().soundEngineMissingTitle});
  EXPECT_FALSE(notices.holds(SystemNotice::soundEngineMissing));
  EXPECT_EQ(timers.pending(), 0);
}

TEST_F(ShellPromptsTest, WhenTheShellEndsWaitingStepsAreDroppedAndHooksReleased) {
  notices.raise(SystemNotice::soundEngineMissing);
  int released = 0;
  auto prompts = started();
  prompts->letCloseNoticeGo = [&] { ++released; };
  prompts->end();
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(timers.fireNext());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ShellPromptsTest, AGoneShellTakesNoStepsAndShowsNoToasts) {
  QuarantineNotice::record(preferences, QStringLiteral("playlists"));
  shellShown = false;
  const auto prompts = started();
  EXPECT_EQ(prompts->queue().waiting(), 0);
}

TEST_F(ShellPromptsTest, OneTimeQuestionsComeAfterTheNoticesAndOnlyThoseThatAsk) {
  notices.raise(SystemNotice::soundEngineMissing);
  const auto prompts = started();
  QStringList ran;
  auto questionOf = [&](QString name) {
    return [&ran, name]() -> std::optional<LaunchStep> {
      LaunchStep step;
      step.key = name;
      step.run = [&ran, name]() -> QCoro::Task<LaunchStep::RunResult> {
        ran << name;
        co_return std::nullopt;
      };
      return step;
    };
  };
  prompts->oneTimeQuestions.push_back(questionOf(QStringLiteral("nonMusic")));
  prompts->oneTimeQuestions.push_back([]() -> std::optional<LaunchStep> { return std::nullopt; });
  prompts->oneTimeQuestions.push_back(questionOf(QStringLiteral("autoUpload")));
  prompts->askOneTimeQuestions();
  EXPECT_EQ(prompts->queue().waiting(), 3);
  quietSecond();
  EXPECT_EQ(errors.size(), 1);
  EXPECT_TRUE(ran.isEmpty());
  quietSecond();
  quietSecond();
  EXPECT_EQ(ran, (QStringList{QStringLiteral("nonMusic"), QStringLiteral("autoUpload")}));
}

struct CloseCase {
  std::optional<bool> answer;
  bool released;
};

class FirstCloseQuestion : public ShellPromptsTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(FirstCloseQuestion, OnlyADefiniteAnswerReleasesTheHook) {
  const CloseCase c = GetParam();
  int asks = 0;
  int released = 0;
  const auto prompts = started();
  prompts->askKeepPlayingOnFirstClose = [&] {
    ++asks;
    return closeAnswer(c.answer);
  };
  EXPECT_TRUE(prompts->wantsCloseNotice());
  prompts->letCloseNoticeGo = [&] { ++released; };
  EXPECT_EQ(test::await(prompts->closeNotice()), c.answer);
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(released, c.released ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstCloseQuestion,
                         testing::Values(CloseCase{true, true}, CloseCase{false, true},
                                         CloseCase{std::nullopt, false}));

TEST_F(ShellPromptsTest, TheFirstCloseOfAGoneShellHidesWithoutAsking) {
  int asks = 0;
  shellShown = false;
  const auto prompts = started();
  prompts->askKeepPlayingOnFirstClose = [&] {
    ++asks;
    return closeAnswer(false);
  };
  EXPECT_EQ(test::await(prompts->closeNotice()), std::optional<bool>(true));
  EXPECT_EQ(asks, 0);
}

TEST_F(ShellPromptsTest, ASeenCloseNoticeIsNotWanted) {
  test::await(SettingsStore(preferences).setCloseNoticeSeen(true));
  EXPECT_FALSE(started()->wantsCloseNotice());
}

// The player's words through the real container: a song that cannot play, and a plain message.
TEST(ShellPromptsPlayer, TheMessagesAndFailuresOfThePlayerBecomeToasts) {
  QTemporaryDir support;
  Preferences preferences;
  const Host record = Host::linux(InstallKind::deb, QStringLiteral("Debian 12"));
  ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
  inputs.host = record;
  inputs.supportFolder = support.path();
  inputs.audioOutput = QStringLiteral("null");
  const std::unique_ptr<AppServices> services = test::await(AppServices::bootstrap(std::move(inputs)));
  ASSERT_TRUE(services);
  test::ManualTimers timers;
  QStringList toasts;
  QStringList failures;
  FailureReport report;
  bool shown = true;
  PromptScreen screen;
  screen.shown = [&] { return shown; };
  screen.toast = [&](const QString& message) { toasts << message; };
  screen.failure = [&](const QString& message, const FailureReport& given, const Track&) {
    failures << message;
    report = given;
  };
  ShellPrompts prompts(preferences, services->systemNotices(), screen, timers);
  prompts.attachPlayer(services->player());

  auto gone = std::make_shared<Track>();
  gone->id = QStringLiteral("local|") + support.filePath(QStringLiteral("gone.wav"));
  gone->sourceId = QStringLiteral("local");
  gone->ref = support.filePath(QStringLiteral("gone.wav"));
  gone->title = QStringLiteral("Gone");
  test::await(services->player().playFromTracks({gone}, 0));
  ASSERT_TRUE(test::spinUntil([&] { return !failures.isEmpty() || !toasts.isEmpty(); }, 30000));
  const QString expected = AppLines::english().couldNotPlaySkipped(QStringLiteral("Gone"));
  EXPECT_TRUE(failures.contains(expected) || toasts.contains(expected));
  if (!failures.isEmpty()) {
    EXPECT_EQ(report.area, QStringLiteral("playback"));
    EXPECT_TRUE(report.code.startsWith(QStringLiteral("playback.")));
    EXPECT_EQ(report.where, failures.front());
  }

  services->player().say(QStringLiteral("Queue cleared"));
  EXPECT_TRUE(toasts.contains(QStringLiteral("Queue cleared")));
  shown = false;
  services->player().say(QStringLiteral("Unseen"));
  EXPECT_FALSE(toasts.contains(QStringLiteral("Unseen")));
  prompts.end();
  EXPECT_FALSE(services->player().say);
}

}  // namespace
}  // namespace pylo
