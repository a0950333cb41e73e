#include "core/stores/home_settings.h"

#include <algorithm>

#include "core/storage/preferences.h"
#include "core/stores/settings_values.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace settings_values;

// Statistics, home and notifications
QStringList HomeSettings::statsSources() const { return list(*prefs_, u"statsSources"_s); }
QCoro::Task<> HomeSettings::setStatsSources(const QStringList& v) {
  return prefs_->setStringList(u"statsSources"_s, v);
}
bool HomeSettings::statsCardIcons() const { return boolOr(*prefs_, u"statsCardIcons"_s, true); }
QCoro::Task<> HomeSettings::setStatsCardIcons(bool v) { return prefs_->setBool(u"statsCardIcons"_s, v); }
bool HomeSettings::showStreak() const { return boolOr(*prefs_, u"showStreak"_s, true); }
QCoro::Task<> HomeSettings::setShowStreak(bool v) { return prefs_->setBool(u"showStreak"_s, v); }
bool HomeSettings::streakReminder() const { return boolOr(*prefs_, u"streakReminder"_s, false); }
QCoro::Task<> HomeSettings::setStreakReminder(bool v) { return prefs_->setBool(u"streakReminder"_s, v); }
qint64 HomeSettings::streakReminderAt() const { return intOr(*prefs_, u"streakReminderAt"_s, 1200); }
QCoro::Task<> HomeSettings::setStreakReminderAt(qint64 minute) {
  return prefs_->setInt(u"streakReminderAt"_s, std::clamp<qint64>(minute, 0, 1439));
}
bool HomeSettings::monthlyRecapNotify() const { return boolOr(*prefs_, u"monthlyRecapNotify"_s, false); }
QCoro::Task<> HomeSettings::setMonthlyRecapNotify(bool v) { return prefs_->setBool(u"monthlyRecapNotify"_s, v); }
QString HomeSettings::recapNotifiedFor() const { return textOr(*prefs_, u"recapNotifiedFor"_s); }
QCoro::Task<> HomeSettings::setRecapNotifiedFor(const QString& v) { return prefs_->setString(u"recapNotifiedFor"_s, v); }
QString HomeSettings::onThisDayDismissed() const { return textOr(*prefs_, u"onThisDayDismissed"_s); }
QCoro::Task<> HomeSettings::setOnThisDayDismissed(const QString& v) {
  return prefs_->setString(u"onThisDayDismissed"_s, v);
}
QStringList HomeSettings::homeOrder() const { return list(*prefs_, u"homeOrder"_s); }
QCoro::Task<> HomeSettings::setHomeOrder(const QStringList& v) { return prefs_->setStringList(u"homeOrder"_s, v); }
QStringList HomeSettings::homeHidden() const { return list(*prefs_, u"homeHidden"_s); }
QCoro::Task<> HomeSettings::setHomeHidden(const QStringList& v) { return prefs_->setStringList(u"homeHidden"_s, v); }
bool HomeSettings::notifPodcasts() const { return boolOr(*prefs_, u"notifPodcasts"_s, true); }
QCoro::Task<> HomeSettings::setNotifPodcasts(bool v) { return prefs_->setBool(u"notifPodcasts"_s, v); }
bool HomeSettings::notifPlaylist() const { return boolOr(*prefs_, u"notifPlaylist"_s, true); }
bool HomeSettings::notifSyncReq() const { return boolOr(*prefs_, u"notifSyncReq"_s, true); }
bool HomeSettings::notifFriendReq() const { return boolOr(*prefs_, u"notifFriendReq"_s, true); }
bool HomeSettings::suggestionsOn() const { return boolOr(*prefs_, u"suggestions"_s, true); }
QCoro::Task<> HomeSettings::setSuggestionsOn(bool v) { return prefs_->setBool(u"suggestions"_s, v); }
bool HomeSettings::toolsHistoryOn() const { return boolOr(*prefs_, u"toolsHistory"_s, false); }
QCoro::Task<> HomeSettings::setToolsHistoryOn(bool v) { return prefs_->setBool(u"toolsHistory"_s, v); }
QString HomeSettings::posterUsername() const { return textOr(*prefs_, u"posterName"_s); }
QCoro::Task<> HomeSettings::setPosterUsername(const QString& v) { return prefs_->setString(u"posterName"_s, v); }

// Games
std::optional<QString> HomeSettings::tuneGame() const { return text(*prefs_, u"tuneGame"_s); }
QCoro::Task<> HomeSettings::setTuneGame(const QString& v) { return prefs_->setString(u"tuneGame"_s, v); }
std::optional<QString> HomeSettings::tuneSalt() const { return text(*prefs_, u"tuneSalt"_s); }
QCoro::Task<> HomeSettings::setTuneSalt(const QString& v) { return prefs_->setString(u"tuneSalt"_s, v); }
std::optional<QString> HomeSettings::lyricGapGame() const { return text(*prefs_, u"lyricGapGame"_s); }
QCoro::Task<> HomeSettings::setLyricGapGame(const QString& v) { return prefs_->setString(u"lyricGapGame"_s, v); }
std::optional<QString> HomeSettings::tapBeatGame() const { return text(*prefs_, u"tapBeatGame"_s); }
QCoro::Task<> HomeSettings::setTapBeatGame(const QString& v) { return prefs_->setString(u"tapBeatGame"_s, v); }
std::optional<qint64> HomeSettings::tapBeatOffsetMs() const { return integer(*prefs_, u"tapBeatOffsetMs"_s); }
QCoro::Task<> HomeSettings::setTapBeatOffsetMs(std::optional<qint64> v) {
  return v ? prefs_->setInt(u"tapBeatOffsetMs"_s, *v) : prefs_->remove(u"tapBeatOffsetMs"_s);
}

}  // namespace pylo
