#include <gtest/gtest.h>

#include "domain/library/track.h"
#include "domain/scrobble/scrobble_listen.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

Track song(qint64 durationMs, QString artist = u"Band"_s, QString source = u"local"_s) {
  Track track;
  track.id = u"t1"_s;
  track.sourceId = std::move(source);
  track.title = u"Song"_s;
  track.artist = std::move(artist);
  track.album = u"Album"_s;
  track.durationMs = durationMs;
  return track;
}

struct RuleCase {
  const char* name;
  Track track;
  qint64 heardMs;
  bool counts;
};

class ScrobbleRule : public testing::TestWithParam<RuleCase> {};

TEST_P(ScrobbleRule, CountsOnlyTheListenersOwnSongsHeardLongEnough) {
  EXPECT_EQ(scrobbleCounts(GetParam().track, GetParam().heardMs), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrobbleRule,
    testing::Values(RuleCase{"HalfOfThreeMinutes", song(180000), 90000, true},
                    RuleCase{"JustUnderHalf", song(180000), 89999, false},
                    RuleCase{"FourMinutesOfALongSong", song(1200000), 240000, true},
                    RuleCase{"ShortSongNever", song(25000), 25000, false},
                    RuleCase{"UnknownLengthAfterFourMinutes", song(0), 240000, true},
                    RuleCase{"UnknownLengthBefore", song(0), 239999, false},
                    RuleCase{"Preview", song(30000, u"Band"_s, u"deezer"_s), 30000, false},
                    RuleCase{"Radio", song(0, u"Station"_s, u"radio"_s), 600000, false},
                    RuleCase{"Podcast", song(3600000, u"Show"_s, u"podcast"_s), 3600000, false},
                    RuleCase{"NoArtist", song(180000, u"  "_s), 180000, false},
                    RuleCase{"SpelledOutUnknownArtist", song(180000, u"unknown Artist"_s), 180000, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScrobbleListen, BeginsWhenThePlayBeganInWholeSeconds) {
  const Listen listen = listenOf(song(180000), 90000, 1700000090500);
  EXPECT_EQ(listen, (Listen{u"Band"_s, u"Song"_s, u"Album"_s, 1700000000}));
}

TEST(ScrobbleListen, QueueReadsBackAndSkipsBrokenElements) {
  const QList<Listen> queue{{u"A"_s, u"T"_s, u""_s, 1}, {u"B"_s, u"U"_s, u"L"_s, 2}};
  const QString text = queueToText(queue);
  EXPECT_EQ(text, uR"([{"a":"A","t":"T","l":"","u":1},{"a":"B","t":"U","l":"L","u":2}])"_s);
  EXPECT_EQ(queueFromText(text), queue);
  EXPECT_EQ(queueFromText(uR"([{"a":"A","t":"T","u":3.9},{"a":1,"t":"T","u":1},5])"_s),
            (QList<Listen>{{u"A"_s, u"T"_s, u""_s, 3}}));
  EXPECT_EQ(queueFromText(u"{}"_s), std::nullopt);
  EXPECT_EQ(queueFromText(u"[{"_s), std::nullopt);
}

}  // namespace
}  // namespace pylo
