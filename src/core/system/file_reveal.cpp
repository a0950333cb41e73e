#include "core/system/file_reveal.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QVariantMap>
#include <atomic>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

enum class Way { portal, fileManager };

struct Attempt {
  enum { shown, slow, failed } outcome = failed;
  QString error;
};

QString nameOf(Way way) { return way == Way::portal ? u"portal"_s : u"fileManager"_s; }

// The client for one reveal, made at the first attempt and closed when the reveal ends.
class RevealBus {
 public:
  ~RevealBus() {
    if (made_) QDBusConnection::disconnectFromBus(name_);
  }
  QDBusConnection& get() {
    if (!made_) {
      static std::atomic<int> serial{0};
      name_ = u"pylo-reveal-"_s + QString::number(++serial);
      bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_);
      made_ = true;
    }
    return bus_;
  }

 private:
  bool made_ = false;
  QString name_;
  QDBusConnection bus_{QString()};
};

QCoro::Task<Attempt> call(QDBusConnection& bus, QDBusMessage message, QString replySignature,
                          std::chrono::milliseconds limit) {
  // A call on a bus that is not there never finishes.
  if (!bus.isConnected()) co_return Attempt{Attempt::failed, u"no session bus"_s};
  QElapsedTimer clock;
  clock.start();
  QDBusPendingCall pending = bus.asyncCall(message, int(limit.count()));
  const QDBusMessage reply = co_await qCoro(pending).waitForFinished();
  if (reply.type() == QDBusMessage::ErrorMessage) {
    const QString error = reply.errorName() + u": "_s + reply.errorMessage();
    // The bus's own time-out comes as "no reply"; a service that went away without answering
    // says the same, but at once.
    const bool timedOut = reply.errorName() == u"org.freedesktop.DBus.Error.NoReply"_s &&
                          clock.elapsed() >= limit.count() * 9 / 10;
    co_return Attempt{timedOut ? Attempt::slow : Attempt::failed, error};
  }
  if (reply.signature() != replySignature) {
    co_return Attempt{Attempt::failed, u"reply of signature \""_s + reply.signature() + u'"'};
  }
  co_return Attempt{Attempt::shown, {}};
}

QCoro::Task<Attempt> showItems(QDBusConnection& bus, const QString& path, std::chrono::milliseconds limit) {
  QDBusMessage message = QDBusMessage::createMethodCall(u"org.freedesktop.FileManager1"_s,
                                                        u"/org/freedesktop/FileManager1"_s,
                                                        u"org.freedesktop.FileManager1"_s, u"ShowItems"_s);
  message << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
  co_return co_await call(bus, message, QString(), limit);
}

QCoro::Task<Attempt> openDirectory(QDBusConnection& bus, const QString& path, std::chrono::milliseconds limit) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) co_return Attempt{Attempt::failed, file.errorString()};
  QDBusMessage message = QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s,
                                                        u"/org/freedesktop/portal/desktop"_s,
                                                        u"org.freedesktop.portal.OpenURI"_s, u"OpenDirectory"_s);
  message << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle())) << QVariantMap();
  const Attempt attempt = co_await call(bus, message, u"o"_s, limit);
  file.close();
  co_return attempt;
}

Expected<void, QString> startProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  if (!process.startDetached()) return Unexpected{process.errorString()};
  return {};
}

}  // namespace

QCoro::Task<RevealedBy> revealOnLinux(QString path, bool preferPortal, RevealOptions options) {
  path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const QList<Way> ways = preferPortal ? QList{Way::portal, Way::fileManager} : QList{Way::fileManager, Way::portal};
  RevealBus bus;
  for (Way way : ways) {
    const Attempt attempt = way == Way::portal ? co_await openDirectory(bus.get(), path, options.limit)
                                               : co_await showItems(bus.get(), path, options.limit);
    const RevealedBy by = way == Way::portal ? RevealedBy::portal : RevealedBy::fileManager;
    if (attempt.outcome == Attempt::shown) co_return by;
    if (attempt.outcome == Attempt::slow) {
      qDebug().noquote() << u"Pylo: "_s + nameOf(way) + u" is slow to show the file ("_s + attempt.error + u')';
      co_return by;
    }
    qDebug().noquote() << u"Pylo: could not show the file by "_s + nameOf(way) + u" ("_s + attempt.error + u')';
  }
  const auto start = options.startDetached ? options.startDetached : startProgram;
  const Expected<void, QString> started = start(u"xdg-open"_s, {QFileInfo(path).absolutePath()});
  if (!started) {
    qDebug().noquote() << u"Pylo: could not open the folder ("_s + started.error() + u')';
    co_return RevealedBy::none;
  }
  co_return RevealedBy::xdgOpen;
}

}  // namespace pylo
