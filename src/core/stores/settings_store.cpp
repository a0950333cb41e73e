#include "core/stores/settings_store.h"

#include <algorithm>

#include "core/storage/preferences.h"

namespace pylo {

using namespace Qt::StringLiterals;

SettingsStore::SettingsStore(Preferences& preferences) : prefs_(&preferences) {}

bool SettingsStore::boolOr(const QString& key, bool absent) const { return prefs_->getBool(key).value_or(absent); }
qint64 SettingsStore::intOr(const QString& key, qint64 absent) const { return prefs_->getInt(key).value_or(absent); }
double SettingsStore::doubleOr(const QString& key, double absent) const {
  return prefs_->getDouble(key).value_or(absent);
}
QString SettingsStore::textOr(const QString& key, const QString& absent) const {
  return prefs_->getString(key).value_or(absent);
}
std::optional<QString> SettingsStore::text(const QString& key) const { return prefs_->getString(key); }
std::optional<qint64> SettingsStore::integer(const QString& key) const { return prefs_->getInt(key); }
QStringList SettingsStore::list(const QString& key) const { return prefs_->getStringList(key).value_or(QStringList{}); }

QCoro::Task<> SettingsStore::setTextOrRemove(const QString& key, const std::optional<QString>& value) {
  return value ? prefs_->setString(key, *value) : prefs_->remove(key);
}
QCoro::Task<> SettingsStore::setListOrRemove(const QString& key, const QStringList& value) {
  return value.isEmpty() ? prefs_->remove(key) : prefs_->setStringList(key, value);
}

// Appearance and theme
QString SettingsStore::accentName() const { return textOr(u"accent"_s, u"pylo"_s); }
QCoro::Task<> SettingsStore::setAccentName(const QString& v) { return prefs_->setString(u"accent"_s, v); }
std::optional<qint64> SettingsStore::customAccentValue() const { return integer(u"customAccent"_s); }
QCoro::Task<> SettingsStore::setCustomAccentValue(qint64 v) { return prefs_->setInt(u"customAccent"_s, v); }
bool SettingsStore::themeAccentOn() const { return boolOr(u"themeAccentOn"_s, true); }
QCoro::Task<> SettingsStore::setThemeAccentOn(bool v) { return prefs_->setBool(u"themeAccentOn"_s, v); }
QString SettingsStore::themePresetName() const { return textOr(u"themePreset"_s, u"slate"_s); }
QCoro::Task<> SettingsStore::setThemePresetName(const QString& v) { return prefs_->setString(u"themePreset"_s, v); }
std::optional<qint64> SettingsStore::customThemeValue() const { return integer(u"customTheme"_s); }
QCoro::Task<> SettingsStore::setCustomThemeValue(qint64 v) { return prefs_->setInt(u"customTheme"_s, v); }
std::optional<QString> SettingsStore::themeDocument() const { return text(u"themeDoc"_s); }
QCoro::Task<> SettingsStore::setThemeDocument(const std::optional<QString>& v) {
  return setTextOrRemove(u"themeDoc"_s, v);
}
QStringList SettingsStore::customThemes() const { return list(u"customThemes"_s); }
QCoro::Task<> SettingsStore::setCustomThemes(const QStringList& v) { return setListOrRemove(u"customThemes"_s, v); }
std::optional<QString> SettingsStore::backdropRaw() const { return text(u"backdrop"_s); }
QCoro::Task<> SettingsStore::setBackdropRaw(const QString& v) { return prefs_->setString(u"backdrop"_s, v); }
std::optional<QString> SettingsStore::backgroundImagePath() const { return text(u"bgImage"_s); }
QCoro::Task<> SettingsStore::setBackgroundImagePath(const std::optional<QString>& v) {
  return setTextOrRemove(u"bgImage"_s, v);
}
std::optional<QString> SettingsStore::bakedBackdropRaw() const { return text(u"bgBaked"_s); }
bool SettingsStore::transparentWindow() const { return boolOr(u"transparentWindow"_s, false); }
QCoro::Task<> SettingsStore::setTransparentWindow(bool v) { return prefs_->setBool(u"transparentWindow"_s, v); }
std::optional<QString> SettingsStore::appearance() const { return text(u"appearance"_s); }
bool SettingsStore::reduceEffects() const { return boolOr(u"reduceEffects"_s, false); }
QCoro::Task<> SettingsStore::setReduceEffects(bool v) { return prefs_->setBool(u"reduceEffects"_s, v); }
QCoro::Task<> SettingsStore::setReduceMotion(bool v) { return prefs_->setBool(u"reduceMotion"_s, v); }
QCoro::Task<> SettingsStore::setHaptics(bool v) { return prefs_->setBool(u"haptics"_s, v); }
bool SettingsStore::artTintOn() const { return boolOr(u"artTint"_s, true); }
QCoro::Task<> SettingsStore::setArtTintOn(bool v) { return prefs_->setBool(u"artTint"_s, v); }
bool SettingsStore::fontShareConfirmed() const { return boolOr(u"fontShareConfirmed"_s, false); }
QCoro::Task<> SettingsStore::setFontShareConfirmed(bool v) { return prefs_->setBool(u"fontShareConfirmed"_s, v); }

// Language, start and one-time notices
QString SettingsStore::languageCode() const { return textOr(u"language"_s); }
QCoro::Task<> SettingsStore::setLanguageCode(const QString& v) { return prefs_->setString(u"language"_s, v); }
bool SettingsStore::onboardingDone() const { return boolOr(u"onboardingDone"_s, false); }
QCoro::Task<> SettingsStore::setOnboardingDone(bool v) { return prefs_->setBool(u"onboardingDone"_s, v); }
bool SettingsStore::setupTipPending() const { return boolOr(u"setupTipPending"_s, false); }
QCoro::Task<> SettingsStore::setSetupTipPending(bool v) { return prefs_->setBool(u"setupTipPending"_s, v); }
QString SettingsStore::settingsSection() const { return textOr(u"settingsSection"_s); }
QCoro::Task<> SettingsStore::setSettingsSection(const QString& v) { return prefs_->setString(u"settingsSection"_s, v); }
QString SettingsStore::changelogSeen() const { return textOr(u"changelogSeen"_s); }
QCoro::Task<> SettingsStore::setChangelogSeen(const QString& v) { return prefs_->setString(u"changelogSeen"_s, v); }
bool SettingsStore::closeNoticeSeen() const { return boolOr(u"closeNoticeSeen"_s, false); }
QCoro::Task<> SettingsStore::setCloseNoticeSeen(bool v) { return prefs_->setBool(u"closeNoticeSeen"_s, v); }
bool SettingsStore::notificationsExplained() const { return boolOr(u"notificationsExplained"_s, false); }
QCoro::Task<> SettingsStore::setNotificationsExplained(bool v) {
  return prefs_->setBool(u"notificationsExplained"_s, v);
}
bool SettingsStore::keyringNoticeSeen() const { return boolOr(u"keyringNoticeSeen"_s, false); }
QCoro::Task<> SettingsStore::setKeyringNoticeSeen(bool v) { return prefs_->setBool(u"keyringNoticeSeen"_s, v); }
bool SettingsStore::gamesTipSeen() const { return boolOr(u"gamesTipSeen"_s, false); }
QCoro::Task<> SettingsStore::setGamesTipSeen(bool v) { return prefs_->setBool(u"gamesTipSeen"_s, v); }
bool SettingsStore::crashReports() const { return boolOr(u"crashReports"_s, true); }

// Library and folders
QStringList SettingsStore::musicFolders() const { return list(u"musicFolders"_s); }
QCoro::Task<> SettingsStore::setMusicFolders(const QStringList& v) { return prefs_->setStringList(u"musicFolders"_s, v); }
QStringList SettingsStore::pickedMusicFolders() const { return list(u"pickedMusicFolders"_s); }
QCoro::Task<> SettingsStore::setPickedMusicFolders(const QStringList& v) {
  return prefs_->setStringList(u"pickedMusicFolders"_s, v);
}
QStringList SettingsStore::excludedFolders() const { return list(u"excludedFolders"_s); }
QCoro::Task<> SettingsStore::setExcludedFolders(const QStringList& v) {
  return prefs_->setStringList(u"excludedFolders"_s, v);
}
QStringList SettingsStore::removedFolders() const { return list(u"removedFolders"_s); }
QCoro::Task<> SettingsStore::setRemovedFolders(const QStringList& v) {
  return prefs_->setStringList(u"removedFolders"_s, v);
}
std::optional<bool> SettingsStore::hideNonMusic() const { return prefs_->getBool(u"hideNonMusic"_s); }
QCoro::Task<> SettingsStore::setHideNonMusic(bool v) { return prefs_->setBool(u"hideNonMusic"_s, v); }
QStringList SettingsStore::nonMusicShown() const { return list(u"nonMusicShown"_s); }
QCoro::Task<> SettingsStore::setNonMusicShown(const QStringList& v) {
  return prefs_->setStringList(u"nonMusicShown"_s, v);
}
QStringList SettingsStore::nonMusicShownAlone() const { return list(u"nonMusicShownAlone"_s); }
QCoro::Task<> SettingsStore::setNonMusicShownAlone(const QStringList& v) {
  return prefs_->setStringList(u"nonMusicShownAlone"_s, v);
}
std::optional<qint64> SettingsStore::lastScanAt() const { return integer(u"lastScanAt"_s); }
bool SettingsStore::folderAsAlbum() const { return boolOr(u"folderAsAlbum"_s, false); }
QCoro::Task<> SettingsStore::setFolderAsAlbum(bool v) { return prefs_->setBool(u"folderAsAlbum"_s, v); }
QString SettingsStore::sortKey() const { return textOr(u"sortKey"_s, u"title"_s); }
QCoro::Task<> SettingsStore::setSortKey(const QString& v) { return prefs_->setString(u"sortKey"_s, v); }
bool SettingsStore::sortDesc() const { return boolOr(u"sortDesc"_s, false); }
QCoro::Task<> SettingsStore::setSortDesc(bool v) { return prefs_->setBool(u"sortDesc"_s, v); }
QString SettingsStore::albumSortKey() const { return textOr(u"albumSortKey"_s, u"name"_s); }
QCoro::Task<> SettingsStore::setAlbumSortKey(const QString& v) { return prefs_->setString(u"albumSortKey"_s, v); }
bool SettingsStore::albumSortDesc() const { return boolOr(u"albumSortDesc"_s, false); }
QCoro::Task<> SettingsStore::setAlbumSortDesc(bool v) { return prefs_->setBool(u"albumSortDesc"_s, v); }
QString SettingsStore::artistSortKey() const { return textOr(u"artistSortKey"_s, u"name"_s); }
QCoro::Task<> SettingsStore::setArtistSortKey(const QString& v) { return prefs_->setString(u"artistSortKey"_s, v); }
bool SettingsStore::artistSortDesc() const { return boolOr(u"artistSortDesc"_s, false); }
QCoro::Task<> SettingsStore::setArtistSortDesc(bool v) { return prefs_->setBool(u"artistSortDesc"_s, v); }
QStringList SettingsStore::savedFilters() const { return list(u"savedFilters"_s); }
QCoro::Task<> SettingsStore::setSavedFilters(const QStringList& v) { return prefs_->setStringList(u"savedFilters"_s, v); }
QStringList SettingsStore::collapsedPlaylistFolders() const { return list(u"collapsedPlaylistFolders"_s); }
QCoro::Task<> SettingsStore::setCollapsedPlaylistFolders(const QStringList& v) {
  return prefs_->setStringList(u"collapsedPlaylistFolders"_s, v);
}
qint64 SettingsStore::savedQueueCount() const { return intOr(u"savedQueues"_s, 0); }
QCoro::Task<> SettingsStore::setSavedQueueCount(qint64 v) { return prefs_->setInt(u"savedQueues"_s, v); }
std::optional<qint64> SettingsStore::radioSavesPlaylistId() const { return integer(u"radioSavesPlaylist"_s); }
QCoro::Task<> SettingsStore::setRadioSavesPlaylistId(qint64 v) { return prefs_->setInt(u"radioSavesPlaylist"_s, v); }

// Playback
bool SettingsStore::resumeOn() const { return boolOr(u"resume"_s, true); }
QCoro::Task<> SettingsStore::setResumeOn(bool v) { return prefs_->setBool(u"resume"_s, v); }
bool SettingsStore::gaplessOn() const { return boolOr(u"gapless"_s, false); }
QCoro::Task<> SettingsStore::setGaplessOn(bool v) { return prefs_->setBool(u"gapless"_s, v); }
qint64 SettingsStore::crossfadeSec() const { return intOr(u"crossfade"_s, 0); }
QCoro::Task<> SettingsStore::setCrossfadeSec(qint64 v) { return prefs_->setInt(u"crossfade"_s, v); }
bool SettingsStore::trueCrossfade() const { return boolOr(u"trueCrossfade"_s, false); }
QCoro::Task<> SettingsStore::setTrueCrossfade(bool v) { return prefs_->setBool(u"trueCrossfade"_s, v); }
double SettingsStore::playbackSpeed() const { return doubleOr(u"playbackSpeed"_s, 1.0); }
QCoro::Task<> SettingsStore::setPlaybackSpeed(double v) { return prefs_->setDouble(u"playbackSpeed"_s, v); }
bool SettingsStore::preservePitch() const { return boolOr(u"preservePitch"_s, true); }
bool SettingsStore::keepPlayingOnClose() const { return boolOr(u"keepPlayingOnClose"_s, true); }
QCoro::Task<> SettingsStore::setKeepPlayingOnClose(bool v) { return prefs_->setBool(u"keepPlayingOnClose"_s, v); }
bool SettingsStore::globalMediaKeys() const { return boolOr(u"globalMediaKeys"_s, false); }
QCoro::Task<> SettingsStore::setGlobalMediaKeys(bool v) { return prefs_->setBool(u"globalMediaKeys"_s, v); }
QString SettingsStore::nowPane() const { return textOr(u"nowPane"_s); }
QCoro::Task<> SettingsStore::setNowPane(const QString& v) { return prefs_->setString(u"nowPane"_s, v); }
double SettingsStore::karaokeTextScale() const { return doubleOr(u"karaokeTextScale"_s, 1.0); }
QCoro::Task<> SettingsStore::setKaraokeTextScale(double v) { return prefs_->setDouble(u"karaokeTextScale"_s, v); }

// Equalizer and beat maker (the preset, bands and per-song map are in settings_store_eq.cpp)
bool SettingsStore::eqOn() const { return boolOr(u"eqOn"_s, false); }
QCoro::Task<> SettingsStore::setEqOn(bool v) { return prefs_->setBool(u"eqOn"_s, v); }
bool SettingsStore::eqBassBoost() const { return boolOr(u"eqBassBoost"_s, false); }
QCoro::Task<> SettingsStore::setEqBassBoost(bool v) { return prefs_->setBool(u"eqBassBoost"_s, v); }
bool SettingsStore::eqSurround() const { return boolOr(u"eqSurround"_s, false); }
QCoro::Task<> SettingsStore::setEqSurround(bool v) { return prefs_->setBool(u"eqSurround"_s, v); }
bool SettingsStore::eqVolumeBoost() const { return boolOr(u"eqVolumeBoost"_s, false); }
QCoro::Task<> SettingsStore::setEqVolumeBoost(bool v) { return prefs_->setBool(u"eqVolumeBoost"_s, v); }
QStringList SettingsStore::customPads() const { return list(u"customPads"_s); }
QCoro::Task<> SettingsStore::setCustomPads(const QStringList& v) { return prefs_->setStringList(u"customPads"_s, v); }
QStringList SettingsStore::savedBeats() const { return list(u"savedBeats"_s); }
QCoro::Task<> SettingsStore::setSavedBeats(const QStringList& v) { return prefs_->setStringList(u"savedBeats"_s, v); }

// Lyrics and tags
bool SettingsStore::lyricsAutoImport() const { return boolOr(u"lyricsAuto"_s, true); }
QCoro::Task<> SettingsStore::setLyricsAutoImport(bool v) { return prefs_->setBool(u"lyricsAuto"_s, v); }
bool SettingsStore::lyricsOverwriteManual() const { return boolOr(u"lyricsOverwriteManual"_s, false); }
QCoro::Task<> SettingsStore::setLyricsOverwriteManual(bool v) {
  return prefs_->setBool(u"lyricsOverwriteManual"_s, v);
}
bool SettingsStore::lyricsRomanize() const { return boolOr(u"lyricsRomanize"_s, false); }
QCoro::Task<> SettingsStore::setLyricsRomanize(bool v) { return prefs_->setBool(u"lyricsRomanize"_s, v); }
bool SettingsStore::tagAutoFill() const { return boolOr(u"tagAutoFill"_s, false); }
QCoro::Task<> SettingsStore::setTagAutoFill(bool v) { return prefs_->setBool(u"tagAutoFill"_s, v); }
bool SettingsStore::tagAutoFillComposer() const { return boolOr(u"tagAutoFillComposer"_s, true); }
QCoro::Task<> SettingsStore::setTagAutoFillComposer(bool v) { return prefs_->setBool(u"tagAutoFillComposer"_s, v); }

// Statistics, home and notifications
QStringList SettingsStore::statsSources() const { return list(u"statsSources"_s); }
QCoro::Task<> SettingsStore::setStatsSources(const QStringList& v) { return prefs_->setStringList(u"statsSources"_s, v); }
bool SettingsStore::statsCardIcons() const { return boolOr(u"statsCardIcons"_s, true); }
QCoro::Task<> SettingsStore::setStatsCardIcons(bool v) { return prefs_->setBool(u"statsCardIcons"_s, v); }
bool SettingsStore::showStreak() const { return boolOr(u"showStreak"_s, true); }
QCoro::Task<> SettingsStore::setShowStreak(bool v) { return prefs_->setBool(u"showStreak"_s, v); }
bool SettingsStore::streakReminder() const { return boolOr(u"streakReminder"_s, false); }
QCoro::Task<> SettingsStore::setStreakReminder(bool v) { return prefs_->setBool(u"streakReminder"_s, v); }
qint64 SettingsStore::streakReminderAt() const { return intOr(u"streakReminderAt"_s, 1200); }
QCoro::Task<> SettingsStore::setStreakReminderAt(qint64 minute) {
  return prefs_->setInt(u"streakReminderAt"_s, std::clamp<qint64>(minute, 0, 1439));
}
bool SettingsStore::monthlyRecapNotify() const { return boolOr(u"monthlyRecapNotify"_s, false); }
QCoro::Task<> SettingsStore::setMonthlyRecapNotify(bool v) { return prefs_->setBool(u"monthlyRecapNotify"_s, v); }
QString SettingsStore::recapNotifiedFor() const { return textOr(u"recapNotifiedFor"_s); }
QString SettingsStore::onThisDayDismissed() const { return textOr(u"onThisDayDismissed"_s); }
QCoro::Task<> SettingsStore::setOnThisDayDismissed(const QString& v) {
  return prefs_->setString(u"onThisDayDismissed"_s, v);
}
QStringList SettingsStore::homeOrder() const { return list(u"homeOrder"_s); }
QCoro::Task<> SettingsStore::setHomeOrder(const QStringList& v) { return prefs_->setStringList(u"homeOrder"_s, v); }
QStringList SettingsStore::homeHidden() const { return list(u"homeHidden"_s); }
QCoro::Task<> SettingsStore::setHomeHidden(const QStringList& v) { return prefs_->setStringList(u"homeHidden"_s, v); }
bool SettingsStore::notifPodcasts() const { return boolOr(u"notifPodcasts"_s, true); }
QCoro::Task<> SettingsStore::setNotifPodcasts(bool v) { return prefs_->setBool(u"notifPodcasts"_s, v); }
bool SettingsStore::notifPlaylist() const { return boolOr(u"notifPlaylist"_s, true); }
bool SettingsStore::notifSyncReq() const { return boolOr(u"notifSyncReq"_s, true); }
bool SettingsStore::notifFriendReq() const { return boolOr(u"notifFriendReq"_s, true); }
bool SettingsStore::suggestionsOn() const { return boolOr(u"suggestions"_s, true); }
QCoro::Task<> SettingsStore::setSuggestionsOn(bool v) { return prefs_->setBool(u"suggestions"_s, v); }
bool SettingsStore::toolsHistoryOn() const { return boolOr(u"toolsHistory"_s, false); }
QCoro::Task<> SettingsStore::setToolsHistoryOn(bool v) { return prefs_->setBool(u"toolsHistory"_s, v); }
QString SettingsStore::posterUsername() const { return textOr(u"posterName"_s); }
QCoro::Task<> SettingsStore::setPosterUsername(const QString& v) { return prefs_->setString(u"posterName"_s, v); }

// Privacy and social
bool SettingsStore::privateListening() const { return boolOr(u"privateListening"_s, false); }
QCoro::Task<> SettingsStore::setPrivateListening(bool v) { return prefs_->setBool(u"privateListening"_s, v); }
bool SettingsStore::sharePresence() const { return boolOr(u"sharePresence"_s, false); }
QString SettingsStore::historyShare() const {
  return textOr(u"historyShare"_s, sharePresence() ? u"friends"_s : u"nobody"_s);
}
QCoro::Task<> SettingsStore::setHistoryShare(const QString& v) { return prefs_->setString(u"historyShare"_s, v); }
QString SettingsStore::listenAlongAsk() const {
  return text(u"listenAlongAsk"_s) == u"nobody"_s ? u"nobody"_s : u"friends"_s;
}
QCoro::Task<> SettingsStore::setListenAlongAsk(const QString& v) { return prefs_->setString(u"listenAlongAsk"_s, v); }

// Connected services and podcasts
bool SettingsStore::discordOn() const { return boolOr(u"discordOn"_s, false); }
QCoro::Task<> SettingsStore::setDiscordOn(bool v) { return prefs_->setBool(u"discordOn"_s, v); }
bool SettingsStore::discordHideNames() const { return boolOr(u"discordHideNames"_s, false); }
QCoro::Task<> SettingsStore::setDiscordHideNames(bool v) { return prefs_->setBool(u"discordHideNames"_s, v); }
QString SettingsStore::discordAppId() const { return textOr(u"discordAppId"_s); }
QCoro::Task<> SettingsStore::setDiscordAppId(const QString& v) { return prefs_->setString(u"discordAppId"_s, v); }
bool SettingsStore::podcastWifiOnly() const { return boolOr(u"podcastWifiOnly"_s, true); }
QCoro::Task<> SettingsStore::setPodcastWifiOnly(bool v) { return prefs_->setBool(u"podcastWifiOnly"_s, v); }
QCoro::Task<> SettingsStore::setLastPodcastFeed(const QString& v) { return prefs_->setString(u"lastPodcastFeed"_s, v); }

// Games
std::optional<QString> SettingsStore::tuneGame() const { return text(u"tuneGame"_s); }
QCoro::Task<> SettingsStore::setTuneGame(const QString& v) { return prefs_->setString(u"tuneGame"_s, v); }
std::optional<QString> SettingsStore::tuneSalt() const { return text(u"tuneSalt"_s); }
QCoro::Task<> SettingsStore::setTuneSalt(const QString& v) { return prefs_->setString(u"tuneSalt"_s, v); }
std::optional<QString> SettingsStore::lyricGapGame() const { return text(u"lyricGapGame"_s); }
QCoro::Task<> SettingsStore::setLyricGapGame(const QString& v) { return prefs_->setString(u"lyricGapGame"_s, v); }
std::optional<QString> SettingsStore::tapBeatGame() const { return text(u"tapBeatGame"_s); }
QCoro::Task<> SettingsStore::setTapBeatGame(const QString& v) { return prefs_->setString(u"tapBeatGame"_s, v); }
std::optional<qint64> SettingsStore::tapBeatOffsetMs() const { return integer(u"tapBeatOffsetMs"_s); }
QCoro::Task<> SettingsStore::setTapBeatOffsetMs(std::optional<qint64> v) {
  return v ? prefs_->setInt(u"tapBeatOffsetMs"_s, *v) : prefs_->remove(u"tapBeatOffsetMs"_s);
}

// Updates and shortcuts
bool SettingsStore::updateCheck() const { return boolOr(u"updateCheck"_s, true); }
QCoro::Task<> SettingsStore::setUpdateCheck(bool v) { return prefs_->setBool(u"updateCheck"_s, v); }
qint64 SettingsStore::updateCheckedAt() const { return intOr(u"updateCheckedAt"_s, 0); }
QCoro::Task<> SettingsStore::setUpdateCheckedAt(qint64 v) { return prefs_->setInt(u"updateCheckedAt"_s, v); }
qint64 SettingsStore::updateDismissed() const { return intOr(u"updateDismissed"_s, 0); }
QCoro::Task<> SettingsStore::setUpdateDismissed(qint64 v) { return prefs_->setInt(u"updateDismissed"_s, v); }
QCoro::Task<> SettingsStore::setShortcutKeys(const std::optional<QString>& v) {
  return setTextOrRemove(u"shortcutKeys"_s, v);
}

// Cloud songs (the per-account maps are in settings_store_accounts.cpp)
bool SettingsStore::autoUpload() const { return boolOr(u"autoUpload"_s, false); }
QCoro::Task<> SettingsStore::setAutoUpload(bool v) { return prefs_->setBool(u"autoUpload"_s, v); }
bool SettingsStore::autoUploadAnswered() const { return boolOr(u"autoUploadAnswered"_s, false); }
QCoro::Task<> SettingsStore::setAutoUploadAnswered(bool v) { return prefs_->setBool(u"autoUploadAnswered"_s, v); }
QStringList SettingsStore::knownTrackIds() const { return list(u"autoUploadKnown"_s); }
QCoro::Task<> SettingsStore::setKnownTrackIds(const QStringList& v) {
  return prefs_->setStringList(u"autoUploadKnown"_s, v);
}

// Settings copy and backup accounts
bool SettingsStore::autoSync() const { return boolOr(u"autoSync"_s, true); }
QCoro::Task<> SettingsStore::setAutoSync(bool v) { return prefs_->setBool(u"autoSync"_s, v); }
QCoro::Task<> SettingsStore::setAutoSyncPending(bool v) { return prefs_->setBool(u"autoSyncPending"_s, v); }
qint64 SettingsStore::autoSyncHeld() const { return intOr(u"autoSyncHeld"_s, 0); }
QCoro::Task<> SettingsStore::setAutoSyncHeld(qint64 v) {
  return v < 1 ? prefs_->remove(u"autoSyncHeld"_s) : prefs_->setInt(u"autoSyncHeld"_s, v);
}
qint64 SettingsStore::autoSyncElsewhere() const { return intOr(u"autoSyncElsewhere"_s, 0); }
QCoro::Task<> SettingsStore::setAutoSyncElsewhere(qint64 v) {
  return v == 0 ? prefs_->remove(u"autoSyncElsewhere"_s) : prefs_->setInt(u"autoSyncElsewhere"_s, v);
}
qint64 SettingsStore::settingsBackupAt() const { return intOr(u"settingsBackupAt"_s, 0); }
QCoro::Task<> SettingsStore::setSettingsBackupAt(qint64 v) { return prefs_->setInt(u"settingsBackupAt"_s, v); }
QString SettingsStore::driveCopyMark() const { return textOr(u"driveCopyMark"_s); }
QCoro::Task<> SettingsStore::setDriveCopyMark(const QString& v) {
  return v.isEmpty() ? prefs_->remove(u"driveCopyMark"_s) : prefs_->setString(u"driveCopyMark"_s, v);
}
QString SettingsStore::driveCopyAccount() const { return textOr(u"driveCopyAccount"_s); }
QCoro::Task<> SettingsStore::setDriveCopyAccount(const QString& v) {
  return v.isEmpty() ? prefs_->remove(u"driveCopyAccount"_s) : prefs_->setString(u"driveCopyAccount"_s, v);
}
bool SettingsStore::backupToSignInAccount() const { return boolOr(u"backupToSignInAccount"_s, true); }
QCoro::Task<> SettingsStore::setBackupToSignInAccount(bool v) {
  return prefs_->setBool(u"backupToSignInAccount"_s, v);
}
QString SettingsStore::backupAccountOwner() const { return textOr(u"backupAccountOwner"_s); }
QCoro::Task<> SettingsStore::setBackupAccountOwner(const QString& v) {
  return prefs_->setString(u"backupAccountOwner"_s, v);
}
QString SettingsStore::backupAccountEmail() const { return textOr(u"backupAccountEmail"_s); }
QCoro::Task<> SettingsStore::setBackupAccountEmail(const QString& v) {
  return prefs_->setString(u"backupAccountEmail"_s, v);
}
QStringList SettingsStore::pyloAccountsSeen() const { return list(u"pyloAccountsSeen"_s); }
QCoro::Task<> SettingsStore::setPlaylistsStandIns(const std::optional<QString>& v) {
  return setTextOrRemove(u"playlistsStandIns"_s, v);
}
QCoro::Task<> SettingsStore::setPlaylistsLeftBehind(const std::optional<QString>& v) {
  return setTextOrRemove(u"playlistsLeftBehind"_s, v);
}

}  // namespace pylo
