#include "core/stores/stats_store.h"

#include <QDebug>
#include <QRandomGenerator>

#include "core/storage/preferences.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

const QString kPlayCounts = u"playCounts"_s;
const QString kPlayTimes = u"playTimes"_s;
const QString kRecents = u"recents"_s;
const QString kSalt = u"statsSalt"_s;
const QString kSealed = u"statsSealed"_s;

QString sigKey(const QString& key) { return key + u".sig"_s; }

bool isLayoutOne(const json::value* v) {
  if (!v || !v->is_number()) return false;
  boost::system::error_code ec;
  const double number = v->to_number<double>(ec);
  return !ec && number == 1.0;
}

QHash<QString, qint64> countsOf(const json::object& object) {
  QHash<QString, qint64> counts;
  counts.reserve(qsizetype(object.size()));
  for (const auto& entry : object) {
    if (auto count = jsonTruncatedInt(entry.value())) {
      counts.insert(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())), *count);
    }
  }
  return counts;
}

}  // namespace

StatsStore::StatsStore(Preferences& preferences) : prefs_(&preferences), salt_(mintSalt(preferences)) {}

QString StatsStore::mintSalt(Preferences& preferences) {
  if (auto stored = preferences.getString(kSalt)) return *stored;
  QByteArray bytes(32, Qt::Uninitialized);
  QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
  const QString salt = QString::fromLatin1(bytes.toBase64());
  preferences.setString(kSalt, salt);
  return salt;
}

json::object StatsStore::readSignedMap(const QString& key) {
  const std::optional<QString> stored = prefs_->getString(key);
  if (!stored) return {};
  auto decoded = parseStoredJson(*stored, scratchStorage());
  if (auto* error = std::get_if<StoredValueError>(&decoded)) {
    quarantineCorruptPref(*prefs_, key, *stored, *error);
    return {};
  }
  const json::object* object = std::get<json::value>(decoded).if_object();
  if (!object) {
    quarantineCorruptPref(*prefs_, key, *stored, StoredValueError::format(u"not a map"_s));
    return {};
  }

  const auto refuse = [&](const char* why, const QString& error) {
    qDebug().noquote() << u"Pylo: "_s + key + QString::fromUtf8(why);
    quarantineCorruptPref(*prefs_, key, *stored, StoredValueError::state(error));
    return json::object{};
  };

  QString data;
  const std::optional<QString> d = jsonTextMember(*object, "d");
  const std::optional<QString> s = jsonTextMember(*object, "s");
  if (isLayoutOne(object->if_contains("v")) && d && s) {
    if (*s != statsHmac(salt_, *d)) return refuse(" failed integrity check — resetting", u"stats signature mismatch"_s);
    data = *d;
  } else {
    const std::optional<QString> signature = prefs_->getString(sigKey(key));
    if (!signature && prefs_->getBool(kSealed) == true) {
      return refuse(" unsigned after seal — resetting", u"stats envelope stripped"_s);
    }
    if (signature && *signature != statsHmac(salt_, *stored)) {
      return refuse(" failed integrity check — resetting", u"stats signature mismatch"_s);
    }
    writeSigned(key, *stored);
    data = *stored;
  }

  auto inner = parseStoredJson(data, scratchStorage());
  if (auto* error = std::get_if<StoredValueError>(&inner)) {
    quarantineCorruptPref(*prefs_, key, *stored, *error);
    return {};
  }
  json::value& value = std::get<json::value>(inner);
  if (!value.is_object()) {
    quarantineCorruptPref(*prefs_, key, *stored, StoredValueError::type(u"not a map"_s));
    return {};
  }
  return std::move(value.get_object());
}

PlayCounts StatsStore::loadPlayCounts() { return countsOf(readSignedMap(kPlayCounts)); }

PlayTimes StatsStore::loadPlayTimes() {
  PlayTimes times;
  const json::object object = readSignedMap(kPlayTimes);
  times.reserve(qsizetype(object.size()));
  for (const auto& entry : object) {
    if (const json::object* parts = entry.value().if_object()) {
      times.insert(QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size())), countsOf(*parts));
    }
  }
  return times;
}

QStringList StatsStore::loadRecents() const { return prefs_->getStringList(kRecents).value_or(QStringList{}); }

void StatsStore::commitSealed(const QString& key, const QString& envelope) {
  prefs_->setString(key, envelope);
  prefs_->remove(sigKey(key));
  if (prefs_->getBool(kSealed) != true) prefs_->setBool(kSealed, true);
}

void StatsStore::writeSigned(const QString& key, const QString& json) { commitSealed(key, sealedEnvelope(salt_, json)); }

void StatsStore::savePlayCounts(const PlayCounts& counts) {
  dropPendingSeals();
  writeSigned(kPlayCounts, playCountsJson(counts));
}

void StatsStore::savePlayTimes(const PlayTimes& times) {
  dropPendingSeals();
  writeSigned(kPlayTimes, playTimesJson(times));
}

QCoro::Task<> StatsStore::savePlayStats(PlayCounts counts, PlayTimes times) {
  const qint64 generation = ++generation_;
  runningSeal_ = generation;
  std::optional<SealedStats> sealed;
  if (sealInBackground) sealed = co_await sealInBackground(counts, times, salt_);
  if (!sealed) sealed = sealPlayStats(counts, times, salt_);
  if (generation_ == generation) {
    commitSealed(kPlayCounts, sealed->playCounts);
    commitSealed(kPlayTimes, sealed->playTimes);
  }
  if (runningSeal_ == generation) runningSeal_.reset();
}

void StatsStore::saveRecents(const QStringList& recents) { prefs_->setStringList(kRecents, recents); }

void StatsStore::dropPendingSeals() {
  ++generation_;
  runningSeal_.reset();
}

}  // namespace pylo
