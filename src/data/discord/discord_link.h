#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include <sys/types.h>

class QLocalSocket;

namespace pylo {

// An open link to the chat app's local IPC. Never blocks: `read` gives what arrived so far;
// a failed write closes the link.
class DiscordLink {
 public:
  virtual ~DiscordLink() = default;
  virtual QByteArray read() = 0;
  virtual bool write(const QByteArray& bytes) = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
};

// Where the chat app's socket may be: the runtime and temporary folders of the environment,
// then /tmp, each also with the suffixes of its sandboxed packages, duplicates dropped.
struct DiscordSocketPlaces {
  QString runtimeDir;
  QString tmpDir;
  QString tmp;
  QString temp;

  static DiscordSocketPlaces fromEnvironment();
  QStringList folders() const;
  // Every folder followed by "/discord-ipc-0" to "-9", folder by folder.
  QStringList candidates() const;
};

// The link over a Unix-domain socket. Only a socket owned by `owner` (the user running the
// program) is trusted: another user's socket in a shared folder could read what we send.
class DiscordSocket : public DiscordLink {
 public:
  ~DiscordSocket() override;

  // The first candidate that is a socket of `owner`; it connects asynchronously, and writes
  // made meanwhile are sent once it has.
  static std::unique_ptr<DiscordLink> open(const DiscordSocketPlaces& places, uid_t owner);
  static std::unique_ptr<DiscordLink> open();

  QByteArray read() override;
  bool write(const QByteArray& bytes) override;
  void close() override;
  bool isOpen() const override { return !closed_; }

 private:
  explicit DiscordSocket(QString path);
  void fail(const QString& what, const QString& error);

  QString path_;
  std::unique_ptr<QLocalSocket> socket_;
  QByteArray queued_;
  QByteArray received_;
  bool connected_ = false;
  bool closed_ = false;
};

// Whether `path` is a Unix-domain socket owned by `owner`; errors while looking count as not.
bool socketOwnedBy(const QString& path, uid_t owner);

}  // namespace pylo
