#include <gtest/gtest.h>

#include <QUrlQuery>

#include "data/tools/cover_fetcher.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QByteArray jpeg(char fill = 'j') { return QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(600, fill); }

TrackPtr song(QString title, QString artist, QString album) {
  auto t = std::make_shared<Track>();
  t->title = title;
  t->artist = artist;
  t->album = album;
  return t;
}

QByteArray hit(const QString& title, const QString& artist, const QString& album, const QString& cover) {
  return u"{\"title\":\"%1\",\"artist\":{\"name\":\"%2\"},\"album\":{\"title\":\"%3\",\"cover_big\":\"%4\"}}"_s
      .arg(title, artist, album, cover)
      .toUtf8();
}

class CoverFetcherTest : public testing::Test {
 protected:
  test::FakeHttpServer server;
  QByteArray searchBody = "{\"data\":[]}";
  QHash<QByteArray, QByteArray> images;
  QStringList queries;
  std::unique_ptr<CoverFetcher> fetcher;

  void SetUp() override {
    server.setHandler([this](const test::HttpRequest& request) {
      const QUrl url(QString::fromUtf8(request.path));
      if (url.path() == u"/search"_s) {
        queries << QUrlQuery(url).queryItemValue(u"q"_s, QUrl::FullyDecoded).replace(u'+', u' ');
        return test::HttpResponse{200, "application/json", searchBody};
      }
      if (images.contains(url.path().toUtf8())) return test::HttpResponse{200, "image/jpeg", images.value(url.path().toUtf8())};
      return test::HttpResponse{404, "text/plain", "no"};
    });
    DeezerApiOptions options;
    options.addresses.api = server.baseUrl();
    fetcher = std::make_unique<CoverFetcher>(options);
  }

  QString image(const char* path) { return server.baseUrl().toString() + QString::fromLatin1(path); }
};

TEST_F(CoverFetcherTest, TriesTheSameAlbumsHitFirstAndKeepsItsCover) {
  images.insert("/same.jpg", jpeg('s'));
  images.insert("/other.jpg", jpeg('o'));
  searchBody = "{\"data\":[" + hit(u"Heron"_s, u"Quill"_s, u"Elsewhere"_s, image("/other.jpg")) + "," +
               hit(u"Heron"_s, u"Quill"_s, u"Harbour"_s, image("/same.jpg")) + "]}";
  const std::optional<FoundCover> found = test::await(fetcher->findFor(song(u"Heron"_s, u"Quill"_s, u"Harbour"_s)));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->bytes, jpeg('s'));
  EXPECT_EQ(found->mime, u"image/jpeg"_s);
  EXPECT_EQ(queries.first(), u"artist:\"Quill\" track:\"Heron\""_s);
  const qsizetype asked = server.requests().size();
  EXPECT_TRUE(test::await(fetcher->findFor(song(u"Drift"_s, u"Quill"_s, u"Harbour"_s))));
  EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(CoverFetcherTest, NoTitleNoSearch) {
  EXPECT_FALSE(test::await(fetcher->findFor(song(u""_s, u"Quill"_s, u"Harbour"_s))));
  EXPECT_FALSE(test::await(fetcher->publicUrlFor(song(u""_s, u"Quill"_s, u""_s))));
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CoverFetcherTest, TwoFailedDownloadsEndTheLookUp) {
  images.insert("/third.jpg", jpeg());
  searchBody = "{\"data\":[" + hit(u"Heron"_s, u"Quill"_s, u""_s, image("/gone1.jpg")) + "," +
               hit(u"Heron"_s, u"Quill"_s, u""_s, image("/gone2.jpg")) + "," +
               hit(u"Heron"_s, u"Quill"_s, u""_s, image("/third.jpg")) + "]}";
  EXPECT_FALSE(test::await(fetcher->findFor(song(u"Heron"_s, u"Quill"_s, u""_s))));
  for (const test::HttpRequest& request : server.requests()) EXPECT_FALSE(request.path.contains("third"));
}

TEST_F(CoverFetcherTest, AHitOfAnotherSongOrAnImageOfAnotherKindIsNoCover) {
  images.insert("/text.jpg", QByteArray(700, 'x'));
  searchBody = "{\"data\":[" + hit(u"Something Else"_s, u"Quill"_s, u""_s, image("/same.jpg")) + "," +
               hit(u"Heron"_s, u"Quill"_s, u""_s, image("/text.jpg")) + "]}";
  EXPECT_FALSE(test::await(fetcher->findFor(song(u"Heron"_s, u"Quill"_s, u""_s))));
}

TEST_F(CoverFetcherTest, AnAddressFromAnotherHostIsNeverFetched) {
  searchBody = "{\"data\":[" + hit(u"Heron"_s, u"Quill"_s, u""_s, u"http://198.51.100.7/x.jpg"_s) + "]}";
  EXPECT_FALSE(test::await(fetcher->findFor(song(u"Heron"_s, u"Quill"_s, u""_s))));
}

TEST_F(CoverFetcherTest, AMissIsRememberedOnlyWhenEverySearchWasAnswered) {
  server.setHandler([](const test::HttpRequest&) { return test::HttpResponse{503, "text/plain", "busy"}; });
  EXPECT_FALSE(test::await(fetcher->publicUrlFor(song(u"Heron"_s, u"Quill"_s, u"Harbour"_s))));
  const qsizetype failed = server.requests().size();
  EXPECT_FALSE(test::await(fetcher->publicUrlFor(song(u"Heron"_s, u"Quill"_s, u"Harbour"_s))));
  EXPECT_GT(server.requests().size(), failed);
  server.setHandler([](const test::HttpRequest&) { return test::HttpResponse{200, "application/json", "{\"data\":[]}"}; });
  EXPECT_FALSE(test::await(fetcher->publicUrlFor(song(u"Heron"_s, u"Quill"_s, u"Harbour"_s))));
  const qsizetype answered = server.requests().size();
  EXPECT_FALSE(test::await(fetcher->publicUrlFor(song(u"Heron"_s, u"Quill"_s, u"Harbour"_s))));
  EXPECT_EQ(server.requests().size(), answered);
}

TEST(CoverMimeOf, ReadsTheSignature) {
  EXPECT_EQ(coverMimeOf(jpeg()), u"image/jpeg"_s);
  EXPECT_EQ(coverMimeOf(QByteArray("\x89PNG\r\n\x1a\n", 8)), u"image/png"_s);
  EXPECT_TRUE(coverMimeOf("GIF89a").isEmpty());
}

}  // namespace
}  // namespace pylo
