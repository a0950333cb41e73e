#include "data/lyrics/lyrics_fetcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/fake_http_server.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

Track song(const QString& ref = {}, qint64 durationMs = 200000, const QString& album = u"Album"_s) {
  Track track;
  track.id = u"local|"_s + ref;
  track.sourceId = u"local"_s;
  track.ref = ref;
  track.title = u"Song"_s;
  track.artist = u"Singer"_s;
  track.album = album;
  track.durationMs = durationMs;
  return track;
}

QString shown(const std::optional<LyricsHit>& hit) {
  if (!hit) return u"<none>"_s;
  if (hit->instrumental) return u"instrumental"_s;
  QStringList parts;
  for (const LyricLine& line : hit->lines)
    parts.append(line.startMs ? line.text + u'@' + QString::number(*line.startMs) : line.text);
  return lyricsOriginName(hit->origin) + u':' + parts.join(u'|');
}

QByteArray record(const char* synced, const char* plain, double duration = 200, bool instrumental = false) {
  QByteArray out = "{\"instrumental\":" + QByteArray(instrumental ? "true" : "false");
  out += ",\"duration\":" + QByteArray::number(duration);
  if (synced) out += ",\"syncedLyrics\":\"" + QByteArray(synced) + "\"";
  if (plain) out += ",\"plainLyrics\":\"" + QByteArray(plain) + "\"";
  return out + "}";
}

class LyricsFetcherTest : public testing::Test {
 protected:
  QTemporaryDir folder;
  std::unique_ptr<FakeHttpServer> server;
  std::unique_ptr<LyricsFetcher> fetcher;

  void serve(FakeHttpServer::Handler handler, std::chrono::milliseconds limit = std::chrono::milliseconds(12000)) {
    server = std::make_unique<FakeHttpServer>(std::move(handler));
    LyricsServiceOptions options;
    options.base = QUrl(server->baseUrl().toString().chopped(server->baseUrl().toString().endsWith(u'/') ? 1 : 0));
    options.contact = u"https://example.invalid/src"_s;
    options.version = u"1.2.3 beta"_s;
    options.requestLimit = limit;
    fetcher = std::make_unique<LyricsFetcher>(options);
  }
  QString path(const QString& name) const { return folder.filePath(name); }
  QStringList paths() const {
    QStringList out;
    for (const HttpRequest& request : server->requests()) out.append(QString::fromUtf8(request.path));
    return out;
  }
};

TEST(LyricsUserAgent, KeepsOnlyPlainVersionCharacters) {
  EXPECT_EQ(lyricsUserAgent(u"1.2.3+4-beta (x)"_s, u"c"_s), u"Pylo/1.2.3+4-betax (c)"_s);
  EXPECT_EQ(lyricsUserAgent(u" ()"_s, u"c"_s), u"Pylo (c)"_s);
}

TEST(LyricsSidecar, IsTheSongsNameWithLrcOnlyWhenTheFileHasAnExtension) {
  EXPECT_EQ(sidecarPathOf(u"/m/a.b/song.mp3"_s), u"/m/a.b/song.lrc"_s);
  EXPECT_FALSE(sidecarPathOf(u"/m/a.b/song"_s).has_value());
}

TEST_F(LyricsFetcherTest, ASidecarIsFoundWhateverTheCaseOfItsName) {
  serve({});
  ASSERT_TRUE(test::makeTone(path(u"song.flac"_s)));
  test::putFile(path(u"SONG.LRC"_s), "[00:01.00]First\n[00:02.50]Second\n");
  EXPECT_EQ(shown(await(fetcher->local(song(path(u"song.flac"_s))))), u"sidecar:First@1000|Second@2500"_s);
  EXPECT_TRUE(server->requests().isEmpty());
}

TEST_F(LyricsFetcherTest, EmbeddedLyricsComeAfterASidecarWithoutLines) {
  serve({});
  const QString file = path(u"tagged.flac"_s);
  ASSERT_TRUE(test::makeTone(file));
  {
    TagLib::FileRef ref(QFile::encodeName(file).constData());
    TagLib::PropertyMap properties = ref.file()->properties();
    properties.replace("LYRICS", TagLib::StringList(TagLib::String("[00:03.00]Tagged line", TagLib::String::UTF8)));
    ref.file()->setProperties(properties);
    ASSERT_TRUE(ref.save());
  }
  test::putFile(path(u"tagged.lrc"_s), "[ti:Only tags]\n[ar:Someone]\n");
  EXPECT_EQ(shown(await(fetcher->local(song(file)))), u"embedded:Tagged line@3000"_s);
}

TEST_F(LyricsFetcherTest, SongsOfOtherSourcesHaveNoLocalLookup) {
  serve({});
  Track remote = song(u"/somewhere/song.mp3"_s);
  remote.sourceId = u"jellyfin"_s;
  EXPECT_EQ(shown(await(fetcher->local(remote))), u"<none>"_s);
  EXPECT_EQ(shown(await(fetcher->local(song(path(u"missing.mp3"_s))))), u"<none>"_s);
}

TEST_F(LyricsFetcherTest, AnExactTimedAnswerEndsTheLookupAndCarriesTheQueryAndHeader) {
  serve([](const HttpRequest&) { return HttpResponse{200, "application/json", record("[00:01.00]Hi", "Hi")}; });
  EXPECT_EQ(shown(await(fetcher->online(song()))), u"online:Hi@1000"_s);
  ASSERT_EQ(server->requests().size(), 1);
  EXPECT_EQ(paths().front(), u"/api/get?artist_name=Singer&track_name=Song&album_name=Album&duration=200"_s);
  EXPECT_EQ(server->requests().front().headers.value("user-agent"), "Pylo/1.2.3beta (https://example.invalid/src)");
}

TEST_F(LyricsFetcherTest, WithoutAlbumOrLengthOneExactAskThenTheSearch) {
  serve([](const HttpRequest& request) {
    if (request.path.startsWith("/api/get")) return HttpResponse{404, "application/json", "{}"};
    return HttpResponse{200, "application/json", "[" + record(nullptr, "Plain words") + "]"};
  });
  EXPECT_EQ(shown(await(fetcher->online(song({}, 0, {})))), u"online:Plain words"_s);
  EXPECT_EQ(paths(), (QStringList{u"/api/get?artist_name=Singer&track_name=Song"_s,
                                  u"/api/search?track_name=Song&artist_name=Singer"_s}));
}

TEST_F(LyricsFetcherTest, AnInstrumentalAnswerEndsTheLookupAtOnce) {
  serve([](const HttpRequest&) { return HttpResponse{200, "application/json", record(nullptr, "", 200, true)}; });
  EXPECT_EQ(shown(await(fetcher->online(song()))), u"instrumental"_s);
  EXPECT_EQ(server->requests().size(), 1);
}

TEST_F(LyricsFetcherTest, APlainExactAnswerIsReplacedByATimedSearchResult) {
  serve([](const HttpRequest& request) {
    if (request.path.startsWith("/api/get")) return HttpResponse{200, "application/json", record(nullptr, "plain")};
    return HttpResponse{200, "application/json", "[" + record("[00:05.00]timed", nullptr, 212) + "]"};
  });
  EXPECT_EQ(shown(await(fetcher->online(song()))), u"online:timed@5000"_s);
  EXPECT_EQ(server->requests().size(), 3);
}

TEST_F(LyricsFetcherTest, SearchResultsAreRankedByTimingAndLength) {
  const auto answer = [this](QByteArray records) {
    serve([records](const HttpRequest& request) {
      if (request.path.startsWith("/api/get")) return HttpResponse{500, "text/plain", "down"};
      return HttpResponse{200, "application/json", records};
    });
    return shown(await(fetcher->online(song())));
  };
  // Timed 12 s off beats plain within 2 s; timed 45 s off counts as plain and loses.
  EXPECT_EQ(answer("[" + record(nullptr, "near", 202) + "," + record("[00:01.00]off", nullptr, 212) + "]"),
            u"online:off@1000"_s);
  EXPECT_EQ(answer("[" + record("[00:01.00]far", nullptr, 245) + "," + record(nullptr, "near", 203) + "]"),
            u"online:near"_s);
  // An instrumental 8 s off is skipped; one without a duration is taken at once.
  EXPECT_EQ(answer("[" + record(nullptr, "", 208, true) + ",\"x\"," + record(nullptr, "words", 200) + "]"),
            u"online:words"_s);
  EXPECT_EQ(answer(R"([{"instrumental":true},)" + record("[00:01.00]a", nullptr) + "]"), u"instrumental"_s);
  // A record whose timed text holds only tags falls back to its plain text.
  EXPECT_EQ(answer("[" + record("[ti:x]", "fallback", 200) + "]"), u"online:fallback"_s);
}

TEST_F(LyricsFetcherTest, OnlyTheFirstEightSearchResultsAreLookedAt) {
  QByteArray records = "[";
  for (int i = 0; i < 8; ++i) records += record(nullptr, "far plain", 400) + ",";
  records += record("[00:01.00]ninth", nullptr, 200) + "]";
  serve([records](const HttpRequest& request) {
    if (request.path.startsWith("/api/get")) return HttpResponse{404, "application/json", ""};
    return HttpResponse{200, "application/json", records};
  });
  EXPECT_EQ(shown(await(fetcher->online(song()))), u"online:far plain"_s);
}

TEST_F(LyricsFetcherTest, BrokenAnswersAndServerErrorsGiveNothing) {
  serve([](const HttpRequest& request) {
    if (request.path.startsWith("/api/search")) return HttpResponse{503, "text/plain", "busy"};
    return HttpResponse{200, "application/json", "\xff\xfe not text"};
  });
  EXPECT_EQ(shown(await(fetcher->online(song()))), u"<none>"_s);
  EXPECT_EQ(server->requests().size(), 3);
}

TEST_F(LyricsFetcherTest, ASlowServiceRunsIntoTheRequestLimit) {
  serve([](const HttpRequest&) { return HttpResponse{200, "application/json", record("[00:01.00]late", nullptr), {}, 3000}; },
        std::chrono::milliseconds(300));
  EXPECT_EQ(shown(await(fetcher->online(song()))), u"<none>"_s);
}

TEST_F(LyricsFetcherTest, ABlankTitleAsksNothing) {
  serve([](const HttpRequest&) { return HttpResponse{}; });
  Track blank = song();
  blank.title = u"  "_s;
  EXPECT_EQ(shown(await(fetcher->online(blank))), u"<none>"_s);
  EXPECT_TRUE(server->requests().isEmpty());
  fetcher->close();
  EXPECT_EQ(shown(await(fetcher->online(song()))), u"<none>"_s);
  EXPECT_TRUE(server->requests().isEmpty());
}

}  // namespace
}  // namespace pylo
