#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalSocket;

namespace pylo::test {

// One frame as the stand-in received it.
struct IpcFrame {
  quint32 op = 0;
  QJsonObject data;
};

// A stand-in for the chat app's local IPC: a Unix socket at `path` that reads frames of
// little-endian op and length plus JSON, answers a handshake with READY (or refuses it with
// close code 4000 while `refuseWith` is set), answers nothing else, and can drop the link.
class DiscordIpcServer : public QObject {
  Q_OBJECT
 public:
  explicit DiscordIpcServer(QString path);
  ~DiscordIpcServer() override;

  bool listening() const { return server_.isListening(); }
  const QString& path() const { return path_; }
  // Every frame received over every connection, in order.
  const QList<IpcFrame>& frames() const { return frames_; }
  // The SET_ACTIVITY commands received.
  QList<QJsonObject> activities() const;
  int connections() const { return connections_; }
  void send(quint32 op, const QJsonObject& data);
  // Closes the current connection from our side.
  void drop();
  void stop();

  std::optional<QString> refuseWith;
  QString expectedClientId;

 private:
  void take(QLocalSocket* socket);

  QString path_;
  QLocalServer server_;
  QPointer<QLocalSocket> client_;
  QByteArray buffer_;
  QList<IpcFrame> frames_;
  int connections_ = 0;
};

QByteArray ipcFrame(quint32 op, const QJsonObject& data);

}  // namespace pylo::test
