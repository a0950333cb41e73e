#include "core/stores/equalizer_settings.h"

#include <variant>

#include "core/storage/preferences.h"
#include "core/stores/no_write.h"
#include "core/stores/preference_quarantine.h"
#include "core/stores/settings_values.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace settings_values;
namespace json = boost::json;

namespace {

const QString kSongEq = u"songEq"_s;

struct ParsedSongEqs {
  QMap<QString, SongEq> map;
  QStringList order;  // the track ids as stored: written back in this order, not sorted
  bool migrated = false;
};

std::variant<ParsedSongEqs, StoredValueError> parseSongEqs(const QString& raw) {
  auto decoded = parseStoredJson(raw, scratchStorage());
  if (auto* error = std::get_if<StoredValueError>(&decoded)) return *error;
  const json::object* object = std::get<json::value>(decoded).if_object();
  if (!object) return StoredValueError::format(u"not a map"_s);
  ParsedSongEqs parsed;
  for (const auto& entry : *object) {
    const QString trackId = QString::fromUtf8(entry.key().data(), qsizetype(entry.key().size()));
    std::optional<SongEq> eq = SongEq::fromJson(entry.value());
    if (!eq) return StoredValueError::format(u"curve for "_s + trackId);
    const json::object& stored = entry.value().get_object();
    const std::optional<QString> storedPreset = jsonTextMember(stored, "p");
    if (storedPreset && *storedPreset != eq->preset) parsed.migrated = true;
    if (!parsed.map.contains(trackId)) parsed.order.append(trackId);
    parsed.map.insert(trackId, *std::move(eq));
  }
  return parsed;
}

QString songEqsJson(const QMap<QString, SongEq>& map, const QStringList& order) {
  const json::storage_ptr storage = scratchStorage();
  json::object object(storage);
  object.reserve(std::size_t(map.size()));
  for (const QString& trackId : order) {
    const QByteArray key = trackId.toUtf8();
    object.emplace(json::string_view(key.constData(), std::size_t(key.size())), map[trackId].toJson(storage));
  }
  return storedJsonText(object);
}

}  // namespace

bool EqualizerSettings::eqOn() const { return boolOr(*prefs_, u"eqOn"_s, false); }
QCoro::Task<> EqualizerSettings::setEqOn(bool v) { return prefs_->setBool(u"eqOn"_s, v); }
bool EqualizerSettings::eqBassBoost() const { return boolOr(*prefs_, u"eqBassBoost"_s, false); }
QCoro::Task<> EqualizerSettings::setEqBassBoost(bool v) { return prefs_->setBool(u"eqBassBoost"_s, v); }
bool EqualizerSettings::eqSurround() const { return boolOr(*prefs_, u"eqSurround"_s, false); }
QCoro::Task<> EqualizerSettings::setEqSurround(bool v) { return prefs_->setBool(u"eqSurround"_s, v); }
bool EqualizerSettings::eqVolumeBoost() const { return boolOr(*prefs_, u"eqVolumeBoost"_s, false); }
QCoro::Task<> EqualizerSettings::setEqVolumeBoost(bool v) { return prefs_->setBool(u"eqVolumeBoost"_s, v); }
QStringList EqualizerSettings::customPads() const { return list(*prefs_, u"customPads"_s); }
QCoro::Task<> EqualizerSettings::setCustomPads(const QStringList& v) {
  return prefs_->setStringList(u"customPads"_s, v);
}
QStringList EqualizerSettings::savedBeats() const { return list(*prefs_, u"savedBeats"_s); }
QCoro::Task<> EqualizerSettings::setSavedBeats(const QStringList& v) {
  return prefs_->setStringList(u"savedBeats"_s, v);
}

QString EqualizerSettings::eqPreset() {
  const std::optional<QString> stored = text(*prefs_, u"eqPreset"_s);
  if (!stored) return u"Flat"_s;
  const QString id = eqPresetId(*stored);
  if (id != *stored) prefs_->setString(u"eqPreset"_s, id);
  return id;
}

QCoro::Task<> EqualizerSettings::setEqPreset(const QString& v) { return prefs_->setString(u"eqPreset"_s, v); }

std::array<int, 10> EqualizerSettings::eqBands() const {
  std::array<int, 10> bands{};
  const QStringList stored = list(*prefs_, u"eqBands10"_s);
  if (stored.size() != qsizetype(bands.size())) return bands;
  for (std::size_t i = 0; i < bands.size(); ++i) bands[i] = stored[qsizetype(i)].toInt();
  return bands;
}

QCoro::Task<> EqualizerSettings::setEqBands(const std::array<int, 10>& bands) {
  QStringList texts;
  for (int gain : bands) texts << QString::number(gain);
  return prefs_->setStringList(u"eqBands10"_s, texts);
}

const QMap<QString, SongEq>& EqualizerSettings::songEqs() {
  const std::optional<QString> raw = text(*prefs_, kSongEq);
  if (raw == songEqRaw_) return songEqs_;
  songEqs_.clear();
  songEqOrder_.clear();
  if (raw) {
    auto parsed = parseSongEqs(*raw);
    if (auto* error = std::get_if<StoredValueError>(&parsed)) {
      quarantineCorruptPref(*prefs_, kSongEq, *raw, *error);
    } else {
      auto& ok = std::get<ParsedSongEqs>(parsed);
      songEqs_ = std::move(ok.map);
      songEqOrder_ = std::move(ok.order);
      if (ok.migrated) prefs_->setString(kSongEq, songEqsJson(songEqs_, songEqOrder_));
    }
  }
  songEqRaw_ = text(*prefs_, kSongEq);
  return songEqs_;
}

std::optional<SongEq> EqualizerSettings::songEqFor(const QString& trackId) {
  const auto& map = songEqs();
  auto it = map.constFind(trackId);
  if (it == map.cend()) return std::nullopt;
  return *it;
}

QCoro::Task<> EqualizerSettings::setSongEq(const QString& trackId, const std::optional<SongEq>& songEq) {
  QMap<QString, SongEq> map = songEqs();
  QStringList order = songEqOrder_;
  if (!songEq) {
    if (map.remove(trackId) == 0) return noWrite();
    order.removeOne(trackId);
  } else {
    if (!map.contains(trackId)) order.append(trackId);
    map.insert(trackId, *songEq);
  }
  return map.isEmpty() ? prefs_->remove(kSongEq) : prefs_->setString(kSongEq, songEqsJson(map, order));
}

}  // namespace pylo
