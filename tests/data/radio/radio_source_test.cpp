#include "data/radio/radio_source.h"

#include <gtest/gtest.h>

#include "core/text/app_words.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr stationTrack(const QString& stream) {
  Station station;
  station.key = u"k"_s;
  station.name = u"Somewhere FM"_s;
  station.stream = stream;
  return makeTrack(RadioSource::trackFor(station));
}

TEST(RadioSource, KnowsItsOwnTracks) {
  EXPECT_FALSE(RadioSource::isRadio(nullptr));
  EXPECT_TRUE(RadioSource::isRadio(stationTrack(u"http://host/live"_s).get()));
  Track song;
  song.sourceId = u"local"_s;
  EXPECT_FALSE(RadioSource::isRadio(&song));
  RadioSource source;
  EXPECT_EQ(source.id(), u"radio"_s);
  EXPECT_EQ(source.supportedActions(), TrackActionSet{TrackAction::share});
}

TEST(RadioSource, AStationBecomesATrackUnderItsId) {
  const Station jazz{u"custom:http://radio-host/live"_s, u"Jazz FM"_s, u"http://radio-host/live"_s,
                     u"https://radio-host/icon.png"_s, u"France"_s, u"jazz"_s, 128, u"MP3"_s};
  const Track track = RadioSource::trackFor(jazz);
  EXPECT_EQ(track.id, u"radio|custom:http://radio-host/live"_s);
  EXPECT_EQ(track.sourceId, u"radio"_s);
  EXPECT_EQ(track.ref, u"http://radio-host/live"_s);
  EXPECT_EQ(track.title, u"Jazz FM"_s);
  EXPECT_EQ(track.artist, u"Jazz \u00B7 France \u00B7 128 kbps"_s);
  EXPECT_EQ(track.artUrl, u"https://radio-host/icon.png"_s);
  EXPECT_EQ(track.durationMs, 0);
  EXPECT_TRUE(track.tagged);
  // Without tags, country or bit rate the artist is the word for radio.
  EXPECT_EQ(RadioSource::trackFor(Station{u"k"_s, u"Plain"_s, u"http://h/s"_s}).artist, u"Radio"_s);
}

TEST(RadioSource, TheWordForRadioIsTheActiveLanguages) {
  AppWords words = AppWords::english();
  words.commonRadioAlt = u"\u30E9\u30B8\u30AA"_s;
  setAppWords(words);
  const QString artist = RadioSource::trackFor(Station{u"k"_s, u"Plain"_s, u"http://h/s"_s}).artist;
  setAppWords(AppWords::english());
  EXPECT_EQ(artist, u"\u30E9\u30B8\u30AA"_s);
}

struct StreamCase {
  const char* stream;
  bool plays;
};

class RadioSourceStreams : public ::testing::TestWithParam<StreamCase> {};

// A station's address is outside text: only web addresses with a host reach the player.
TEST_P(RadioSourceStreams, OnlyWebAddressesReachThePlayer) {
  RadioSource source;
  const QString stream = QString::fromUtf8(GetParam().stream);
  const ResolveResult resolved = test::await(source.resolvePlayableUri(stationTrack(stream)));
  ASSERT_EQ(resolved.has_value(), GetParam().plays) << GetParam().stream;
  if (resolved) {
    EXPECT_EQ(*resolved, QUrl(stream));
  } else {
    EXPECT_EQ(resolved.error().kind, ResolveFailure::badReference);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, RadioSourceStreams,
    ::testing::Values(StreamCase{"http://127.0.0.1:8000/live", true}, StreamCase{"https://radio-host/stream.mp3", true},
                      StreamCase{"HTTPS://radio-host/aac", true}, StreamCase{"file:///etc/passwd", false},
                      StreamCase{"/home/someone/song.mp3", false}, StreamCase{"ftp://radio-host/live", false},
                      StreamCase{"rtmp://radio-host/live", false}, StreamCase{"javascript:alert(1)", false},
                      StreamCase{"http:///live", false}, StreamCase{"", false}, StreamCase{"http://radio host/x", false}));

}  // namespace
}  // namespace pylo
