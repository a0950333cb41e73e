#include "desktop/close_notice.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "l10n/lookup.h"
#include "l10n/messages.h"
#include "support/async.h"

namespace pylo {
namespace {

using test::await;

QCoro::Task<CloseChoice> answering(CloseChoice choice, int& asked) {
  ++asked;
  co_return choice;
}

struct AnswerCase {
  const char* name;
  CloseChoice choice;
  std::optional<bool> result;
  bool seen;
  bool keepPlaying;
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.name; }

class FirstCloseQuestion : public ::testing::TestWithParam<AnswerCase> {
 protected:
  Preferences prefs;
  SettingsStore settings{prefs};
  int asked = 0;
};

TEST_P(FirstCloseQuestion, EachAnswerKeepsWhatItMeans) {
  const AnswerCase& c = GetParam();
  const std::optional<bool> result =
      await(askKeepPlayingOnFirstClose(settings, [&] { return answering(c.choice, asked); }));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(settings.closeNoticeSeen(), c.seen);
  EXPECT_EQ(settings.keepPlayingOnClose(), c.keepPlaying);
  // Once answered the question is not asked again; a dismissed one is.
  await(askKeepPlayingOnFirstClose(settings, [&] { return answering(CloseChoice::dismissed, asked); }));
  EXPECT_EQ(asked, c.seen ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, FirstCloseQuestion,
                         ::testing::Values(AnswerCase{"keepPlaying", CloseChoice::keep, true, true, true},
                                           AnswerCase{"quitWhenClosed", CloseChoice::quit, false, true, false},
                                           AnswerCase{"dismissed", CloseChoice::dismissed, std::nullopt, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CloseTexts, FollowWhereTheClosedWindowGoes) {
  const L l = lookupL(u"en");
  const QString key = quitKeyLabel({});
  EXPECT_EQ(key, QStringLiteral("Ctrl+Q"));
  EXPECT_TRUE(closeNoticeBody(l, ClosedTo::trayMenu, key).contains(QStringLiteral("tray")));
  EXPECT_TRUE(closeNoticeBody(l, ClosedTo::noTray, key).contains(QStringLiteral("background")));
  EXPECT_TRUE(closeNoticeBody(l, ClosedTo::notificationArea, key).contains(QStringLiteral("notification area")));
  EXPECT_TRUE(keepPlayingSub(l, ClosedTo::trayMenu, key).endsWith(QStringLiteral("with Ctrl+Q.")));
  EXPECT_EQ(closedTo(Host::linux(InstallKind::unknown, QString()), true), ClosedTo::trayMenu);
  EXPECT_EQ(closedTo(Host::linux(InstallKind::unknown, QString()), false), ClosedTo::noTray);
  EXPECT_EQ(closedTo(Host::windows(InstallKind::unknown, QString()), false), ClosedTo::notificationArea);
}

TEST(CloseTexts, ARemovedQuitKeyStillNamesTheDefault) {
  const KeyLabelOf none = [](KeyCommand) -> std::optional<QString> { return std::nullopt; };
  EXPECT_EQ(quitKeyLabel(none), QStringLiteral("Ctrl+Q"));
}

TEST(TrayWordsOf, AddsEachCommandsKeyAfterATab) {
  const TrayWords words = trayWordsOf(lookupL(u"en"), defaultKeyLabel);
  EXPECT_EQ(words.play, QStringLiteral("Play\tSpace"));
  EXPECT_EQ(words.next, QStringLiteral("Next song\tCtrl+→"));
  EXPECT_EQ(words.previous, QStringLiteral("Previous song\tCtrl+←"));
  EXPECT_EQ(words.settings, QStringLiteral("Settings…\tCtrl+,"));
  EXPECT_EQ(words.quit, QStringLiteral("Quit Pylo\tCtrl+Q"));
  // Commands without a key read as they stand.
  EXPECT_EQ(words.show, QStringLiteral("Show Pylo"));
  EXPECT_EQ(words.repeatAll, QStringLiteral("All songs"));
  const TrayWords bare = trayWordsOf(lookupL(u"en"), {});
  EXPECT_EQ(bare.settings, QStringLiteral("Settings…"));
  EXPECT_NE(bare, words);
}

}  // namespace
}  // namespace pylo
