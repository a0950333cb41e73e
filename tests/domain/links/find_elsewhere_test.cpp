#include "domain/links/find_elsewhere.h"

#include <gtest/gtest.h>

#include "core/config/services_file.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

Track song(const QString& id, const QString& artist, const QString& title) {
  Track track;
  track.id = id;
  track.artist = artist;
  track.title = title;
  return track;
}

struct FindCase {
  MusicService service;
  Track track;
  const char* url;
};

class FindUrls : public testing::TestWithParam<FindCase> {};

TEST_P(FindUrls, AreHttpsWithTheSearchTextEncodedForItsPlace) {
  EXPECT_EQ(findUrl(GetParam().service, GetParam().track, FindHosts{}).toString(QUrl::FullyEncoded).toStdString(),
            GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Services, FindUrls,
    testing::Values(
        FindCase{MusicService::spotify, song(u"local|/a.mp3"_s, u"  Sigur Rós "_s, u"Hoppípolla"_s),
                 "https://open.spotify.com/search/Sigur%20R%C3%B3s%20Hopp%C3%ADpolla"},
        FindCase{MusicService::youTubeMusic, song(u"x"_s, u"AC/DC"_s, u"T.N.T. + more"_s),
                 "https://music.youtube.com/search?q=AC%2FDC+T.N.T.+%2B+more"},
        FindCase{MusicService::appleMusic, song(u"x"_s, QString(), u"Solo"_s), "https://music.apple.com/search?term=Solo"},
        FindCase{MusicService::spotify, song(u"x"_s, u"Only Artist"_s, u" "_s),
                 "https://open.spotify.com/search/Only%20Artist"},
        FindCase{MusicService::deezer, song(u"deezer|3135556"_s, u"A"_s, u"B"_s), "https://www.deezer.com/track/3135556"},
        FindCase{MusicService::deezer, song(u"deezer|abc"_s, u"A"_s, u"B/C"_s),
                 "https://www.deezer.com/search/A%20B%2FC"},
        FindCase{MusicService::deezer, song(u"deezer|0"_s, u"A"_s, u"B"_s), "https://www.deezer.com/search/A%20B"},
        FindCase{MusicService::deezer, song(u"local|/m/deezer|5"_s, u"A"_s, u"B"_s),
                 "https://www.deezer.com/search/A%20B"}));

TEST(FindElsewhere, TheServicesFileNamesOtherHostsAndAppleComesFirstOnItsSystems) {
  const ServicesFile services = parseServicesFile(
      R"({"services":{"findDeezer":{"base":"http://127.0.0.1:4000/x"},"findSpotify":{"base":"nonsense"}}})");
  const FindHosts hosts = findHostsOf(services);
  EXPECT_EQ(hosts.deezer, u"127.0.0.1"_s);
  EXPECT_EQ(hosts.spotify, u"open.spotify.com"_s);
  EXPECT_EQ(findUrl(MusicService::deezer, song(u"deezer|7"_s, u"A"_s, u"B"_s), hosts).toString(),
            u"https://127.0.0.1/track/7"_s);
  EXPECT_EQ(findServices(true).first(), MusicService::appleMusic);
  EXPECT_EQ(findServices(false),
            (QList<MusicService>{MusicService::spotify, MusicService::youTubeMusic, MusicService::appleMusic,
                                 MusicService::deezer}));
}

}  // namespace
}  // namespace pylo
