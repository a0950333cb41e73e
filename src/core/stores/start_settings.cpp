#include "core/stores/start_settings.h"

#include "core/storage/preferences.h"
#include "core/stores/settings_values.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace settings_values;

// Language, start and one-time notices
QString StartSettings::languageCode() const { return textOr(*prefs_, u"language"_s); }
QCoro::Task<> StartSettings::setLanguageCode(const QString& v) { return prefs_->setString(u"language"_s, v); }
bool StartSettings::onboardingDone() const { return boolOr(*prefs_, u"onboardingDone"_s, false); }
QCoro::Task<> StartSettings::setOnboardingDone(bool v) { return prefs_->setBool(u"onboardingDone"_s, v); }
bool StartSettings::setupTipPending() const { return boolOr(*prefs_, u"setupTipPending"_s, false); }
QCoro::Task<> StartSettings::setSetupTipPending(bool v) { return prefs_->setBool(u"setupTipPending"_s, v); }
QString StartSettings::settingsSection() const { return textOr(*prefs_, u"settingsSection"_s); }
QCoro::Task<> StartSettings::setSettingsSection(const QString& v) { return prefs_->setString(u"settingsSection"_s, v); }
QString StartSettings::changelogSeen() const { return textOr(*prefs_, u"changelogSeen"_s); }
QCoro::Task<> StartSettings::setChangelogSeen(const QString& v) { return prefs_->setString(u"changelogSeen"_s, v); }
bool StartSettings::closeNoticeSeen() const { return boolOr(*prefs_, u"closeNoticeSeen"_s, false); }
QCoro::Task<> StartSettings::setCloseNoticeSeen(bool v) { return prefs_->setBool(u"closeNoticeSeen"_s, v); }
bool StartSettings::notificationsExplained() const { return boolOr(*prefs_, u"notificationsExplained"_s, false); }
QCoro::Task<> StartSettings::setNotificationsExplained(bool v) {
  return prefs_->setBool(u"notificationsExplained"_s, v);
}
bool StartSettings::keyringNoticeSeen() const { return boolOr(*prefs_, u"keyringNoticeSeen"_s, false); }
QCoro::Task<> StartSettings::setKeyringNoticeSeen(bool v) { return prefs_->setBool(u"keyringNoticeSeen"_s, v); }
bool StartSettings::gamesTipSeen() const { return boolOr(*prefs_, u"gamesTipSeen"_s, false); }
QCoro::Task<> StartSettings::setGamesTipSeen(bool v) { return prefs_->setBool(u"gamesTipSeen"_s, v); }
bool StartSettings::crashReports() const { return boolOr(*prefs_, u"crashReports"_s, true); }

// Updates and shortcuts
bool StartSettings::updateCheck() const { return boolOr(*prefs_, u"updateCheck"_s, true); }
QCoro::Task<> StartSettings::setUpdateCheck(bool v) { return prefs_->setBool(u"updateCheck"_s, v); }
qint64 StartSettings::updateCheckedAt() const { return intOr(*prefs_, u"updateCheckedAt"_s, 0); }
QCoro::Task<> StartSettings::setUpdateCheckedAt(qint64 v) { return prefs_->setInt(u"updateCheckedAt"_s, v); }
qint64 StartSettings::updateDismissed() const { return intOr(*prefs_, u"updateDismissed"_s, 0); }
QCoro::Task<> StartSettings::setUpdateDismissed(qint64 v) { return prefs_->setInt(u"updateDismissed"_s, v); }
std::optional<QString> StartSettings::shortcutKeys() const { return text(*prefs_, u"shortcutKeys"_s); }
QCoro::Task<> StartSettings::setShortcutKeys(const std::optional<QString>& v) {
  return setTextOrRemove(*prefs_, u"shortcutKeys"_s, v);
}

}  // namespace pylo
