#include "domain/playlists/playlist_link.h"

#include <gtest/gtest.h>

#include <QSet>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const char* const kSpotifyId = "37i9dQZF1DXcBWIGoYBM5M";        // 22
const char* const kListId = "PLFgquLnL59alCl_2TQvOiD5Vgm1hCaGSI";  // 34

struct LinkCase {
  std::string name;
  QString text;
  std::optional<QString> expected;  // the link's text form, none for no link
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class PlaylistLinkParse : public ::testing::TestWithParam<LinkCase> {};

TEST_P(PlaylistLinkParse, RecognisesOnlyAcceptedForms) {
  const auto link = PlaylistLink::parse(GetParam().text);
  if (!GetParam().expected) {
    EXPECT_FALSE(link) << link->toString().toStdString();
    return;
  }
  ASSERT_TRUE(link);
  EXPECT_EQ(link->toString(), *GetParam().expected);
}

QString sp(const QString& pattern) { return QString(pattern).replace(u"ID"_s, QString::fromLatin1(kSpotifyId)); }
QString yt(const QString& pattern) { return QString(pattern).replace(u"LIST"_s, QString::fromLatin1(kListId)); }

INSTANTIATE_TEST_SUITE_P(
    Table, PlaylistLinkParse,
    ::testing::Values(
        // Spotify
        LinkCase{"SpotifyUri", sp(u"spotify:playlist:ID"_s), sp(u"PlaylistLink(spotify, playlist, ID)"_s)},
        LinkCase{"SpotifyUriUpperScheme", sp(u"SPOTIFY:playlist:ID"_s), sp(u"PlaylistLink(spotify, playlist, ID)"_s)},
        LinkCase{"SpotifyUriInSentence", sp(u"listen: spotify:playlist:ID!"_s),
                 sp(u"PlaylistLink(spotify, playlist, ID)"_s)},
        LinkCase{"SpotifyUri21", u"spotify:playlist:37i9dQZF1DXcBWIGoYBM5"_s, std::nullopt},
        LinkCase{"SpotifyUriThreeParts", sp(u"spotify:user:playlist:ID"_s), std::nullopt},
        LinkCase{"SpotifyUriTrack", sp(u"spotify:track:ID"_s), std::nullopt},
        LinkCase{"SpotifyWeb", sp(u"https://open.spotify.com/playlist/ID?si=abc"_s),
                 sp(u"PlaylistLink(spotify, playlist, ID)"_s)},
        LinkCase{"SpotifyWebPlayHost", sp(u"http://play.spotify.com/playlist/ID"_s),
                 sp(u"PlaylistLink(spotify, playlist, ID)"_s)},
        LinkCase{"SpotifyWebIntl", sp(u"https://open.spotify.com/intl-de/playlist/ID"_s),
                 sp(u"PlaylistLink(spotify, playlist, ID)"_s)},
        LinkCase{"SpotifyWebOtherPrefix", sp(u"https://open.spotify.com/embed/playlist/ID"_s), std::nullopt},
        LinkCase{"SpotifyWebUserPath", sp(u"https://open.spotify.com/user/someone/playlist/ID"_s), std::nullopt},
        LinkCase{"SpotifyWebAlbum", sp(u"https://open.spotify.com/album/ID"_s), std::nullopt},
        LinkCase{"SpotifyWebShortId", u"https://open.spotify.com/playlist/37i9dQZF1DX"_s, std::nullopt},
        // Catalogue
        LinkCase{"CataloguePlaylist", u"https://www.deezer.com/playlist/1313621735"_s,
                 u"PlaylistLink(deezer, playlist, 1313621735)"_s},
        LinkCase{"CatalogueBareHost", u"http://DEEZER.com/album/302127"_s, u"PlaylistLink(deezer, album, 302127)"_s},
        LinkCase{"CatalogueLanguage", u"https://www.deezer.com/fr/playlist/908622995"_s,
                 u"PlaylistLink(deezer, playlist, 908622995)"_s},
        LinkCase{"CatalogueLongPrefix", u"https://www.deezer.com/abcdef/playlist/908622995"_s, std::nullopt},
        LinkCase{"CatalogueAlbumSecond", u"https://www.deezer.com/en/album/12"_s, u"PlaylistLink(deezer, album, 12)"_s},
        LinkCase{"CatalogueSkipsNonId", u"https://www.deezer.com/playlist/abc/playlist/5"_s, std::nullopt},
        LinkCase{"CatalogueId18", u"https://www.deezer.com/playlist/123456789012345678"_s,
                 u"PlaylistLink(deezer, playlist, 123456789012345678)"_s},
        LinkCase{"CatalogueId19", u"https://www.deezer.com/playlist/1234567890123456789"_s, std::nullopt},
        LinkCase{"CatalogueTrack", u"https://www.deezer.com/track/3135556"_s, std::nullopt},
        LinkCase{"CatalogueSentence", u"Try this (https://www.deezer.com/playlist/42)."_s,
                 u"PlaylistLink(deezer, playlist, 42)"_s},
        LinkCase{"CatalogueQuoted", u"\u201Chttps://www.deezer.com/playlist/42\u201D \u00BB"_s,
                 u"PlaylistLink(deezer, playlist, 42)"_s},
        LinkCase{"CatalogueNoScheme", u"www.deezer.com/playlist/42"_s, std::nullopt},
        LinkCase{"CatalogueShort", u"https://link.deezer.com/s/30wBp"_s, u"PlaylistLink(deezer, shortLink, )"_s},
        LinkCase{"CatalogueShortPageLink", u"http://deezer.page.link/Xy12"_s, u"PlaylistLink(deezer, shortLink, )"_s},
        LinkCase{"CatalogueShortNoPath", u"https://deezer.page.link/"_s, std::nullopt},
        // Video site
        LinkCase{"VideoPlaylist", yt(u"https://www.youtube.com/playlist?list=LIST"_s),
                 yt(u"PlaylistLink(youtube, playlist, LIST)"_s)},
        LinkCase{"VideoWatch", yt(u"https://m.youtube.com/watch?v=dQw4w9WgXcQ&list=LIST&index=2"_s),
                 yt(u"PlaylistLink(youtube, playlist, LIST)"_s)},
        LinkCase{"VideoShortDomain", yt(u"https://youtu.be/dQw4w9WgXcQ?list=LIST"_s),
                 yt(u"PlaylistLink(youtube, playlist, LIST)"_s)},
        LinkCase{"VideoMusic", yt(u"https://music.youtube.com/playlist?list=LIST"_s),
                 yt(u"PlaylistLink(youtubeMusic, playlist, LIST)"_s)},
        LinkCase{"VideoListOneChar", u"https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=L"_s, std::nullopt},
        LinkCase{"VideoListBadChar", u"https://www.youtube.com/playlist?list=PL.x"_s, std::nullopt},
        LinkCase{"VideoNoList", u"https://www.youtube.com/watch?v=dQw4w9WgXcQ"_s, std::nullopt},
        // Neither
        LinkCase{"OtherHost", u"https://example.com/playlist/42"_s, std::nullopt},
        LinkCase{"LookAlikeHost", u"https://deezer.com.example.org/playlist/42"_s, std::nullopt},
        LinkCase{"Ftp", u"ftp://www.deezer.com/playlist/42"_s, std::nullopt},
        LinkCase{"Empty", u"   "_s, std::nullopt},
        LinkCase{"Words", u"my favourite songs"_s, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(PlaylistLink, ShortLinkKeepsItsAddressOverHttps) {
  const auto link = PlaylistLink::parse(u"see http://link.deezer.com/s/30wBp?x=1."_s);
  ASSERT_TRUE(link);
  EXPECT_EQ(link->kind, LinkKind::shortLink);
  EXPECT_TRUE(link->id.isEmpty());
  EXPECT_EQ(link->shortUri, QUrl(u"https://link.deezer.com/s/30wBp?x=1"_s));
}

TEST(PlaylistLink, ValueEqualityAndHash) {
  const PlaylistLink a{LinkService::deezer, LinkKind::album, u"12"_s, std::nullopt};
  PlaylistLink b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(qHash(a), qHash(b));
  b.kind = LinkKind::playlist;
  EXPECT_NE(a, b);
  EXPECT_EQ(QSet<PlaylistLink>({a, b, a}).size(), 2);
}

}  // namespace
}  // namespace pylo
