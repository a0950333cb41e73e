#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include <boost/json.hpp>
#include <qcoro/qcorotask.h>

namespace pylo {

class Preferences;

// The copy state of another cloud-drive account used on this install.
struct DriveCopyAway {
  QString mark;
  qint64 syncedAt = 0;
  qint64 held = 0;

  bool operator==(const DriveCopyAway&) const = default;
};

// The keys of cloud songs, the settings copy and the backup accounts. Per-account values are
// kept in one JSON object keyed by account id; an unreadable one reads as empty.
class CloudAccountSettings {
 public:
  explicit CloudAccountSettings(Preferences& preferences) : prefs_(&preferences) {}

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

  // The Google account that holds the Drive of a user who signs in without Google; "" when none.
  QString driveAccountOf(const QString& uid) const;
  QCoro::Task<> setDriveAccount(const QString& uid, const QString& email);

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
  std::optional<QString> playlistsStandIns() const;
  QCoro::Task<> setPlaylistsStandIns(const std::optional<QString>& value);
  std::optional<QString> playlistsLeftBehind() const;
  QCoro::Task<> setPlaylistsLeftBehind(const std::optional<QString>& value);

 private:
  boost::json::object objectOf(const QString& key) const;
  QCoro::Task<> setObjectOrRemove(const QString& key, const boost::json::object& object);

  Preferences* prefs_;
};

}  // namespace pylo
