#include "domain/links/deep_links.h"
#include "domain/posters/song_poster.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const QStringList hosts{u"pylo.org"_s, u"pylo-cloud.web.app"_s};

struct SongLinkCase {
  const char* name;
  const char16_t* link;
  std::optional<SharedSongLink> song;
};

class SongLinks : public ::testing::TestWithParam<SongLinkCase> {};

TEST_P(SongLinks, Parsed) {
  EXPECT_EQ(SharedSongLink::parse(QUrl(QString::fromUtf16(GetParam().link)), hosts), GetParam().song);
}

const SongLinkCase kSongLinks[] = {
    {"AppScheme", u"pylo://t/12345?t=Song&a=Band", SharedSongLink{12345, u"Song"_s, u"Band"_s}},
    {"SiteLink", u"https://PYLO.org/t/777/extra?t=%20Two%20Words%20", SharedSongLink{777, u"Two Words"_s, {}}},
    {"FormEncoded", u"pylo://t/song?t=Second+Wind&a=A%2BB", SharedSongLink{std::nullopt, u"Second Wind"_s, u"A+B"_s}},
    {"TitleWithoutNumber", u"pylo://t/abc?t=Only", SharedSongLink{std::nullopt, u"Only"_s, {}}},
    {"NeitherNumberNorTitle", u"pylo://t/abc?a=Band", std::nullopt},
    {"PlainHttpIsNotTheSite", u"http://pylo.org/t/12?t=x", std::nullopt},
    {"OtherHost", u"https://example.org/t/12?t=x", std::nullopt},
    {"SiteNeedsTwoSegments", u"https://pylo.org/t?t=x", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Links, SongLinks, ::testing::ValuesIn(kSongLinks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeepLinks, ShortcutsAndListenTokens) {
  EXPECT_EQ(shortcutName(QUrl(u"pylo://shortcut/liked"_s)), u"liked"_s);
  EXPECT_FALSE(shortcutName(QUrl(u"pylo://shortcut/dance"_s)));
  EXPECT_EQ(listenLinkToken(QUrl(u"pylo://l/abcdefghijklmnopqrstu_"_s), hosts), u"abcdefghijklmnopqrstu_"_s);
  EXPECT_EQ(listenLinkToken(QUrl(u"https://pylo-cloud.web.app/l/abcdefghijklmnopqrst-9"_s), hosts),
            u"abcdefghijklmnopqrst-9"_s);
  EXPECT_FALSE(listenLinkToken(QUrl(u"pylo://l/abcdefghijklmnopqrstu"_s), hosts));
  EXPECT_TRUE(isPyloLink(QUrl(u"pylo://nothing-handles-this"_s), hosts));
  EXPECT_FALSE(isPyloLink(QUrl(u"https://pylo.org/about"_s), hosts));
}

TrackPtr song(const QString& id, const QString& title, const QString& artist, const QString& album = {}) {
  Track track;
  track.id = id;
  track.title = title;
  track.artist = artist;
  track.album = album;
  return makeTrack(std::move(track));
}

TEST(DeepLinks, SongsAreFoundByNumberThenByTheirOneTitle) {
  const TrackList tracks{song(u"a"_s, u"Blue  Sky"_s, u"Other"_s, u"Album"_s), song(u"b"_s, u"Twin"_s, u"X"_s),
                         song(u"c"_s, u"twin"_s, u"Y"_s)};
  const int number = PosterDerived::catalogFor(*tracks[0]);
  EXPECT_GE(number, 10000);
  EXPECT_LE(number, 99999);
  EXPECT_EQ(resolveSharedSong(tracks, {number, u"whatever"_s, {}}), tracks[0]);
  EXPECT_EQ(resolveSharedSong(tracks, {1, u"blue sky"_s, u"Someone"_s}), tracks[0]);
  EXPECT_EQ(resolveSharedSong(tracks, {std::nullopt, u"Twin"_s, u"y"_s}), tracks[2]);
  EXPECT_EQ(resolveSharedSong(tracks, {std::nullopt, u"Twin"_s, u"Z"_s}), nullptr);
  EXPECT_EQ(resolveSharedSong(tracks, {std::nullopt, u"  "_s, {}}), nullptr);
}

TEST(DeepLinks, APostersNumberFindsItsSongNotTheFirstOfItsAlbum) {
  const TrackList album{song(u"a"_s, u"Opening"_s, u"Ann"_s, u"Blue"_s), song(u"b"_s, u"Closing"_s, u"Ann"_s, u"Blue"_s)};
  const int second = PosterDerived::catalogFor(*album[1]);
  EXPECT_NE(PosterDerived::catalogFor(*album[0]), second);
  EXPECT_EQ(resolveSharedSong(album, {second, {}, {}}), album[1]);
}

}  // namespace
}  // namespace pylo
