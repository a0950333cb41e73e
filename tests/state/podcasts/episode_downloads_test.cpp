#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "state/podcasts/podcasts_controller.h"
#include "support/podcast_stack.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

const QByteArray kAudio = QByteArray(200000, 'a') + QByteArray(100000, 'b');

// Answers with the head of the file and a promise of all of it, then hangs up.
class CuttingServer : public QObject {
 public:
  CuttingServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, socket, [socket] {
          socket->readAll();
          socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kAudio.size()) + "\r\n\r\n" +
                        kAudio.left(120000));
          socket->flush();
          socket->disconnectFromHost();
        });
      }
    });
  }
  QString url() const { return u"http://127.0.0.1:%1/e.mp3"_s.arg(server_.serverPort()); }

 private:
  QTcpServer server_;
};

class EpisodeDownloadsTest : public ::testing::Test, protected test::PodcastStack {
 protected:
  FakeHttpServer server{[](const HttpRequest& r) {
    if (r.path != "/e.mp3") return HttpResponse{404, "text/plain", "no"};
    const QByteArray range = r.headers.value("range");
    if (range.startsWith("bytes=")) {
      const qsizetype from = range.mid(6, range.indexOf('-') - 6).toLongLong();
      return HttpResponse{206, "audio/mpeg", kAudio.mid(from),
                          {{"Content-Range", "bytes " + QByteArray::number(from) + "-" +
                                                 QByteArray::number(kAudio.size() - 1) + "/" +
                                                 QByteArray::number(kAudio.size())}}};
    }
    return HttpResponse{200, "audio/mpeg", kAudio};
  }};

  Episode episode(const QString& url) {
    Episode e;
    e.feed = u"https://feeds.example/f"_s;
    e.guid = u"g1"_s;
    e.title = u"One"_s;
    e.audioUrl = url;
    return e;
  }
  QByteArray fileOf(const QString& reference) {
    QFile file(podcasts.stateFor(reference).file);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(EpisodeDownloadsTest, DownloadsToAPartialFileAndRenamesItWhole) {
  const Episode e = episode(server.baseUrl().toString() + u"/e.mp3"_s);
  auto first = podcasts.download(e);
  EXPECT_FALSE(test::await(podcasts.download(e)));
  ASSERT_TRUE(test::await(std::move(first)));
  EXPECT_EQ(fileOf(e.reference()), kAudio);
  EXPECT_TRUE(podcasts.isDownloaded(e.reference()));
  EXPECT_FALSE(QFile::exists(podcasts.stateFor(e.reference()).file + u".part"_s));
  const auto asked = server.requests().size();
  EXPECT_TRUE(test::await(podcasts.download(e)));
  EXPECT_EQ(server.requests().size(), asked);
  EXPECT_EQ(podcasts.storageByShow().value(QString()), kAudio.size());
}

// The bytes of a download tell only its episode's rows; the whole controller hears its start
// and its end.
TEST_F(EpisodeDownloadsTest, ProgressTellsTheEpisodeAloneWhileTheBytesCome) {
  const Episode e = episode(server.baseUrl().toString() + u"/e.mp3"_s);
  int toldMidway = 0;
  QObject::connect(&podcasts, &PodcastsController::changed, [&] {
    const auto* running = podcasts.downloadOf(e.reference());
    if (running && running->received > 0 && running->received < kAudio.size()) ++toldMidway;
  });
  QStringList progressed;
  QObject::connect(&podcasts, &PodcastsController::downloadProgressed,
                   [&](const QString& reference) { progressed << reference; });
  ASSERT_TRUE(test::await(podcasts.download(e)));
  EXPECT_EQ(toldMidway, 0);
  ASSERT_FALSE(progressed.isEmpty());
  EXPECT_LE(progressed.size(), int(kAudio.size() / 65536));
  EXPECT_EQ(progressed.count(e.reference()), progressed.size());
}

TEST_F(EpisodeDownloadsTest, ACutTransferIsNotADownloadAndResumesWhereItStopped) {
  CuttingServer cutting;
  const Episode cut = episode(cutting.url());
  EXPECT_FALSE(test::await(podcasts.download(cut)));
  EXPECT_EQ(podcasts.downloadFailure(cut.reference()), u"The download did not finish."_s);
  EXPECT_FALSE(podcasts.isDownloaded(cut.reference()));
  const QString part = cache.audioPathFor(cut.reference(), cut.audioUrl) + u".part"_s;
  ASSERT_TRUE(QFile::exists(part));
  EXPECT_GT(QFile(part).size(), 0);

  // The same episode from a server that honours ranges: only the rest is asked for.
  Episode again = cut;
  again.audioUrl = server.baseUrl().toString() + u"/e.mp3"_s;
  const QString againPart = cache.audioPathFor(again.reference(), again.audioUrl) + u".part"_s;
  ASSERT_EQ(againPart, part);
  ASSERT_TRUE(test::await(podcasts.download(again)));
  EXPECT_TRUE(server.requests().last().headers.value("range").startsWith("bytes="));
  EXPECT_EQ(fileOf(again.reference()), kAudio);
}

TEST_F(EpisodeDownloadsTest, APartialAnswerFromElsewhereIsNotSplicedOn) {
  // The server answers a range with bytes from the start: appended, they would spoil the file.
  FakeHttpServer stubborn{[](const HttpRequest&) {
    return HttpResponse{206, "audio/mpeg", kAudio,
                        {{"Content-Range", "bytes 0-" + QByteArray::number(kAudio.size() - 1) + "/" +
                                               QByteArray::number(kAudio.size())}}};
  }};
  const Episode e = episode(stubborn.baseUrl().toString() + u"/e.mp3"_s);
  const QString part = cache.audioPathFor(e.reference(), e.audioUrl) + u".part"_s;
  ASSERT_TRUE(QDir().mkpath(QFileInfo(part).path()));
  QFile held(part);
  ASSERT_TRUE(held.open(QIODevice::WriteOnly));
  held.write(kAudio.left(1000));
  held.close();
  EXPECT_FALSE(test::await(podcasts.download(e)));
  EXPECT_EQ(podcasts.downloadFailure(e.reference()), u"The download did not finish."_s);
  EXPECT_FALSE(podcasts.isDownloaded(e.reference()));
  EXPECT_FALSE(QFile::exists(part));

  // With the partial file gone, the next attempt asks for the whole file.
  Episode again = e;
  again.audioUrl = server.baseUrl().toString() + u"/e.mp3"_s;
  ASSERT_TRUE(test::await(podcasts.download(again)));
  EXPECT_FALSE(server.requests().last().headers.contains("range"));
  EXPECT_EQ(fileOf(again.reference()), kAudio);
}

TEST_F(EpisodeDownloadsTest, OtherStatusesAreToldAndLeaveNothing) {
  const Episode e = episode(server.baseUrl().toString() + u"/missing.mp3"_s);
  EXPECT_FALSE(test::await(podcasts.download(e)));
  EXPECT_EQ(podcasts.downloadFailure(e.reference()), u"The host answered 404."_s);
  EXPECT_TRUE(cache.downloadSizes().isEmpty());
  EXPECT_FALSE(test::await(podcasts.download(episode(u"file:///etc/passwd"_s))));
}

TEST_F(EpisodeDownloadsTest, DeletingTouchesOnlyOurFolderAndDeleteAfterPlayedFollowsTheShow) {
  Subscription sub;
  sub.show = Podcast{u"https://feeds.example/f"_s, u"Show"_s};
  test::await(store.saveSubs(QList<Subscription>{sub}));
  PodcastsController followed(store, cache, rss);
  const Episode e = episode(server.baseUrl().toString() + u"/e.mp3"_s);
  ASSERT_TRUE(test::await(followed.download(e)));
  const QString path = followed.stateFor(e.reference()).file;
  followed.setPlayed(e.reference(), true);
  ASSERT_TRUE(test::spinUntil([&] { return !QFile::exists(path); }));
  EXPECT_TRUE(followed.stateFor(e.reference()).file.isEmpty());

  // A stored state naming a file elsewhere loses the name, never the file.
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath(u"keep.mp3"_s);
  QFile keep(outside);
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.write("x");
  keep.close();
  EpisodeState planted;
  planted.file = outside;
  QMap<QString, EpisodeState> states;
  states.insert(u"https://feeds.example/f#planted"_s, planted);
  test::await(store.saveStates(states));
  PodcastsController reread(store, cache, rss);
  EXPECT_EQ(test::await(reread.clearAllDownloads()), 1);
  EXPECT_TRUE(QFile::exists(outside));
}

TEST(AutoDownloadTargets, TakeTheNewestUnplayed) {
  QList<Episode> list;
  for (const char* guid : {"A", "B", "C", "D"}) {
    Episode e;
    e.feed = u"f"_s;
    e.guid = QString::fromLatin1(guid);
    list << e;
  }
  const auto targets = autoDownloadTargets(list, 2, [](const QString& r) { return r == u"f#A"_s; });
  ASSERT_EQ(targets.size(), 2);
  EXPECT_EQ(targets[0].guid, u"B"_s);
  EXPECT_EQ(targets[1].guid, u"C"_s);
  EXPECT_TRUE(autoDownloadTargets(list, 0, [](const QString&) { return false; }).isEmpty());
}

}  // namespace
}  // namespace pylo
