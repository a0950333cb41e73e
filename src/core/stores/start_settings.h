#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The keys of language, onboarding, one-time notices, update checks and shortcuts.
class StartSettings {
 public:
  explicit StartSettings(Preferences& preferences) : prefs_(&preferences) {}

  // Language, start and one-time notices
  QString languageCode() const;
  QCoro::Task<> setLanguageCode(const QString& value);
  bool onboardingDone() const;
  QCoro::Task<> setOnboardingDone(bool value);
  bool setupTipPending() const;
  QCoro::Task<> setSetupTipPending(bool value);
  QString settingsSection() const;
  QCoro::Task<> setSettingsSection(const QString& value);
  QString changelogSeen() const;
  QCoro::Task<> setChangelogSeen(const QString& value);
  bool closeNoticeSeen() const;
  QCoro::Task<> setCloseNoticeSeen(bool value);
  bool notificationsExplained() const;
  QCoro::Task<> setNotificationsExplained(bool value);
  bool keyringNoticeSeen() const;
  QCoro::Task<> setKeyringNoticeSeen(bool value);
  bool gamesTipSeen() const;
  QCoro::Task<> setGamesTipSeen(bool value);
  bool crashReports() const;

  // Updates and shortcuts
  bool updateCheck() const;
  QCoro::Task<> setUpdateCheck(bool value);
  qint64 updateCheckedAt() const;
  QCoro::Task<> setUpdateCheckedAt(qint64 value);
  qint64 updateDismissed() const;
  QCoro::Task<> setUpdateDismissed(qint64 value);
  std::optional<QString> shortcutKeys() const;
  QCoro::Task<> setShortcutKeys(const std::optional<QString>& value);

 private:
  Preferences* prefs_;
};

}  // namespace pylo
