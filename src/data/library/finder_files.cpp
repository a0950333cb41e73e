#include "data/library/finder_files.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QUrl>

#include <QCoro/QCoroDBusPendingCall>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// How long the file manager gets to answer; a service that never answers must not hold the call.
constexpr int kCallLimitMs = 10000;

}  // namespace

QCoro::Task<Expected<void, QString>> FinderFiles::reveal(QString path) const {
  if (!QDir::isAbsolutePath(path)) co_return Unexpected<QString>{u"not an absolute path"_s};
  // A call on a bus that is not there never finishes.
  if (!bus_.isConnected()) co_return Unexpected<QString>{u"no session bus"_s};
  QDBusMessage message = QDBusMessage::createMethodCall(
      u"org.freedesktop.FileManager1"_s, u"/org/freedesktop/FileManager1"_s, u"org.freedesktop.FileManager1"_s,
      u"ShowItems"_s);
  message << QStringList{QUrl::fromLocalFile(QDir::cleanPath(path)).toString(QUrl::FullyEncoded)} << QString();
  QDBusPendingCall call = bus_.asyncCall(message, kCallLimitMs);
  const QDBusMessage reply = co_await qCoro(call).waitForFinished();
  if (reply.type() == QDBusMessage::ErrorMessage) co_return Unexpected<QString>{reply.errorName()};
  co_return Expected<void, QString>();
}

}  // namespace pylo
