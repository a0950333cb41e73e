#include <QBuffer>
#include <QImage>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "data/subsonic/subsonic_source.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "ui/art/art_cache.h"
#include "ui/art/art_image_provider.h"
#include "ui/art/art_rules.h"

namespace pylo {
namespace {

struct WidthCase {
  double size;
  double ratio;
  std::optional<int> expected;
};

class DecodeWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(DecodeWidthTest, PicksTheFirstStepThatCoversThePhysicalSize) {
  EXPECT_EQ(ArtRules::decodeWidth(GetParam().size, GetParam().ratio), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeWidthTest,
                         ::testing::Values(WidthCase{48, 2, 128}, WidthCase{48, 3, 256}, WidthCase{64, 2, 128},
                                           WidthCase{300, 2, std::nullopt}, WidthCase{256, 1, 256}));

struct SmallCase {
  std::optional<int> width;
  bool catalog;
  std::optional<double> side;
};

class SmallPictureTest : public ::testing::TestWithParam<SmallCase> {};

TEST_P(SmallPictureTest, SmallWebPicturesAreDrawnWholeAndCentred) {
  const auto side = ArtRules::smallPictureSide(GetParam().width, 56, 2, GetParam().catalog);
  ASSERT_EQ(side.has_value(), GetParam().side.has_value());
  if (side) {
    EXPECT_NEAR(*side, *GetParam().side, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SmallPictureTest,
                         ::testing::Values(SmallCase{100, false, std::nullopt}, SmallCase{60, false, 30.0},
                                           SmallCase{30, false, 24.0}, SmallCase{20, true, std::nullopt},
                                           SmallCase{std::nullopt, false, std::nullopt}, SmallCase{84, false, std::nullopt},
                                           SmallCase{83, false, 34.72}));

TEST(ArtRulesTest, CatalogCoversAndFetchableAddresses) {
  const QString host = QStringLiteral("img.catalog.test");
  EXPECT_TRUE(ArtRules::isCatalogCover("https://img.catalog.test/images/ab", host));
  EXPECT_FALSE(ArtRules::isCatalogCover("http://img.catalog.test/images/ab", host));
  EXPECT_FALSE(ArtRules::isCatalogCover("https://img.catalog.test/other/ab", host));
  EXPECT_FALSE(ArtRules::isCatalogCover("https://img.catalog.test/images/ab", QString()));
  EXPECT_TRUE(ArtRules::isFetchable("https://example.test/a.jpg"));
  EXPECT_TRUE(ArtRules::isFetchable("HTTP://example.test/a.jpg"));
  for (const char* refused : {"file:///etc/passwd", "ftp://example.test/a.jpg", "data:image/png;base64,AA",
                              "qrc:/x.png", "https:///nohost", "/local/path.jpg"}) {
    EXPECT_FALSE(ArtRules::isFetchable(refused)) << refused;
  }
}

QByteArray png(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

TEST(DecodeCoverTest, ScalesDownKeepingTheAspectAndNeverEnlarges) {
  EXPECT_EQ(decodeCover(png(1000, 500), 128).size(), QSize(128, 64));
  EXPECT_EQ(decodeCover(png(100, 100), 128).size(), QSize(100, 100));
  EXPECT_EQ(decodeCover(png(900, 900), std::nullopt).size(), QSize(900, 900));
  EXPECT_TRUE(decodeCover("not a picture", 128).isNull());
}

TEST(ArtCacheTest, StaysWithinItsByteBudget) {
  QImage tile(64, 64, QImage::Format_ARGB32);
  ArtCache cache(tile.sizeInBytes() * 2);
  cache.insert("a", tile);
  cache.insert("b", tile);
  ASSERT_TRUE(cache.find("a"));  // a is now the most recent
  cache.insert("c", tile);
  EXPECT_LE(cache.bytes(), tile.sizeInBytes() * 2);
  EXPECT_TRUE(cache.find("a"));
  EXPECT_FALSE(cache.find("b"));
  EXPECT_TRUE(cache.find("c"));
  cache.insert("huge", QImage(512, 512, QImage::Format_ARGB32));
  EXPECT_FALSE(cache.find("huge"));
}

TEST(CoverIdTest, NamesOnlyAbsoluteFilesAndWebAddresses) {
  const QString id = coverId("/music/a b/cover.jpg", 128);
  const auto parsed = parseCoverId(id);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->kind, CoverRequest::Kind::file);
  EXPECT_EQ(parsed->source, "/music/a b/cover.jpg");
  EXPECT_EQ(parsed->width, 128);
  EXPECT_TRUE(coverId("relative/cover.jpg", 128).isEmpty());
  EXPECT_TRUE(coverId("ftp://example.test/c.jpg", 128).isEmpty());
  EXPECT_FALSE(parseCoverId("0/" + QString::fromLatin1(QUrl::toPercentEncoding("file:///etc/hosts"))));
  EXPECT_EQ(parseCoverId(coverId("https://example.test/c.jpg", std::nullopt))->kind, CoverRequest::Kind::web);
}

TEST(CoverIdTest, CarriesTheCornersOfARoundedSquare) {
  const auto parsed = parseCoverId(coverId("/music/cover.jpg", 256, 12.0 / 48));
  ASSERT_TRUE(parsed);
  ASSERT_TRUE(parsed->corner);
  EXPECT_DOUBLE_EQ(*parsed->corner, 0.25);
  EXPECT_FALSE(parseCoverId(coverId("/music/cover.jpg", 256))->corner);
  EXPECT_FALSE(parseCoverId("256r900/" + QString::fromLatin1(QUrl::toPercentEncoding("/music/cover.jpg"))));
}

TEST(RoundedSquareTest, CutsTheCentredSquareWithClearCorners) {
  QImage wide(300, 200, QImage::Format_RGB32);
  wide.fill(Qt::red);
  const QImage square = roundedSquare(wide, 0.25);
  EXPECT_EQ(square.size(), QSize(200, 200));
  EXPECT_EQ(square.pixelColor(0, 0).alpha(), 0) << "the corner is cut away";
  EXPECT_EQ(square.pixelColor(100, 100), QColor(Qt::red));
  EXPECT_EQ(square.pixelColor(100, 0), QColor(Qt::red)) << "the edges between the corners stay";
}

QSize sizeOf(QQuickImageResponse* response) {
  std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
  return factory ? factory->image().size() : QSize();
}

TEST(ArtImageProviderTest, DecodesFilesAndWebPicturesOffTheUiThread) {
  QTemporaryDir dir;
  const QString path = dir.filePath("cover.png");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png(800, 800));
  }
  test::FakeHttpServer server([](const test::HttpRequest&) {
    return test::HttpResponse{200, "image/png", png(600, 300)};
  });
  ArtImageProvider provider;
  for (const auto& [source, expected] : {std::pair{path, QSize(256, 256)},
                                         std::pair{server.baseUrl().toString() + "/c.png", QSize(256, 128)}}) {
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(coverId(source, 256), {}));
    bool done = false;
    QObject::connect(response.get(), &QQuickImageResponse::finished, [&] { done = true; });
    ASSERT_TRUE(test::spinUntil([&] { return done; })) << source.toStdString();
    EXPECT_TRUE(response->errorString().isEmpty());
    EXPECT_EQ(sizeOf(response.get()), expected);
  }
  EXPECT_EQ(server.requests().size(), 1);
  std::unique_ptr<QQuickImageResponse> again(
      provider.requestImageResponse(coverId(server.baseUrl().toString() + "/c.png", 256), {}));
  bool done = false;
  QObject::connect(again.get(), &QQuickImageResponse::finished, [&] { done = true; });
  ASSERT_TRUE(test::spinUntil([&] { return done; }));
  EXPECT_EQ(server.requests().size(), 1) << "the second comes from the cache";
}

// A tile scrolled away gives its cover up: the request still finishes, and nothing is decoded.
TEST(ArtImageProviderTest, ACancelledCoverFinishesWithoutADecode) {
  QTemporaryDir dir;
  const QString path = dir.filePath("cover.png");
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png(800, 800));
  }
  ArtImageProvider provider;
  std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(coverId(path, 256), {}));
  bool done = false;
  QObject::connect(response.get(), &QQuickImageResponse::finished, [&] { done = true; });
  response->cancel();
  ASSERT_TRUE(test::spinUntil([&] { return done; }));
  EXPECT_FALSE(response->errorString().isEmpty());
  EXPECT_EQ(provider.cache().bytes(), 0);
}

TEST(ArtImageProviderTest, RefusedAndBrokenSourcesFail) {
  test::FakeHttpServer server([](const test::HttpRequest&) { return test::HttpResponse{404, "text/plain", "no"}; });
  ArtImageProvider provider;
  for (const QString& id : {QStringLiteral("0/") + QString::fromLatin1(QUrl::toPercentEncoding("ftp://h/c.png")),
                            coverId(server.baseUrl().toString() + "/missing.png", 128),
                            coverId("/no/such/cover.png", 128)}) {
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, {}));
    bool done = false;
    QObject::connect(response.get(), &QQuickImageResponse::finished, [&] { done = true; });
    ASSERT_TRUE(test::spinUntil([&] { return done; })) << id.toStdString();
    EXPECT_FALSE(response->errorString().isEmpty());
  }
}

// Waits for a cover; its error, empty when a picture came.
QString finish(QQuickImageResponse& response) {
  bool done = false;
  QObject::connect(&response, &QQuickImageResponse::finished, [&] { done = true; });
  EXPECT_TRUE(test::spinUntil([&] { return done; }));
  return response.errorString();
}

// A server's cover is named by its art id; its address, with the account's token and salt,
// exists only on the wire, and a redirect is not followed with it.
TEST(ArtImageProviderTest, ServerCoversResolveByArtIdOnlyWhileConnectedAndFollowNoRedirect) {
  test::FakeHttpServer server;
  server.setHandler([&server](const test::HttpRequest& r) {
    if (r.path.contains("id=moved"))
      return test::HttpResponse{302, "text/plain", {}, {{"Location", (server.baseUrl().toString() + "/c.png").toLatin1()}}};
    return test::HttpResponse{200, "image/png", png(600, 600)};
  });
  ArtImageProvider provider;
  SubsonicSource source;
  provider.setServerArt([&source](const QString& artId) { return source.coverUrlFor(artId); });
  const QString id = coverId("subsonic-art:a1", 256, 0.25);
  ASSERT_FALSE(id.isEmpty());
  EXPECT_EQ(parseCoverId(id)->kind, CoverRequest::Kind::server);

  std::unique_ptr<QQuickImageResponse> signedOut(provider.requestImageResponse(id, {}));
  EXPECT_FALSE(finish(*signedOut).isEmpty()) << "no server connected";
  EXPECT_TRUE(server.requests().isEmpty());

  QNetworkAccessManager network;
  source.setClient(std::make_shared<SubsonicClient>(
      SubsonicAccount{server.baseUrl().toString(), "ann", "secret-pw"}, network));
  std::unique_ptr<QQuickImageResponse> cover(provider.requestImageResponse(id, {}));
  EXPECT_EQ(finish(*cover), QString());
  EXPECT_EQ(sizeOf(cover.get()), QSize(256, 256));
  ASSERT_EQ(server.requests().size(), 1);
  const QUrlQuery asked(QUrl(QString::fromLatin1(server.requests().at(0).path)).query());
  EXPECT_EQ(asked.queryItemValue("id"), "a1");
  EXPECT_EQ(asked.queryItemValue("size"), "512");
  const QString token = asked.queryItemValue("t");
  ASSERT_FALSE(token.isEmpty());
  EXPECT_FALSE(id.contains(token) || id.contains("secret-pw")) << "the screen's source names the art id alone";

  std::unique_ptr<QQuickImageResponse> moved(provider.requestImageResponse(coverId("subsonic-art:moved", 256), {}));
  EXPECT_FALSE(finish(*moved).isEmpty());
  EXPECT_EQ(server.requests().size(), 2) << "the redirect is not followed";

  source.setClient(nullptr);
  std::unique_ptr<QQuickImageResponse> again(provider.requestImageResponse(id, {}));
  EXPECT_FALSE(finish(*again).isEmpty()) << "a signed-out server's cover is not served from the cache";
}

}  // namespace
}  // namespace pylo
