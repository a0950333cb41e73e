#include "domain/playlists/smart_playlist.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/stores/stored_json.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
namespace json = boost::json;

constexpr qint64 kDay = 86'400'000;
const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);

struct Song {
  QString id;
  QString title = u"Song"_s;
  QString artist;
  QString albumArtist;
  QString album;
  QString source = u"local"_s;
  std::optional<int> year;
  qint64 durationMs = 200'000;
  qint64 addedAgoMs = 0;
};

TrackPtr song(const Song& s) {
  Track t;
  t.id = s.id;
  t.sourceId = s.source;
  t.title = s.title;
  t.artist = s.artist;
  t.albumArtist = s.albumArtist;
  t.album = s.album;
  t.year = s.year;
  t.durationMs = s.durationMs;
  t.added = kNow.toMSecsSinceEpoch() - s.addedAgoMs;
  return makeTrack(std::move(t));
}

QStringList idsOf(const TrackList& tracks) {
  QStringList ids;
  for (const TrackPtr& track : tracks) ids.append(track->id);
  return ids;
}

SmartPlaylist withRules(QList<SmartRule> rules, bool all = true, SmartSort sort = SmartSort::title) {
  return SmartPlaylist{1, u"P"_s, std::move(rules), all, sort};
}

// A small library on which every field has something to tell apart.
class SmartLibrary : public testing::Test {
 protected:
  SmartLibrary() {
    tracks = {
        song({u"a"_s, u"Alpha"_s, u"ABBA"_s, {}, u"Gold"_s, u"local"_s, 1999, 180'000, 29 * kDay + 23 * 3'600'000}),
        song({u"b"_s, u"Beta"_s, u"Other"_s, u"Abba "_s, u"Arrival"_s, u"cloudstream"_s, 2024, 180'500, 30 * kDay}),
        song({u"c"_s, u"Gamma"_s, u"Cher"_s, {}, {}, u"local"_s, std::nullopt, 240'000, 400 * kDay}),
        song({u"d"_s, u"Delta"_s, {}, {}, u"  "_s, u"local"_s, 2010, 100'000, kDay}),
    };
    context.now = kNow;
    context.plays = {{u"a"_s, 5}, {u"b"_s, 1}};
    context.skips = {{u"c"_s, 2}};
    context.lastPlayed = {{u"a"_s, kNow.toMSecsSinceEpoch() - 10 * kDay}, {u"b"_s, kNow.toMSecsSinceEpoch() - 70 * kDay}};
    context.ratings = {{u"a"_s, 8}, {u"b"_s, 9}, {u"c"_s, 0}};
    context.liked = {u"a"_s, u"c"_s};
    context.trackTags = {{u"a"_s, {u"Rock"_s}}, {u"b"_s, {u"rock"_s}}, {u"c"_s, {u"Hip-hop"_s, u"Chill"_s}}};
    context.genres = {u"Pop"_s, u"Rock"_s, u"Hip-hop"_s};
    context.hipHopWord = u"Hip-hop"_s;
  }

  QStringList run(const SmartPlaylist& playlist) const { return idsOf(evaluateSmart(playlist, tracks, context)); }

  TrackList tracks;
  SmartContext context;
};

struct RuleCase {
  const char* name;
  SmartField field;
  SmartOp op;
  QString value;
  QStringList matches;  // in title order
};

class SmartRuleTable : public SmartLibrary, public testing::WithParamInterface<RuleCase> {};

TEST_P(SmartRuleTable, MatchesExactlyTheseSongs) {
  const RuleCase& c = GetParam();
  EXPECT_EQ(run(withRules({{c.field, c.op, c.value}})), c.matches);
}

// Titles sort Alpha, Beta, Delta, Gamma.
INSTANTIATE_TEST_SUITE_P(
    EveryFieldAndOperator, SmartRuleTable,
    testing::Values(
        RuleCase{"titleIs", SmartField::title, SmartOp::is_, u" alpha "_s, {u"a"_s}},
        RuleCase{"titleIsEmptyFails", SmartField::title, SmartOp::is_, u"  "_s, {}},
        RuleCase{"titleIsNotEmptyFails", SmartField::title, SmartOp::isNot, u""_s, {}},
        RuleCase{"titleIsNot", SmartField::title, SmartOp::isNot, u"ALPHA"_s, {u"b"_s, u"d"_s, u"c"_s}},
        RuleCase{"titleContains", SmartField::title, SmartOp::contains, u"ta"_s, {u"b"_s, u"d"_s}},
        RuleCase{"artistOrAlbumArtist", SmartField::artist, SmartOp::is_, u"abba"_s, {u"a"_s, u"b"_s}},
        RuleCase{"artistIsNotPassesNoArtist", SmartField::artist, SmartOp::isNot, u"abba"_s, {u"d"_s, u"c"_s}},
        RuleCase{"albumContains", SmartField::album, SmartOp::contains, u"ol"_s, {u"a"_s}},
        RuleCase{"albumIsNotSkipsBlank", SmartField::album, SmartOp::isNot, u"gold"_s, {u"b"_s, u"d"_s, u"c"_s}},
        RuleCase{"genreOnlyBuiltIn", SmartField::genre, SmartOp::is_, u"rock"_s, {u"a"_s}},
        RuleCase{"tagAnyTag", SmartField::tag, SmartOp::is_, u"rock"_s, {u"a"_s, u"b"_s}},
        RuleCase{"tagHipHopInAnyCase", SmartField::tag, SmartOp::is_, u"HIP-HOP"_s, {u"c"_s}},
        RuleCase{"genreIsNot", SmartField::genre, SmartOp::isNot, u"rock"_s, {u"b"_s, u"d"_s, u"c"_s}},
        RuleCase{"tagContains", SmartField::tag, SmartOp::contains, u"hil"_s, {u"c"_s}},
        RuleCase{"source", SmartField::source, SmartOp::is_, u"cloudstream"_s, {u"b"_s}},
        RuleCase{"yearIs", SmartField::year, SmartOp::is_, u"1999.0"_s, {u"a"_s}},
        RuleCase{"yearAtLeastSkipsNone", SmartField::year, SmartOp::atLeast, u"2000"_s, {u"b"_s, u"d"_s}},
        RuleCase{"yearAtMost", SmartField::year, SmartOp::atMost, u"2010"_s, {u"a"_s, u"d"_s}},
        RuleCase{"ratingAtLeastHalfStars", SmartField::rating, SmartOp::atLeast, u"4"_s, {u"a"_s, u"b"_s}},
        RuleCase{"ratingIsZeroNotUnrated", SmartField::rating, SmartOp::is_, u"0"_s, {u"c"_s}},
        RuleCase{"ratingAtMost", SmartField::rating, SmartOp::atMost, u"4.5"_s, {u"a"_s, u"b"_s, u"c"_s}},
        RuleCase{"playsNoneIsZero", SmartField::plays, SmartOp::atMost, u"0"_s, {u"d"_s, u"c"_s}},
        RuleCase{"playsAtLeast", SmartField::plays, SmartOp::atLeast, u"3"_s, {u"a"_s}},
        RuleCase{"playsLettersFail", SmartField::plays, SmartOp::atMost, u"many"_s, {}},
        RuleCase{"skipsIs", SmartField::skips, SmartOp::is_, u"2"_s, {u"c"_s}},
        RuleCase{"durationAtMost", SmartField::duration, SmartOp::atMost, u"180"_s, {u"a"_s, u"d"_s}},
        RuleCase{"durationIsExact", SmartField::duration, SmartOp::is_, u"180"_s, {u"a"_s}},
        RuleCase{"durationIsHalfSecond", SmartField::duration, SmartOp::is_, u"180.5"_s, {u"b"_s}},
        RuleCase{"addedInLastDays", SmartField::added, SmartOp::inLastDays, u"30"_s, {u"a"_s, u"d"_s}},
        RuleCase{"addedNotInLastDays", SmartField::added, SmartOp::notInLastDays, u"30"_s, {u"b"_s, u"c"_s}},
        RuleCase{"addedDaysLettersFail", SmartField::added, SmartOp::notInLastDays, u"x"_s, {}},
        RuleCase{"lastPlayedIn", SmartField::lastPlayed, SmartOp::inLastDays, u"60"_s, {u"a"_s}},
        RuleCase{"lastPlayedNotInTakesNeverPlayed", SmartField::lastPlayed, SmartOp::notInLastDays, u"60"_s,
                 {u"b"_s, u"d"_s, u"c"_s}},
        RuleCase{"likedYes", SmartField::liked, SmartOp::is_, u"true"_s, {u"a"_s, u"c"_s}},
        RuleCase{"likedEmptyIsYes", SmartField::liked, SmartOp::is_, u""_s, {u"a"_s, u"c"_s}},
        RuleCase{"likedFalse", SmartField::liked, SmartOp::is_, u" FALSE "_s, {u"b"_s, u"d"_s}},
        RuleCase{"neverPlayNo", SmartField::neverPlay, SmartOp::is_, u"false"_s, {u"a"_s, u"b"_s, u"d"_s, u"c"_s}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(SmartLibrary, NoRulesShowNothingWhateverTheSort) {
  for (SmartSort sort : Smart::sorts()) EXPECT_TRUE(run(withRules({}, true, sort)).isEmpty());
}

TEST_F(SmartLibrary, NeverPlaySongsStayOutUnlessARuleNamesThem) {
  context.neverPlay = {u"a"_s};
  EXPECT_EQ(run(withRules({{SmartField::liked, SmartOp::is_, u"true"_s}})), QStringList{u"c"_s});
  EXPECT_EQ(run(withRules({{SmartField::neverPlay, SmartOp::is_, u"true"_s}})), QStringList{u"a"_s});
  EXPECT_EQ(run(withRules({{SmartField::liked, SmartOp::is_, u"true"_s},
                           {SmartField::neverPlay, SmartOp::is_, u"false"_s}},
                          false)),
            (QStringList{u"a"_s, u"b"_s, u"d"_s, u"c"_s}))
      << "a rule on the mark, either way, lifts the exclusion";
}

TEST_F(SmartLibrary, MatchAllNeedsEveryRuleMatchAnyOne) {
  const QList<SmartRule> rules{{SmartField::liked, SmartOp::is_, u"true"_s},
                               {SmartField::year, SmartOp::atLeast, u"1990"_s}};
  EXPECT_EQ(run(withRules(rules, true)), QStringList{u"a"_s});
  EXPECT_EQ(run(withRules(rules, false)), (QStringList{u"a"_s, u"b"_s, u"d"_s, u"c"_s}));
}

struct SortCase {
  const char* name;
  SmartSort sort;
  QStringList order;
};

class SmartSortTable : public SmartLibrary, public testing::WithParamInterface<SortCase> {};

TEST_P(SmartSortTable, OrdersTheKeptSongs) {
  EXPECT_EQ(run(withRules({{SmartField::liked, SmartOp::is_, u"false"_s},
                           {SmartField::liked, SmartOp::is_, u"true"_s}},
                          false, GetParam().sort)),
            GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    EveryOrder, SmartSortTable,
    testing::Values(SortCase{"added", SmartSort::added, {u"d"_s, u"a"_s, u"b"_s, u"c"_s}},
                    SortCase{"playsTiesByTitle", SmartSort::plays, {u"a"_s, u"b"_s, u"d"_s, u"c"_s}},
                    SortCase{"leastPlayed", SmartSort::leastPlayed, {u"d"_s, u"c"_s, u"b"_s, u"a"_s}},
                    SortCase{"ratingUnratedLast", SmartSort::rating, {u"b"_s, u"a"_s, u"c"_s, u"d"_s}},
                    SortCase{"lastPlayed", SmartSort::lastPlayed, {u"a"_s, u"b"_s, u"d"_s, u"c"_s}},
                    SortCase{"title", SmartSort::title, {u"a"_s, u"b"_s, u"d"_s, u"c"_s}},
                    SortCase{"artistBlankFirst", SmartSort::artist, {u"d"_s, u"a"_s, u"c"_s, u"b"_s}},
                    SortCase{"yearNoneLast", SmartSort::year, {u"b"_s, u"d"_s, u"a"_s, u"c"_s}},
                    SortCase{"durationLongest", SmartSort::duration, {u"c"_s, u"b"_s, u"a"_s, u"d"_s}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_F(SmartLibrary, RandomKeepsTheSameSongs) {
  QStringList shuffled = run(withRules({{SmartField::title, SmartOp::contains, u"a"_s}}, true, SmartSort::random));
  shuffled.sort();
  EXPECT_EQ(shuffled, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
}

TEST_F(SmartLibrary, CapKeepsTheFirstAfterSorting) {
  SmartPlaylist playlist = withRules({{SmartField::title, SmartOp::contains, u"a"_s}}, true, SmartSort::duration);
  playlist.cap = 2;
  EXPECT_EQ(run(playlist), (QStringList{u"c"_s, u"b"_s}));
  for (int cap : {0, -3, 4, 50}) {
    playlist.cap = cap;
    EXPECT_EQ(run(playlist).size(), 4) << cap;
  }
}

TEST_F(SmartLibrary, UnreadableRulesShowNothingRatherThanEverything) {
  SmartPlaylist playlist = withRules({{SmartField::liked, SmartOp::is_, u"true"_s}});
  playlist.unreadableRules = {uR"({"f":"mood","o":"is_","v":"calm"})"_s};
  EXPECT_TRUE(run(playlist).isEmpty());
}

TEST(SmartRule, CopyWithKeepsTheValueAndFixesTheOperator) {
  const SmartRule plays{SmartField::plays, SmartOp::atLeast, u"3"_s};
  EXPECT_EQ(plays.copyWith({.field = SmartField::title}), (SmartRule{SmartField::title, SmartOp::is_, u"3"_s}));
  EXPECT_EQ(plays.copyWith({.field = SmartField::year}), (SmartRule{SmartField::year, SmartOp::atLeast, u"3"_s}));
  EXPECT_EQ(plays.copyWith({.op = SmartOp::inLastDays}), (SmartRule{SmartField::plays, SmartOp::is_, u"3"_s}));
  EXPECT_EQ(plays.copyWith({.field = SmartField::added}).op, SmartOp::inLastDays);
}

std::optional<SmartPlaylist> read(const char* text) {
  return SmartPlaylist::fromJson(std::get<json::value>(parseStoredJson(QString::fromUtf8(text))));
}

TEST(SmartPlaylistJson, WritesItsKeysInOrderAndReadsThemBack) {
  SmartPlaylist playlist{7, u"Mine"_s, {{SmartField::year, SmartOp::is_, u"1999"_s}}, false, SmartSort::leastPlayed, 25};
  EXPECT_EQ(storedJsonText(playlist.toJson()),
            uR"({"id":7,"name":"Mine","all":false,"sort":"leastPlayed","cap":25,"rules":[{"f":"year","o":"is_","v":"1999"}]})"_s);
  EXPECT_EQ(SmartPlaylist::fromJson(playlist.toJson()), playlist);
  playlist.cap.reset();
  EXPECT_EQ(storedJsonText(playlist.toJson()),
            uR"({"id":7,"name":"Mine","all":false,"sort":"leastPlayed","rules":[{"f":"year","o":"is_","v":"1999"}]})"_s);
}

TEST(SmartPlaylistJson, ReadsLeniently) {
  const auto read1 = read(R"({"id":3.9,"name":"N","sort":"shuffle","all":"no",
      "rules":[{"f":"year","o":"is_","v":1999},{"f":"title","o":"atLeast","v":"3"}]})");
  ASSERT_TRUE(read1);
  EXPECT_EQ(read1->id, 3);
  EXPECT_EQ(read1->sort, SmartSort::added);
  EXPECT_TRUE(read1->matchAll);
  EXPECT_EQ(read1->rules, (QList<SmartRule>{{SmartField::year, SmartOp::is_, {}}}));
  EXPECT_EQ(read1->unreadableRules, QStringList{uR"({"f":"title","o":"atLeast","v":"3"})"_s});
  EXPECT_FALSE(read1->readable());
  EXPECT_TRUE(storedJsonText(read1->toJson()).contains(uR"({"f":"title","o":"atLeast","v":"3"})"_s))
      << "a rule this build cannot read is written back as it came";
  const auto bare = read(R"({"id":1,"name":"N","rules":null})");
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->rules.isEmpty());
  EXPECT_FALSE(bare->cap);
  for (const char* bad : {R"({"id":"1","name":"N"})", R"({"id":1})", R"({"id":1,"name":"N","rules":{}})",
                          R"({"id":1,"name":"N","cap":"5"})", R"([1])"})
    EXPECT_FALSE(read(bad)) << bad;
}

TEST(SmartPlaylistJson, NewRulesLeaveTheUnreadableBehind) {
  SmartPlaylist playlist{1, u"N"_s};
  playlist.unreadableRules = {u"{}"_s};
  EXPECT_FALSE(playlist.copyWith({.name = u"M"_s}).readable());
  EXPECT_TRUE(playlist.copyWith({.rules = QList<SmartRule>{}}).readable());
  EXPECT_EQ(playlist.copyWith({.cap = 5}).copyWith({.name = u"M"_s}).cap, 5);
  EXPECT_FALSE(playlist.copyWith({.cap = 5}).copyWith({.clearCap = true}).cap);
}

}  // namespace
}  // namespace pylo
