#include <gtest/gtest.h>

#include <QUrlQuery>

#include "data/musicbrainz/musicbrainz_client.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/instant_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

TrackPtr song(QString title, QString artist, qint64 durationMs = 200000) {
  Track t;
  t.id = u"t1"_s;
  t.ref = u"/music/song.mp3"_s;
  t.title = std::move(title);
  t.artist = std::move(artist);
  t.durationMs = durationMs;
  return makeTrack(std::move(t));
}

QString queryOf(const test::HttpRequest& request) {
  return QUrlQuery(QUrl(QString::fromUtf8(request.path)).query()).queryItemValue(u"query"_s, QUrl::FullyDecoded);
}

QByteArray pathOf(const test::HttpRequest& request) { return request.path.left(request.path.indexOf('?')); }

const QByteArray officialAlbum = R"({"id":"rel1","title":"The Album","status":"Official","date":"1999-03-01",
  "artist-credit":[{"name":"The Band"}],"release-group":{"id":"rg1","primary-type":"Album"},
  "media":[{"track":[{"number":"4"}]}]})";

class MusicBrainzTest : public testing::Test {
 protected:
  MusicBrainzClient client() {
    MusicBrainzOptions options;
    options.base = server.baseUrl().resolved(QUrl(u"/ws/2"_s));
    options.version = u"1.2.0"_s;
    options.contact = u"hello@example.org"_s;
    options.timers = &timers;
    options.now = timers.now();
    return MusicBrainzClient(options);
  }

  test::FakeHttpServer server;
  test::InstantTimers timers;
};

TEST_F(MusicBrainzTest, ASongWithoutTitleAsksNothing) {
  MusicBrainzClient c = client();
  EXPECT_FALSE(test::await(c.lookup(song(u"  "_s, u"A"_s), false, false)));
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(MusicBrainzTest, SearchesStrictThenLooseWithAndWithoutTheDurationAndPacesThem) {
  server.setHandler([](const test::HttpRequest&) { return test::HttpResponse{200, "application/json", R"({"recordings":[]})"}; });
  MusicBrainzClient c = client();
  EXPECT_FALSE(test::await(c.lookup(song(u"AC/DC Song"_s, u"The Band"_s), false, false)));
  ASSERT_EQ(server.requests().size(), 4);
  const QString first = queryOf(server.requests()[0]);
  EXPECT_EQ(first, u"recording:\"AC\\/DC Song\" AND artist:\"The Band\" AND dur:[193000 TO 207000] AND "
                   u"status:official AND primarytype:album AND NOT secondarytype:live"_s);
  EXPECT_EQ(queryOf(server.requests()[1]), u"recording:\"AC\\/DC Song\" AND artist:\"The Band\" AND dur:[193000 TO 207000]"_s);
  EXPECT_FALSE(queryOf(server.requests()[3]).contains(u"dur:"_s));
  EXPECT_EQ(server.requests()[0].headers.value("user-agent"), "Pylo/1.2.0 (hello@example.org)");
  EXPECT_TRUE(server.requests()[0].path.contains("fmt=json"));
  EXPECT_EQ(timers.waits, (std::vector<std::chrono::milliseconds>{1100ms, 1100ms, 1100ms}));
}

TEST_F(MusicBrainzTest, PicksTheBestRankedRecordingAndStopsAtALowScore) {
  server.setHandler([](const test::HttpRequest&) {
    const QByteArray body = R"({"recordings":[
      {"id":"r100","score":100,"title":"Song","length":260000,"artist-credit":[{"name":"The Band"}],
       "releases":[{"id":"x","title":"Bootleg","status":"Bootleg","artist-credit":[{"name":"The Band"}]}]},
      {"id":"r95","score":95,"title":"Song","length":201000,"artist-credit":[{"name":"The Band"}],
       "releases":[)" + officialAlbum + R"(]},
      {"id":"r79","score":79,"title":"Song","artist-credit":[{"name":"The Band"}]},
      {"id":"r90","score":90,"title":"Song","artist-credit":[{"name":"The Band"}],
       "releases":[)" + officialAlbum + R"(]}]})";
    return test::HttpResponse{200, "application/json", body};
  });
  MusicBrainzClient c = client();
  const auto found = test::await(c.lookup(song(u"Song"_s, u"The Band"_s), false, false));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->title, u"Song"_s);
  EXPECT_EQ(found->album, u"The Album"_s);
  EXPECT_EQ(found->albumArtist, u"The Band"_s);
  EXPECT_EQ(found->year, 1999);
  EXPECT_EQ(found->trackNumber, 4);
  EXPECT_EQ(found->score, 95);
  EXPECT_FALSE(found->bySound);
}

TEST_F(MusicBrainzTest, ABusyServiceIsAskedThreeTimesThenGivenUp) {
  server.setHandler([](const test::HttpRequest&) { return test::HttpResponse{503, "text/plain", "busy"}; });
  MusicBrainzClient c = client();
  EXPECT_FALSE(test::await(c.recording(u"rec"_s, 90, false, false)));
  EXPECT_EQ(server.requests().size(), 3);
  // Pacing gaps between the attempts, then the waits of 2.2 s, 3.3 s and 4.4 s.
  std::vector<std::chrono::milliseconds> retries;
  for (auto wait : timers.waits) {
    if (wait != 1100ms) retries.push_back(wait);
  }
  EXPECT_EQ(retries, (std::vector<std::chrono::milliseconds>{2200ms, 3300ms, 4400ms}));
}

TEST_F(MusicBrainzTest, ARecordingByIdBringsItsGenreLanguageAndWriters) {
  int workAsks = 0;
  int releaseAsks = 0;
  server.setHandler([&workAsks, &releaseAsks](const test::HttpRequest& request) {
    const QByteArray path = pathOf(request);
    if (path == "/ws/2/recording/rec") {
      return test::HttpResponse{200, "application/json", R"({"id":"rec","title":"Song","artist-credit":[{"name":"The Band"}],
        "releases":[)" + officialAlbum + R"(],"relations":[{"target-type":"work","work":{"id":"w1"}}]})"};
    }
    if (path == "/ws/2/release/rel1") {
      ++releaseAsks;
      return test::HttpResponse{200, "application/json", R"({"id":"rel1","genres":[{"name":"pop","count":1}],
        "release-group":{"genres":[{"name":"rock","count":3},{"name":"pop","count":3}]},
        "text-representation":{"language":"deu"},"artist-credit":[]})"};
    }
    if (path == "/ws/2/work/w1") {
      if (++workAsks == 1) return test::HttpResponse{500, "text/plain", "oops"};
      return test::HttpResponse{200, "application/json", R"({"relations":[
        {"target-type":"artist","type":"composer","artist":{"name":"A"}},
        {"target-type":"artist","type":"lyricist","artist":{"name":"B"}},
        {"target-type":"artist","type":"writer","artist":{"name":"A"}}]})"};
    }
    return test::HttpResponse{404, "text/plain", ""};
  });
  MusicBrainzClient c = client();
  const auto first = test::await(c.recording(u"rec"_s, 88, true, true));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->bySound);
  EXPECT_EQ(first->score, 88);
  EXPECT_EQ(first->genre, u"Pop"_s) << "a tie of release-group votes goes to the release's own votes";
  EXPECT_EQ(first->language, u"deu"_s);
  EXPECT_EQ(first->composer, std::nullopt) << "the work's request failed";
  // The failed work request was not remembered: the next lookup asks again and gets the writers.
  const auto second = test::await(c.recording(u"rec"_s, 88, true, true));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->composer, u"A; B"_s);
  EXPECT_EQ(workAsks, 2);
  // The release's details come from the cache after the first time, whole each time.
  const auto third = test::await(c.recording(u"rec"_s, 88, true, true));
  ASSERT_TRUE(third);
  for (const auto& again : {*second, *third}) {
    EXPECT_EQ(again.genre, u"Pop"_s);
    EXPECT_EQ(again.language, u"deu"_s);
  }
  EXPECT_EQ(releaseAsks, 1);
}

TEST(MusicBrainzWords, TitleCasesGenres) {
  EXPECT_EQ(MusicBrainzClient::titleCaseGenre(u"drum and bass"_s), u"Drum and Bass"_s);
  EXPECT_EQ(MusicBrainzClient::titleCaseGenre(u"drum-and-bass"_s), u"Drum-And-Bass"_s);
  EXPECT_EQ(MusicBrainzClient::titleCaseGenre(u"r&b"_s), u"R&B"_s);
  EXPECT_EQ(MusicBrainzClient::titleCaseGenre(u"  hip   hop "_s), u"Hip Hop"_s);
  EXPECT_EQ(MusicBrainzClient::titleCaseGenre(u"the uk garage"_s), u"The UK Garage"_s);
}

TEST(MusicBrainzWords, UserAgentAndEstimate) {
  EXPECT_EQ(musicBrainzUserAgent(u"2.0 beta"_s, u"c"_s), u"Pylo/2.0beta (c)"_s);
  EXPECT_EQ(musicBrainzUserAgent(u"  "_s, u"c"_s), u"Pylo (c)"_s);
  EXPECT_EQ(MusicBrainzClient::estimateFor(10, 3, false), 14300ms);
  EXPECT_EQ(MusicBrainzClient::estimateFor(10, 30, true), 44000ms);
}

}  // namespace
}  // namespace pylo
