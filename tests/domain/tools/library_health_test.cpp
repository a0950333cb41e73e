#include <gtest/gtest.h>

#include "domain/tools/library_health.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(QString id, QString title, QString artist, qint64 ms, qint64 added = 0) {
  auto t = std::make_shared<Track>();
  t->id = id;
  t->sourceId = u"local"_s;
  t->ref = u"/music/"_s + id + u".mp3"_s;
  t->title = title;
  t->artist = artist;
  t->album = u"Album"_s;
  t->durationMs = ms;
  t->added = added;
  return t;
}

FileFacts facts(QString id, qint64 size, std::optional<int> kbps = std::nullopt, std::optional<QString> hash = {}) {
  return FileFacts{id, size, kbps, hash, false, false};
}

QStringList idsOf(const TrackList& tracks) {
  QStringList ids;
  for (const TrackPtr& t : tracks) ids << t->id;
  return ids;
}

struct BucketCase {
  qint64 a;
  qint64 b;
  bool grouped;
};

class DuplicateBuckets : public testing::TestWithParam<BucketCase> {};

TEST_P(DuplicateBuckets, SongsMeetInTheSameThreeSecondBucket) {
  const TrackList tracks{song(u"1"_s, u"Song"_s, u"Band"_s, GetParam().a), song(u"2"_s, u"Song!"_s, u"BAND"_s, GetParam().b)};
  EXPECT_EQ(findDuplicates(tracks, {}).size(), GetParam().grouped ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DuplicateBuckets,
                         testing::Values(BucketCase{4400, 4600, false}, BucketCase{4600, 7400, true},
                                         BucketCase{4500, 6000, true}, BucketCase{0, 0, false}));

TEST(FindDuplicates, IdenticalFilesFormOneGroupAndLeaveTheWordsMatchAlone) {
  const TrackList tracks{song(u"a"_s, u"T"_s, u"A"_s, 1000), song(u"b"_s, u"T"_s, u"A"_s, 1000),
                         song(u"c"_s, u"T"_s, u"A"_s, 1000), song(u"d"_s, u"T"_s, u"A"_s, 1000)};
  const FactsMap map{{u"a"_s, facts(u"a"_s, 9, {}, u"h"_s)},
                     {u"b"_s, facts(u"b"_s, 9, {}, u"h"_s)},
                     {u"c"_s, facts(u"c"_s, 9, {}, u"h"_s)},
                     {u"d"_s, facts(u"d"_s, 8)}};
  const QList<DuplicateGroup> groups = findDuplicates(tracks, map);
  ASSERT_EQ(groups.size(), 1);
  EXPECT_TRUE(groups[0].sameContent);
  EXPECT_EQ(idsOf(groups[0].tracks), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
}

TEST(FindDuplicates, TitlesOfOtherScriptsNeverMeetByWords) {
  const TrackList tracks{song(u"a"_s, u"夜"_s, u"Band"_s, 1000), song(u"b"_s, u"夜"_s, u"Band"_s, 1000)};
  EXPECT_TRUE(findDuplicates(tracks, {}).isEmpty());
}

TEST(RankCopies, KeepsTheHighestRateThenTheLargerFileThenTheFirstAdded) {
  const TrackList tracks{song(u"a"_s, u"T"_s, u"A"_s, 1, 5), song(u"b"_s, u"T"_s, u"A"_s, 1, 1),
                         song(u"c"_s, u"T"_s, u"A"_s, 1, 3)};
  EXPECT_EQ(idsOf(rankCopies(tracks, {{u"a"_s, facts(u"a"_s, 10, 192)}, {u"b"_s, facts(u"b"_s, 10, 320)}})).first(),
            u"b"_s);
  EXPECT_EQ(idsOf(rankCopies(tracks, {{u"a"_s, facts(u"a"_s, 20, 192)}, {u"b"_s, facts(u"b"_s, 10, 192)}})).first(),
            u"a"_s);
  EXPECT_EQ(idsOf(rankCopies(tracks, {{u"x"_s, facts(u"x"_s, 1)}})), (QStringList{u"b"_s, u"c"_s, u"a"_s}));
}

TEST(ExtraCopies, NeverHandsTheKeptCopyToTheDeletion) {
  const TrackList tracks{song(u"a"_s, u"T"_s, u"A"_s, 1000), song(u"b"_s, u"T"_s, u"A"_s, 1000),
                         song(u"c"_s, u"T"_s, u"A"_s, 1000)};
  const FactsMap map{{u"b"_s, facts(u"b"_s, 10, 320)}};
  const QList<DuplicateGroup> groups = findDuplicates(tracks, map);
  EXPECT_EQ(idsOf(extraCopies(groups, map)), (QStringList{u"a"_s, u"c"_s}));
  const QHash<QString, TrackPtr> kept = keptCopies(groups, map);
  EXPECT_EQ(kept.value(u"a"_s)->id, u"b"_s);
  EXPECT_EQ(kept.value(u"c"_s)->id, u"b"_s);
}

TEST(HashCandidates, OnlySizesThatRepeat) {
  EXPECT_EQ(hashCandidates({{u"a"_s, 5}, {u"b"_s, 5}, {u"c"_s, 6}, {u"d"_s, 0}, {u"e"_s, 0}}),
            (QSet<QString>{u"a"_s, u"b"_s}));
}

TEST(HealthIssues, FileChecksOnlyWithFacts) {
  TrackPtr plain = song(u"a"_s, u"T"_s, u""_s, 1000);
  EXPECT_EQ(healthIssuesOf(*plain, nullptr), (QList<HealthIssue>{HealthIssue::missingArtwork, HealthIssue::missingTags}));
  FileFacts missing{u"a"_s, 0, std::nullopt, std::nullopt, true, false};
  EXPECT_TRUE(healthIssuesOf(*plain, &missing).contains(HealthIssue::unreadable));
  FileFacts low = facts(u"a"_s, 100, 127);
  EXPECT_TRUE(healthIssuesOf(*plain, &low).contains(HealthIssue::lowBitrate));
  FileFacts enough = facts(u"a"_s, 100, 128);
  EXPECT_FALSE(healthIssuesOf(*plain, &enough).contains(HealthIssue::lowBitrate));
}

TEST(ScannableFiles, LeavesOutOtherSourcesAndPickedFolders) {
  TrackPtr local = song(u"a"_s, u"T"_s, u"A"_s, 1);
  auto picked = std::make_shared<Track>(*local);
  picked->ref = u"fsa:x"_s;
  auto remote = std::make_shared<Track>(*local);
  remote->sourceId = u"radio"_s;
  EXPECT_EQ(scannableFiles({local, picked, remote}).size(), 1);
}

}  // namespace
}  // namespace pylo
