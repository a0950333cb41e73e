#include "core/stores/scrobble_store.h"

#include "core/storage/preferences.h"
#include "core/stores/preference_quarantine.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString kOn = u"scrobbleOn"_s;
const QString kUser = u"scrobbleUser"_s;
const QString kLastFmUser = u"lastFmUser"_s;
const QString kQueue = u"scrobbleQueue"_s;
const QString kCursors = u"scrobbleCursors"_s;
const QString kOlderToken = u"scrobbleToken"_s;

QCoro::Task<> setOrRemove(Preferences& prefs, const QString& key, const QString& text) {
  if (text.isEmpty()) {
    co_await prefs.remove(key);
  } else {
    co_await prefs.setString(key, text);
  }
}

}  // namespace

bool ScrobbleStore::enabled() const { return prefs_->getBool(kOn).value_or(false); }
QCoro::Task<> ScrobbleStore::setEnabled(bool on) { return prefs_->setBool(kOn, on); }
QString ScrobbleStore::user() const { return prefs_->getString(kUser).value_or(QString()); }
QCoro::Task<> ScrobbleStore::setUser(const QString& name) { return setOrRemove(*prefs_, kUser, name); }
QString ScrobbleStore::lastFmUser() const { return prefs_->getString(kLastFmUser).value_or(QString()); }
QCoro::Task<> ScrobbleStore::setLastFmUser(const QString& name) { return setOrRemove(*prefs_, kLastFmUser, name); }

std::optional<QString> ScrobbleStore::queueText() const { return prefs_->getString(kQueue); }
QString ScrobbleStore::cursorsText() const { return prefs_->getString(kCursors).value_or(QString()); }

QCoro::Task<> ScrobbleStore::saveQueue(const QString& queue, const QString& cursors) {
  QCoro::Task<> queueWrite = prefs_->setString(kQueue, queue);
  QCoro::Task<> cursorsWrite = prefs_->setString(kCursors, cursors);
  co_await std::move(queueWrite);
  co_await std::move(cursorsWrite);
}

QCoro::Task<> ScrobbleStore::saveCursors(const QString& cursors) { return prefs_->setString(kCursors, cursors); }

void ScrobbleStore::quarantineQueue(const QString& rawText, const StoredValueError& error) {
  quarantineCorruptPref(*prefs_, kQueue, rawText, error, false);
  prefs_->remove(kCursors);
}

std::optional<QString> ScrobbleStore::olderToken() const { return prefs_->getString(kOlderToken); }
QCoro::Task<> ScrobbleStore::removeOlderToken() { return prefs_->remove(kOlderToken); }

}  // namespace pylo
