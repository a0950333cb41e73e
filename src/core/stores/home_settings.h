#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The keys of statistics, the home page, notifications, suggestions and the games.
class HomeSettings {
 public:
  explicit HomeSettings(Preferences& preferences) : prefs_(&preferences) {}

  // Statistics, home and notifications
  QStringList statsSources() const;
  QCoro::Task<> setStatsSources(const QStringList& value);
  bool statsCardIcons() const;
  QCoro::Task<> setStatsCardIcons(bool value);
  bool showStreak() const;
  QCoro::Task<> setShowStreak(bool value);
  bool streakReminder() const;
  QCoro::Task<> setStreakReminder(bool value);
  qint64 streakReminderAt() const;
  // Clamped to a minute of the day, 0..1439.
  QCoro::Task<> setStreakReminderAt(qint64 minute);
  bool monthlyRecapNotify() const;
  QCoro::Task<> setMonthlyRecapNotify(bool value);
  QString recapNotifiedFor() const;
  QCoro::Task<> setRecapNotifiedFor(const QString& value);
  QString onThisDayDismissed() const;
  QCoro::Task<> setOnThisDayDismissed(const QString& value);
  QStringList homeOrder() const;
  QCoro::Task<> setHomeOrder(const QStringList& value);
  QStringList homeHidden() const;
  QCoro::Task<> setHomeHidden(const QStringList& value);
  bool notifPodcasts() const;
  QCoro::Task<> setNotifPodcasts(bool value);
  bool notifPlaylist() const;
  bool notifSyncReq() const;
  bool notifFriendReq() const;
  bool suggestionsOn() const;
  QCoro::Task<> setSuggestionsOn(bool value);
  bool toolsHistoryOn() const;
  QCoro::Task<> setToolsHistoryOn(bool value);
  QString posterUsername() const;
  QCoro::Task<> setPosterUsername(const QString& value);

  // Games
  std::optional<QString> tuneGame() const;
  QCoro::Task<> setTuneGame(const QString& value);
  std::optional<QString> tuneSalt() const;
  QCoro::Task<> setTuneSalt(const QString& value);
  std::optional<QString> lyricGapGame() const;
  QCoro::Task<> setLyricGapGame(const QString& value);
  std::optional<QString> tapBeatGame() const;
  QCoro::Task<> setTapBeatGame(const QString& value);
  std::optional<qint64> tapBeatOffsetMs() const;
  QCoro::Task<> setTapBeatOffsetMs(std::optional<qint64> value);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
