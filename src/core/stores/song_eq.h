#pragma once

#include <QString>
#include <array>
#include <optional>

#include <boost/json.hpp>

namespace pylo {

// The current identifier of an equalizer preset name; old localized names are migrated,
// any other name comes back as given.
QString eqPresetId(const QString& name);

// A song's own equalizer: ten band gains in dB and the preset they came from.
struct SongEq {
  static constexpr int kMinGain = -12;
  static constexpr int kMaxGain = 12;

  std::array<int, 10> bands{};
  QString preset;

  // None unless "b" holds exactly ten finite numbers; each gain is rounded and clamped.
  static std::optional<SongEq> fromJson(const boost::json::value& value);
  boost::json::object toJson(boost::json::storage_ptr storage = {}) const;

  bool operator==(const SongEq&) const = default;
};

}  // namespace pylo
