#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include "core/storage/preferences.h"
#include "core/stores/radio_store.h"
#include "playback/media_player.h"
#include "state/radio/radio_controller.h"
#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

constexpr int kMetaInterval = 8192;

// A stream with ICY metadata: the first half of the audio says one title, the second half,
// sent a moment later, another.
class IcyServer : public QObject {
 public:
  explicit IcyServer(QByteArray audio) : audio_(std::move(audio)) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          const QByteArray request = socket->readAll();
          if (!request.toLower().contains("icy-metadata: 1")) return;
          socket->write("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-name: Test FM\r\nicy-metaint: " +
                        QByteArray::number(kMetaInterval) + "\r\n\r\n");
          const qsizetype half = (audio_.size() / 2 / kMetaInterval) * kMetaInterval;
          socket->write(blocks(audio_.left(half), "StreamTitle='Band - First song';"));
          QPointer<QTcpSocket> guard(socket);
          QTimer::singleShot(1500, this, [this, guard, half] {
            if (guard) guard->write(blocks(audio_.mid(half), "StreamTitle='Band - Second song';"));
          });
        });
      }
    });
  }
  QUrl url() const { return QUrl(u"http://127.0.0.1:%1/live"_s.arg(server_.serverPort())); }

 private:
  static QByteArray blocks(const QByteArray& audio, const QByteArray& title) {
    QByteArray meta = title;
    meta.append(QByteArray((16 - meta.size() % 16) % 16, '\0'));
    QByteArray out;
    for (qsizetype at = 0; at + kMetaInterval <= audio.size(); at += kMetaInterval) {
      out += audio.mid(at, kMetaInterval);
      out += char(meta.size() / 16);
      out += meta;
    }
    return out;
  }

  QTcpServer server_;
  QByteArray audio_;
};

TEST(RadioStreamTitle, TheSongOnAirFollowsTheStreamsTitle) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"tone.mp3"_s);
  test::ToneSpec spec;
  spec.seconds = 30;
  ASSERT_TRUE(test::makeTone(path, spec));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  IcyServer server(file.readAll());

  Preferences prefs;
  RadioStore store(prefs);
  RadioBrowser browser;
  RadioController radio(store, browser);
  radio.setNowPlayingStation(u"Test FM"_s);
  MediaPlayer player{MediaPlayerOptions{u"null"_s, true}};
  ASSERT_TRUE(player.isAvailable());
  QStringList heard;
  QObject::connect(&player, &MediaPlayer::icyTitleChanged, &radio, [&] {
    radio.setIcyTitle(player.icyTitle());
    if (!radio.icyTitle().isEmpty() && heard.value(heard.size() - 1) != radio.icyTitle()) heard << radio.icyTitle();
  });
  ASSERT_TRUE(test::await(player.setSources({{server.url(), {}}}, 0, 0, nullptr)).has_value());
  test::await(player.play());
  ASSERT_TRUE(test::spinUntil([&] { return heard.contains(u"Band - Second song"_s); }, 20000)) << heard.join(u", "_s).toStdString();
  EXPECT_EQ(heard.first(), u"Band - First song"_s);
  EXPECT_EQ(radio.previousIcyTitle(), u"Band - First song"_s);
}

}  // namespace
}  // namespace pylo
