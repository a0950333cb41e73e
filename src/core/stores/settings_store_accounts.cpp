#include "core/storage/preferences.h"
#include "core/stores/no_write.h"
#include "core/stores/settings_store.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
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

json::object SettingsStore::objectOf(const QString& key) const { return parseStoredObjectOrEmpty(text(key)); }

QCoro::Task<> SettingsStore::setObjectOrRemove(const QString& key, const json::object& object) {
  return object.empty() ? prefs_->remove(key) : prefs_->setString(key, storedJsonText(object));
}

std::optional<json::object> SettingsStore::transferQueue(const QString& account) const {
  const json::object all = objectOf(kTransferQueue);
  const json::value* record = all.if_contains(account.toStdString());
  if (!record || !record->is_object()) return std::nullopt;
  return record->get_object();
}

QCoro::Task<> SettingsStore::setTransferQueue(const QString& account, const std::optional<json::object>& record) {
  json::object all = objectOf(kTransferQueue);
  const std::string key = account.toStdString();
  if (!record) {
    if (all.erase(key) == 0) return noWrite();
  } else {
    all[key] = *record;
  }
  return setObjectOrRemove(kTransferQueue, all);
}

QMap<QString, QString> SettingsStore::cloudSongHomes(const QString& account) const {
  QMap<QString, QString> homes;
  const json::object all = objectOf(kCloudSongHomes);
  const json::value* inner = all.if_contains(account.toStdString());
  if (!inner || !inner->is_object()) return homes;
  for (const auto& entry : inner->get_object()) {
    if (entry.value().is_string()) homes.insert(keyText(entry.key()), jsonText(entry.value().get_string()));
  }
  return homes;
}

QCoro::Task<> SettingsStore::setCloudSongHomes(const QString& account, const QMap<QString, QString>& homes) {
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

QList<json::object> SettingsStore::cloudFixesPending(const QString& account) const {
  QList<json::object> fixes;
  const json::object all = objectOf(kCloudFixesPending);
  const json::value* items = all.if_contains(account.toStdString());
  if (!items || !items->is_array()) return fixes;
  for (const auto& item : items->get_array()) {
    if (item.is_object()) fixes << item.get_object();
  }
  return fixes;
}

QCoro::Task<> SettingsStore::setCloudFixesPending(const QString& account, const QList<json::object>& fixes) {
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

QMap<QString, QStringList> SettingsStore::driveLeftovers() const {
  QMap<QString, QStringList> leftovers;
  for (const auto& entry : objectOf(kDriveLeftovers)) {
    if (entry.value().is_array()) leftovers.insert(keyText(entry.key()), textItems(entry.value().get_array()));
  }
  return leftovers;
}

QCoro::Task<> SettingsStore::addDriveLeftover(const QString& account, const QString& fileId) {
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

QCoro::Task<> SettingsStore::removeDriveLeftover(const QString& account, const QString& fileId) {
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

QMap<QString, DriveCopyAway> SettingsStore::driveCopiesAway() const {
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

QCoro::Task<> SettingsStore::setDriveCopiesAway(const QMap<QString, DriveCopyAway>& copies) {
  json::object all;
  for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
    all[jsonString(it.key())] = {
        {"mark", jsonString(it->mark)}, {"at", it->syncedAt}, {"held", it->held}};
  }
  return setObjectOrRemove(kDriveCopiesAway, all);
}

QMap<QString, QString> SettingsStore::driveRestoreCheck() const {
  QMap<QString, QString> states;
  for (const auto& entry : objectOf(kDriveRestoreCheck)) {
    if (entry.value().is_string()) states.insert(keyText(entry.key()), jsonText(entry.value().get_string()));
  }
  return states;
}

QCoro::Task<> SettingsStore::setDriveRestoreCheck(const QString& account, const QString& value) {
  json::object all = objectOf(kDriveRestoreCheck);
  all[account.toStdString()] = jsonString(value);
  return prefs_->setString(kDriveRestoreCheck, storedJsonText(all));
}

QString SettingsStore::backupChoiceFor(const QString& account) const {
  const QString owner = backupAccountOwner();
  if (!owner.isEmpty() && owner != account) return {};
  return backupAccountEmail();
}

QCoro::Task<> SettingsStore::notePyloAccount(const QString& account) {
  QStringList seen = pyloAccountsSeen();
  if (account.isEmpty() || seen.contains(account)) return noWrite();
  seen << account;
  return prefs_->setStringList(u"pyloAccountsSeen"_s, seen);
}

QStringList SettingsStore::pyloAccountsHere() const {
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
