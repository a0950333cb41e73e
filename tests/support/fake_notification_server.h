#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace pylo::test {

// A notification server as the test wants it to answer.
class FakeNotificationServer : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
 public:
  struct Shown {
    QString app, icon, summary, body;
    QStringList actions;
    QVariantMap hints;
  };
  QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
  bool refuse = false;
  std::vector<Shown> shown;

  ~FakeNotificationServer() override {
    if (!bus_.isConnected()) return;
    bus_.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("pylo-fake-notifications"));
  }

  // Takes the server's name on the session bus, on a connection of its own.
  bool publish() {
    bus_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("pylo-fake-notifications"));
    return bus_.isConnected() &&
           bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) &&
           bus_.registerService(QStringLiteral("org.freedesktop.Notifications"));
  }

 public slots:
  QStringList GetCapabilities() { return capabilities; }
  uint Notify(const QString& app, uint, const QString& icon, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap& hints, int) {
    if (refuse) {
      sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not now"));
      return 0;
    }
    shown.push_back({app, icon, summary, body, actions, hints});
    return uint(shown.size()) + 6;
  }

 signals:
  void ActionInvoked(uint id, const QString& action);
  void NotificationClosed(uint id, uint reason);

 private:
  QDBusConnection bus_{QString()};
};

}  // namespace pylo::test
