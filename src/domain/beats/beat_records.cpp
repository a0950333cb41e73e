#include "domain/beats/beat_records.h"

#include <cmath>
#include <limits>

#include "core/json/json_writer.h"

namespace pylo {

boost::json::object Pad::toJson() const {
  return {{"id", toJsonString(id)}, {"label", toJsonString(label)}, {"file", toJsonString(file)}};
}

std::optional<Pad> Pad::fromJson(const boost::json::value& value) {
  const boost::json::object* o = value.if_object();
  if (!o) return std::nullopt;
  const boost::json::value* id = o->if_contains("id");
  const boost::json::value* label = o->if_contains("label");
  const boost::json::value* file = o->if_contains("file");
  if (!id || !label || !file || !id->is_string() || !label->is_string() || !file->is_string()) return std::nullopt;
  return Pad{fromJsonString(id->get_string()), fromJsonString(label->get_string()), {},
             fromJsonString(file->get_string())};
}

const QList<Pad>& builtInPads() {
  static const QList<Pad> pads = [] {
    QList<Pad> list;
    const std::pair<const char*, const char*> named[] = {{"kick", "Kick"}, {"snare", "Snare"},   {"hat", "Hat"},
                                                         {"openhat", "Open hat"}, {"clap", "Clap"}, {"tom", "Tom"},
                                                         {"rim", "Rim"},   {"cowbell", "Cowbell"}};
    for (const auto& [id, label] : named)
      list.append(Pad{QString::fromLatin1(id), QString::fromLatin1(label),
                      QStringLiteral("assets/beats/") + QString::fromLatin1(id) + QStringLiteral(".wav"), {}});
    return list;
  }();
  return pads;
}

boost::json::object SavedBeat::toJson() const {
  return {{"n", toJsonString(name)}, {"bpm", bpm}, {"p", pattern.toJson()}};
}

SavedBeatRead savedBeatFromJson(const boost::json::value& value) {
  const boost::json::object* o = value.if_object();
  if (!o) return {};
  const boost::json::value* name = o->if_contains("n");
  if (!name || !name->is_string() || name->get_string().empty()) return {};
  SavedBeat beat;
  beat.name = fromJsonString(name->get_string());
  if (const boost::json::value* bpm = o->if_contains("bpm"); bpm && !bpm->is_null()) {
    if (bpm->is_int64()) {
      beat.bpm = int(std::clamp<std::int64_t>(bpm->get_int64(), std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
    } else if (bpm->is_uint64()) {
      beat.bpm = int(std::min<std::uint64_t>(bpm->get_uint64(), std::numeric_limits<int>::max()));
    } else if (bpm->is_double() && std::isfinite(bpm->get_double())) {
      beat.bpm = int(std::clamp(std::trunc(bpm->get_double()), double(std::numeric_limits<int>::min()),
                                double(std::numeric_limits<int>::max())));
    } else {
      return {std::nullopt, QStringLiteral("bpm is not a number")};
    }
  }
  if (const boost::json::value* p = o->if_contains("p")) beat.pattern = BeatPattern::fromJson(*p);
  return {beat, {}};
}

}  // namespace pylo
