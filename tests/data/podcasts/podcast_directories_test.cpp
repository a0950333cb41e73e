#include "data/podcasts/podcast_directories.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QUrlQuery>
#include <boost/json.hpp>

#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

const QByteArray kItunes = R"({"resultCount":3,"results":[
  {"feedUrl":"https://f/1","collectionName":"One","artistName":"Ann","artworkUrl100":"https://a/100","trackCount":12,"primaryGenreName":"Tech"},
  {"feedUrl":"","collectionName":"No feed"},
  {"feedUrl":"https://f/3","trackName":" "}]})";

TEST(PodcastDirectories, ReadsTheSecondDirectoryAndItsFailures) {
  int status = 200;
  FakeHttpServer itunes([&status](const HttpRequest&) { return HttpResponse{status, "application/json", kItunes}; });
  DirectoryOptions options;
  options.itunes = itunes.baseUrl();
  PodcastDirectories directories(options);
  EXPECT_FALSE(directories.keyed());
  const DirectoryResult found = test::await(directories.search(u" tech & talk "_s));
  ASSERT_EQ(found.shows.size(), 1);
  EXPECT_EQ(found.shows[0], (ShowResult{u"https://f/1"_s, u"One"_s, u"Ann"_s, u"https://a/100"_s, {}, 12, u"Tech"_s}));
  EXPECT_EQ(found.shows[0].subtitle(), u"Ann \u00B7 12 episodes"_s);
  const QUrlQuery query(QUrl(QString::fromLatin1(itunes.requests()[0].path)).query());
  EXPECT_EQ(query.queryItemValue(u"term"_s, QUrl::FullyDecoded), u"tech & talk"_s);
  EXPECT_EQ(query.queryItemValue(u"media"_s), u"podcast"_s);
  status = 429;
  EXPECT_EQ(test::await(directories.search(u"x"_s)).error, u"Too many searches at once. Try again in a moment."_s);
  status = 500;
  EXPECT_EQ(test::await(directories.search(u"x"_s)).error, u"Search answered 500."_s);
  EXPECT_TRUE(test::await(directories.search(u"  "_s)).shows.isEmpty());
  EXPECT_EQ(itunes.requests().size(), 3);
}

TEST(PodcastDirectories, TheFirstDirectoryIsSignedAndFallsBack) {
  FakeHttpServer index([](const HttpRequest& r) {
    if (r.path.startsWith("/api/1.0/search/byterm")) {
      return HttpResponse{200, "application/json",
                          R"({"feeds":[{"url":"https://f/9","title":" Nine ","ownerName":"O","image":"https://i","episodeCount":3,"categories":{"5":"News"}}]})"};
    }
    return HttpResponse{500, "text/plain", "down"};
  });
  FakeHttpServer itunes([](const HttpRequest&) { return HttpResponse{200, "application/json", kItunes}; });
  DirectoryOptions options;
  options.podcastIndex = index.baseUrl();
  options.itunes = itunes.baseUrl();
  options.apiKey = u"KEY"_s;
  options.apiSecret = u"SECRET"_s;
  PodcastDirectories directories(options);
  const DirectoryResult found = test::await(directories.search(u"nine"_s));
  ASSERT_EQ(found.shows.size(), 1);
  EXPECT_EQ(found.shows[0].title, u"Nine"_s);
  EXPECT_EQ(found.shows[0].author, u"O"_s);
  EXPECT_EQ(found.shows[0].genre, u"News"_s);
  const HttpRequest& sent = index.requests()[0];
  const QByteArray date = sent.headers.value("x-auth-date");
  EXPECT_EQ(sent.headers.value("x-auth-key"), "KEY");
  EXPECT_EQ(sent.headers.value("authorization"),
            QCryptographicHash::hash("KEYSECRET" + date, QCryptographicHash::Sha1).toHex());
  EXPECT_TRUE(itunes.requests().isEmpty());
  EXPECT_EQ(test::await(directories.trending({})).error, u"Could not reach the directory."_s);
}

TEST(PodcastDirectories, SignedHeadersFollowThePublishedScheme) {
  const auto headers = podcastIndexHeaders(u"UA"_s, u"k"_s, u"s"_s, 1700000000);
  ASSERT_EQ(headers.size(), 4);
  EXPECT_EQ(headers[1].second, "1700000000");
  EXPECT_EQ(headers[3].second, QCryptographicHash::hash("ks1700000000", QCryptographicHash::Sha1).toHex());
  EXPECT_TRUE(parseFeeds(boost::json::parse(R"({"feeds":{}})")).isEmpty());
  EXPECT_TRUE(parseItunes("not json").isEmpty());
}

}  // namespace
}  // namespace pylo
