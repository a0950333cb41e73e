#include "core/stores/quarantine_notice.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/system_notices.h"
#include "l10n/lookup.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const QuarantineWords kWords;

TEST(QuarantineNotice, RecordsEachNameOnceAndCountsEveryRecording) {
  Preferences prefs;
  QuarantineNotice& notice = QuarantineNotice::of(prefs);
  EXPECT_EQ(notice.changes(), 0);
  int told = 0;
  auto connection = QObject::connect(&notice, &QuarantineNotice::changesChanged, [&] { ++told; });
  for (const QString& name : {u"playlists"_s, u"trackMemory"_s, u"songEq"_s, u"playlists"_s}) {
    QuarantineNotice::record(prefs, name);
  }
  QObject::disconnect(connection);
  EXPECT_EQ(QuarantineNotice::pending(prefs), (QStringList{u"playlists"_s, u"trackMemory"_s, u"songEq"_s}));
  EXPECT_EQ(notice.changes(), 4);
  EXPECT_EQ(told, 4);
}

TEST(QuarantineNotice, EachPreferencesStoreCountsItsOwnRecordings) {
  Preferences first;
  Preferences second;
  QuarantineNotice::record(first, u"playlists"_s);
  EXPECT_EQ(&QuarantineNotice::of(first), &QuarantineNotice::of(first));
  EXPECT_EQ(QuarantineNotice::of(first).changes(), 1);
  EXPECT_EQ(QuarantineNotice::of(second).changes(), 0);
  EXPECT_TRUE(QuarantineNotice::pending(second).isEmpty());
}

TEST(QuarantineNotice, DismissingEverythingRemovesThePreference) {
  Preferences prefs;
  QuarantineNotice::record(prefs, u"lyrics.json"_s);
  QuarantineNotice::record(prefs, u"songEq"_s);
  test::await(QuarantineNotice::dismiss(prefs, {u"songEq"_s}));
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"lyrics.json"_s});
  test::await(QuarantineNotice::dismiss(prefs, {u"lyrics.json"_s}));
  EXPECT_FALSE(prefs.contains(u"quarantineNotice"_s));
  EXPECT_TRUE(QuarantineNotice::pending(prefs).isEmpty());
}

TEST(QuarantineNotice, BodyListsGroupsOnceInTheirOrder) {
  const QString body = quarantineNoticeBody(kWords, {u"songEq"_s, u"playlists"_s, u"trackMemory"_s});
  EXPECT_EQ(body, kWords.body(QString::fromUtf8("• ") + kWords.playlists + u"\n"_s + QString::fromUtf8("• ") +
                              kWords.other));
  EXPECT_TRUE(body.startsWith(u"Pylo found this damaged"_s));
}

TEST(QuarantineNotice, GroupsFollowTheTable) {
  const std::pair<QString, QuarantineGroup> cases[] = {
      {u"smartPlaylists"_s, QuarantineGroup::playlists}, {u"likedEpisodeSnapshots"_s, QuarantineGroup::liked},
      {u"trackMarks"_s, QuarantineGroup::marks},         {u"trackTags"_s, QuarantineGroup::tags},
      {u"listen_log.json"_s, QuarantineGroup::history},  {u"lyrics.json"_s, QuarantineGroup::lyrics},
      {u"podcastEpisodes"_s, QuarantineGroup::podcasts}, {u"radioFavourites"_s, QuarantineGroup::radio},
      {u"streamingAccounts"_s, QuarantineGroup::streaming}, {u"anything"_s, QuarantineGroup::other},
  };
  for (const auto& [name, group] : cases) EXPECT_EQ(quarantineGroupOf(name), group) << name.toStdString();
  EXPECT_EQ(quarantineGroupsOf({u"signIn:server"_s, u"radioFavourites"_s, u"playCounts"_s}),
            (QList<QuarantineGroup>{QuarantineGroup::history, QuarantineGroup::radio}));
}

TEST(QuarantineNotice, LostSignInsAreListedInTheirFixedOrder) {
  EXPECT_FALSE(lostSignInsBody(kWords, {u"playlists"_s}).has_value());
  EXPECT_TRUE(quarantineGroupsOf({u"signIn:server"_s}).isEmpty());
  const auto body = lostSignInsBody(kWords, {u"signIn:jellyfin"_s, u"lyrics.json"_s, u"signIn:spotify"_s});
  ASSERT_TRUE(body.has_value());
  EXPECT_EQ(*body, kWords.signInBody(QString::fromUtf8("• ") + kWords.signInSpotify + u"\n"_s +
                                     QString::fromUtf8("• ") + kWords.signInJellyfin));
}

TEST(QuarantineNotice, WordsCanComeFromTheCatalogue) {
  QuarantineWords words;
  words.lyrics = u"Liedtexte"_s;
  words.body = [](const QString& groups) { return u"Beschädigt:\n"_s + groups; };
  EXPECT_EQ(quarantineNoticeBody(words, {u"lyrics.json"_s}), u"Beschädigt:\n"_s + QString::fromUtf8("• Liedtexte"));
}

TEST(PreferenceQuarantine, SetsTheValueAsideOnceAndTellsWhenAsked) {
  Preferences prefs;
  test::await(prefs.setString(u"podcastFeedMeta"_s, u"{bad"_s));
  quarantineCorruptPref(prefs, u"podcastFeedMeta"_s, u"{bad"_s, StoredValueError::format(u"x"_s), false);
  EXPECT_EQ(prefs.getString(u"podcastFeedMeta.corrupt"_s), u"{bad"_s);
  EXPECT_FALSE(prefs.contains(u"podcastFeedMeta"_s));
  EXPECT_FALSE(prefs.contains(u"quarantineNotice"_s));

  test::await(prefs.setString(u"podcastFeedMeta"_s, u"[later]"_s));
  quarantineCorruptPref(prefs, u"podcastFeedMeta"_s, u"[later]"_s, StoredValueError::state(u"y"_s));
  EXPECT_EQ(prefs.getString(u"podcastFeedMeta.corrupt"_s), u"{bad"_s);
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"podcastFeedMeta"_s});
}

TEST(StoredValueError, ShapeNamesOnlyTheKindExceptForFormatErrors) {
  EXPECT_EQ(StoredValueError::format(u"not a map"_s).shape(), u"FormatException: not a map"_s);
  EXPECT_EQ(StoredValueError::format(u"bad"_s, 4).shape(), u"FormatException: bad at 4"_s);
  EXPECT_EQ(StoredValueError::state(u"secret"_s).shape(), u"StateError"_s);
  EXPECT_EQ(StoredValueError::type(u"secret"_s).shape(), u"TypeError"_s);
}

class SystemNoticeTest : public ::testing::Test {
 protected:
  SystemNoticeScreen screen() {
    SystemNoticeScreen s;
    s.stillShown = [this] { return shown; };
    s.showError = [this](QString title, QString) -> QCoro::Task<> {
      titles << title;
      co_return;
    };
    return s;
  }

  Preferences prefs;
  SystemNotices notices;
  bool shown = true;
  QStringList titles;
};

TEST_F(SystemNoticeTest, RaisedTwiceIsHeldOnceAndSettlingTellsListeners) {
  int told = 0;
  auto connection = QObject::connect(&notices, &SystemNotices::changed, [&] { ++told; });
  notices.raise(SystemNotice::soundEngineMissing);
  notices.raise(SystemNotice::keyringMissing);
  notices.raise(SystemNotice::soundEngineMissing);
  EXPECT_EQ(notices.notices(), (QList<SystemNotice>{SystemNotice::keyringMissing, SystemNotice::soundEngineMissing}));
  notices.settle(SystemNotice::keyringMissing);
  notices.settle(SystemNotice::keyringMissing);
  QObject::disconnect(connection);
  EXPECT_EQ(told, 3);
  EXPECT_EQ(notices.notices(), QList<SystemNotice>{SystemNotice::soundEngineMissing});
}

TEST_F(SystemNoticeTest, KeyringNoticeIsShownOncePerInstallation) {
  notices.raise(SystemNotice::keyringMissing);
  test::await(showSystemNotice(screen(), prefs, notices, SystemNotice::keyringMissing));
  EXPECT_EQ(titles, QStringList{SystemNoticeWords().keyringMissingTitle});
  EXPECT_EQ(prefs.getBool(u"keyringNoticeSeen"_s), true);
  EXPECT_FALSE(notices.holds(SystemNotice::keyringMissing));

  notices.raise(SystemNotice::keyringMissing);
  test::await(showSystemNotice(screen(), prefs, notices, SystemNotice::keyringMissing));
  EXPECT_EQ(titles.size(), 1);
  EXPECT_FALSE(notices.holds(SystemNotice::keyringMissing));
}

TEST_F(SystemNoticeTest, KeyringNoticeWaitsWhileTheScreenIsGone) {
  shown = false;
  test::await(showSystemNotice(screen(), prefs, notices, SystemNotice::keyringMissing));
  EXPECT_TRUE(titles.isEmpty());
  EXPECT_FALSE(prefs.contains(u"keyringNoticeSeen"_s));
}

TEST_F(SystemNoticeTest, SoundEngineNoticeIsShownEveryTime) {
  for (int i = 0; i < 2; ++i) test::await(showSystemNotice(screen(), prefs, notices, SystemNotice::soundEngineMissing));
  EXPECT_EQ(titles, QStringList(2, SystemNoticeWords().soundEngineMissingTitle));
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST(QuarantineWordsOf, EnglishCatalogueGivesTheEnglishDefaults) {
  const QuarantineWords english;
  const QuarantineWords fromCatalogue = QuarantineWords::of(lookupL(u"en"));
  for (auto field : {&QuarantineWords::liked, &QuarantineWords::marks, &QuarantineWords::history,
                     &QuarantineWords::lyrics, &QuarantineWords::podcasts, &QuarantineWords::radio,
                     &QuarantineWords::streaming, &QuarantineWords::other, &QuarantineWords::signInSpotify,
                     &QuarantineWords::signInServer, &QuarantineWords::signInJellyfin}) {
    EXPECT_EQ(fromCatalogue.*field, english.*field);
  }
  EXPECT_EQ(fromCatalogue.body(QStringLiteral("- Lyrics")), english.body(QStringLiteral("- Lyrics")));
  EXPECT_EQ(fromCatalogue.signInBody(QStringLiteral("- X")), english.signInBody(QStringLiteral("- X")));
}

TEST(QuarantineWordsOf, GermanCatalogueNamesTheGroupsInGerman) {
  const QuarantineWords german = QuarantineWords::of(lookupL(u"de"));
  EXPECT_EQ(german.lyrics, lookupL(u"de").qnLyrics());
  EXPECT_NE(german.liked, QuarantineWords().liked);
}

}  // namespace
}  // namespace pylo
