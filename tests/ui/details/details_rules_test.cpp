#include <gtest/gtest.h>

#include "l10n/lookup.h"
#include "l10n/messages.h"
#include "ui/details/details_rules.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace DetailsRules;

const L& english() {
  static const L words = lookupL(u"en");
  return words;
}

Track song(const char* source, const char* ref, const char* title = "", const char* album = "") {
  Track track;
  track.id = QString::fromUtf8(source) + u'|' + QString::fromUtf8(ref);
  track.sourceId = QString::fromUtf8(source);
  track.ref = QString::fromUtf8(ref);
  track.title = QString::fromUtf8(title);
  track.album = QString::fromUtf8(album);
  return track;
}

struct SourceCase {
  const char* source;
  const char* title;
  const char* album;
  std::optional<QString> jellyfin;
  std::optional<QString> subsonic;
  const char* line;
};

class SourceLine : public testing::TestWithParam<SourceCase> {};

TEST_P(SourceLine, NamesWhereTheSongComesFrom) {
  const SourceCase& c = GetParam();
  EXPECT_EQ(sourceLine(english(), song(c.source, "r", c.title, c.album), c.jellyfin, c.subsonic),
            QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceLine,
    testing::Values(SourceCase{"local", "Song", "Album", u"x"_s, u"y"_s, "On this device"},
                    SourceCase{"subsonic", "", "", std::nullopt, u"music.lan:4533"_s,
                               "Subsonic server \u00B7 music.lan:4533"},
                    SourceCase{"subsonic", "", "", u"jelly"_s, std::nullopt, "Subsonic server"},
                    SourceCase{"jellyfin", "", "", u"jelly.lan"_s, std::nullopt, "Jellyfin server \u00B7 jelly.lan"},
                    SourceCase{"jellyfin", "", "", std::nullopt, u"sub"_s, "Jellyfin server"},
                    SourceCase{"podcast", "Ep 1", "  The Show ", std::nullopt, std::nullopt, "Podcast \u00B7 The Show"},
                    SourceCase{"podcast", "Ep 1", "   ", std::nullopt, std::nullopt, "Podcast"},
                    SourceCase{"radio", " Wind FM ", "", std::nullopt, std::nullopt,
                               "Internet radio \u00B7 Wind FM"},
                    SourceCase{"radio", "", "", std::nullopt, std::nullopt, "Internet radio"},
                    SourceCase{"deezer", "Song", "", std::nullopt, std::nullopt, "Deezer \u00B7 30-second preview"},
                    SourceCase{"drive", "Song", "", std::nullopt, std::nullopt, "Cloud stream"}));

struct AddressCase {
  std::optional<QString> address;
  std::optional<QString> name;
};

class ServerName : public testing::TestWithParam<AddressCase> {};

TEST_P(ServerName, IsTheHostWithAPortOtherThanTheSchemesOwn) {
  EXPECT_EQ(serverName(GetParam().address), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ServerName,
    testing::Values(AddressCase{u"https://music.example.org/rest"_s, u"music.example.org"_s},
                    AddressCase{u"https://music.example.org:443/"_s, u"music.example.org"_s},
                    AddressCase{u"http://192.168.1.5:80"_s, u"192.168.1.5"_s},
                    AddressCase{u"http://192.168.1.5:4533/"_s, u"192.168.1.5:4533"_s},
                    AddressCase{u"https://Jelly.LAN:8920/web"_s, u"jelly.lan:8920"_s},
                    AddressCase{u"http://[::1]:8096"_s, u"[::1]:8096"_s},
                    AddressCase{std::nullopt, std::nullopt}, AddressCase{u""_s, std::nullopt},
                    AddressCase{u"not an address"_s, std::nullopt}, AddressCase{u"file:///music"_s, std::nullopt},
                    AddressCase{u"http://host:99999"_s, std::nullopt}));

struct ReadableCase {
  const char* text;
  std::optional<QString> readable;
};

class ReadableAddress : public testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableAddress, ShowsHostAndDecodedPathOfWebAddressesOnly) {
  EXPECT_EQ(readableAddress(QString::fromUtf8(GetParam().text)), GetParam().readable);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ReadableAddress,
    testing::Values(ReadableCase{"https://radio.example.com/", u"radio.example.com"_s},
                    ReadableCase{"  http://radio.example.com/  ", u"radio.example.com"_s},
                    ReadableCase{"http://radio.example.com", u"radio.example.com"_s},
                    ReadableCase{"http://radio.example.com:8000/live.mp3", u"radio.example.com/live.mp3"_s},
                    ReadableCase{"https://feeds.example.com/My%20Show/ep%C3%A9.mp3?x=1",
                                 u"feeds.example.com/My Show/ep\u00E9.mp3"_s},
                    ReadableCase{"https://feeds.example.com/bad%FF.mp3", u"feeds.example.com/bad%FF.mp3"_s},
                    ReadableCase{"rtsp://radio.example.com/live", std::nullopt},
                    ReadableCase{"ftp://radio.example.com/", std::nullopt}, ReadableCase{"/just/a/path", std::nullopt},
                    ReadableCase{"", std::nullopt}));

struct LocationCase {
  Track track;
  LocationFacts facts;
  std::optional<QString> line;
};

class LocationLine : public testing::TestWithParam<LocationCase> {};

TEST_P(LocationLine, ShowsWhereTheSongLivesBySource) {
  EXPECT_EQ(locationLine(GetParam().track, GetParam().facts), GetParam().line);
}

Track withId(Track track, const char* id) {
  track.id = QString::fromUtf8(id);
  return track;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LocationLine,
    testing::Values(
        LocationCase{song("local", "/music/a.mp3"), {.path = u"/music/a.mp3"_s}, u"/music/a.mp3"_s},
        LocationCase{song("local", "/music/a.mp3"), {}, u"/music/a.mp3"_s},
        LocationCase{song("subsonic", "id-7"), {}, std::nullopt},
        LocationCase{song("jellyfin", "id-7"), {}, std::nullopt},
        LocationCase{song("subsonic", "id-7"), {.path = u"/cache/7.mp3"_s}, u"/cache/7.mp3"_s},
        LocationCase{song("podcast", "feed|ep"),
                     {.episodeAddress = u"https://cdn.example.com/ep1.mp3"_s, .feedAddress = u"https://f.example.com/rss"_s},
                     u"cdn.example.com/ep1.mp3"_s},
        LocationCase{song("podcast", "feed|ep"), {.feedAddress = u"https://f.example.com/rss"_s},
                     u"f.example.com/rss"_s},
        LocationCase{song("radio", "http://stream.example.com/"), {}, u"stream.example.com"_s},
        LocationCase{song("radio", "icy://stream.example.com/live"), {}, std::nullopt},
        LocationCase{withId(song("deezer", "p"), "deezer|3135556"), {.catalogueWebHost = u"www.example.com"_s},
                     u"www.example.com/track/3135556"_s},
        LocationCase{withId(song("deezer", "p"), "deezer|0"), {.catalogueWebHost = u"www.example.com"_s},
                     std::nullopt},
        LocationCase{withId(song("deezer", "p"), "deezer|abc"), {.catalogueWebHost = u"www.example.com"_s},
                     std::nullopt},
        LocationCase{song("drive", "drive-file-id"), {}, u"drive-file-id"_s}));

struct FormatCase {
  const char* source;
  const char* ref;
  const char* format;
};

class Format : public testing::TestWithParam<FormatCase> {};

TEST_P(Format, IsAShortExtensionElseADashOrTheStreamWord) {
  EXPECT_EQ(format(english(), song(GetParam().source, GetParam().ref)), QString::fromUtf8(GetParam().format));
}

INSTANTIATE_TEST_SUITE_P(
    Refs, Format,
    testing::Values(FormatCase{"local", "/music/a.flac", "FLAC"}, FormatCase{"local", "/music/a.Mp3", "MP3"},
                    FormatCase{"local", "/music/b.webma", "WEBMA"},
                    FormatCase{"local", "/music/v1.0/track", "\u2014"},
                    FormatCase{"local", "/music/track.longext", "\u2014"},
                    FormatCase{"local", "/music/track", "\u2014"},
                    FormatCase{"subsonic", "song-id-123", "Stream"},
                    FormatCase{"radio", "http://stream.example.com/live.aac", "AAC"}));

TEST(DetailsNumbers, RatesAndSizesReadWithOneDecimal) {
  EXPECT_EQ(sampleRateText(44100), u"44.1 kHz"_s);
  EXPECT_EQ(sampleRateText(48000), u"48.0 kHz"_s);
  EXPECT_EQ(bitRateText(192), u"192 kbps"_s);
  EXPECT_EQ(sizeText(1572864), u"1.5 MB"_s);
  EXPECT_EQ(sizeText(0), u"0.0 MB"_s);
}

struct LayoutCase {
  QList<double> widest;
  double width;
  CardLabelLayout layout;
};

class LabelLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(LabelLayout, StacksWhenALabelWordPassesTwoFifthsOfTheScreen) {
  EXPECT_EQ(labelLayout(GetParam().widest, GetParam().width), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, LabelLayout,
    testing::Values(LayoutCase{{40, 70, 55}, 480, {false, 96}}, LayoutCase{{40, 120}, 480, {false, 120}},
                    LayoutCase{{40, 120}, 300, {false, 120}}, LayoutCase{{40, 121}, 300, {true, 121}},
                    LayoutCase{{}, 0, {false, 96}}, LayoutCase{{200}, 1280, {false, 200}}));

}  // namespace
}  // namespace pylo
