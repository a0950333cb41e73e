#include "data/podcasts/podcast_rss.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

const QByteArray kFeedBody =
    "<rss><channel><title>Show</title><item><guid>1</guid><enclosure url='https://a/1.mp3' type='audio/mpeg'/>"
    "</item></channel></rss>";

// Answers every connection with raw bytes, then closes it, or keeps it open and silent.
class RawHttpServer : public QObject {
 public:
  explicit RawHttpServer(QByteArray answer, bool closeAfter = true) : answer_(std::move(answer)), close_(closeAfter) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          socket->readAll();
          socket->write(answer_);
          if (close_) socket->disconnectFromHost();
        });
      }
    });
  }
  QString url() const { return u"http://127.0.0.1:%1/feed.xml"_s.arg(server_.serverPort()); }

 private:
  QTcpServer server_;
  QByteArray answer_;
  bool close_;
};

QString feedAt(const FakeHttpServer& server, const char* path = "/feed.xml") {
  return server.baseUrl().toString() + QString::fromLatin1(path);
}

TEST(PodcastRss, RefusesAddressesThatAreNotWebAddresses) {
  FakeHttpServer server([](const HttpRequest&) { return HttpResponse{200, "text/xml", kFeedBody}; });
  PodcastRss rss;
  for (const QString& address : {u"feeds.example/x.xml"_s, u"/x.xml"_s, u"ftp://host/x.xml"_s, u"http://"_s}) {
    const FeedFetch fetch = test::await(rss.fetch(address));
    EXPECT_EQ(fetch.error, u"That does not look like a feed URL."_s) << address.toStdString();
    EXPECT_FALSE(fetch.unreachable);
  }
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST(PodcastRss, ParsesAFeedAndKeepsItsValidators) {
  FakeHttpServer server([](const HttpRequest&) {
    return HttpResponse{200, "application/rss+xml", kFeedBody, {{"ETag", "\"v1\""}, {"Last-Modified", "Mon, 01 Jan 2024 00:00:00 GMT"}}};
  });
  PodcastRss rss;
  const FeedFetch fetch = test::await(rss.fetch(feedAt(server)));
  ASSERT_TRUE(fetch.feed);
  EXPECT_EQ(fetch.feed->show.title, u"Show"_s);
  EXPECT_EQ(fetch.feed->episodes.size(), 1);
  EXPECT_EQ(fetch.feed->episodes[0].feed, feedAt(server));
  EXPECT_EQ(fetch.etag, u"\"v1\""_s);
  EXPECT_EQ(fetch.lastModified, u"Mon, 01 Jan 2024 00:00:00 GMT"_s);
  EXPECT_TRUE(fetch.error.isEmpty());
  const HttpRequest& sent = server.requests().at(0);
  EXPECT_FALSE(sent.headers.contains("if-none-match"));
  EXPECT_FALSE(sent.headers.contains("if-modified-since"));
  EXPECT_TRUE(sent.headers.value("user-agent").startsWith("Pylo"));
  EXPECT_EQ(sent.headers.value("accept"), "application/rss+xml, application/xml, text/xml, */*");
}

TEST(PodcastRss, ANotModifiedAnswerKeepsTheValidatorsSent) {
  FakeHttpServer server([](const HttpRequest& request) {
    if (request.headers.value("if-none-match") == "\"v1\"") return HttpResponse{304, "text/xml", {}};
    return HttpResponse{200, "text/xml", kFeedBody};
  });
  PodcastRss rss;
  const FeedFetch fetch = test::await(rss.fetch(feedAt(server), std::nullopt, u"\"v1\""_s, u"Mon, 01 Jan 2024"_s));
  EXPECT_TRUE(fetch.notModified);
  EXPECT_FALSE(fetch.feed);
  EXPECT_EQ(fetch.etag, u"\"v1\""_s);
  EXPECT_EQ(fetch.lastModified, u"Mon, 01 Jan 2024"_s);
  EXPECT_EQ(server.requests().at(0).headers.value("if-modified-since"), "Mon, 01 Jan 2024");
}

TEST(PodcastRss, OtherStatusesAreTold) {
  FakeHttpServer server([](const HttpRequest&) { return HttpResponse{500, "text/plain", "down"}; });
  PodcastRss rss;
  const FeedFetch fetch = test::await(rss.fetch(feedAt(server)));
  EXPECT_EQ(fetch.error, u"The feed answered 500."_s);
  EXPECT_FALSE(fetch.unreachable);
}

TEST(PodcastRss, FollowsRedirects) {
  FakeHttpServer server;
  server.setHandler([&server](const HttpRequest& request) {
    if (request.path == "/old.xml") {
      return HttpResponse{301, "text/plain", {}, {{"Location", server.baseUrl().toString().toLatin1() + "/feed.xml"}}};
    }
    return HttpResponse{200, "text/xml", kFeedBody};
  });
  PodcastRss rss;
  const FeedFetch fetch = test::await(rss.fetch(feedAt(server, "/old.xml")));
  ASSERT_TRUE(fetch.feed) << fetch.error.toStdString();
  // The show keeps the address it was asked for.
  EXPECT_EQ(fetch.feed->show.feed, feedAt(server, "/old.xml"));
}

TEST(PodcastRss, BodiesPastTheCapAreRefused) {
  PodcastRss::Options options;
  options.maxBytes = 1000;
  PodcastRss rss(options);
  FakeHttpServer declared([](const HttpRequest&) { return HttpResponse{200, "text/xml", QByteArray(1001, ' ')}; });
  EXPECT_EQ(test::await(rss.fetch(feedAt(declared))).error, u"That feed is too large to read."_s);
  RawHttpServer growing("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n" + QByteArray(1001, ' '));
  EXPECT_EQ(test::await(rss.fetch(growing.url())).error, u"That feed is too large to read."_s);
  FakeHttpServer exact([](const HttpRequest&) {
    QByteArray body = kFeedBody;
    return HttpResponse{200, "text/xml", body + QByteArray(1000 - body.size(), ' ')};
  });
  EXPECT_TRUE(test::await(rss.fetch(feedAt(exact))).feed);
}

TEST(PodcastRss, SilenceAndCutsAreUnreachable) {
  PodcastRss rss;
  RawHttpServer silent(QByteArray(), false);
  const FeedFetch quiet = test::await(rss.fetch(silent.url(), 300ms));
  EXPECT_EQ(quiet.error, u"Could not reach that feed."_s);
  EXPECT_TRUE(quiet.unreachable);

  RawHttpServer stalls("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n<rss>", false);
  EXPECT_TRUE(test::await(rss.fetch(stalls.url(), 300ms)).unreachable);

  RawHttpServer cut("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + kFeedBody);
  const FeedFetch truncated = test::await(rss.fetch(cut.url()));
  EXPECT_TRUE(truncated.unreachable);
  EXPECT_FALSE(truncated.feed);

  const FeedFetch refused = test::await(rss.fetch(u"http://127.0.0.1:1/feed.xml"_s));
  EXPECT_TRUE(refused.unreachable);
}

TEST(PodcastRss, ADocumentThatIsNoFeedIsTold) {
  FakeHttpServer server([](const HttpRequest&) { return HttpResponse{200, "text/html", "<html><body>hi</body></html>"}; });
  PodcastRss rss;
  const FeedFetch fetch = test::await(rss.fetch(feedAt(server)));
  EXPECT_EQ(fetch.error, u"Nothing in there looked like a feed."_s);
  EXPECT_FALSE(fetch.unreachable);
}

TEST(PodcastRss, UserAgentNamesTheVersionAndSite) {
  EXPECT_EQ(podcastUserAgent(u"1.2"_s, u"https://site"_s), u"Pylo/1.2 (+https://site)"_s);
  EXPECT_EQ(podcastUserAgent({}, u"https://site"_s), u"Pylo (+https://site)"_s);
}

}  // namespace
}  // namespace pylo
