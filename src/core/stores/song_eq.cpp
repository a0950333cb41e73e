#include "core/stores/song_eq.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "core/stores/stored_json.h"

namespace pylo {

namespace json = boost::json;

QString eqPresetId(const QString& name) {
  static const QHash<QString, QString> ids = {
      {QString::fromUtf8("düz"), QStringLiteral("Flat")},      {QStringLiteral("flach"), QStringLiteral("Flat")},
      {QString::fromUtf8("ровно"), QStringLiteral("Flat")},    {QString::fromUtf8("özel"), QStringLiteral("Custom")},
      {QString::fromUtf8("fərdi"), QStringLiteral("Custom")},  {QStringLiteral("eigene"), QStringLiteral("Custom")},
      {QString::fromUtf8("свой"), QStringLiteral("Custom")},
  };
  return ids.value(name.trimmed().toLower(), name);
}

std::optional<SongEq> SongEq::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return std::nullopt;
  const json::value* b = object->if_contains("b");
  if (!b || !b->is_array() || b->get_array().size() != 10) return std::nullopt;
  SongEq eq;
  for (std::size_t i = 0; i < 10; ++i) {
    const json::value& gain = b->get_array()[i];
    if (!gain.is_number()) return std::nullopt;
    const double g = gain.to_number<double>();
    if (!std::isfinite(g)) return std::nullopt;
    eq.bands[i] = int(std::clamp(std::round(g), double(kMinGain), double(kMaxGain)));
  }
  const std::optional<QString> preset = jsonTextMember(*object, "p");
  eq.preset = preset && !preset->isEmpty() ? eqPresetId(*preset) : QStringLiteral("Custom");
  return eq;
}

json::object SongEq::toJson(json::storage_ptr storage) const {
  json::array b(storage);
  b.reserve(bands.size());
  for (int gain : bands) b.push_back(gain);
  json::object object(storage);
  object.emplace("b", std::move(b));
  const QByteArray p = preset.toUtf8();
  object.emplace("p", json::string_view(p.constData(), std::size_t(p.size())));
  return object;
}

}  // namespace pylo
