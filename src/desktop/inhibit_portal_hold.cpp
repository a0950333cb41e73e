#include "desktop/inhibit_portal_hold.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDebug>
#include <QTimer>
#include <QVariantMap>

#include "core/async/completion.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString portal = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
constexpr uint inhibitIdle = 8;

QString errorOf(const QDBusMessage& reply) { return reply.errorName() + u": "_s + reply.errorMessage(); }

std::optional<QString> requestOf(const QDBusMessage& reply) {
  if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != u"o"_s) return std::nullopt;
  return reply.arguments().constFirst().value<QDBusObjectPath>().path();
}

QDBusMessage closeOf(const QString& request) {
  return QDBusMessage::createMethodCall(portal, request, u"org.freedesktop.portal.Request"_s, u"Close"_s);
}

}  // namespace

InhibitPortalHold::InhibitPortalHold(QDBusConnection bus) : bus_(bus), screenSaver_(bus) {}

QCoro::Task<Expected<quint32, QString>> InhibitPortalHold::inhibit() {
  using Result = Expected<quint32, QString>;
  if (!bus_.isConnected()) co_return Result(Unexpected{u"no session bus"_s});
  QDBusMessage message =
      QDBusMessage::createMethodCall(portal, portalPath, u"org.freedesktop.portal.Inhibit"_s, u"Inhibit"_s);
  message << QString() << inhibitIdle << QVariantMap{{u"reason"_s, u"Karaoke is on"_s}};
  // The call is left to run past the limit, so that a late request can still be closed.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, 25000));
  Completion<std::optional<QDBusMessage>> answered;
  QDBusConnection bus = bus_;
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, answered, bus]() mutable {
    const QDBusMessage reply = watcher->reply();
    watcher->deleteLater();
    if (answered.complete(reply)) return;
    const std::optional<QString> late = requestOf(reply);
    if (!late) return;
    auto* closing = new QDBusPendingCallWatcher(bus.asyncCall(closeOf(*late), callLimitMs));
    QObject::connect(closing, &QDBusPendingCallWatcher::finished, closing, [closing] {
      if (closing->isError())
        qDebug().noquote() << u"Pylo: could not let go of a late Inhibit ("_s + errorOf(closing->reply()) + u")"_s;
      closing->deleteLater();
    });
  });
  QTimer::singleShot(callLimitMs, watcher, [answered]() mutable { answered.complete(std::nullopt); });
  const std::optional<QDBusMessage> reply = co_await answered;
  if (!reply) {
    qDebug().noquote() << u"Pylo: Inhibit portal is slow (no answer in 2 s); trying ScreenSaver"_s;
  } else if (const std::optional<QString> request = requestOf(*reply)) {
    const quint32 cookie = next_++;
    requests_.insert(cookie, *request);
    co_return Result(cookie);
  } else {
    qDebug().noquote() << u"Pylo: no Inhibit portal ("_s + errorOf(*reply) + u"); trying ScreenSaver"_s;
  }
  co_return co_await screenSaver_.inhibit();
}

QCoro::Task<Expected<void, QString>> InhibitPortalHold::release(quint32 cookie) {
  const auto found = requests_.constFind(cookie);
  if (found == requests_.constEnd()) co_return co_await screenSaver_.release(cookie);
  const QString request = *found;
  requests_.erase(found);
  co_return co_await closeRequest(request);
}

QCoro::Task<Expected<void, QString>> InhibitPortalHold::closeRequest(QString request) {
  using Result = Expected<void, QString>;
  const QDBusPendingCall call = bus_.asyncCall(closeOf(request), callLimitMs);
  const QDBusMessage reply = co_await qCoro(call).waitForFinished();
  if (reply.type() == QDBusMessage::ErrorMessage) co_return Result(Unexpected{errorOf(reply)});
  co_return Result();
}

}  // namespace pylo
