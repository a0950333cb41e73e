#include "core/stores/cloud_account_settings.h"

#include "core/storage/preferences.h"
#include "core/stores/no_write.h"
#include "core/stores/settings_values.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace settings_values;
namespace json = boost::json;

namespace {

const QString kTransferQueue = u"transferQueue"_s;
const QString kCloudSongHomes = u"cloudSongHomes"_s;
const QString kCloudFixesPending = u"cloudFixesPending"_s;
const QString kDriveLeftovers = u"driveLeftovers"_s;
const QString kDriveCopiesAway = u"driveCopiesAway"_s;
const QString kDriveRestoreCheck = u"driveRestoreCheck"_s;

// Other stores keep per-account values under these prefixes followed by the account id.
const QStringList kAccountPrefixes = {
    u"publishedPlaylists."_s, u"publishedDocIds."_s,       u"publishedOwn."_s,         u"publishedUnmatched."_s,
    u"publishWaiting."_s,     u"publishedWithdrawn."_s,    u"publishedReadBack."_s,    u"collabPlaylists."_s,
    u"collabAutoPlaylists."_s, u"collabModePlaylists."_s,  u"collabInvitedPlaylists."_s, u"inboxLastSeenMs."_s,
    u"seenFriendRequests."_s,
};

QString keyText(json::string_view key) { return QString::fromUtf8(key.data(), qsizetype(key.size())); }

QStringList textItems(const json::array& items) {
  QStringList texts;
  for (const auto& item : items) {
    if (item.is_string()) texts << jsonText(item.get_string());
  }
  return texts;
}

json::array textArray(const QStringList& texts) {
  json::array items;
  for (const QString& text : texts) items.push_back(jsonString(text));
  return items;
}

void addUnique(QStringList& list, const QString& item) {
  if (!list.contains(item)) list << item;
}

}  // namespace

// Cloud songs
bool CloudAccountSettings::autoUpload() const { return boolOr(*prefs_, u"autoUpload"_s, false); }
QCoro::Task<> CloudAccountSettings::setAutoUpload(bool v) { return prefs_->setBool(u"autoUpload"_s, v); }
bool CloudAccountSettings::autoUploadAnswered() const { return boolOr(*prefs_, u"autoUploadAnswered"_s, false); }
QCoro::Task<> CloudAccountSettings::setAutoUploadAnswered(bool v) {
  return prefs_->setBool(u"autoUploadAnswered"_s, v);
}
QStringList CloudAccountSettings::knownTrackIds() const { return list(*prefs_, u"autoUploadKnown"_s); }
QCoro::Task<> CloudAccountSettings::setKnownTrackIds(const QStringList& v) {
  return prefs_->setStringList(u"autoUploadKnown"_s, v);
}

// Settings copy and backup accounts
bool CloudAccountSettings::autoSync() const { return boolOr(*prefs_, u"autoSync"_s, true); }
QCoro::Task<> CloudAccountSettings::setAutoSync(bool v) { return prefs_->setBool(u"autoSync"_s, v); }
QCoro::Task<> CloudAccountSettings::setAutoSyncPending(bool v) { return prefs_->setBool(u"autoSyncPending"_s, v); }
qint64 CloudAccountSettings::autoSyncHeld() const { return intOr(*prefs_, u"autoSyncHeld"_s, 0); }
QCoro::Task<> CloudAccountSettings::setAutoSyncHeld(qint64 v) {
  return v < 1 ? prefs_->remove(u"autoSyncHeld"_s) : prefs_->setInt(u"autoSyncHeld"_s, v);
}
qint64 CloudAccountSettings::autoSyncElsewhere() const { return intOr(*prefs_, u"autoSyncElsewhere"_s, 0); }
QCoro::Task<> CloudAccountSettings::setAutoSyncElsewhere(qint64 v) {
  return v == 0 ? prefs_->remove(u"autoSyncElsewhere"_s) : prefs_->setInt(u"autoSyncElsewhere"_s, v);
}
qint64 CloudAccountSettings::settingsBackupAt() const { return intOr(*prefs_, u"settingsBackupAt"_s, 0); }
QCoro::Task<> CloudAccountSettings::setSettingsBackupAt(qint64 v) { return prefs_->setInt(u"settingsBackupAt"_s, v); }
QString CloudAccountSettings::driveAccountOf(const QString& uid) const {
  return uid.isEmpty() ? QString() : textOr(*prefs_, u"driveAccount."_s + uid);
}

QCoro::Task<> CloudAccountSettings::setDriveAccount(const QString& uid, const QString& email) {
  if (uid.isEmpty()) co_return;
  const QString key = u"driveAccount."_s + uid;
  if (email.isEmpty())
    co_await prefs_->remove(key);
  else
    co_await prefs_->setString(key, email);
}

QString CloudAccountSettings::driveCopyMark() const { return textOr(*prefs_, u"driveCopyMark"_s); }
QCoro::Task<> CloudAccountSettings::setDriveCopyMark(const QString& v) {
  return v.isEmpty() ? prefs_->remove(u"driveCopyMark"_s) : prefs_->setString(u"driveCopyMark"_s, v);
}
QString CloudAccountSettings::driveCopyAccount() const { return textOr(*prefs_, u"driveCopyAccount"_s); }
QCoro::Task<> CloudAccountSettings::setDriveCopyAccount(const QString& v) {
  return v.isEmpty() ? prefs_->remove(u"driveCopyAccount"_s) : prefs_->setString(u"driveCopyAccount"_s, v);
}
bool CloudAccountSettings::backupToSignInAccount() const { return boolOr(*prefs_, u"backupToSignInAccount"_s, true); }
QCoro::Task<> CloudAccountSettings::setBackupToSignInAccount(bool v) {
  return prefs_->setBool(u"backupToSignInAccount"_s, v);
}
QString CloudAccountSettings::backupAccountOwner() const { return textOr(*prefs_, u"backupAccountOwner"_s); }
QCoro::Task<> CloudAccountSettings::setBackupAccountOwner(const QString& v) {
  return prefs_->setString(u"backupAccountOwner"_s, v);
}
QString CloudAccountSettings::backupAccountEmail() const { return textOr(*prefs_, u"backupAccountEmail"_s); }
QCoro::Task<> CloudAccountSettings::setBackupAccountEmail(const QString& v) {
  return prefs_->setString(u"backupAccountEmail"_s, v);
}
QStringList CloudAccountSettings::pyloAccountsSeen() const { return list(*prefs_, u"pyloAccountsSeen"_s); }
std::optional<QString> CloudAccountSettings::playlistsStandIns() const { return text(*prefs_, u"playlistsStandIns"_s); }
QCoro::Task<> CloudAccountSettings::setPlaylistsStandIns(const std::optional<QString>& v) {
  return setTextOrRemove(*prefs_, u"playlistsStandIns"_s, v);
}
std::optional<QString> CloudAccountSettings::playlistsLeftBehind() const { return text(*prefs_, u"playlistsLeftBehind"_s); }
QCoro::Task<> CloudAccountSettings::setPlaylistsLeftBehind(const std::optional<QString>& v) {
  return setTextOrRemove(*prefs_, u"playlistsLeftBehind"_s, v);
}

json::object CloudAccountSettings::objectOf(const QString& key) const {
  return parseStoredObjectOrEmpty(text(*prefs_, key));
}

QCoro::Task<> CloudAccountSettings::setObjectOrRemove(const QString& key, const json::object& object) {
  return object.empty() ? prefs_->remove(key) : prefs_->setString(key, storedJsonText(object));
}

std::optional<json::object> CloudAccountSettings::transferQueue(const QString& account) const {
  const json::object all = objectOf(kTransferQueue);
  const json::value* record = all.if_contains(account.toStdString());
  if (!record || !record->is_object()) return std::nullopt;
  return record->get_object();
}

QCoro::Task<> CloudAccountSettings::setTransferQueue(const QString& account,
                                                     const std::optional<json::object>& record) {
  json::object all = objectOf(kTransferQueue);
  const std::string key = account.toStdString();
  if (!record) {
    if (all.erase(key) == 0) return noWrite();
  } else {
    all[key] = *record;
  }
  return setObjectOrRemove(kTransferQueue, all);
}

QMap<QString, QString> CloudAccountSettings::cloudSongHomes(const QString& account) const {
  QMap<QString, QString> homes;
  const json::object all = objectOf(kCloudSongHomes);
  const json::value* inner = all.if_contains(account.toStdString());
  if (!inner || !inner->is_object()) return homes;
  for (const auto& entry : inner->get_object()) {
    if (entry.value().is_string()) homes.insert(keyText(entry.key()), jsonText(entry.value().get_string()));
  }
  return homes;
}

QCoro::Task<> CloudAccountSettings::setCloudSongHomes(const QString& account, const QMap<QString, QString>& homes) {
  json::object all = objectOf(kCloudSongHomes);
  const std::string key = account.toStdString();
  if (homes.isEmpty()) {
    all.erase(key);
  } else {
    json::object inner;
    for (auto it = homes.cbegin(); it != homes.cend(); ++it) inner[jsonString(it.key())] = jsonString(it.value());
    all[key] = std::move(inner);
  }
  return prefs_->setString(kCloudSongHomes, storedJsonText(all));
}

QList<json::object> CloudAccountSettings::cloudFixesPending(const QString& account) const {
  QList<json::object> fixes;
  const json::object all = objectOf(kCloudFixesPending);
  const json::value* items = all.if_contains(account.toStdString());
  if (!items || !items->is_array()) return fixes;
  for (const auto& item : items->get_array()) {
    if (item.is_object()) fixes << item.get_object();
  }
  return fixes;
}

QCoro::Task<> CloudAccountSettings::setCloudFixesPending(const QString& account, const QList<json::object>& fixes) {
  json::object all = objectOf(kCloudFixesPending);
  const std::string key = account.toStdString();
  if (fixes.isEmpty()) {
    all.erase(key);
  } else {
    json::array items;
    for (const auto& fix : fixes) items.push_back(fix);
    all[key] = std::move(items);
  }
  return setObjectOrRemove(kCloudFixesPending, all);
}

QMap<QString, QStringList> CloudAccountSettings::driveLeftovers() const {
  QMap<QString, QStringList> leftovers;
  for (const auto& entry : objectOf(kDriveLeftovers)) {
    if (entry.value().is_array()) leftovers.insert(keyText(entry.key()), textItems(entry.value().get_array()));
  }
  return leftovers;
}

QCoro::Task<> CloudAccountSettings::addDriveLeftover(const QString& account, const QString& fileId) {
  json::object all = objectOf(kDriveLeftovers);
  const std::string key = account.toStdString();
  QStringList ids;
  if (const json::value* stored = all.if_contains(key); stored && stored->is_array()) {
    for (const QString& id : textItems(stored->get_array())) addUnique(ids, id);
  }
  addUnique(ids, fileId);
  all[key] = textArray(ids);
  return prefs_->setString(kDriveLeftovers, storedJsonText(all));
}

QCoro::Task<> CloudAccountSettings::removeDriveLeftover(const QString& account, const QString& fileId) {
  json::object all = objectOf(kDriveLeftovers);
  const std::string key = account.toStdString();
  if (const json::value* stored = all.if_contains(key); stored && stored->is_array()) {
    QStringList ids = textItems(stored->get_array());
    ids.removeOne(fileId);
    if (ids.isEmpty()) {
      all.erase(key);
    } else {
      all[key] = textArray(ids);
    }
  }
  return prefs_->setString(kDriveLeftovers, storedJsonText(all));
}

QMap<QString, DriveCopyAway> CloudAccountSettings::driveCopiesAway() const {
  QMap<QString, DriveCopyAway> copies;
  for (const auto& entry : objectOf(kDriveCopiesAway)) {
    const json::object* record = entry.value().if_object();
    if (!record) continue;
    const std::optional<QString> mark = jsonTextMember(*record, "mark");
    if (!mark) continue;
    DriveCopyAway copy{*mark};
    for (auto [name, field] : {std::pair{"at", &copy.syncedAt}, std::pair{"held", &copy.held}}) {
      const json::value* value = record->if_contains(name);
      if (!value) continue;
      const std::optional<qint64> number = jsonTruncatedInt(*value);
      if (!number) return {};
      *field = *number;
    }
    copies.insert(keyText(entry.key()), copy);
  }
  return copies;
}

QCoro::Task<> CloudAccountSettings::setDriveCopiesAway(const QMap<QString, DriveCopyAway>& copies) {
  json::object all;
  for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
    all[jsonString(it.key())] = {
        {"mark", jsonString(it->mark)}, {"at", it->syncedAt}, {"held", it->held}};
  }
  return setObjectOrRemove(kDriveCopiesAway, all);
}

QMap<QString, QString> CloudAccountSettings::driveRestoreCheck() const {
  QMap<QString, QString> states;
  for (const auto& entry : objectOf(kDriveRestoreCheck)) {
    if (entry.value().is_string()) states.insert(keyText(entry.key()), jsonText(entry.value().get_string()));
  }
  return states;
}

QCoro::Task<> CloudAccountSettings::setDriveRestoreCheck(const QString& account, const QString& value) {
  json::object all = objectOf(kDriveRestoreCheck);
  all[account.toStdString()] = jsonString(value);
  return prefs_->setString(kDriveRestoreCheck, storedJsonText(all));
}

QString CloudAccountSettings::backupChoiceFor(const QString& account) const {
  const QString owner = backupAccountOwner();
  if (!owner.isEmpty() && owner != account) return {};
  return backupAccountEmail();
}

QCoro::Task<> CloudAccountSettings::notePyloAccount(const QString& account) {
  QStringList seen = pyloAccountsSeen();
  if (account.isEmpty() || seen.contains(account)) return noWrite();
  seen << account;
  return prefs_->setStringList(u"pyloAccountsSeen"_s, seen);
}

QStringList CloudAccountSettings::pyloAccountsHere() const {
  QStringList accounts;
  for (const QString& account : pyloAccountsSeen()) addUnique(accounts, account);
  for (const auto& entry : objectOf(kDriveRestoreCheck)) {
    if (entry.value().is_string()) addUnique(accounts, keyText(entry.key()));
  }
  for (const QString& key : {kCloudSongHomes, kTransferQueue}) {
    for (const auto& entry : objectOf(key)) {
      if (entry.value().is_object()) addUnique(accounts, keyText(entry.key()));
    }
  }
  for (const auto& entry : objectOf(kCloudFixesPending)) {
    if (entry.value().is_array()) addUnique(accounts, keyText(entry.key()));
  }
  addUnique(accounts, backupAccountOwner());
  for (const QString& key : prefs_->keys()) {
    for (const QString& prefix : kAccountPrefixes) {
      if (key.startsWith(prefix)) addUnique(accounts, key.mid(prefix.size()));
    }
  }
  accounts.removeAll(QString());
  return accounts;
}

}  // namespace pylo
