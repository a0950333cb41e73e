#include "host/single_instance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QThread>

#include "core/channels/standard_codec.h"

namespace pylo {
namespace {

// A hand-over larger than this is not from a start of ours.
constexpr qsizetype maxHandOverBytes = 1 << 20;

}  // namespace

QStringList commandLineArguments(int argc, char** argv) {
  QStringList out;
  for (int i = 1; i < argc; ++i) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString arg = decoder(QByteArrayView(argv[i]));
    out.append(decoder.hasError() ? QString() : arg);
  }
  return out;
}

InstanceLock::InstanceLock(const QString& folder) {
  if (!folder.isEmpty()) lock_ = std::make_unique<QLockFile>(folder + QStringLiteral("/Pylo.SingleInstance.lock"));
}

bool InstanceLock::acquire() {
  if (!lock_) return true;
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return true;
  return lock_->error() != QLockFile::LockFailedError;
}

QString instanceSocketPath(const QString& folder) { return folder + QStringLiteral("/Pylo.SingleInstance"); }

bool handOverToFirst(const QString& socketPath, const QStringList& args, const QString& workingFolder, int timeoutMs) {
  ChannelList list;
  for (const auto& arg : args) list.items.emplace_back(arg);
  ChannelMap message;
  message.insert(ChannelValue("cwd"), ChannelValue(workingFolder));
  message.insert(ChannelValue("args"), ChannelValue(std::move(list)));
  const QByteArray bytes = encodeMessage(ChannelValue(std::move(message)));

  // The first instance may still be starting and not listen yet.
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  while (true) {
    socket.connectToServer(socketPath);
    if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime())))) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  socket.write(bytes);
  if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(int(qMax<qint64>(1, deadline.remainingTime())));
  return true;
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

bool InstanceServer::listen(const QString& socketPath) {
  // We hold the instance lock, so a socket left at this path is a dead instance's.
  QLocalServer::removeServer(socketPath);
  return server_.listen(socketPath);
}

void InstanceServer::accept() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
      buffer->append(socket->readAll());
      if (buffer->size() > maxHandOverBytes) socket->abort();
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
      buffer->append(socket->readAll());
      socket->deleteLater();
      QStringList args;
      QString folder;
      const auto decoded = buffer->size() <= maxHandOverBytes ? decodeMessage(*buffer) : CodecResult<ChannelValue>{};
      if (const auto* map = decoded.ok() ? decoded.value->as<ChannelMap>() : nullptr) {
        if (const auto* cwd = map->value(u"cwd"); cwd && cwd->as<QString>()) folder = *cwd->as<QString>();
        if (const auto* list = map->value(u"args"); list && list->as<ChannelList>()) {
          for (const auto& item : list->as<ChannelList>()->items) {
            if (const auto* text = item.as<QString>()) args.append(*text);
          }
        }
      }
      // Even a hand-over that cannot be read was a start: the window still comes forward.
      emit handedOver(args, folder);
    });
  }
}

}  // namespace pylo
