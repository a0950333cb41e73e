#include "desktop/desktop_shell.h"

#include <gtest/gtest.h>

#include "core/async/completion.h"
#include "core/storage/preferences.h"
#include "desktop/desktop_chrome.h"
#include "desktop/desktop_fakes.h"
#include "desktop/window_place.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;
using test::await;

TrayWords englishWords() {
  TrayWords w;
  w.play = QStringLiteral("Play\tSpace");
  w.pause = QStringLiteral("Pause\tSpace");
  w.next = QStringLiteral("Next song");
  w.previous = QStringLiteral("Previous song");
  w.like = QStringLiteral("Like");
  w.unlike = QStringLiteral("Unlike");
  w.shuffle = QStringLiteral("Shuffle");
  w.repeat = QStringLiteral("Repeat");
  w.repeatOff = QStringLiteral("Off");
  w.repeatAll = QStringLiteral("All songs");
  w.repeatOne = QStringLiteral("This song");
  w.settings = QStringLiteral("Settings…");
  w.show = QStringLiteral("Show Pylo");
  w.hide = QStringLiteral("Hide Pylo");
  w.quit = QStringLiteral("Quit Pylo");
  return w;
}

QCoro::Task<> counted(QStringList& log, QString what) {
  log << what;
  co_return;
}

// A player of the test's own: what it plays, and the commands that reach it.
class DesktopShellTest : public ::testing::Test {
 protected:
  DesktopShellHooks hooks() {
    DesktopShellHooks h;
    h.isPlaying = [this] { return playing; };
    h.keepPlayingOnClose = [this] { return keepPlaying; };
    h.nowPlaying = [this] { return song; };
    h.likeState = [this] { return liked; };
    h.toggleLike = [this] { return counted(log, QStringLiteral("like")); };
    h.shuffled = [this] { return shuffled; };
    h.toggleShuffle = [this] { return counted(log, QStringLiteral("shuffle")); };
    h.repeat = [this] { return repeat; };
    h.setRepeat = [this](RepeatSetting mode) { return counted(log, QStringLiteral("repeat ") + repeatName(mode)); };
    h.playPause = [this] {
      playing = !playing;
      return counted(log, QStringLiteral("playPause"));
    };
    h.next = [this] { return counted(log, QStringLiteral("next")); };
    h.previous = [this] { return counted(log, QStringLiteral("previous")); };
    h.openSettings = [this] { log << QStringLiteral("settings opened"); };
    h.exitProcess = [this] { log << QStringLiteral("exit"); };
    return h;
  }

  void start(bool withTray = true) {
    shell = std::make_unique<DesktopShell>(hooks(), places, window, withTray ? &tray : nullptr, false, timers);
    shell->start();
    shell->setWords(englishWords());
  }

  // Lets the shell's steps that wait on the event loop run to their end.
  void settle() { test::settle(); }

  QStringList menuLabels() const {
    QStringList labels;
    for (const TrayMenuItem& item : tray.menu) labels << (item.kind == TrayMenuItem::Kind::separator ? "-" : item.label);
    return labels;
  }

  QStringList log;
  test::FakeWindow window{log};
  test::FakeTray tray{log};
  test::ManualTimers timers;
  Preferences prefs;
  WindowPlaceStore places{prefs};
  std::unique_ptr<DesktopShell> shell;

  bool playing = false;
  bool keepPlaying = true;
  std::optional<NowPlayingWords> song;
  std::optional<bool> liked;
  bool shuffled = false;
  RepeatSetting repeat = RepeatSetting::off;
};

TEST_F(DesktopShellTest, TheTooltipAndTitleFollowTheSong) {
  start();
  EXPECT_EQ(tray.toolTip, QStringLiteral("Pylo"));
  EXPECT_EQ(window.title, QStringLiteral("Pylo"));
  song = NowPlayingWords{QStringLiteral("Rock & Roll"), QStringLiteral("The Band")};
  shell->refresh();
  EXPECT_EQ(tray.toolTip, QStringLiteral("Pylo — Rock & Roll — The Band"));
  EXPECT_EQ(window.title, QStringLiteral("Rock & Roll · The Band · Pylo"));
  // The menu reads "&" as a mnemonic mark; only its now-playing line is escaped.
  ASSERT_FALSE(tray.menu.isEmpty());
  EXPECT_EQ(tray.menu.first().label, QStringLiteral("Rock && Roll — The Band"));
  EXPECT_TRUE(tray.menu.first().disabled);
  song = NowPlayingWords{QStringLiteral("Solo"), QString()};
  shell->refresh();
  EXPECT_EQ(tray.toolTip, QStringLiteral("Pylo — Solo"));
  EXPECT_EQ(window.title, QStringLiteral("Solo · Pylo"));
}

TEST_F(DesktopShellTest, ARefreshThatChangesNothingLeavesTheMenuAlone) {
  start();
  const int menus = tray.menus;
  shell->refresh();
  shell->setWords(englishWords());
  EXPECT_EQ(tray.menus, menus);
  playing = true;
  shell->refresh();
  EXPECT_EQ(tray.menus, menus + 1);
}

TEST_F(DesktopShellTest, TheMenuShowsWhatPlays) {
  start();
  // Nothing current: no now-playing line and no like item.
  EXPECT_EQ(menuLabels(), (QStringList{"Play\tSpace", "Next song", "Previous song", "-", "Shuffle", "Repeat", "-",
                                       "Settings…", "Show Pylo", "Quit Pylo"}));
  song = NowPlayingWords{QStringLiteral("Song"), QStringLiteral("Artist")};
  liked = true;
  playing = true;
  shuffled = true;
  repeat = RepeatSetting::one;
  window.report(QStringLiteral("show"));
  EXPECT_EQ(menuLabels(), (QStringList{"Song — Artist", "-", "Pause\tSpace", "Next song", "Previous song", "-", "Unlike",
                                       "Shuffle", "Repeat", "-", "Settings…", "Hide Pylo", "Quit Pylo"}));
  const TrayMenuItem& shuffle = tray.menu[7];
  EXPECT_EQ(shuffle.kind, TrayMenuItem::Kind::checkbox);
  EXPECT_TRUE(shuffle.checked);
  const TrayMenuItem& repeatMenu = tray.menu[8];
  ASSERT_EQ(repeatMenu.items.size(), 3);
  EXPECT_EQ(repeatMenu.items[2].key, QStringLiteral("repeat.one"));
  EXPECT_TRUE(repeatMenu.items[2].checked);
  EXPECT_FALSE(repeatMenu.items[0].checked);
}

struct MenuCommand {
  const char* key;
  QStringList reached;
};

std::ostream& operator<<(std::ostream& out, const MenuCommand& c) { return out << c.key; }

class TrayMenuCommands : public DesktopShellTest, public ::testing::WithParamInterface<MenuCommand> {};

TEST_P(TrayMenuCommands, ReachThePlayerAndTheWindow) {
  start();
  log.clear();
  tray.choose(QString::fromLatin1(GetParam().key));
  settle();
  EXPECT_EQ(log, GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TrayMenuCommands,
    ::testing::Values(MenuCommand{"playPause", {"playPause"}}, MenuCommand{"next", {"next"}},
                      MenuCommand{"previous", {"previous"}}, MenuCommand{"like", {"like"}},
                      MenuCommand{"shuffle", {"shuffle"}}, MenuCommand{"repeat.all", {"repeat all"}},
                      MenuCommand{"repeat.sometimes", {}}, MenuCommand{"window", {"show", "focus"}},
                      MenuCommand{"settings", {"show", "focus", "settings opened"}},
                      MenuCommand{"quit", {"hide", "tray removed", "destroy", "exit"}}, MenuCommand{"nowPlaying", {}}),
    [](const auto& info) {
      QString name = QString::fromLatin1(info.param.key);
      return name.remove(QLatin1Char('.')).toStdString();
    });

TEST_F(DesktopShellTest, ACommandRefreshesTheMenuWhenItEnds) {
  start();
  tray.choose(QStringLiteral("playPause"));
  settle();
  EXPECT_EQ(tray.menu.first().label, QStringLiteral("Pause\tSpace"));
}

TEST_F(DesktopShellTest, TheWindowItemHidesAShownWindow) {
  start();
  window.report(QStringLiteral("show"));
  log.clear();
  tray.choose(QStringLiteral("window"));
  EXPECT_EQ(log, QStringList{QStringLiteral("hide")});
}

TEST_F(DesktopShellTest, PressesOnTheIcon) {
  start();
  log.clear();
  tray.press(true);
  EXPECT_EQ(log, (QStringList{QStringLiteral("show"), QStringLiteral("focus")}));
  tray.press(false);
  EXPECT_EQ(tray.popUps, 1);
}

TEST_F(DesktopShellTest, ClosingWhileKeepingPlayingHides) {
  start();
  window.report(QStringLiteral("show"));
  log.clear();
  window.report(QStringLiteral("close"));
  settle();
  EXPECT_EQ(log, QStringList{QStringLiteral("hide")});
  EXPECT_TRUE(shell->closeOnlyHides());
  window.report(QStringLiteral("hide"));
  EXPECT_EQ(tray.menu[tray.menu.size() - 2].label, QStringLiteral("Show Pylo"));
}

TEST_F(DesktopShellTest, ClosingWithoutKeepingPlayingQuits) {
  keepPlaying = false;
  start();
  log.clear();
  window.report(QStringLiteral("close"));
  settle();
  EXPECT_EQ(log, (QStringList{"hide", "tray removed", "destroy", "exit"}));
}

TEST_F(DesktopShellTest, WithoutAnIconClosingQuitsAndNothingIsAsked) {
  tray.failure = QStringLiteral("no notification area");
  start();
  int asked = 0;
  shell->closeNotice = [&asked]() -> QCoro::Task<std::optional<bool>> {
    ++asked;
    co_return true;
  };
  EXPECT_FALSE(shell->trayUp());
  EXPECT_TRUE(tray.toolTip.isEmpty());
  EXPECT_TRUE(tray.menu.isEmpty());
  log.clear();
  window.report(QStringLiteral("close"));
  settle();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(log, (QStringList{"hide", "destroy", "exit"}));
}

TEST_F(DesktopShellTest, NoNotificationAreaAtAllIsTheSame) {
  start(false);
  log.clear();
  window.report(QStringLiteral("close"));
  settle();
  EXPECT_EQ(log, (QStringList{"hide", "destroy", "exit"}));
}

// The first-close question's answers as the shell takes them.
struct NoticeCase {
  const char* name;
  std::optional<bool> answer;
  QStringList done;
};

std::ostream& operator<<(std::ostream& out, const NoticeCase& c) { return out << c.name; }

class CloseNoticeAnswers : public DesktopShellTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(CloseNoticeAnswers, DecideWhatTheCloseDoes) {
  start();
  Completion<std::optional<bool>> answer;
  int asked = 0;
  shell->closeNotice = [&]() -> QCoro::Task<std::optional<bool>> {
    ++asked;
    co_return co_await answer;
  };
  window.minimized = true;
  log.clear();
  window.report(QStringLiteral("close"));
  // A second close while the question is open does nothing.
  window.report(QStringLiteral("close"));
  settle();
  EXPECT_EQ(asked, 1);
  answer.complete(GetParam().answer);
  settle();
  EXPECT_EQ(log, GetParam().done);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseNoticeAnswers,
                         ::testing::Values(NoticeCase{"keepPlaying", true, {"restore", "hide"}},
                                           NoticeCase{"quit", false, {"restore", "hide", "tray removed", "destroy", "exit"}},
                                           NoticeCase{"dismissed", std::nullopt, {"restore"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopShellTest, TheWindowsPlaceIsSavedHalfASecondAfterTheLastMove) {
  start();
  window.rect = QRectF(10, 20, 900, 700);
  window.report(QStringLiteral("move"));
  window.report(QStringLiteral("resize"));
  window.report(QStringLiteral("move"));
  EXPECT_EQ(timers.pending(), 1);
  EXPECT_EQ(timers.started(), (std::vector{500ms, 500ms, 500ms}));
  EXPECT_FALSE(places.read());
  ASSERT_TRUE(timers.fireNext());
  settle();
  ASSERT_TRUE(places.read());
  EXPECT_EQ(places.read()->bounds, QRectF(10, 20, 900, 700));
}

TEST_F(DesktopShellTest, QuittingDuringTheWaitSavesAtOnce) {
  start();
  window.rect = QRectF(40, 50, 800, 600);
  window.report(QStringLiteral("moved"));
  await(shell->quit());
  EXPECT_EQ(timers.pending(), 0);
  EXPECT_EQ(places.read()->bounds, QRectF(40, 50, 800, 600));
}

TEST_F(DesktopShellTest, QuittingMaximisedKeepsOnlyTheFlag) {
  start();
  window.maximized = true;
  await(shell->quit());
  EXPECT_TRUE(places.maximized());
  EXPECT_FALSE(places.read());
}

TEST_F(DesktopShellTest, QuittingMinimisedOrInFullScreenSavesNothing) {
  start();
  window.minimized = true;
  await(shell->quit());
  EXPECT_TRUE(prefs.keys().isEmpty());
}

TEST_F(DesktopShellTest, QuitRunsOnceInItsOrderWithTheStoresFlushed) {
  start();
  window.rect = QRectF(1, 2, 800, 600);
  shell->beforeExit = [this]() -> QCoro::Task<> {
    // The place is in the preferences before the window goes and the stores flush.
    log << (places.read() ? QStringLiteral("flushed with place") : QStringLiteral("flushed without place"));
    co_return;
  };
  log.clear();
  await(shell->quit());
  await(shell->quit());
  EXPECT_EQ(log, (QStringList{"hide", "flushed with place", "tray removed", "destroy", "exit"}));
  // Nothing reaches the player or the window once quit.
  tray.choose(QStringLiteral("next"));
  window.report(QStringLiteral("close"));
  settle();
  EXPECT_EQ(log.size(), 5);
}

TEST_F(DesktopShellTest, AWaitBeforeExitThatHangsIsGivenUpAfterFourSeconds) {
  start();
  Done never;
  shell->beforeExit = [never]() -> QCoro::Task<> { co_await never; };
  log.clear();
  QCoro::Task<> quitting = shell->quit();
  settle();
  EXPECT_EQ(log, QStringList{QStringLiteral("hide")});
  EXPECT_EQ(timers.started().back(), 4000ms);
  ASSERT_TRUE(timers.fireNext());
  await(std::move(quitting));
  EXPECT_EQ(log, (QStringList{"hide", "tray removed", "destroy", "exit"}));
  // The wait that was given up ends late, to no effect.
  never.complete({});
  settle();
  EXPECT_EQ(log.size(), 4);
}

TEST_F(DesktopShellTest, AnExitRequestWaitsOnlyWhenClosingDoesNotHide) {
  start();
  int waited = 0;
  shell->beforeExit = [&waited]() -> QCoro::Task<> {
    ++waited;
    co_return;
  };
  await(shell->exitRequested());
  EXPECT_EQ(waited, 0);
  window.intercepts = false;
  DesktopShell plain(hooks(), places, window, &tray, false, timers);
  plain.beforeExit = shell->beforeExit;
  plain.start();
  await(plain.exitRequested());
  EXPECT_EQ(waited, 1);
}

TEST_F(DesktopShellTest, FullScreenIsSwitchedAndPublished) {
  start();
  int changes = 0;
  QObject::connect(shell.get(), &DesktopShell::fullScreenChanged, [&changes] { ++changes; });
  shell->toggleFullScreen();
  EXPECT_TRUE(window.fullScreen);
  EXPECT_TRUE(shell->fullScreen());
  shell->leaveFullScreen();
  shell->leaveFullScreen();
  EXPECT_FALSE(shell->fullScreen());
  EXPECT_EQ(changes, 2);
  window.report(QStringLiteral("enter-full-screen"));
  EXPECT_TRUE(shell->fullScreen());
}

TEST_F(DesktopShellTest, TheScreensSeeAndSwitchTheShellsFullScreen) {
  start();
  DesktopChrome chrome(nullptr);
  chrome.setShell(shell.get());
  int changes = 0;
  QObject::connect(&chrome, &DesktopChrome::fullScreenChanged, [&changes] { ++changes; });
  chrome.toggleFullScreen();
  EXPECT_TRUE(chrome.fullScreen());
  EXPECT_TRUE(window.fullScreen);
  window.report(QStringLiteral("leave-full-screen"));
  EXPECT_FALSE(chrome.fullScreen());
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace pylo
