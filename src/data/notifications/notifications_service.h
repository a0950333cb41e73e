#pragma once

#include <QDBusConnection>
#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "data/notifications/notification_words.h"

namespace pylo {

// Where a tapped notification leads.
enum class NotificationTap { app, stats, podcasts };

// The one entry point of the system notifications. On a desktop with a notification server
// (org.freedesktop.Notifications on the session bus) each notice is shown there, with an
// "Open Pylo" action where the server offers actions; without a bus every operation completes
// and shows nothing. Callers make no platform check of their own.
class NotificationsService : public QObject {
  Q_OBJECT
 public:
  static constexpr int callLimitMs = 2000;

  // No bus: nothing is shown.
  explicit NotificationsService(std::optional<QDBusConnection> bus = std::nullopt);
  ~NotificationsService() override;

  const NotificationWords& words() const { return words_; }
  void setWords(NotificationWords words) { words_ = std::move(words); }

  // Tapped notifications: the window comes forward first, then the notice's page opens.
  std::function<void()> showWindow;
  std::function<void()> openStats;
  std::function<void()> openPodcasts;

  // Asks the server what it offers and starts hearing taps; completes without a server too.
  QCoro::Task<> start();

  // Each answers whether the notice reached a server.
  QCoro::Task<bool> showMilestone(const QString& title);
  // The recap of the month `month` stands in (any day of it).
  QCoro::Task<bool> showRecap(QDate month);
  QCoro::Task<bool> showNewEpisodes(const QString& text);
  // The daily reminder of a day without listening yet, worded by the run that would go on:
  // `streak` days up to yesterday.
  QCoro::Task<bool> showStreakReminder(int streak);

  bool actionsOffered() const { return actions_; }

 private slots:
  void onActionInvoked(uint id, const QString& action);
  void onClosed(uint id, uint reason);

 private:
  QCoro::Task<bool> notify(QString summary, QString body, NotificationTap tap);
  void follow(NotificationTap tap);

  std::optional<QDBusConnection> bus_;
  NotificationWords words_ = NotificationWords::english();
  bool started_ = false;
  bool actions_ = false;
  bool bodyMarkup_ = false;
  QHash<uint, NotificationTap> shown_;
};

}  // namespace pylo
