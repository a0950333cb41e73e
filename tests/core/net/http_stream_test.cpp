#include "core/net/http_stream.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>

#include "support/async.h"

namespace pylo {
namespace {

using test::await;

// Answers every connection with the given bytes as they stand, then closes it.
class RawServer {
 public:
  explicit RawServer(QByteArray answer) : answer_(std::move(answer)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          if (!socket->readAll().contains("\r\n\r\n")) return;
          socket->write(answer_);
          socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/feed").arg(server_.serverPort())); }

 private:
  QByteArray answer_;
  QTcpServer server_;
};

struct StreamCase {
  const char* name;
  QByteArray answer;
  StreamEnd::Kind kind;
  int status;
};

class StreamEnds : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamEnds, AreTakenAsTheHeadAndTheBytesThatCameSay) {
  RawServer server(GetParam().answer);
  QNetworkAccessManager network;
  const StreamEnd end = await(streamGet(network, QNetworkRequest(server.url()), StreamLimits{},
                                        [](const QNetworkReply&) { return true; },
                                        [](const QByteArray&) { return true; }));
  EXPECT_EQ(end.kind, GetParam().kind) << end.error.toStdString();
  EXPECT_EQ(end.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StreamEnds,
    ::testing::Values(
        StreamCase{"whole", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello",
                   StreamEnd::Kind::complete, 200},
        StreamCase{"cut", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\nConnection: close\r\n\r\nhello",
                   StreamEnd::Kind::stalled, 200},
        // A 304 may name the length of the body it does not send.
        StreamCase{"notModified", "HTTP/1.1 304 Not Modified\r\nContent-Length: 500\r\nETag: \"a\"\r\nConnection: close\r\n\r\n",
                   StreamEnd::Kind::complete, 304}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pylo
