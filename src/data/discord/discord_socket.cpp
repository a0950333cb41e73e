#include "data/discord/discord_link.h"

#include <QDebug>
#include <QLocalSocket>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QStringList kSandboxSuffixes{
    u"/app/com.discordapp.Discord"_s,     u"/app/com.discordapp.DiscordCanary"_s, u"/app/com.discordapp.DiscordPTB"_s,
    u"/snap.discord"_s,                   u"/snap.discord-canary"_s,              u"/.flatpak/dev.vencord.Vesktop/xdg-run"_s,
};

QString withoutTrailingSlash(QString folder) {
  if (folder.size() >= 2 && folder.endsWith(u'/')) folder.chop(1);
  return folder;
}

}  // namespace

DiscordSocketPlaces DiscordSocketPlaces::fromEnvironment() {
  return {qEnvironmentVariable("XDG_RUNTIME_DIR"), qEnvironmentVariable("TMPDIR"), qEnvironmentVariable("TMP"),
          qEnvironmentVariable("TEMP")};
}

QStringList DiscordSocketPlaces::folders() const {
  QStringList bases;
  for (const QString& folder : {runtimeDir, tmpDir, tmp, temp}) {
    if (!folder.isEmpty()) bases << withoutTrailingSlash(folder);
  }
  bases << u"/tmp"_s;
  QStringList out;
  for (const QString& base : bases) {
    out << base;
    for (const QString& suffix : kSandboxSuffixes) out << base + suffix;
  }
  out.removeDuplicates();
  return out;
}

QStringList DiscordSocketPlaces::candidates() const {
  QStringList out;
  for (const QString& folder : folders()) {
    for (int n = 0; n < 10; ++n) out << folder + u"/discord-ipc-"_s + QString::number(n);
  }
  return out;
}

bool socketOwnedBy(const QString& path, uid_t owner) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
  return S_ISSOCK(info.st_mode) && info.st_uid == owner;
}

DiscordSocket::DiscordSocket(QString path) : path_(std::move(path)), socket_(std::make_unique<QLocalSocket>()) {
  QLocalSocket* socket = socket_.get();
  QObject::connect(socket, &QLocalSocket::connected, socket, [this] {
    connected_ = true;
    if (!queued_.isEmpty() && socket_->write(std::exchange(queued_, QByteArray())) < 0) {
      fail(u"failed"_s, socket_->errorString());
    }
  });
  QObject::connect(socket, &QLocalSocket::readyRead, socket, [this] { received_ += socket_->readAll(); });
  QObject::connect(socket, &QLocalSocket::errorOccurred, socket, [this](QLocalSocket::LocalSocketError error) {
    const QString what = error == QLocalSocket::PeerClosedError ? u"closed"_s
                         : connected_                             ? u"failed"_s
                                                                  : u"unavailable"_s;
    fail(what, socket_->errorString());
  });
  QObject::connect(socket, &QLocalSocket::disconnected, socket, [this] {
    if (!closed_) fail(u"closed"_s, u"end of stream"_s);
  });
}

DiscordSocket::~DiscordSocket() { close(); }

std::unique_ptr<DiscordLink> DiscordSocket::open(const DiscordSocketPlaces& places, uid_t owner) {
  for (const QString& candidate : places.candidates()) {
    if (!socketOwnedBy(candidate, owner)) continue;
    std::unique_ptr<DiscordSocket> link(new DiscordSocket(candidate));
    link->socket_->connectToServer(candidate);
    return link;
  }
  return nullptr;
}

std::unique_ptr<DiscordLink> DiscordSocket::open() { return open(DiscordSocketPlaces::fromEnvironment(), ::geteuid()); }

void DiscordSocket::fail(const QString& what, const QString& error) {
  if (closed_) return;
  qDebug().noquote() << u"Pylo: discord socket "_s + path_ + u" "_s + what + u" ("_s + error + u")"_s;
  close();
}

QByteArray DiscordSocket::read() {
  if (socket_ && socket_->bytesAvailable() > 0) received_ += socket_->readAll();
  return std::exchange(received_, QByteArray());
}

bool DiscordSocket::write(const QByteArray& bytes) {
  if (closed_) return false;
  if (!connected_) {
    queued_ += bytes;
    return true;
  }
  if (socket_->write(bytes) != bytes.size()) {
    qDebug().noquote() << u"Pylo: discord write failed ("_s + socket_->errorString() + u")"_s;
    close();
    return false;
  }
  return true;
}

void DiscordSocket::close() {
  if (closed_) return;
  closed_ = true;
  queued_.clear();
  if (!socket_) return;
  QLocalSocket* socket = socket_.release();
  socket->disconnect();
  // What was written last (the clearing of the activity) still goes out before the link ends.
  socket->flush();
  socket->abort();
  socket->deleteLater();
}

}  // namespace pylo
