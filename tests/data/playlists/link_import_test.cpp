#include "data/playlists/link_import.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

QByteArray catalogueTrack(int id, bool preview) {
  return "{\"id\":" + QByteArray::number(id) + ",\"title\":\"Song " + QByteArray::number(id) +
         "\",\"duration\":200,\"isrc\":\"GBX" + QByteArray::number(id) + "\",\"preview\":\"" +
         (preview ? "https://cdn.example/" + QByteArray::number(id) + ".mp3" : "") +
         "\",\"artist\":{\"name\":\"Band\"},\"album\":{\"title\":\"LP\",\"cover\":\"c\"}}";
}

// Answers like the catalogue: playlist 5 of three tracks (the second without a preview),
// album 9, an empty playlist 6, a short link to playlist 5 and one to elsewhere.
HttpResponse catalogue(const HttpRequest& r) {
  if (r.path == "/playlist/5")
    return {200, "application/json",
            "{\"title\":\"Mix\",\"nb_tracks\":4,\"tracks\":{\"data\":[" + catalogueTrack(1, true) + "," +
                catalogueTrack(2, false) + "," + catalogueTrack(3, true) + "]}}"};
  if (r.path.startsWith("/playlist/5/tracks")) return {200, "application/json", "{\"data\":[]}"};
  if (r.path == "/playlist/6") return {200, "application/json", "{\"title\":\"Nothing\",\"tracks\":{\"data\":[]}}"};
  if (r.path == "/album/9") return {200, "application/json", "{\"title\":\"LP\",\"tracks\":{\"data\":[" + catalogueTrack(8, true) + "]}}"};
  if (r.path == "/album/10") return {429, "text/plain", ""};
  if (r.path == "/s/mix") return {302, "text/html", "", {{"Location", "https://www.deezer.com/en/playlist/5"}}};
  if (r.path == "/s/away") return {302, "text/html", "", {{"Location", "https://example.com/playlist/5"}}};
  if (r.path == "/s/short") return {302, "text/html", "", {{"Location", "https://link.deezer.com/s/x"}}};
  return {404, "application/json", R"({"error":{"code":800}})"};
}

// The catalogue's requests go to the fake; the short links are addresses on it too.
class LinkImportCatalogue : public ::testing::Test {
 protected:
  LinkImportCatalogue() : server_(catalogue) {
    LinkReaders readers;
    DeezerApi::Options options;
    options.addresses.api = server_.baseUrl();
    options.pageGap = std::chrono::milliseconds(0);
    readers.deezer = std::make_unique<DeezerApi>(options);
    importer_ = std::make_unique<LinkImporter>(std::move(readers));
  }

  LinkFetch fetch(LinkKind kind, const QString& id) {
    return test::await(importer_->fetch(PlaylistLink{LinkService::deezer, kind, id, std::nullopt}));
  }
  LinkFetch fetchShort(const char* path) {
    const QUrl link = server_.baseUrl().resolved(QUrl(QString::fromLatin1(path)));
    return test::await(importer_->fetch(PlaylistLink{LinkService::deezer, LinkKind::shortLink, {}, link}));
  }

  FakeHttpServer server_;
  std::unique_ptr<LinkImporter> importer_;
};

TEST_F(LinkImportCatalogue, PlaylistRowsAndPreviewMatches) {
  const LinkFetch fetched = fetch(LinkKind::playlist, u"5"_s);
  ASSERT_TRUE(fetched.playlist);
  EXPECT_FALSE(fetched.problem);
  EXPECT_EQ(fetched.playlist->name, u"Mix"_s);
  EXPECT_EQ(fetched.playlist->rows, 4) << "the announced count when larger";
  ASSERT_EQ(fetched.playlist->songs.size(), 3);
  const ImportedSong& song = fetched.playlist->songs[0];
  EXPECT_EQ(song.title, u"Song 1"_s);
  EXPECT_EQ(song.artist, u"Band"_s);
  EXPECT_EQ(song.album, u"LP"_s);
  EXPECT_EQ(song.durationMs, 200000);
  EXPECT_EQ(song.isrc, u"GBX1"_s);
  EXPECT_EQ(song.source, ImportSource::deezer);
  EXPECT_EQ(song.sourceId, u"1"_s);
  EXPECT_EQ(song.url, u"https://www.deezer.com/track/1"_s);
  EXPECT_TRUE(song.raw.isEmpty());
  EXPECT_EQ(QSet<QString>(fetched.matches.keyBegin(), fetched.matches.keyEnd()), QSet<QString>({u"1"_s, u"3"_s}))
      << "only tracks with a preview";
  const CatalogueMatch& match = fetched.matches.value(u"3"_s);
  EXPECT_EQ(match.id, 3);
  EXPECT_EQ(match.previewUrl, u"https://cdn.example/3.mp3"_s);
  EXPECT_EQ(match.pictureUrl, u"c"_s);
  EXPECT_EQ(match.isrc, u"GBX3"_s);
  EXPECT_EQ(match.durationMs, 200000);
}

TEST_F(LinkImportCatalogue, AlbumAndItsFailures) {
  const LinkFetch album = fetch(LinkKind::album, u"9"_s);
  ASSERT_TRUE(album.playlist);
  EXPECT_EQ(album.playlist->songs.size(), 1);
  EXPECT_EQ(fetch(LinkKind::album, u"10"_s).problem, LinkProblem::deezerBusy);
  EXPECT_EQ(fetch(LinkKind::playlist, u"77"_s).problem, LinkProblem::deezerNotFound);
  EXPECT_EQ(fetch(LinkKind::playlist, u"6"_s).problem, LinkProblem::empty);
  EXPECT_FALSE(fetch(LinkKind::playlist, u"6"_s).playlist) << "never an empty playlist";
  EXPECT_EQ(fetch(LinkKind::playlist, u"99999999999999999999"_s).problem, LinkProblem::deezerNotFound);
}

TEST_F(LinkImportCatalogue, ShortLinksResolveFirst) {
  const LinkFetch fetched = fetchShort("/s/mix");
  ASSERT_TRUE(fetched.playlist);
  EXPECT_EQ(fetched.playlist->name, u"Mix"_s);
  EXPECT_EQ(fetchShort("/s/away").problem, LinkProblem::deezerNotFound);
  EXPECT_EQ(fetchShort("/s/short").problem, LinkProblem::deezerNotFound);
  EXPECT_EQ(fetchShort("/s/nothing").problem, LinkProblem::deezerNotFound);
}

TEST(LinkImport, UnreachableCatalogue) {
  QUrl gone;
  {
    FakeHttpServer server;
    gone = server.baseUrl();
  }
  LinkReaders readers;
  DeezerApi::Options options;
  options.addresses.api = gone;
  readers.deezer = std::make_unique<DeezerApi>(options);
  LinkImporter importer(std::move(readers));
  EXPECT_EQ(test::await(importer.fetch({LinkService::deezer, LinkKind::playlist, u"5"_s, std::nullopt})).problem,
            LinkProblem::deezerUnreachable);
  EXPECT_EQ(test::await(importer.fetch({LinkService::deezer, LinkKind::shortLink, {}, gone.resolved(QUrl(u"/s/a"_s))}))
                .problem,
            LinkProblem::deezerUnreachable);
}

// Answers like the back end's "youtubePlaylist" function: a list of `total` videos in pages of
// 50, the last page without a next token.
struct VideoFunction {
  int total = 120;
  int announced = 120;
  HttpResponse answer(const HttpRequest& r) const {
    const QJsonObject data = QJsonDocument::fromJson(r.body).object().value(u"data"_s).toObject();
    const QString list = data.value(u"playlistId"_s).toString();
    if (list == u"PLgone"_s)
      return {404, "application/json", R"({"error":{"status":"NOT_FOUND","details":{"reason":"notFound"}}})"};
    if (list == u"PLhidden"_s)
      return {403, "application/json", R"({"error":{"status":"PERMISSION_DENIED","details":{"reason":"private"}}})"};
    if (list == u"PLquota"_s)
      return {429, "application/json", R"({"error":{"status":"RESOURCE_EXHAUSTED","details":{"reason":"quota"}}})"};
    if (list == u"PLbroken"_s) return {500, "text/html", "<html>"};
    if (list == u"PLnoresult"_s) return {200, "application/json", "{\"data\":1}"};
    if (list == u"PLslow"_s) return {200, "application/json", "{}", {}, 3000};
    const int from = data.value(u"pageToken"_s).toString().toInt();
    QJsonArray items;
    for (int i = from; i < std::min(total, from + 50); ++i)
      items.append(QJsonObject{{u"id"_s, u"vid%1"_s.arg(i, 8, 10, QChar(u'0'))},
                               {u"title"_s, u"Artist - Song %1 (Official Video)"_s.arg(i)},
                               {u"channel"_s, u"ArtistVEVO"_s},
                               {u"seconds"_s, 212.6}});
    items.append(QJsonObject{{u"id"_s, u"short"_s}, {u"title"_s, u"dropped"_s}});
    QJsonObject result{{u"title"_s, u"Road trip"_s}, {u"total"_s, announced}, {u"items"_s, items}};
    if (from + 50 < total) result.insert(u"next"_s, QString::number(from + 50));
    return {200, "application/json", QJsonDocument(QJsonObject{{u"result"_s, result}}).toJson()};
  }
};

class LinkImportVideo : public ::testing::Test {
 protected:
  LinkImportVideo() : server_([this](const HttpRequest& r) { return function_.answer(r); }) {}

  std::unique_ptr<LinkImporter> importer(std::optional<QString> token) {
    YoutubeImportClient::Options options;
    options.limit = std::chrono::milliseconds(300);
    options.idToken = [token]() -> QCoro::Task<std::optional<QString>> { co_return token; };
    options.project = [] { return std::optional<QString>(u"proj"_s); };
    options.functionsBase = [url = server_.baseUrl()](const QString&) { return url; };
    options.nowMs = [] { return qint64(1700000000000); };
    LinkReaders readers;
    readers.youtube = std::make_unique<YoutubeImportClient>(options);
    return std::make_unique<LinkImporter>(std::move(readers));
  }
  LinkFetch fetch(const QString& list, LinkService service = LinkService::youtube) {
    return test::await(importer(u"token"_s)->fetch({service, LinkKind::playlist, list, std::nullopt}));
  }

  VideoFunction function_;
  FakeHttpServer server_;
};

TEST_F(LinkImportVideo, ReadsEveryPageAsTheUser) {
  const LinkFetch fetched = fetch(u"PLabc"_s, LinkService::youtubeMusic);
  ASSERT_TRUE(fetched.playlist);
  EXPECT_EQ(fetched.playlist->name, u"Road trip"_s);
  ASSERT_EQ(fetched.playlist->songs.size(), 120);
  EXPECT_EQ(fetched.playlist->rows, 120);
  const ImportedSong& song = fetched.playlist->songs[51];
  EXPECT_EQ(song.title, u"Song 51"_s);
  EXPECT_EQ(song.artist, u"Artist"_s);
  EXPECT_EQ(song.durationMs, 212600);
  EXPECT_EQ(song.source, ImportSource::youtube);
  EXPECT_EQ(song.sourceId, u"vid00000051"_s);
  EXPECT_EQ(song.url, u"https://music.youtube.com/watch?v=vid00000051"_s);
  EXPECT_EQ(song.raw, u"Artist - Song 51 (Official Video)"_s);
  EXPECT_EQ(song.at, 1700000000000);
  EXPECT_TRUE(fetched.matches.isEmpty());

  ASSERT_EQ(server_.requests().size(), 3);
  const HttpRequest& request = server_.requests()[1];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/youtubePlaylist");
  EXPECT_EQ(request.headers.value("authorization"), "Bearer token");
  EXPECT_EQ(QJsonDocument::fromJson(request.body).object(),
            (QJsonObject{{u"data"_s, QJsonObject{{u"playlistId"_s, u"PLabc"_s}, {u"pageToken"_s, u"50"_s}}}}));
}

TEST_F(LinkImportVideo, ACutListCountsMoreRowsThanSongs) {
  function_.total = 2100;
  function_.announced = 1990;
  const LinkFetch fetched = fetch(u"PLbig"_s);
  ASSERT_TRUE(fetched.playlist);
  EXPECT_EQ(fetched.playlist->songs.size(), 2000);
  EXPECT_EQ(fetched.playlist->rows, 2001);
  EXPECT_EQ(server_.requests().size(), 40) << "no page after 2000 videos";
}

TEST_F(LinkImportVideo, SignedOutWithoutAToken) {
  EXPECT_EQ(test::await(importer(std::nullopt)->fetch({LinkService::youtube, LinkKind::playlist, u"PLabc"_s, {}})).problem,
            LinkProblem::youtubeSignIn);
  EXPECT_EQ(test::await(importer(u""_s)->fetch({LinkService::youtube, LinkKind::playlist, u"PLabc"_s, {}})).problem,
            LinkProblem::youtubeSignIn);
  EXPECT_TRUE(server_.requests().isEmpty());
}

TEST_F(LinkImportVideo, FailuresBecomeProblems) {
  EXPECT_EQ(fetch(u"PLgone"_s).problem, LinkProblem::youtubeNotFound);
  EXPECT_EQ(fetch(u"PLhidden"_s).problem, LinkProblem::youtubePrivate);
  EXPECT_EQ(fetch(u"PLquota"_s).problem, LinkProblem::youtubeQuota);
  EXPECT_EQ(fetch(u"PLbroken"_s).problem, LinkProblem::youtubeUnavailable) << "no status in the body";
  EXPECT_EQ(fetch(u"PLnoresult"_s).problem, LinkProblem::youtubeFailed);
  EXPECT_EQ(fetch(u"PLslow"_s).problem, LinkProblem::youtubeUnreachable);
  function_.total = 0;
  EXPECT_EQ(fetch(u"PLabc"_s).problem, LinkProblem::empty);
}

TEST(LinkImport, SpotifyInThisBuildAsksForTheExportFile) {
  const auto importer = defaultLinkImporter();
  const QString id = u"37i9dQZF1DXcBWIGoYBM5M"_s;
  EXPECT_EQ(test::await(importer->fetch({LinkService::spotify, LinkKind::playlist, id, std::nullopt})).problem,
            LinkProblem::spotifyUseFile);
  EXPECT_EQ(test::await(importer->fetch({LinkService::youtube, LinkKind::playlist, u"PLabc"_s, std::nullopt})).problem,
            LinkProblem::youtubeSignIn)
      << "no cloud sign-in in this build";
}

TEST(LinkImport, SpotifyReadsThroughTheAccount) {
  int status = 0;
  LinkReaders readers;
  readers.canReadSpotify = [] { return true; };
  readers.spotifyTracks = [&status](QString id, ApiFailure& failure)
      -> QCoro::Task<std::optional<QList<SpotifyPlaylistTrack>>> {
    failure.status = status;
    if (status) co_return std::nullopt;
    co_return QList<SpotifyPlaylistTrack>{{u"t1"_s, u"Song"_s, {u"A"_s, u"B"_s}, u"LP"_s, 1000, u"X1"_s}};
  };
  readers.spotifyName = [](const QString& id) { return id == u"p"_s ? u"Mine"_s : QString(); };
  LinkImporter importer(std::move(readers));
  const LinkFetch fetched = test::await(importer.fetch({LinkService::spotify, LinkKind::playlist, u"p"_s, {}}));
  ASSERT_TRUE(fetched.playlist);
  EXPECT_EQ(fetched.playlist->name, u"Mine"_s);
  ASSERT_EQ(fetched.playlist->songs.size(), 1);
  EXPECT_EQ(fetched.playlist->songs[0].artist, u"A, B"_s);
  EXPECT_EQ(fetched.playlist->songs[0].url, u"https://open.spotify.com/track/t1"_s);
  EXPECT_EQ(fetched.playlist->songs[0].source, ImportSource::spotify);
  status = 429;
  EXPECT_EQ(test::await(importer.fetch({LinkService::spotify, LinkKind::playlist, u"p"_s, {}})).problem,
            LinkProblem::spotifyBusy);
  status = 500;
  EXPECT_EQ(test::await(importer.fetch({LinkService::spotify, LinkKind::playlist, u"p"_s, {}})).problem,
            LinkProblem::spotifyFailed);
}

TEST(LinkImport, DeezerMatchesAttachOnlyToCatalogueRowsWithout) {
  auto record = [](ImportSource source, const QString& sid) {
    MissingSong song;
    song.title = u"t"_s;
    song.source = source;
    song.sourceId = sid;
    return song;
  };
  MissingSong matched = record(ImportSource::deezer, u"3"_s);
  matched.deezer = CatalogueMatch{99, u"old"_s};
  const MissingSongMap missing{{u"missing:b"_s, record(ImportSource::deezer, u"1"_s)},
                               {u"missing:a"_s, record(ImportSource::file, u"1"_s)},
                               {u"missing:c"_s, matched},
                               {u"missing:d"_s, record(ImportSource::deezer, u"2"_s)}};
  const QHash<QString, CatalogueMatch> matches{{u"1"_s, CatalogueMatch{1, u"one"_s}}, {u"3"_s, CatalogueMatch{3, u"three"_s}}};
  const MissingSongMap attached = withDeezerMatches(missing, matches);
  ASSERT_EQ(attached.size(), 4);
  EXPECT_EQ(attached[0].first, u"missing:b"_s);
  ASSERT_TRUE(attached[0].second.deezer);
  EXPECT_EQ(attached[0].second.deezer->title, u"one"_s);
  EXPECT_EQ(attached[0].second.sourceId, u"1"_s);
  EXPECT_FALSE(attached[1].second.deezer) << "not a catalogue row";
  EXPECT_EQ(attached[2].second.deezer->title, u"old"_s) << "a match already there stays";
  EXPECT_FALSE(attached[3].second.deezer);
  EXPECT_EQ(withDeezerMatches(missing, {}).size(), 4);
}

struct TitleCase {
  QString title;
  QString channel;
  QString artist;
  QString song;
};

class VideoTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(VideoTitles, SplitIntoArtistAndSong) {
  const VideoTitle read = readVideoTitle(GetParam().title, GetParam().channel);
  EXPECT_EQ(read.artist, GetParam().artist);
  EXPECT_EQ(read.title, GetParam().song);
}

INSTANTIATE_TEST_SUITE_P(
    Table, VideoTitles,
    ::testing::Values(TitleCase{u"Artist - Song (Official Video)"_s, u"ArtistVEVO"_s, u"Artist"_s, u"Song"_s},
                      TitleCase{u"Song Name"_s, u"Some Artist - Topic"_s, u"Some Artist"_s, u"Song Name"_s},
                      TitleCase{u"Some Artist - Song Name [Audio]"_s, u"Some Artist - Topic"_s, u"Some Artist"_s,
                                u"Song Name"_s},
                      TitleCase{u"Song | Artist"_s, u"Label"_s, u"Artist"_s, u"Song"_s},
                      TitleCase{u"Artist - Song | Label"_s, u"X"_s, u"Artist"_s, u"Song | Label"_s},
                      TitleCase{u"Song (Live)"_s, u"Band Official"_s, u"Band"_s, u"Song (Live)"_s},
                      TitleCase{u"Live at the Hall / Official Video"_s, u"Band"_s, u"Band"_s, u"Live at the Hall"_s},
                      TitleCase{u"(Official Video)"_s, u"X"_s, u"X"_s, u"(Official Video)"_s}));

}  // namespace
}  // namespace pylo
