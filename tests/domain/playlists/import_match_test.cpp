#include "domain/playlists/import_match.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(const QString& id, const QString& title, const QString& artist, qint64 durationMs,
              const QString& ref = {}, const QString& isrc = {}) {
  Track track;
  track.id = id;
  track.sourceId = u"local"_s;
  track.ref = ref.isEmpty() ? u"/music/"_s + id + u".flac"_s : ref;
  track.title = title;
  track.artist = artist;
  track.durationMs = durationMs;
  track.isrc = isrc;
  return makeTrack(std::move(track));
}

ImportedSong row(const QString& title, const QString& artist, qint64 durationMs = 0) {
  ImportedSong out;
  out.title = title;
  out.artist = artist;
  out.durationMs = durationMs;
  return out;
}

struct Expect {
  ImportTier tier;
  std::optional<MatchReason> reason;
  QStringList ids;  // the sure track, or the candidates in order
  QList<std::optional<qint64>> gaps = {};
};

struct CascadeCase {
  const char* label;
  TrackList library;
  ImportedSong row;
  Expect expect;
};

class Cascade : public testing::TestWithParam<CascadeCase> {};

TEST_P(Cascade, Rates) {
  const CascadeCase& c = GetParam();
  const ImportMatch match = ImportMatcher(c.library).match(c.row);
  EXPECT_EQ(match.tier, c.expect.tier);
  EXPECT_EQ(match.reason, c.expect.reason);
  QStringList ids;
  if (match.track) ids.append(match.track->id);
  QList<std::optional<qint64>> gaps;
  for (const ImportCandidate& candidate : match.candidates) {
    ids.append(candidate.track->id);
    gaps.append(candidate.gap);
  }
  EXPECT_EQ(ids, c.expect.ids);
  if (!c.expect.gaps.isEmpty()) EXPECT_EQ(gaps, c.expect.gaps);
  if (match.tier != ImportTier::maybe) EXPECT_TRUE(match.candidates.isEmpty());
}

std::string caseName(const testing::TestParamInfo<CascadeCase>& info) { return info.param.label; }

ImportedSong withPath(ImportedSong r, const QString& path) {
  r.path = path;
  return r;
}

ImportedSong withIsrc(ImportedSong r, const QString& isrc) {
  r.isrc = isrc;
  return r;
}

ImportedSong fromVideo(ImportedSong r) {
  r.source = ImportSource::youtube;
  return r;
}

const auto sureAs = [](MatchReason reason, const QString& id) { return Expect{ImportTier::sure, reason, {id}}; };
const Expect kMissing{ImportTier::missing, std::nullopt, {}};

INSTANTIATE_TEST_SUITE_P(
    Path, Cascade,
    testing::Values(
        CascadeCase{"samePathWhateverTitle", {song(u"a"_s, u"A"_s, u"X"_s, 1000, u"/m/a.mp3"_s)},
                    withPath(row(u"Other"_s, u"Y"_s, 99000), u"/m/a.mp3"_s), sureAs(MatchReason::path, u"a"_s)},
        CascadeCase{"uniqueFileNameNoDurations", {song(u"a"_s, u"Real"_s, u"X"_s, 200000, u"/m/Song One.mp3"_s)},
                    withPath(row(u"Song One"_s, u""_s, 0), u"D:\\old\\Song One.mp3"_s), sureAs(MatchReason::path, u"a"_s)},
        CascadeCase{"uniqueFileNameDurationsApart",
                    {song(u"a"_s, u"Real"_s, u"X"_s, 200000, u"/m/Song One.mp3"_s)},
                    withPath(row(u"Song One"_s, u""_s, 204000), u"/old/Song One.mp3"_s), kMissing},
        CascadeCase{"uniqueFileNameCloseDurations",
                    {song(u"a"_s, u"Real"_s, u"X"_s, 200000, u"/m/Song One.mp3"_s)},
                    withPath(row(u"Song One"_s, u""_s, 201000), u"/old/Song One.mp3"_s), sureAs(MatchReason::path, u"a"_s)},
        // The name check holds even when the lengths agree: a shared file name is no proof.
        CascadeCase{"uniqueFileNameOtherSong", {song(u"a"_s, u"Intro"_s, u"Band A"_s, 60000, u"/m/01.mp3"_s)},
                    withPath(row(u"Outro"_s, u"Band B"_s, 60000), u"/old/01.mp3"_s), kMissing},
        CascadeCase{"uniqueFileNameSameSong", {song(u"a"_s, u"Intro"_s, u"Band A"_s, 60000, u"/m/01.mp3"_s)},
                    withPath(row(u"intro"_s, u"BAND A"_s, 90000), u"/old/01.mp3"_s), sureAs(MatchReason::path, u"a"_s)},
        CascadeCase{"sharedFileNameNeverByName",
                    {song(u"a"_s, u"X1"_s, u""_s, 0, u"/m/1/track.mp3"_s), song(u"b"_s, u"X2"_s, u""_s, 0, u"/m/2/track.mp3"_s)},
                    withPath(row(u"track"_s, u""_s), u"/old/track.mp3"_s), kMissing}),
    caseName);

// The library's own titles fold the way rows do, whatever lower-casing path they take.
INSTANTIATE_TEST_SUITE_P(
    LibraryTitles, Cascade,
    testing::Values(
        CascadeCase{"wordJoinerInTitle", {song(u"a"_s, u"Fee\u2060ling Good"_s, u"Nina"_s, 200000)},
                    row(u"feeling good"_s, u"nina"_s, 200000), sureAs(MatchReason::exact, u"a"_s)},
        CascadeCase{"dottedCapitalI", {song(u"a"_s, u"\u0130stanbul (Live)"_s, u"X"_s, 200000)},
                    row(u"\u0130stanbul"_s, u"X"_s, 200000), Expect{ImportTier::maybe, MatchReason::version, {u"a"_s}}},
        CascadeCase{"spacesOfEveryKind", {song(u"a"_s, u"\u00A0Feeling\t\tGood "_s, u"Nina"_s, 200000)},
                    row(u"Feeling Good"_s, u"Nina"_s, 200000), sureAs(MatchReason::exact, u"a"_s)},
        CascadeCase{"sameTitleInLibraryOrder",
                    {song(u"b"_s, u"Song"_s, u"X"_s, 203000), song(u"z"_s, u"Other"_s, u"X"_s, 200000),
                     song(u"a"_s, u"SONG"_s, u"X"_s, 201000)},
                    row(u"Song"_s, u"X"_s, 0), Expect{ImportTier::maybe, MatchReason::several, {u"b"_s, u"a"_s}}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Isrc, Cascade,
    testing::Values(
        CascadeCase{"hyphensAndCase", {song(u"a"_s, u"A"_s, u"X"_s, 0, {}, u"GBUM71029604"_s)},
                    withIsrc(row(u"Other"_s, u"Y"_s), u"gb-um7-10-29604"_s), sureAs(MatchReason::isrc, u"a"_s)},
        CascadeCase{"wrongShapeIgnored", {song(u"a"_s, u"A"_s, u"X"_s, 0, {}, u"GBUM7102960"_s)},
                    withIsrc(row(u"Other"_s, u"Y"_s), u"GBUM7102960"_s), kMissing}),
    caseName);

const TrackList kOne = {song(u"t"_s, u"Feeling Good"_s, u"Nina Simone"_s, 200000)};
const TrackList kNoArtist = {song(u"t"_s, u"Feeling Good"_s, u""_s, 200000)};

INSTANTIATE_TEST_SUITE_P(
    OneTitle, Cascade,
    testing::Values(
        CascadeCase{"exactClose", kOne, row(u"feeling  good"_s, u"NINA SIMONE"_s, 202500), sureAs(MatchReason::exact, u"t"_s)},
        CascadeCase{"exactUnknownLength", kOne, row(u"Feeling Good"_s, u"Nina Simone"_s, 0), sureAs(MatchReason::exact, u"t"_s)},
        CascadeCase{"lengthDiffers", kOne, row(u"Feeling Good"_s, u"Nina Simone"_s, 208000),
                    Expect{ImportTier::maybe, MatchReason::lengthDiffers, {u"t"_s}, {8000}}},
        CascadeCase{"tooFarExcludedAlsoLoosely", kOne, row(u"Feeling Good"_s, u"Nina Simone"_s, 215000), kMissing},
        CascadeCase{"otherArtistIsNoTitleMatch", kOne, row(u"Feeling Good"_s, u"Muse"_s, 200000), kMissing},
        CascadeCase{"rowWithoutArtist", kOne, row(u"Feeling Good"_s, u""_s, 205000),
                    Expect{ImportTier::maybe, MatchReason::noArtist, {u"t"_s}, {5000}}},
        CascadeCase{"rowWithoutArtistNoLength", kOne, row(u"Feeling Good"_s, u""_s, 0),
                    Expect{ImportTier::maybe, MatchReason::noArtist, {u"t"_s}, {std::nullopt}}},
        CascadeCase{"rowWithoutArtistTooFar", kOne, row(u"Feeling Good"_s, u""_s, 220000), kMissing},
        CascadeCase{"songWithoutArtistClose", kNoArtist, row(u"Feeling Good"_s, u"Nina Simone"_s, 203000),
                    sureAs(MatchReason::exact, u"t"_s)},
        CascadeCase{"songWithoutArtistNoLength", kNoArtist, row(u"Feeling Good"_s, u"Nina Simone"_s, 0),
                    Expect{ImportTier::maybe, MatchReason::noArtist, {u"t"_s}, {std::nullopt}}},
        CascadeCase{"emptyTitle", kOne, row(u"  "_s, u"Nina Simone"_s), kMissing}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    SeveralTitles, Cascade,
    testing::Values(
        CascadeCase{"closerFirstFarDropped",
                    {song(u"far"_s, u"Hello"_s, u"Adele"_s, 220000), song(u"five"_s, u"Hello"_s, u"Adele"_s, 205000),
                     song(u"one"_s, u"Hello"_s, u"Adele"_s, 201000)},
                    row(u"Hello"_s, u"Adele"_s, 200000),
                    Expect{ImportTier::maybe, MatchReason::several, {u"one"_s, u"five"_s}, {1000, 5000}}},
        CascadeCase{"unknownGapSortsAsTenSeconds",
                    {song(u"none"_s, u"Hello"_s, u""_s, 0), song(u"nine"_s, u"Hello"_s, u"Adele"_s, 209000),
                     song(u"two"_s, u"Hello"_s, u"Adele"_s, 202000)},
                    row(u"Hello"_s, u"Adele"_s, 200000),
                    Expect{ImportTier::maybe, MatchReason::several, {u"two"_s, u"nine"_s, u"none"_s}}},
        CascadeCase{"allTooFar",
                    {song(u"a"_s, u"Hello"_s, u"Adele"_s, 250000), song(u"b"_s, u"Hello"_s, u"Adele"_s, 150000)},
                    row(u"Hello"_s, u"Adele"_s, 200000), kMissing}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Loose, Cascade,
    testing::Values(
        CascadeCase{"liveAgainstStudio", {song(u"s"_s, u"Song"_s, u"Band"_s, 200000)},
                    row(u"Song (Live)"_s, u"Band"_s, 250000), Expect{ImportTier::maybe, MatchReason::version, {u"s"_s}}},
        CascadeCase{"liveAgainstLiveAtPlace", {song(u"s"_s, u"Song (Live at Wembley)"_s, u"Band"_s, 200000)},
                    row(u"Song [Live]"_s, u"Band"_s), Expect{ImportTier::maybe, MatchReason::looseName, {u"s"_s}}},
        CascadeCase{"remasterIgnored", {song(u"s"_s, u"Song"_s, u"Band"_s, 200000)},
                    row(u"Song (Remastered 2009)"_s, u"Band"_s), Expect{ImportTier::maybe, MatchReason::looseName, {u"s"_s}}},
        CascadeCase{"featuringArtist", {song(u"s"_s, u"Song"_s, u"Band"_s, 200000)},
                    row(u"Song"_s, u"Band feat. Guest"_s), Expect{ImportTier::maybe, MatchReason::looseName, {u"s"_s}}},
        CascadeCase{"namesBeforeVersionsThenGap",
                    {song(u"live"_s, u"Song (Live)"_s, u"Band"_s, 200000), song(u"far"_s, u"Song!"_s, u"Band"_s, 300000),
                     song(u"near"_s, u"Song?"_s, u"Band"_s, 201000)},
                    row(u"Song (Official Video)"_s, u"Band"_s, 200000),
                    Expect{ImportTier::maybe, MatchReason::several, {u"near"_s, u"far"_s, u"live"_s}}},
        CascadeCase{"artistSpelledOtherwise", kOne, row(u"Feeling Good"_s, u"Nina Simone & Band"_s, 215000),
                    Expect{ImportTier::maybe, MatchReason::looseName, {u"t"_s}}},
        CascadeCase{"nothingLoose", kOne, row(u"Another Song"_s, u"Nina Simone"_s), kMissing},
        CascadeCase{"onlyNoiseTitle", kOne, row(u"(Official Video)"_s, u""_s), kMissing}),
    caseName);

const TrackList kVideo = {song(u"v"_s, u"Song"_s, u"Band"_s, 200000, u"/m/clip.mp3"_s, u"GBUM71029604"_s)};

INSTANTIATE_TEST_SUITE_P(
    VideoSite, Cascade,
    testing::Values(
        CascadeCase{"exactAndTimedStays", kVideo, fromVideo(row(u"Song"_s, u"Band"_s, 202000)),
                    sureAs(MatchReason::exact, u"v"_s)},
        CascadeCase{"unknownLengthDowngraded", kVideo, fromVideo(row(u"Song"_s, u"Band"_s, 0)),
                    Expect{ImportTier::maybe, MatchReason::youtube, {u"v"_s}, {std::nullopt}}},
        CascadeCase{"pathDowngraded", kVideo, fromVideo(withPath(row(u"x"_s, u"y"_s, 200000), u"/m/clip.mp3"_s)),
                    Expect{ImportTier::maybe, MatchReason::youtube, {u"v"_s}}},
        CascadeCase{"isrcDowngraded", kVideo, fromVideo(withIsrc(row(u"x"_s, u"y"_s, 200000), u"GBUM71029604"_s)),
                    Expect{ImportTier::maybe, MatchReason::youtube, {u"v"_s}}},
        CascadeCase{"fiveSecondsIsLengthDiffers", kVideo, fromVideo(row(u"Song"_s, u"Band"_s, 205000)),
                    Expect{ImportTier::maybe, MatchReason::lengthDiffers, {u"v"_s}, {5000}}}),
    caseName);

TEST(PlanImport, SureRowsBecomeIdsAndTheRestPlaceholders) {
  const TrackList library = {song(u"a"_s, u"Feeling Good"_s, u"Nina Simone"_s, 200000),
                             song(u"b"_s, u"Hello"_s, u"Adele"_s, 300000),
                             song(u"c"_s, u"Yesterday"_s, u"The Beatles"_s, 125000)};
  ImportedPlaylist playlist;
  playlist.name = u"Mix"_s;
  ImportedSong far = row(u"Hello"_s, u"Adele"_s, 100000);
  far.album = u"25"_s;
  far.isrc = u"GBBKS1500214"_s;
  far.source = ImportSource::spotifyFile;
  far.sourceId = u"spotify:track:x"_s;
  far.url = u"https://x.test"_s;
  far.at = 42;
  playlist.songs = {row(u"Feeling Good"_s, u"Nina Simone"_s, 201000), far, row(u"Nowhere"_s, u"Nobody"_s),
                    row(u"yesterday"_s, u""_s, 0)};
  const ImportPlan plan = planImport(playlist, library);
  ASSERT_EQ(plan.ids.size(), 4);
  EXPECT_EQ(plan.ids[0], u"a"_s);
  EXPECT_EQ(plan.matched, 1);
  ASSERT_EQ(plan.missing.size(), 3);
  EXPECT_EQ(plan.withCandidates, 2);
  EXPECT_EQ(plan.notHere(), 1);
  for (int i = 1; i < 4; ++i) {
    EXPECT_TRUE(isMissingId(plan.ids[i]));
    EXPECT_EQ(plan.missing[i - 1].first, plan.ids[i]);
  }
  // The excluded far song still comes back as the plain-title candidate.
  const MissingSong& hello = plan.missing[0].second;
  EXPECT_EQ(hello.candidates, QStringList{u"b"_s});
  EXPECT_EQ(hello.album, u"25"_s);
  EXPECT_EQ(hello.isrc, u"GBBKS1500214"_s);
  EXPECT_EQ(hello.source, ImportSource::spotifyFile);
  EXPECT_EQ(hello.sourceId, u"spotify:track:x"_s);
  EXPECT_EQ(hello.url, u"https://x.test"_s);
  EXPECT_EQ(hello.at, 42);
  EXPECT_EQ(hello.durationMs, 100000);
  EXPECT_TRUE(plan.missing[1].second.candidates.isEmpty());
  EXPECT_EQ(plan.missing[2].second.candidates, QStringList{u"c"_s});
}

TEST(PlanImport, NothingInTheLibrary) {
  ImportedPlaylist playlist;
  for (int i = 0; i < 5; ++i) playlist.songs.append(row(u"Song "_s + QString::number(i), u"A"_s));
  const ImportPlan plan = planImport(playlist, {});
  EXPECT_EQ(plan.ids.size(), 5);
  EXPECT_EQ(plan.matched, 0);
  EXPECT_EQ(plan.notHere(), 5);
  EXPECT_EQ(QSet<QString>(plan.ids.begin(), plan.ids.end()).size(), 5);
}

TEST(PlaylistMatcher, PathFileNameThenPlainTitle) {
  const TrackList library = {song(u"a"_s, u"Intro"_s, u"Band"_s, 0, u"/m/a/intro.mp3"_s),
                             song(u"b"_s, u"Intro"_s, u""_s, 0, u"/m/b/intro.mp3"_s),
                             song(u"c"_s, u"Outro"_s, u"Other"_s, 0, u"/m/c/outro.mp3"_s)};
  const PlaylistMatcher matcher(library);
  EXPECT_EQ(matcher.match(withPath(row(u"x"_s, u""_s), u"/m/b/intro.mp3"_s))->id, u"b"_s);
  EXPECT_EQ(matcher.match(withPath(row(u"x"_s, u""_s), u"C:\\old\\intro.mp3"_s))->id, u"a"_s);
  EXPECT_EQ(matcher.match(withPath(row(u"Outro"_s, u""_s), u"/none.mp3"_s))->id, u"c"_s);
  EXPECT_EQ(matcher.matchByName(row(u"  INTRO "_s, u""_s))->id, u"a"_s);
  EXPECT_EQ(matcher.matchByName(row(u"intro"_s, u"band"_s))->id, u"a"_s);
  EXPECT_EQ(matcher.matchByName(row(u"intro"_s, u"Someone"_s))->id, u"b"_s);
  EXPECT_EQ(matcher.matchByName(row(u"outro"_s, u"Someone"_s)), nullptr);
  EXPECT_EQ(matcher.matchByName(row(u"missing"_s, u""_s)), nullptr);
}

}  // namespace
}  // namespace pylo
