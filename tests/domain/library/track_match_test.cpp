#include "domain/library/track_match.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr song(const QString& id, const QString& title, const QString& artist, qint64 durationMs) {
  Track track;
  track.id = id;
  track.sourceId = u"local"_s;
  track.ref = id;
  track.title = title;
  track.artist = artist;
  track.durationMs = durationMs;
  return makeTrack(std::move(track));
}

TEST(NormalizeForMatch, IgnoresOnlyCaseAndSpacing) {
  EXPECT_EQ(normalizeForMatch(u"  Hello \u2060 World  "_s), u"hello world"_s);
  EXPECT_EQ(normalizeForMatch(u"Don't"_s), u"don't"_s);
}

struct MatchCase {
  const char* name;
  QString title;
  QString artist;
  qint64 durationMs;
  QString expectedId;  // empty: no match
};

class MatchLocalTrack : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchLocalTrack, FindsTheFirstSameSong) {
  const TrackList library{song(u"a"_s, u"  song "_s, u"ARTIST"_s, 200000), song(u"b"_s, u"Song"_s, u"Other"_s, 200000),
                          song(u"c"_s, u"Two  Spaces"_s, {}, 100000), song(u"d"_s, u"Two Spaces"_s, {}, 0),
                          song(u"e"_s, u"Song"_s, u"Artist"_s, 1)};
  const MatchCase& c = GetParam();
  const TrackPtr found = matchLocalTrack(library, c.artist, c.durationMs, c.title);
  EXPECT_EQ(found ? found->id : QString(), c.expectedId);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchLocalTrack,
    ::testing::Values(MatchCase{"caseAndSpaces", u"Song"_s, u"Artist"_s, 0, u"a"_s},
                      MatchCase{"blankTitle", u"   "_s, u"Artist"_s, 200000, {}},
                      MatchCase{"punctuationCounts", u"Song!"_s, u"Artist"_s, 200000, {}},
                      MatchCase{"otherArtist", u"Song"_s, u"Nobody"_s, 200000, {}},
                      MatchCase{"innerSpaces", u"two spaces"_s, u"Someone"_s, 103000, u"c"_s},
                      MatchCase{"justOutOfReach", u"two spaces"_s, {}, 103001, {}},
                      MatchCase{"noDuration", u"two spaces"_s, {}, 0, {}},
                      MatchCase{"firstWins", u"song"_s, {}, 200500, u"a"_s}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
