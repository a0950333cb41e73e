#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include <boost/json.hpp>
#include <qcoro/qcorotask.h>

#include "core/stores/song_eq.h"

namespace pylo {

class Preferences;

// The copy state of another cloud-drive account used on this install.
struct DriveCopyAway {
  QString mark;
  qint64 syncedAt = 0;
  qint64 held = 0;

  bool operator==(const DriveCopyAway&) const = default;
};

// The settings vocabulary: one typed accessor per settings key of the preferences store.
// Holds nothing of its own except the parsed per-song equalizer map; every read goes to the
// preferences store and every write goes straight back. Setters return the write's completion.
class SettingsStore {
 public:
  explicit SettingsStore(Preferences& preferences);

  Preferences& preferences() const { return *prefs_; }

  // Appearance and theme
  QString accentName() const;
  QCoro::Task<> setAccentName(const QString& value);
  std::optional<qint64> customAccentValue() const;
  QCoro::Task<> setCustomAccentValue(qint64 argb);
  bool themeAccentOn() const;
  QCoro::Task<> setThemeAccentOn(bool value);
  QString themePresetName() const;
  QCoro::Task<> setThemePresetName(const QString& value);
  std::optional<qint64> customThemeValue() const;
  QCoro::Task<> setCustomThemeValue(qint64 argb);
  std::optional<QString> themeDocument() const;
  QCoro::Task<> setThemeDocument(const std::optional<QString>& value);
  QStringList customThemes() const;
  QCoro::Task<> setCustomThemes(const QStringList& value);
  std::optional<QString> backdropRaw() const;
  QCoro::Task<> setBackdropRaw(const QString& value);
  std::optional<QString> backgroundImagePath() const;
  QCoro::Task<> setBackgroundImagePath(const std::optional<QString>& value);
  std::optional<QString> bakedBackdropRaw() const;
  bool transparentWindow() const;
  QCoro::Task<> setTransparentWindow(bool value);
  // "light", "dark", or anything else (none included) for following the system.
  std::optional<QString> appearance() const;
  bool reduceEffects() const;
  QCoro::Task<> setReduceEffects(bool value);
  QCoro::Task<> setReduceMotion(bool value);
  QCoro::Task<> setHaptics(bool value);
  bool artTintOn() const;
  QCoro::Task<> setArtTintOn(bool value);
  bool fontShareConfirmed() const;
  QCoro::Task<> setFontShareConfirmed(bool value);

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

  // Library and folders
  QStringList musicFolders() const;
  QCoro::Task<> setMusicFolders(const QStringList& value);
  QStringList pickedMusicFolders() const;
  QCoro::Task<> setPickedMusicFolders(const QStringList& value);
  QStringList excludedFolders() const;
  QCoro::Task<> setExcludedFolders(const QStringList& value);
  QStringList removedFolders() const;
  QCoro::Task<> setRemovedFolders(const QStringList& value);
  std::optional<bool> hideNonMusic() const;
  QCoro::Task<> setHideNonMusic(bool value);
  QStringList nonMusicShown() const;
  QCoro::Task<> setNonMusicShown(const QStringList& value);
  QStringList nonMusicShownAlone() const;
  QCoro::Task<> setNonMusicShownAlone(const QStringList& value);
  std::optional<qint64> lastScanAt() const;
  bool folderAsAlbum() const;
  QCoro::Task<> setFolderAsAlbum(bool value);
  QString sortKey() const;
  QCoro::Task<> setSortKey(const QString& value);
  bool sortDesc() const;
  QCoro::Task<> setSortDesc(bool value);
  QString albumSortKey() const;
  QCoro::Task<> setAlbumSortKey(const QString& value);
  bool albumSortDesc() const;
  QCoro::Task<> setAlbumSortDesc(bool value);
  QString artistSortKey() const;
  QCoro::Task<> setArtistSortKey(const QString& value);
  bool artistSortDesc() const;
  QCoro::Task<> setArtistSortDesc(bool value);
  QStringList savedFilters() const;
  QCoro::Task<> setSavedFilters(const QStringList& value);
  QStringList collapsedPlaylistFolders() const;
  QCoro::Task<> setCollapsedPlaylistFolders(const QStringList& value);
  qint64 savedQueueCount() const;
  QCoro::Task<> setSavedQueueCount(qint64 value);
  std::optional<qint64> radioSavesPlaylistId() const;
  QCoro::Task<> setRadioSavesPlaylistId(qint64 value);

  // Playback
  bool resumeOn() const;
  QCoro::Task<> setResumeOn(bool value);
  bool gaplessOn() const;
  QCoro::Task<> setGaplessOn(bool value);
  qint64 crossfadeSec() const;
  QCoro::Task<> setCrossfadeSec(qint64 value);
  bool trueCrossfade() const;
  QCoro::Task<> setTrueCrossfade(bool value);
  double playbackSpeed() const;
  QCoro::Task<> setPlaybackSpeed(double value);
  bool preservePitch() const;
  bool keepPlayingOnClose() const;
  QCoro::Task<> setKeepPlayingOnClose(bool value);
  bool globalMediaKeys() const;
  QCoro::Task<> setGlobalMediaKeys(bool value);
  QString nowPane() const;
  QCoro::Task<> setNowPane(const QString& value);
  double karaokeTextScale() const;
  QCoro::Task<> setKaraokeTextScale(double value);

  // Equalizer and beat maker
  bool eqOn() const;
  QCoro::Task<> setEqOn(bool value);
  // Old localized preset names are migrated on first read (written back once).
  QString eqPreset();
  QCoro::Task<> setEqPreset(const QString& value);
  std::array<int, 10> eqBands() const;
  QCoro::Task<> setEqBands(const std::array<int, 10>& bands);
  bool eqBassBoost() const;
  QCoro::Task<> setEqBassBoost(bool value);
  bool eqSurround() const;
  QCoro::Task<> setEqSurround(bool value);
  bool eqVolumeBoost() const;
  QCoro::Task<> setEqVolumeBoost(bool value);
  // Parsed only when the stored text changed; an unreadable value is quarantined.
  const QMap<QString, SongEq>& songEqs();
  std::optional<SongEq> songEqFor(const QString& trackId);
  QCoro::Task<> setSongEq(const QString& trackId, const std::optional<SongEq>& songEq);
  QStringList customPads() const;
  QCoro::Task<> setCustomPads(const QStringList& value);
  QStringList savedBeats() const;
  QCoro::Task<> setSavedBeats(const QStringList& value);

  // Lyrics and tags
  bool lyricsAutoImport() const;
  QCoro::Task<> setLyricsAutoImport(bool value);
  bool lyricsOverwriteManual() const;
  QCoro::Task<> setLyricsOverwriteManual(bool value);
  bool lyricsRomanize() const;
  QCoro::Task<> setLyricsRomanize(bool value);
  bool tagAutoFill() const;
  QCoro::Task<> setTagAutoFill(bool value);
  bool tagAutoFillComposer() const;
  QCoro::Task<> setTagAutoFillComposer(bool value);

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

  // Privacy and social
  bool privateListening() const;
  QCoro::Task<> setPrivateListening(bool value);
  bool sharePresence() const;
  // The stored text whatever it is; when absent it follows the older presence switch.
  QString historyShare() const;
  QCoro::Task<> setHistoryShare(const QString& value);
  // "nobody" only for exactly that text, else "friends".
  QString listenAlongAsk() const;
  QCoro::Task<> setListenAlongAsk(const QString& value);

  // Connected services and podcasts
  bool discordOn() const;
  QCoro::Task<> setDiscordOn(bool value);
  bool discordHideNames() const;
  QCoro::Task<> setDiscordHideNames(bool value);
  QString discordAppId() const;
  QCoro::Task<> setDiscordAppId(const QString& value);
  bool podcastWifiOnly() const;
  QCoro::Task<> setPodcastWifiOnly(bool value);
  QCoro::Task<> setLastPodcastFeed(const QString& value);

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

  // Updates and shortcuts
  bool updateCheck() const;
  QCoro::Task<> setUpdateCheck(bool value);
  qint64 updateCheckedAt() const;
  QCoro::Task<> setUpdateCheckedAt(qint64 value);
  qint64 updateDismissed() const;
  QCoro::Task<> setUpdateDismissed(qint64 value);
  QCoro::Task<> setShortcutKeys(const std::optional<QString>& value);

  // Cloud songs, per account
  bool autoUpload() const;
  QCoro::Task<> setAutoUpload(bool value);
  bool autoUploadAnswered() const;
  QCoro::Task<> setAutoUploadAnswered(bool value);
  QStringList knownTrackIds() const;
  QCoro::Task<> setKnownTrackIds(const QStringList& value);
  std::optional<boost::json::object> transferQueue(const QString& account) const;
  QCoro::Task<> setTransferQueue(const QString& account, const std::optional<boost::json::object>& record);
  QMap<QString, QString> cloudSongHomes(const QString& account) const;
  QCoro::Task<> setCloudSongHomes(const QString& account, const QMap<QString, QString>& homes);
  QList<boost::json::object> cloudFixesPending(const QString& account) const;
  QCoro::Task<> setCloudFixesPending(const QString& account, const QList<boost::json::object>& fixes);
  QMap<QString, QStringList> driveLeftovers() const;
  QCoro::Task<> addDriveLeftover(const QString& account, const QString& fileId);
  QCoro::Task<> removeDriveLeftover(const QString& account, const QString& fileId);

  // Settings copy and backup accounts
  bool autoSync() const;
  QCoro::Task<> setAutoSync(bool value);
  QCoro::Task<> setAutoSyncPending(bool value);
  qint64 autoSyncHeld() const;
  // Removed below 1.
  QCoro::Task<> setAutoSyncHeld(qint64 value);
  qint64 autoSyncElsewhere() const;
  // Removed at 0.
  QCoro::Task<> setAutoSyncElsewhere(qint64 value);
  qint64 settingsBackupAt() const;
  QCoro::Task<> setSettingsBackupAt(qint64 value);
  QString driveCopyMark() const;
  QCoro::Task<> setDriveCopyMark(const QString& value);
  QString driveCopyAccount() const;
  QCoro::Task<> setDriveCopyAccount(const QString& value);
  QMap<QString, DriveCopyAway> driveCopiesAway() const;
  QCoro::Task<> setDriveCopiesAway(const QMap<QString, DriveCopyAway>& copies);
  QMap<QString, QString> driveRestoreCheck() const;
  QCoro::Task<> setDriveRestoreCheck(const QString& account, const QString& value);
  bool backupToSignInAccount() const;
  QCoro::Task<> setBackupToSignInAccount(bool value);
  QString backupAccountOwner() const;
  QCoro::Task<> setBackupAccountOwner(const QString& value);
  QString backupAccountEmail() const;
  QCoro::Task<> setBackupAccountEmail(const QString& value);
  // The chosen backup account, unless another account made the choice.
  QString backupChoiceFor(const QString& account) const;
  QStringList pyloAccountsSeen() const;
  // Appended once; written only when it changed.
  QCoro::Task<> notePyloAccount(const QString& account);
  // Every account that left data here, in order of discovery.
  QStringList pyloAccountsHere() const;
  QCoro::Task<> setPlaylistsStandIns(const std::optional<QString>& value);
  QCoro::Task<> setPlaylistsLeftBehind(const std::optional<QString>& value);

 private:
  bool boolOr(const QString& key, bool absent) const;
  qint64 intOr(const QString& key, qint64 absent) const;
  double doubleOr(const QString& key, double absent) const;
  QString textOr(const QString& key, const QString& absent = {}) const;
  std::optional<QString> text(const QString& key) const;
  std::optional<qint64> integer(const QString& key) const;
  QStringList list(const QString& key) const;
  QCoro::Task<> setTextOrRemove(const QString& key, const std::optional<QString>& value);
  QCoro::Task<> setListOrRemove(const QString& key, const QStringList& value);
  boost::json::object objectOf(const QString& key) const;
  QCoro::Task<> setObjectOrRemove(const QString& key, const boost::json::object& object);

  Preferences* prefs_;
  std::optional<QString> songEqRaw_;
  QMap<QString, SongEq> songEqs_;
  QStringList songEqOrder_;  // the map's track ids in stored order
};

}  // namespace pylo
