#include "desktop/screen_saver_hold.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusMessage>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString service = u"org.freedesktop.ScreenSaver"_s;
const QString path = u"/org/freedesktop/ScreenSaver"_s;
const QString interface = u"org.freedesktop.ScreenSaver"_s;

QString errorOf(const QDBusMessage& reply) { return reply.errorName() + u": "_s + reply.errorMessage(); }

}  // namespace

ScreenSaverHold::ScreenSaverHold(QDBusConnection bus) : bus_(std::move(bus)) {}

QCoro::Task<Expected<quint32, QString>> ScreenSaverHold::inhibit() {
  using Result = Expected<quint32, QString>;
  // A call on a bus that is not there never finishes.
  if (!bus_.isConnected()) co_return Result(Unexpected{u"no session bus"_s});
  QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, u"Inhibit"_s);
  message << u"Pylo"_s << u"Karaoke is on"_s;
  const QDBusPendingCall call = bus_.asyncCall(message, callLimitMs);
  const QDBusMessage reply = co_await qCoro(call).waitForFinished();
  if (reply.type() == QDBusMessage::ErrorMessage) co_return Result(Unexpected{errorOf(reply)});
  if (reply.signature() != u"u"_s) co_return Result(Unexpected{u"reply of signature "_s + reply.signature()});
  co_return Result(reply.arguments().constFirst().toUInt());
}

QCoro::Task<Expected<void, QString>> ScreenSaverHold::release(quint32 cookie) {
  using Result = Expected<void, QString>;
  if (!bus_.isConnected()) co_return Result(Unexpected{u"no session bus"_s});
  QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, u"UnInhibit"_s);
  message << cookie;
  const QDBusPendingCall call = bus_.asyncCall(message, callLimitMs);
  const QDBusMessage reply = co_await qCoro(call).waitForFinished();
  if (reply.type() == QDBusMessage::ErrorMessage) co_return Result(Unexpected{errorOf(reply)});
  if (!reply.signature().isEmpty()) co_return Result(Unexpected{u"reply of signature "_s + reply.signature()});
  co_return Result();
}

}  // namespace pylo
