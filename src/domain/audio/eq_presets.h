#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace pylo {

using EqBands = std::array<int, 10>;

// One named preset of the equalizer.
struct EqPreset {
  QString id;
  EqBands bands;
};

inline constexpr int eqMinGain = -12;
inline constexpr int eqMaxGain = 12;

// The eighteen presets, in the order the equalizer lists them.
const QList<EqPreset>& eqPresets();
// The bands of a preset id of the table; none for "Custom" and any other id.
std::optional<EqBands> eqPresetBands(const QString& id);
// The band labels "31" .. "16K".
const QList<QString>& eqBandLabels();

// The preset in force for stored bands and the preset id stored with them. One rule for every
// stored pair, the usual bands as a song's own: a table id is in force only while the bands
// are that preset's values (bands moved by hand under a preset's name read as "Custom"); a
// stored "Custom" stays "Custom"; an id the table does not know reads as "Flat" when the bands
// are flat and as "Custom" otherwise.
QString eqPresetInForce(const QString& storedId, const EqBands& bands);

}  // namespace pylo
