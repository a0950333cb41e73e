#include "core/stores/social_settings.h"

#include "core/storage/preferences.h"
#include "core/stores/settings_values.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace settings_values;

// Privacy and social
bool SocialSettings::privateListening() const { return boolOr(*prefs_, u"privateListening"_s, false); }
QCoro::Task<> SocialSettings::setPrivateListening(bool v) { return prefs_->setBool(u"privateListening"_s, v); }
bool SocialSettings::sharePresence() const { return boolOr(*prefs_, u"sharePresence"_s, false); }
QString SocialSettings::historyShare() const {
  return textOr(*prefs_, u"historyShare"_s, sharePresence() ? u"friends"_s : u"nobody"_s);
}
QCoro::Task<> SocialSettings::setHistoryShare(const QString& v) { return prefs_->setString(u"historyShare"_s, v); }
QString SocialSettings::listenAlongAsk() const {
  return text(*prefs_, u"listenAlongAsk"_s) == u"nobody"_s ? u"nobody"_s : u"friends"_s;
}
QCoro::Task<> SocialSettings::setListenAlongAsk(const QString& v) { return prefs_->setString(u"listenAlongAsk"_s, v); }

// Connected services and podcasts
bool SocialSettings::discordOn() const { return boolOr(*prefs_, u"discordOn"_s, false); }
QCoro::Task<> SocialSettings::setDiscordOn(bool v) { return prefs_->setBool(u"discordOn"_s, v); }
bool SocialSettings::discordHideNames() const { return boolOr(*prefs_, u"discordHideNames"_s, false); }
QCoro::Task<> SocialSettings::setDiscordHideNames(bool v) { return prefs_->setBool(u"discordHideNames"_s, v); }
QString SocialSettings::discordAppId() const { return textOr(*prefs_, u"discordAppId"_s); }
QCoro::Task<> SocialSettings::setDiscordAppId(const QString& v) { return prefs_->setString(u"discordAppId"_s, v); }
bool SocialSettings::podcastWifiOnly() const { return boolOr(*prefs_, u"podcastWifiOnly"_s, true); }
QCoro::Task<> SocialSettings::setPodcastWifiOnly(bool v) { return prefs_->setBool(u"podcastWifiOnly"_s, v); }
QCoro::Task<> SocialSettings::setLastPodcastFeed(const QString& v) {
  return prefs_->setString(u"lastPodcastFeed"_s, v);
}

}  // namespace pylo
