#include "data/notifications/notifications_service.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDebug>
#include <QPointer>
#include <QVariantMap>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString service = u"org.freedesktop.Notifications"_s;
const QString path = u"/org/freedesktop/Notifications"_s;
const QString interface = u"org.freedesktop.Notifications"_s;
const QString defaultAction = u"default"_s;

QDBusMessage callOf(const QString& member) { return QDBusMessage::createMethodCall(service, path, interface, member); }

void logFailure(const QString& what, const QDBusMessage& reply) {
  qDebug().noquote() << u"Pylo: "_s + what + u" ("_s + reply.errorName() + u")"_s;
}

}  // namespace

NotificationsService::NotificationsService(std::optional<QDBusConnection> bus) : bus_(std::move(bus)) {}

NotificationsService::~NotificationsService() = default;

QCoro::Task<> NotificationsService::start() {
  if (started_ || !bus_ || !bus_->isConnected()) co_return;
  started_ = true;
  bus_->connect(service, path, interface, u"ActionInvoked"_s, this, SLOT(onActionInvoked(uint, QString)));
  bus_->connect(service, path, interface, u"NotificationClosed"_s, this, SLOT(onClosed(uint, uint)));
  const QPointer<NotificationsService> self(this);
  const QDBusMessage reply = co_await bus_->asyncCall(callOf(u"GetCapabilities"_s), callLimitMs);
  if (!self) co_return;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != u"as"_s) {
    logFailure(u"no notification server"_s, reply);
    co_return;
  }
  const QStringList offered = reply.arguments().constFirst().toStringList();
  actions_ = offered.contains(u"actions"_s);
  bodyMarkup_ = offered.contains(u"body-markup"_s);
}

QCoro::Task<bool> NotificationsService::showMilestone(const QString& title) {
  return notify(words_.milestoneUnlocked, title, NotificationTap::stats);
}

QCoro::Task<bool> NotificationsService::showRecap(QDate month) {
  const QString name = words_.month ? words_.month(month.month()) : QString::number(month.month());
  return notify(words_.recapReady(name), words_.recapReadyBody, NotificationTap::stats);
}

QCoro::Task<bool> NotificationsService::showNewEpisodes(const QString& text) {
  return notify(words_.newEpisodes, text, NotificationTap::podcasts);
}

QCoro::Task<bool> NotificationsService::showStreakReminder(int streak) {
  if (streak >= 2) return notify(words_.keepRun, words_.keepRunBody, NotificationTap::app);
  if (streak == 1) return notify(words_.oneDayIn, words_.oneDayInBody, NotificationTap::app);
  return notify(words_.startStreak, words_.startStreakBody, NotificationTap::app);
}

QCoro::Task<bool> NotificationsService::notify(QString summary, QString body, NotificationTap tap) {
  if (!bus_ || !bus_->isConnected()) co_return false;
  QDBusMessage call = callOf(u"Notify"_s);
  const QStringList actions = actions_ ? QStringList{defaultAction, words_.openApp} : QStringList{};
  const QVariantMap hints{{u"desktop-entry"_s, u"org.pylo.Pylo"_s}};
  // A server that reads markup in the body must see outside text as text.
  call << u"Pylo"_s << uint(0) << u"org.pylo.Pylo"_s << summary << (bodyMarkup_ ? body.toHtmlEscaped() : body)
       << actions << hints << int(-1);
  const QPointer<NotificationsService> self(this);
  const QDBusMessage reply = co_await bus_->asyncCall(call, callLimitMs);
  if (!self) co_return false;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != u"u"_s) {
    logFailure(u"could not show a notification"_s, reply);
    co_return false;
  }
  shown_.insert(reply.arguments().constFirst().toUInt(), tap);
  co_return true;
}

void NotificationsService::onActionInvoked(uint id, const QString& action) {
  const auto found = shown_.constFind(id);
  if (found == shown_.constEnd() || action != defaultAction) return;
  const NotificationTap tap = *found;
  shown_.erase(found);
  follow(tap);
}

void NotificationsService::onClosed(uint id, uint) { shown_.remove(id); }

void NotificationsService::follow(NotificationTap tap) {
  if (showWindow) showWindow();
  if (tap == NotificationTap::stats && openStats) openStats();
  if (tap == NotificationTap::podcasts && openPodcasts) openPodcasts();
}

}  // namespace pylo
