#include "data/library/cover_art.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "core/net/companion_proxy.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(ArtOnDisk, RemembersFilesOnceSeen) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"c.img"_s);
  EXPECT_FALSE(ArtOnDisk::onDisk(path));
  EXPECT_FALSE(ArtOnDisk::onDisk(path)) << "a missing file is not remembered";
  test::putFile(path, "x");
  EXPECT_TRUE(ArtOnDisk::onDisk(path));
  QFile::remove(path);
  EXPECT_TRUE(ArtOnDisk::onDisk(path)) << "remembered without asking again";
  ArtOnDisk::forget(path);
  EXPECT_FALSE(ArtOnDisk::onDisk(path));
  ArtOnDisk::forget(std::nullopt);
  EXPECT_TRUE(ArtOnDisk::onDisk(u"idb:anything"_s));
}

TEST(DefaultArt, DrawnOnceAndKept) {
  QTemporaryDir dir;
  DefaultArtProvider art(dir.path());
  test::await(art.ensure());
  ASSERT_TRUE(art.path());
  const QImage image(*art.path());
  EXPECT_EQ(image.size(), QSize(512, 512));
  EXPECT_EQ(image.pixel(0, 0) | 0xFF000000u, 0xFF22201Eu);
  EXPECT_EQ(art.uri(), QUrl::fromLocalFile(dir.filePath(u"default_art.png"_s)));
  QFile::remove(*art.path());
  test::await(art.ensure());
  EXPECT_FALSE(QFile::exists(*art.path())) << "the address is set: not drawn again";

  test::putFile(dir.filePath(u"default_art.png"_s), "mine");
  DefaultArtProvider other(dir.path());
  test::await(other.ensure());
  EXPECT_EQ(test::fileBytes(*other.path()), "mine") << "an existing picture is used unchanged";
}

struct DirectCase {
  const char* url;
  bool directOnly;
};

class DirectOnly : public ::testing::TestWithParam<DirectCase> {};

TEST_P(DirectOnly, CredentialsStayDirect) {
  DirectRoutes routes;
  const RemoteImageLoader loader(routes);
  EXPECT_EQ(loader.directOnly(QUrl(QString::fromLatin1(GetParam().url))), GetParam().directOnly);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectOnly,
                         ::testing::Values(DirectCase{"https://a.example/c.jpg?u=x&t=y&s=z", true},
                                           DirectCase{"https://a.example/c.jpg?u=x", false},
                                           DirectCase{"https://a.example/c.jpg?U=x&P=y", true},
                                           DirectCase{"https://a.example/c.jpg?api_key=k", true},
                                           DirectCase{"https://a.example/Items/1?X-Emby-Token=k", true},
                                           DirectCase{"https://a.example/REST/getCoverArt.view?id=1", true},
                                           DirectCase{"https://a.example/cover.jpg", false}));

TEST(DirectOnly, KeptHostsBelongToTheirLoader) {
  DirectRoutes routes;
  RemoteImageLoader loader(routes);
  loader.keepDirect(QUrl(u"file:///x"_s));
  EXPECT_FALSE(loader.directOnly(QUrl(u"https://kept.example/x.jpg"_s)));
  loader.keepDirect(QUrl(u"https://Kept.Example/a"_s));
  EXPECT_TRUE(loader.directOnly(QUrl(u"https://kept.example/x.jpg"_s)));
  const RemoteImageLoader other(routes);
  EXPECT_FALSE(other.directOnly(QUrl(u"https://kept.example/x.jpg"_s)));
}

TEST(RemoteImages, AcceptsOnlyFullAnswersOfStatus200) {
  test::FakeHttpServer server([](const test::HttpRequest& request) {
    test::HttpResponse response;
    response.contentType = "image/png";
    if (request.path == "/ok") response.body = "picture";
    if (request.path == "/missing") response.status = 404;
    if (request.path == "/big") response.body = QByteArray(RemoteImageLoader::maxBytes + 1, 'x');
    if (request.path == "/edge") response.body = QByteArray(RemoteImageLoader::maxBytes, 'x');
    return response;
  });
  DirectRoutes routes;
  RemoteImageLoader loader(routes);
  auto fetch = [&](const char* path) { return test::await(loader.bytes(server.baseUrl().resolved(QUrl(path)))); };
  EXPECT_EQ(fetch("/ok"), QByteArray("picture"));
  EXPECT_FALSE(fetch("/missing"));
  EXPECT_FALSE(fetch("/empty"));
  EXPECT_FALSE(fetch("/big"));
  EXPECT_EQ(fetch("/edge")->size(), RemoteImageLoader::maxBytes);
  EXPECT_FALSE(test::await(loader.bytes(QUrl(u"ftp://127.0.0.1/x"_s))));
  EXPECT_EQ(server.requests().size(), 5) << "no request for ftp";
}

}  // namespace
}  // namespace pylo
