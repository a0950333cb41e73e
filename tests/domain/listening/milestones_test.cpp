#include "domain/listening/milestones.h"

#include <gtest/gtest.h>

#include "l10n/lookup.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr qint64 kHour = 3600000;

const Milestone& of(const QList<Milestone>& milestones, MilestoneKind kind) { return milestones.at(int(kind)); }

QStringList unlockedNames(const MilestoneFacts& facts) {
  QStringList names;
  for (const Milestone& milestone : computeMilestones(facts)) {
    if (milestone.unlocked()) names.append(milestoneName(milestone.kind));
  }
  return names;
}

TEST(Milestones, NothingHeardUnlocksNothing) {
  const QList<Milestone> milestones = computeMilestones({});
  ASSERT_EQ(milestones.size(), kMilestoneKinds);
  for (int i = 0; i < kMilestoneKinds; ++i) {
    EXPECT_EQ(milestones.at(i).kind, MilestoneKind(i));
    EXPECT_EQ(milestones.at(i).value, 0.0);
    EXPECT_EQ(milestones.at(i).progress(), 0.0);
    EXPECT_FALSE(milestones.at(i).unlocked());
  }
  EXPECT_EQ(of(milestones, MilestoneKind::firstHour).title, u"First hour"_s);
  EXPECT_EQ(of(milestones, MilestoneKind::wholeAlbum).title, u"Front to back"_s);
}

struct GoalCase {
  const char* name;
  MilestoneFacts facts;
  QStringList unlocked;
};

class MilestoneGoalTest : public testing::TestWithParam<GoalCase> {};

TEST_P(MilestoneGoalTest, EachFactUnlocksTheKindsMeasuredOnIt) {
  EXPECT_EQ(unlockedNames(GetParam().facts), GetParam().unlocked);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, MilestoneGoalTest,
    testing::Values(GoalCase{"anHour", {.totalMs = kHour}, {u"firstHour"_s}},
                    GoalCase{"justUnderAnHour", {.totalMs = kHour - 1}, {}},
                    GoalCase{"tenHours", {.totalMs = 10 * kHour}, {u"firstHour"_s, u"tenHours"_s}},
                    GoalCase{"fiveHundredHours",
                             {.totalMs = 500 * kHour},
                             {u"firstHour"_s, u"tenHours"_s, u"hundredHours"_s, u"fiveHundredHours"_s}},
                    GoalCase{"thousandPlays", {.plays = 1000}, {u"hundredSpins"_s, u"thousandSpins"_s}},
                    GoalCase{"hundredSongs", {.distinctTracks = 100}, {u"hundredSongs"_s}},
                    GoalCase{"topSongAt99", {.plays = 198, .topPlays = 99}, {u"hundredSpins"_s}},
                    GoalCase{"topSongAt100", {.topPlays = 100}, {u"onRepeat"_s}},
                    GoalCase{"weekStreak", {.longestStreak = 7}, {u"weekStreak"_s}},
                    GoalCase{"monthStreak", {.longestStreak = 30}, {u"weekStreak"_s, u"monthStreak"_s}},
                    GoalCase{"twoHourSession", {.longestSessionMs = 2 * kHour}, {u"marathon"_s}},
                    GoalCase{"nights", {.nightMs = 25 * kHour}, {u"nightOwl"_s}},
                    GoalCase{"mornings", {.morningMs = 25 * kHour - 1}, {}},
                    GoalCase{"artists", {.artists = 50}, {u"explorer"_s}},
                    GoalCase{"playlists", {.playlists = 10}, {u"curator"_s}},
                    GoalCase{"anAlbum", {.wholeAlbums = 1}, {u"wholeAlbum"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Milestones, ProgressIsClampedAndHoursAreReal) {
  const QList<Milestone> milestones = computeMilestones({.totalMs = kHour * 5 / 2, .plays = 250});
  EXPECT_DOUBLE_EQ(of(milestones, MilestoneKind::tenHours).value, 2.5);
  EXPECT_DOUBLE_EQ(of(milestones, MilestoneKind::tenHours).progress(), 0.25);
  EXPECT_DOUBLE_EQ(of(milestones, MilestoneKind::hundredSpins).progress(), 1.0);
  EXPECT_DOUBLE_EQ((Milestone{MilestoneKind::firstHour, {}, 0, 0}).progress(), 1.0);
}

TEST(Milestones, TitlesAndDescriptionsComeFromTheCatalogue) {
  const L english = lookupL(u"en");
  EXPECT_EQ(milestoneTitleIn(english, MilestoneKind::weekStreak), u"On a roll"_s);
  EXPECT_EQ(milestoneBlurbIn(english, MilestoneKind::weekStreak), u"7-day listening streak"_s);
  const L german = lookupL(u"de");
  EXPECT_EQ(milestoneTitleIn(german, MilestoneKind::curator), german.mlCurator());
}

AlbumPlay track(const QString& album, std::optional<int> number) { return AlbumPlay{album, number}; }

struct AlbumRunCase {
  const char* name;
  QList<AlbumPlay> plays;
  int whole;
};

class WholeAlbumsTest : public testing::TestWithParam<AlbumRunCase> {};

TEST_P(WholeAlbumsTest, CountsAlbumsHeardFromTheFirstTrackToTheLastInOrder) {
  const AlbumSizes sizes{{u"A"_s, 3}, {u"B"_s, 5}, {u"Single"_s, 1}};
  EXPECT_EQ(wholeAlbumsHeard(GetParam().plays, sizes), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, WholeAlbumsTest,
    testing::Values(
        AlbumRunCase{"inOrder", {track(u"A"_s, 1), track(u"A"_s, 2), track(u"A"_s, 3)}, 1},
        AlbumRunCase{"anotherAlbumBetween", {track(u"A"_s, 1), track(u"A"_s, 2), track(u"B"_s, 4), track(u"A"_s, 3)}, 0},
        AlbumRunCase{"aRepeatedTrack", {track(u"A"_s, 1), track(u"A"_s, 2), track(u"A"_s, 2), track(u"A"_s, 3)}, 0},
        AlbumRunCase{"aSkippedTrack", {track(u"A"_s, 1), track(u"A"_s, 3)}, 0},
        AlbumRunCase{"aOneSongAlbum", {track(u"Single"_s, 1)}, 1},
        AlbumRunCase{"twiceCountsOnce",
                     {track(u"A"_s, 1), track(u"A"_s, 2), track(u"A"_s, 3), track(u"A"_s, 1), track(u"A"_s, 2),
                      track(u"A"_s, 3)},
                     1},
        AlbumRunCase{"restartedAtTrackOne",
                     {track(u"A"_s, 1), track(u"A"_s, 2), track(u"A"_s, 1), track(u"A"_s, 2), track(u"A"_s, 3)},
                     1},
        AlbumRunCase{"noTrackNumberBreaks", {track(u"A"_s, 1), track(u"A"_s, std::nullopt), track(u"A"_s, 2),
                                             track(u"A"_s, 3)},
                     0},
        AlbumRunCase{"anAlbumNotInTheLibrary", {track(u"C"_s, 1), track(u"C"_s, 2)}, 0},
        AlbumRunCase{"twoAlbums",
                     {track(u"Single"_s, 1), track(u"A"_s, 1), track(u"A"_s, 2), track(u"A"_s, 3)},
                     2}),
    [](const auto& info) { return std::string(info.param.name); });

DayListening dayOf(std::array<qint64, kListenDayParts> parts, const QStringList& tracks) {
  DayListening day;
  day.partMs = parts;
  for (const QString& id : tracks) day.trackMs.set(id, 1000);
  return day;
}

class MilestoneFactsTest : public testing::Test {
 protected:
  void SetUp() override {
    log.days.set(u"2024-03-01"_s, dayOf({1, 2, 3, 4, 5, 6}, {u"a"_s, u"b"_s}));
    log.days.set(u"2024-03-02"_s, dayOf({10, 20, 30, 40, 50, 60}, {u"b"_s, u"c"_s}));
    log.sessions = {{100, 400}, {1000, 1250}};
    counts.set(u"c"_s, 4);
    counts.set(u"d"_s, 9);
    sources.playlists = 3;
    sources.artistOf = [](const QString& id) {
      if (id == u"a"_s || id == u"b"_s) return u"Artist 1"_s;
      if (id == u"c"_s) return u"Artist 2"_s;
      return QString();
    };
  }

  ListenLogData log;
  OrderedMap<qint64> counts;
  MilestoneSources sources;
};

TEST_F(MilestoneFactsTest, GathersTheWholeLogAndThePlayCounts) {
  const MilestoneFacts facts = milestoneFactsFrom(log, counts, sources);
  EXPECT_EQ(facts.totalMs, 21 + 210);
  EXPECT_EQ(facts.nightMs, 1 + 6 + 10 + 60);
  EXPECT_EQ(facts.morningMs, 2 + 3 + 20 + 30);
  EXPECT_EQ(facts.distinctTracks, 4) << "a, b, c heard and d counted";
  EXPECT_EQ(facts.plays, 13);
  EXPECT_EQ(facts.topPlays, 9);
  EXPECT_EQ(facts.longestSessionMs, 300);
  EXPECT_EQ(facts.artists, 2) << "an unknown song has no artist";
  EXPECT_EQ(facts.longestStreak, 2);
  EXPECT_EQ(facts.playlists, 3);
  EXPECT_EQ(facts.wholeAlbums, 0);
}

TEST_F(MilestoneFactsTest, AnEmptyLogGivesZeroFacts) {
  const MilestoneFacts facts = milestoneFactsFrom({}, {}, {});
  EXPECT_EQ(unlockedNames(facts), QStringList());
  EXPECT_EQ(facts.totalMs + facts.distinctTracks + facts.longestSessionMs + facts.longestStreak, 0);
}

// Two albums of one name by different artists are two albums: the keys tell them apart.
TEST_F(MilestoneFactsTest, AlbumsAreJudgedByTheirKeysAndUnknownSongsLeaveARunWhole) {
  const QHash<QString, AlbumPlay> local{{u"x1"_s, {u"Hits|Ann"_s, 1}}, {u"x2"_s, {u"Hits|Ann"_s, 2}},
                                        {u"y1"_s, {u"Hits|Bob"_s, 1}}, {u"y3"_s, {u"Hits|Bob"_s, 3}}};
  sources.albumOf = [&](const QString& id) -> std::optional<AlbumPlay> {
    const auto found = local.constFind(id);
    return found == local.cend() ? std::nullopt : std::optional<AlbumPlay>(*found);
  };
  sources.albumSizes = {{u"Hits|Ann"_s, 2}, {u"Hits|Bob"_s, 3}};
  log.plays = {{u"x1"_s, 1, 1}, {u"cloud"_s, 2, 1}, {u"x2"_s, 3, 1}, {u"y1"_s, 4, 1}, {u"x2"_s, 5, 1}, {u"y3"_s, 6, 1}};
  EXPECT_EQ(milestoneFactsFrom(log, counts, sources).wholeAlbums, 1);
}

}  // namespace
}  // namespace pylo
