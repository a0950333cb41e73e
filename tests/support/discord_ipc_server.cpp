#include "support/discord_ipc_server.h"

#include <QJsonDocument>
#include <QLocalSocket>
#include <QtEndian>

namespace pylo::test {

QByteArray ipcFrame(quint32 op, const QJsonObject& data) {
  const QByteArray payload = QJsonDocument(data).toJson(QJsonDocument::Compact);
  QByteArray frame(8, '\0');
  qToLittleEndian<quint32>(op, frame.data());
  qToLittleEndian<quint32>(quint32(payload.size()), frame.data() + 4);
  return frame + payload;
}

DiscordIpcServer::DiscordIpcServer(QString path) : path_(std::move(path)) {
  QLocalServer::removeServer(path_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(path_);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) take(socket);
  });
}

DiscordIpcServer::~DiscordIpcServer() { stop(); }

void DiscordIpcServer::take(QLocalSocket* socket) {
  ++connections_;
  if (client_) client_->abort();
  client_ = socket;
  buffer_.clear();
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
    if (socket != client_) return;
    buffer_ += socket->readAll();
    while (buffer_.size() >= 8) {
      const quint32 op = qFromLittleEndian<quint32>(buffer_.constData());
      const quint32 length = qFromLittleEndian<quint32>(buffer_.constData() + 4);
      if (buffer_.size() < 8 + qsizetype(length)) break;
      const QJsonObject data = QJsonDocument::fromJson(buffer_.mid(8, length)).object();
      buffer_.remove(0, 8 + length);
      frames_ << IpcFrame{op, data};
      if (op != 0) continue;
      if (refuseWith) {
        send(2, QJsonObject{{"code", 4000}, {"message", *refuseWith}});
      } else if (expectedClientId.isEmpty() || data.value("client_id").toString() == expectedClientId) {
        send(1, QJsonObject{{"cmd", "DISPATCH"}, {"evt", "READY"}, {"data", QJsonObject{{"v", 1}}}});
      }
    }
  });
}

QList<QJsonObject> DiscordIpcServer::activities() const {
  QList<QJsonObject> out;
  for (const IpcFrame& frame : frames_) {
    if (frame.op == 1 && frame.data.value("cmd").toString() == QStringLiteral("SET_ACTIVITY")) out << frame.data;
  }
  return out;
}

void DiscordIpcServer::send(quint32 op, const QJsonObject& data) {
  if (client_) client_->write(ipcFrame(op, data));
}

void DiscordIpcServer::drop() {
  if (client_) client_->disconnectFromServer();
}

void DiscordIpcServer::stop() {
  drop();
  server_.close();
  QLocalServer::removeServer(path_);
}

}  // namespace pylo::test
