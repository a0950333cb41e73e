#include "data/catalogue/deezer_api.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

QByteArray trackJson(int id, bool preview = true) {
  return "{\"id\":" + QByteArray::number(id) + ",\"title\":\"Song " + QByteArray::number(id) +
         "\",\"duration\":215,\"preview\":\"" + (preview ? "https://cdn.example/p" + QByteArray::number(id) + ".mp3" : "") +
         "\",\"artist\":{\"id\":7,\"name\":\"Band\"},\"album\":{\"id\":9,\"title\":\"LP\",\"cover_big\":\"b\",\"cover_xl\":\"x\"}}";
}

QByteArray tracksJson(int from, int count) {
  QByteArray list;
  for (int i = 0; i < count; ++i) list += (i ? "," : "") + trackJson(from + i);
  return "{\"data\":[" + list + "]}";
}

int queryInt(const HttpRequest& request, const char* key) {
  return QUrlQuery(QUrl(QString::fromLatin1(request.path)).query()).queryItemValue(QString::fromLatin1(key)).toInt();
}

DeezerApi::Options at(const FakeHttpServer& server) {
  DeezerApi::Options options;
  options.addresses.api = server.baseUrl();
  options.pageGap = std::chrono::milliseconds(0);
  return options;
}

// A playlist of `total` tracks, its first answer carrying `firstPage` of them.
HttpResponse playlistServer(const HttpRequest& request, int total, int firstPage, bool announce = true) {
  if (request.path == "/playlist/5") {
    const QByteArray count = announce ? ",\"nb_tracks\":" + QByteArray::number(total) : "";
    return {200, "application/json",
            "{\"id\":5,\"title\":\"Mix\",\"checksum\":\"c\"" + count + ",\"tracks\":" + tracksJson(1, firstPage) + "}"};
  }
  if (request.path.startsWith("/playlist/5/tracks")) {
    const int index = queryInt(request, "index");
    return {200, "application/json", tracksJson(index + 1, std::clamp(total - index, 0, 100))};
  }
  return {404, "text/plain", "no"};
}

TEST(DeezerTrack, ReadsApiObjects) {
  boost::system::error_code error;
  const auto track = DeezerTrack::fromJson(boost::json::parse(trackJson(3).toStdString(), error));
  ASSERT_TRUE(track);
  EXPECT_EQ(track->id, 3);
  EXPECT_EQ(track->artist, u"Band"_s);
  EXPECT_EQ(track->album, u"LP"_s);
  EXPECT_EQ(track->art, u"x"_s) << "the largest cover";
  EXPECT_EQ(track->durationMs, 215000);
  EXPECT_EQ(track->albumId, 9);
  EXPECT_FALSE(DeezerTrack::fromJson(boost::json::parse(R"({"id":0,"title":"x"})", error)));
  EXPECT_FALSE(DeezerTrack::fromJson(boost::json::parse(R"({"id":4,"title":""})", error)));
  const auto bare = DeezerTrack::fromJson(boost::json::parse(R"({"id":4,"title":"t"})", error), u"Alb"_s, u"art"_s);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->album, u"Alb"_s);
  EXPECT_EQ(bare->art, u"art"_s);
  EXPECT_EQ(bare->durationMs, 0);
}

TEST(DeezerApi, ReadsAPlaylistPageByPage) {
  FakeHttpServer server([](const HttpRequest& r) { return playlistServer(r, 250, 25); });
  DeezerApi api(at(server));
  const DeezerPlaylistRead read = test::await(api.readPlaylist(5));
  EXPECT_FALSE(read.failure);
  EXPECT_EQ(read.title, u"Mix"_s);
  EXPECT_EQ(read.trackCount, 250);
  ASSERT_EQ(read.tracks.size(), 250);
  EXPECT_EQ(read.tracks.back().id, 250);
  ASSERT_EQ(server.requests().size(), 4);
  EXPECT_EQ(server.requests()[1].path, "/playlist/5/tracks?index=25&limit=100");
  EXPECT_EQ(server.requests()[3].path, "/playlist/5/tracks?index=225&limit=100");
}

TEST(DeezerApi, StopsAtTenThousandTracks) {
  FakeHttpServer server([](const HttpRequest& r) { return playlistServer(r, 10250, 100); });
  DeezerApi api(at(server));
  const DeezerPlaylistRead read = test::await(api.readPlaylist(5));
  EXPECT_EQ(read.tracks.size(), 10000);
  EXPECT_EQ(read.trackCount, 10250);
}

TEST(DeezerApi, WithoutAnnouncedCountReadsNoFurtherPage) {
  FakeHttpServer server([](const HttpRequest& r) { return playlistServer(r, 300, 25, false); });
  DeezerApi api(at(server));
  const DeezerPlaylistRead read = test::await(api.readPlaylist(5));
  EXPECT_EQ(read.tracks.size(), 25);
  EXPECT_EQ(read.trackCount, 25);
  EXPECT_EQ(server.requests().size(), 1);
}

TEST(DeezerApi, AFailingLaterPageKeepsWhatWasRead) {
  FakeHttpServer server([](const HttpRequest& r) {
    if (r.path.contains("index=125")) return HttpResponse{503, "text/plain", "down"};
    return playlistServer(r, 400, 25);
  });
  DeezerApi api(at(server));
  const DeezerPlaylistRead read = test::await(api.readPlaylist(5));
  EXPECT_FALSE(read.failure);
  EXPECT_EQ(read.tracks.size(), 125);
}

struct FailureCase {
  std::string name;
  HttpResponse response;
  std::optional<DeezerFailure> expected;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class DeezerApiFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DeezerApiFailures, FirstAnswerClassified) {
  FakeHttpServer server([](const HttpRequest&) { return GetParam().response; });
  DeezerApi::Options options = at(server);
  options.requestLimit = std::chrono::milliseconds(300);
  DeezerApi api(options);
  const DeezerPlaylistRead read = test::await(api.readPlaylist(5));
  EXPECT_EQ(read.failure, GetParam().expected);
  EXPECT_TRUE(read.tracks.isEmpty());
  const DeezerPlaylistRead album = test::await(api.readAlbum(5));
  EXPECT_EQ(album.failure, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeezerApiFailures,
    ::testing::Values(
        FailureCase{"NotFound", {404, "text/plain", "no"}, DeezerFailure::notFound},
        FailureCase{"Busy", {429, "text/plain", "slow down"}, DeezerFailure::busy},
        FailureCase{"ServerError", {500, "text/plain", "oops"}, DeezerFailure::unreachable},
        FailureCase{"Unavailable", {503, "text/plain", "oops"}, DeezerFailure::unreachable},
        FailureCase{"Malformed", {200, "application/json", "{\"title\": "}, DeezerFailure::unreachable},
        FailureCase{"NotAnObject", {200, "application/json", "[1,2]"}, DeezerFailure::notFound},
        FailureCase{"ApiNotFound", {200, "application/json", R"({"error":{"code":800}})"}, DeezerFailure::notFound},
        FailureCase{"ApiBusy", {200, "application/json", R"({"error":{"code":4}})"}, DeezerFailure::busy},
        FailureCase{"ApiOther", {200, "application/json", R"({"error":{"code":100}})"}, DeezerFailure::unreachable},
        FailureCase{"Slow", {200, "application/json", R"({"title":"late"})", {}, 3000}, DeezerFailure::unreachable}),
    [](const auto& info) { return info.param.name; });

TEST(DeezerApi, ReadsAnAlbumWithItsTitleAndCoverOnEveryTrack) {
  FakeHttpServer server([](const HttpRequest&) {
    return HttpResponse{200, "application/json; charset=utf-8",
                        R"({"id":9,"title":"Café","cover_xl":"big","tracks":{"data":[{"id":1,"title":"a"},{"id":2,"title":"b"},{"id":0}]}})"};
  });
  DeezerApi api(at(server));
  const DeezerPlaylistRead read = test::await(api.readAlbum(9));
  EXPECT_EQ(read.title, u"Café"_s);
  ASSERT_EQ(read.tracks.size(), 2);
  EXPECT_EQ(read.trackCount, 2) << "no announced count: the tracks read";
  EXPECT_EQ(read.tracks[1].album, u"Café"_s);
  EXPECT_EQ(read.tracks[1].art, u"big"_s);
  EXPECT_EQ(server.requests()[0].path, "/album/9");
}

TEST(DeezerApi, SearchTellsFailureFromEmpty) {
  FakeHttpServer server([](const HttpRequest& r) {
    if (r.path.contains("fail")) return HttpResponse{500, "text/plain", ""};
    if (r.path.contains("none")) return HttpResponse{200, "application/json", "{}"};
    return HttpResponse{200, "application/json", tracksJson(1, 2)};
  });
  DeezerApi api(at(server));
  EXPECT_FALSE(test::await(api.searchTracks(u"fail"_s)));
  const auto none = test::await(api.searchTracks(u"none"_s));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->isEmpty());
  const auto found = test::await(api.searchTracks(u"artist:\"A b\" track:\"Ç&d\""_s, 5));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->size(), 2);
  EXPECT_EQ(server.requests().back().path, "/search?limit=5&q=artist%3A%22A+b%22+track%3A%22%C3%87%26d%22");
}

struct ShortCase {
  std::string name;
  HttpResponse response;
  bool reached;
  std::optional<QString> to;
};

void PrintTo(const ShortCase& c, std::ostream* out) { *out << c.name; }

class DeezerShortLinks : public ::testing::TestWithParam<ShortCase> {};

TEST_P(DeezerShortLinks, FollowsOneRedirectToTheSite) {
  FakeHttpServer server([](const HttpRequest&) { return GetParam().response; });
  DeezerApi api(at(server));
  const ShortLinkResult result = test::await(api.resolveShortLink(server.baseUrl().resolved(QUrl(u"/s/abc"_s))));
  EXPECT_EQ(result.reached, GetParam().reached);
  EXPECT_EQ(result.to, GetParam().to ? std::optional<QUrl>(QUrl(*GetParam().to)) : std::nullopt);
  EXPECT_EQ(server.requests().size(), 1) << "redirects are not followed";
}

HttpResponse redirect(const QByteArray& to) { return {301, "text/html", "moved", {{"Location", to}}}; }

INSTANTIATE_TEST_SUITE_P(
    Table, DeezerShortLinks,
    ::testing::Values(
        ShortCase{"ToSite", redirect("https://www.deezer.com/fr/playlist/42?utm=x"), true,
                  u"https://www.deezer.com/fr/playlist/42?utm=x"_s},
        ShortCase{"ToBareSite", redirect("https://deezer.com/album/7"), true, u"https://deezer.com/album/7"_s},
        ShortCase{"PlainHttp", redirect("http://www.deezer.com/playlist/42"), true, std::nullopt},
        ShortCase{"OtherHost", redirect("https://link.deezer.com/s/other"), true, std::nullopt},
        ShortCase{"Relative", redirect("/s/again"), true, std::nullopt},
        ShortCase{"NotARedirect", {200, "text/html", "page"}, true, std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(DeezerApi, UnreachableShortLinkAndClosedClient) {
  QUrl gone;
  {
    FakeHttpServer server;
    gone = server.baseUrl().resolved(QUrl(u"/s/abc"_s));
  }
  DeezerApi api;
  EXPECT_FALSE(test::await(api.resolveShortLink(gone)).reached);

  FakeHttpServer server([](const HttpRequest&) { return HttpResponse{200, "application/json", tracksJson(1, 1)}; });
  DeezerApi closing(at(server));
  closing.close();
  EXPECT_FALSE(test::await(closing.searchTracks(u"x"_s)));
  EXPECT_TRUE(server.requests().isEmpty());
}

// Closing (as the client's owner does when it goes) ends a read still waiting for its answer.
TEST(DeezerApi, ClosingEndsTheReadsUnderWay) {
  FakeHttpServer server([](const HttpRequest&) {
    HttpResponse late{200, "application/json", tracksJson(1, 1)};
    late.delayMs = 3000;
    return late;
  });
  DeezerApi api(at(server));
  bool done = false;
  std::optional<QList<DeezerTrack>> found = QList<DeezerTrack>{};
  QCoro::Task<> reading = [](DeezerApi& api, bool& done, std::optional<QList<DeezerTrack>>& found) -> QCoro::Task<> {
    found = co_await api.searchTracks(u"late"_s);
    done = true;
  }(api, done, found);
  ASSERT_TRUE(test::spinUntil([&server] { return server.requests().size() == 1; }));
  api.close();
  ASSERT_TRUE(test::spinUntil([&done] { return done; }, 1000));
  EXPECT_FALSE(found.has_value()) << "an ended read is a failed one";
}

// A catalogue with charts, one artist and one album, in the API's own shapes.
HttpResponse catalogueServer(const HttpRequest& request) {
  const QByteArray path = request.path;
  if (path == "/chart/0/tracks?limit=25") return {200, "application/json", tracksJson(1, 3)};
  if (path == "/chart/0/artists?limit=15")
    return {200, "application/json",
            R"({"data":[{"id":7,"name":"Band","picture_big":"pb","picture_xl":"px","nb_fan":1234567},{"id":8,"name":""}]})"};
  if (path == "/chart/0/albums?limit=15")
    return {200, "application/json",
            R"({"data":[{"id":9,"title":"LP","cover_xl":"","cover_medium":"cm","release_date":"2021-03-04","artist":{"name":"Band"}}]})"};
  if (path == "/artist/7") return {200, "application/json", R"({"id":7,"name":"Band","nb_fan":12})"};
  if (path == "/artist/7/top?limit=6") return {200, "application/json", tracksJson(20, 6)};
  if (path == "/artist/7/albums?limit=20") return {200, "application/json", R"({"data":[{"id":9,"title":"LP"}]})"};
  if (path == "/artist/7/related?limit=10")
    return {200, "application/json", R"({"data":[{"id":70,"name":"Near"},{"id":71,"name":"Far"}]})"};
  if (path == "/album/9")
    return {200, "application/json",
            R"({"id":9,"title":"LP","cover_big":"cb","artist":{"name":"Band"},"tracks":{"data":[{"id":1,"title":"a"}]}})"};
  if (path == "/search/artist?limit=1&q=the+band") return {200, "application/json", R"({"data":[{"id":7,"name":"Band"}]})"};
  return {404, "text/plain", "no"};
}

TEST(DeezerApi, ReadsChartsArtistsAndAlbums) {
  FakeHttpServer server(catalogueServer);
  DeezerApi api(at(server));
  DeezerFailureNote note;
  EXPECT_EQ(test::await(api.chartTracks(&note)).size(), 3);
  const QList<DeezerArtist> artists = test::await(api.chartArtists(&note));
  ASSERT_EQ(artists.size(), 1) << "a nameless artist is dropped";
  EXPECT_EQ(artists[0].picture, u"px"_s);
  EXPECT_EQ(artists[0].fans, 1234567);
  const QList<DeezerAlbum> albums = test::await(api.chartAlbums(&note));
  ASSERT_EQ(albums.size(), 1);
  EXPECT_EQ(albums[0].cover, u"cm"_s) << "an empty larger cover is passed over";
  EXPECT_EQ(albums[0].artist, u"Band"_s);
  EXPECT_EQ(albums[0].year(), u"2021"_s);
  EXPECT_FALSE(note.failure);

  EXPECT_EQ(test::await(api.artist(7))->fans, 12);
  EXPECT_EQ(test::await(api.artistTop(7, 6)).size(), 6);
  EXPECT_EQ(test::await(api.artistAlbums(7)).size(), 1);
  EXPECT_EQ(test::await(api.artistRelated(7)).size(), 2);
  EXPECT_EQ(test::await(api.searchArtists(u"the band"_s)).value(0).id, 7);
  const DeezerAlbumRead album = test::await(api.album(9));
  ASSERT_TRUE(album.album);
  EXPECT_EQ(album.album->cover, u"cb"_s);
  ASSERT_EQ(album.tracks.size(), 1);
  EXPECT_EQ(album.tracks[0].album, u"LP"_s);
  EXPECT_EQ(album.tracks[0].art, u"cb"_s);
}

TEST(DeezerApi, IdsOutsideTheCatalogueNeverReachAnAddress) {
  FakeHttpServer server(catalogueServer);
  DeezerApi api(at(server));
  EXPECT_FALSE(test::await(api.track(0)));
  EXPECT_FALSE(test::await(api.artist(-7)));
  EXPECT_TRUE(test::await(api.artistTop(-1)).isEmpty());
  EXPECT_TRUE(test::await(api.artistRelated(0)).isEmpty());
  EXPECT_FALSE(test::await(api.album(-9)).album);
  EXPECT_TRUE(server.requests().isEmpty());
}

struct NoteCase {
  std::string name;
  QList<HttpResponse> answers;  // one per chart request, in order
  std::optional<DeezerFailure> expected;
};

void PrintTo(const NoteCase& c, std::ostream* out) { *out << c.name; }

class DeezerFailureNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(DeezerFailureNotes, RecordWhyChartsCameBackEmpty) {
  int asked = 0;
  FakeHttpServer server([&asked](const HttpRequest&) { return GetParam().answers.value(asked++); });
  DeezerApi::Options options = at(server);
  options.requestLimit = std::chrono::milliseconds(300);
  DeezerApi api(options);
  DeezerFailureNote note;
  EXPECT_TRUE(test::await(api.chartTracks(&note)).isEmpty());
  EXPECT_TRUE(test::await(api.chartArtists(&note)).isEmpty());
  EXPECT_EQ(note.failure, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeezerFailureNotes,
    ::testing::Values(
        NoteCase{"BusyWins", {{429, "text/plain", ""}, {404, "text/plain", ""}}, DeezerFailure::busy},
        NoteCase{"LatestOtherwise", {{404, "text/plain", ""}, {200, "application/json", "{}", {}, 3000}},
                 DeezerFailure::unreachable},
        NoteCase{"EmptyIsNoFailure", {{200, "application/json", "{}"}, {200, "application/json", R"({"data":[]})"}},
                 std::nullopt},
        NoteCase{"ApiCodes",
                 {{200, "application/json", R"({"error":{"code":800}})"}, {200, "application/json", R"({"error":{"code":700}})"}},
                 DeezerFailure::busy},
        NoteCase{"ErrorText", {{200, "application/json", R"({"error":"down"})"}, {200, "application/json", "{}"}},
                 DeezerFailure::unreachable}),
    [](const auto& info) { return info.param.name; });

TEST(DeezerApi, PicturesOnlyFromTheCataloguesHostsWithinSize) {
  FakeHttpServer server([](const HttpRequest& r) {
    const int size = r.path == "/small.jpg" ? 511 : 4194304;
    return HttpResponse{200, "image/jpeg", QByteArray(r.path == "/big.jpg" ? size + 1 : size, 'x')};
  });
  DeezerApi api(at(server));
  for (const QString& refused : {u"http://e-cdns-images.dzcdn.net/images/cover/a/1.jpg"_s,
                                 u"https://example.com/images/cover/a/1.jpg"_s, u"https://dzcdn.net.example/x.jpg"_s})
    EXPECT_FALSE(test::await(api.imageBytes(QUrl(refused)))) << refused.toStdString();
  EXPECT_TRUE(server.requests().isEmpty());
  EXPECT_FALSE(test::await(api.imageBytes(server.baseUrl().resolved(QUrl(u"/small.jpg"_s)))));
  EXPECT_FALSE(test::await(api.imageBytes(server.baseUrl().resolved(QUrl(u"/big.jpg"_s)))));
  EXPECT_EQ(test::await(api.imageBytes(server.baseUrl().resolved(QUrl(u"/whole.jpg"_s))))->size(), 4194304);
}

TEST(DeezerRecords, CacheFormsRoundTrip) {
  DeezerTrack track{5, u"Song"_s, u"Band"_s, u"LP"_s,
                    u"https://e-cdns-images.dzcdn.net/images/cover/ab/250x250-0.jpg"_s, u"https://p"_s, 215000, 7, 9, {}};
  const boost::json::object cached = track.toJson();
  EXPECT_FALSE(cached.contains("isrc"));
  EXPECT_EQ(writeJson(cached), R"({"i":5,"t":"Song","a":"Band","l":"LP","p":"https://e-cdns-images.dzcdn.net/images/cover/ab/250x250-0.jpg","u":"https://p","d":215000,"ai":7,"li":9})");
  const auto back = DeezerTrack::fromCache(cached);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->art, u"https://e-cdns-images.dzcdn.net/images/cover/ab/1000x1000-0.jpg"_s) << "cached pictures are big";
  EXPECT_EQ(back->durationMs, 215000);
  EXPECT_TRUE(back->isrc.isEmpty());

  const DeezerAlbum album{9, u"LP"_s, u"Band"_s, u"c"_s, u"199"_s};
  EXPECT_EQ(writeJson(album.toJson()), R"({"i":9,"t":"LP","a":"Band","c":"c","r":"199"})");
  EXPECT_TRUE(DeezerAlbum::fromCache(album.toJson())->year().isEmpty());
  const DeezerArtist artist{7, u"Band"_s, u"p"_s, 3};
  EXPECT_EQ(writeJson(artist.toJson()), R"({"i":7,"n":"Band","p":"p","f":3})");
  EXPECT_EQ(DeezerArtist::fromCache(artist.toJson())->fans, 3);

  boost::system::error_code error;
  for (const char* rejected : {R"({"i":0,"t":"x","n":"x"})", R"({"i":4,"t":"","n":""})", "[1]"}) {
    const auto json = boost::json::parse(rejected, error);
    EXPECT_FALSE(DeezerTrack::fromCache(json)) << rejected;
    EXPECT_FALSE(DeezerAlbum::fromCache(json)) << rejected;
    EXPECT_FALSE(DeezerArtist::fromCache(json)) << rejected;
  }
}

}  // namespace
}  // namespace pylo
