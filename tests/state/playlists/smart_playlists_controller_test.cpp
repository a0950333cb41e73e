#include "state/playlists/smart_playlists_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/text/app_words.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr track(const QString& id) {
  Track t;
  t.id = id;
  t.title = id;
  return makeTrack(std::move(t));
}

QStringList idsOf(const TrackList& tracks) {
  QStringList ids;
  for (const TrackPtr& t : tracks) ids.append(t->id);
  return ids;
}

class SmartControllerTest : public testing::Test {
 protected:
  void TearDown() override { setAppWords(AppWords::english()); }

  std::unique_ptr<SmartPlaylistsController> make() {
    return std::make_unique<SmartPlaylistsController>(store, [this] {
      ++contexts;
      SmartContext context;
      context.now = QDateTime::currentDateTime();
      context.liked = liked;
      return context;
    });
  }

  Preferences prefs;
  SmartPlaylistStore store{prefs};
  SmartIdSet liked;
  int contexts = 0;
};

TEST_F(SmartControllerTest, AFreshInstallGetsTheFourStartersOnce) {
  auto smart = make();
  ASSERT_EQ(smart->playlists().size(), 4);
  QStringList names;
  for (const SmartPlaylist& p : smart->playlists()) names.append(u"%1 %2"_s.arg(p.id).arg(p.name));
  EXPECT_EQ(names, (QStringList{u"1 Recently added"_s, u"2 Never played"_s, u"3 Heavy rotation"_s,
                                u"4 Forgotten favorites"_s}));
  EXPECT_EQ(smart->playlists().at(0).cap, 100);
  EXPECT_EQ(smart->playlists().at(2).sort, SmartSort::plays);
  EXPECT_EQ(smart->playlists().at(3).rules.size(), 2);
  EXPECT_EQ(prefs.getInt(u"smartNextId"_s), 5);
  EXPECT_EQ(prefs.getBool(u"smartSeeded"_s), true);
  const SmartPlaylist made = smart->create();
  EXPECT_EQ(made.id, 5);
  EXPECT_EQ(made.name, u"Smart playlist"_s);
  EXPECT_EQ(made.rules, (QList<SmartRule>{{SmartField::liked, SmartOp::is_, u"true"_s}}));
  EXPECT_EQ(prefs.getInt(u"smartNextId"_s), 6);

  const QList<SmartPlaylist> all = smart->playlists();
  for (const SmartPlaylist& p : all) smart->remove(p.id);
  EXPECT_EQ(make()->playlists().size(), 0) << "deleted starters never come back";
}

TEST_F(SmartControllerTest, StarterNamesFollowTheLanguageOfTheFirstStart) {
  AppWords words = AppWords::english();
  words.awNeverPlayed = u"Nie\u2060 gespielt"_s;
  setAppWords(words);
  auto smart = make();
  EXPECT_EQ(smart->playlists().at(1).name, u"Nie gespielt"_s);
  setAppWords(AppWords::english());
  EXPECT_EQ(make()->playlists().at(1).name, u"Nie gespielt"_s);
}

TEST_F(SmartControllerTest, StoredPlaylistsWithoutTheSeedFlagGetNoStarters) {
  test::await(prefs.setString(u"smartPlaylists"_s, uR"([{"id":9,"name":"Mine","rules":[]},{"id":"x"}])"_s));
  auto smart = make();
  ASSERT_EQ(smart->playlists().size(), 1);
  EXPECT_EQ(smart->playlists().at(0).name, u"Mine"_s);
  EXPECT_EQ(prefs.getBool(u"smartSeeded"_s), true);
  EXPECT_FALSE(prefs.contains(u"smartNextId"_s));
  EXPECT_EQ(prefs.getString(u"smartPlaylists"_s), uR"([{"id":9,"name":"Mine","rules":[]},{"id":"x"}])"_s)
      << "an entry that cannot be read stays until the next save";
}

TEST_F(SmartControllerTest, ChangesAreWrittenAtOnceAndReadBack) {
  auto smart = make();
  QSignalSpy told(smart.get(), &SmartPlaylistsController::changed);
  SmartPlaylist edited = smart->playlists().at(1).copyWith(
      {.name = u"Fresh"_s, .rules = QList<SmartRule>{{SmartField::title, SmartOp::contains, u"love"_s}},
       .matchAll = false, .sort = SmartSort::random, .cap = 3});
  smart->update(edited);
  EXPECT_EQ(told.count(), 1);
  EXPECT_EQ(make()->byId(2), edited);

  smart->update(SmartPlaylist{77, u"Nobody"_s});
  EXPECT_EQ(told.count(), 2) << "an unknown id is still told";
  EXPECT_EQ(smart->playlists().size(), 4);

  smart->remove(2);
  EXPECT_EQ(told.count(), 3);
  EXPECT_FALSE(make()->byId(2));
}

TEST_F(SmartControllerTest, AValueThatIsNotAListIsSetAside) {
  test::await(prefs.setBool(u"smartSeeded"_s, true));
  test::await(prefs.setString(u"smartPlaylists"_s, uR"({"id":1})"_s));
  auto smart = make();
  EXPECT_TRUE(smart->playlists().isEmpty());
  EXPECT_EQ(prefs.getString(u"smartPlaylists.corrupt"_s), uR"({"id":1})"_s);
  EXPECT_FALSE(prefs.contains(u"smartPlaylists"_s));
}

TEST_F(SmartControllerTest, EveryResolveTakesTheFactsOfItsMoment) {
  auto smart = make();
  const SmartPlaylist mine = smart->create();
  const TrackList library{track(u"a"_s), track(u"b"_s)};
  EXPECT_TRUE(smart->resolve(mine, library).isEmpty());
  liked = {u"b"_s};
  EXPECT_EQ(idsOf(smart->resolve(mine, library)), QStringList{u"b"_s});
  EXPECT_EQ(contexts, 2);
}

TEST_F(SmartControllerTest, AnUnreadableRuleKeepsTheLastGoodSongsInsteadOfWidening) {
  test::await(prefs.setBool(u"smartSeeded"_s, true));
  test::await(prefs.setString(u"smartPlaylists"_s,
                              uR"([{"id":1,"name":"Calm likes","rules":[{"f":"liked","o":"is_","v":"true"},)"
                              uR"({"f":"mood","o":"is_","v":"calm"}]}])"_s));
  auto smart = make();
  liked = {u"a"_s};
  const TrackList library{track(u"a"_s), track(u"b"_s)};
  const SmartPlaylist stored = *smart->byId(1);
  EXPECT_FALSE(stored.readable());
  EXPECT_TRUE(smart->resolve(stored, library).isEmpty()) << "never every liked song";
  EXPECT_EQ(contexts, 0);

  const SmartPlaylist good = stored.copyWith({.rules = stored.rules});
  EXPECT_EQ(idsOf(smart->resolve(good, library)), QStringList{u"a"_s});
  liked = {u"a"_s, u"b"_s};
  EXPECT_EQ(idsOf(smart->resolve(stored, library)), QStringList{u"a"_s}) << "the last good songs";

  smart->update(stored.copyWith({.name = u"Renamed"_s}));
  EXPECT_TRUE(prefs.getString(u"smartPlaylists"_s)->contains(u"mood"_s)) << "the rule is kept as it came";
}

}  // namespace
}  // namespace pylo
