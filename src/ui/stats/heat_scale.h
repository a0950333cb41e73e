#pragma once

#include <QColor>
#include <QtGlobal>
#include <array>
#include <optional>

namespace pylo::heat {

// The accent's opacity for a value in a view whose largest value is `max`; none where the
// cell takes the empty colour (nothing played, or nothing in the whole view).
std::optional<double> levelOf(qint64 value, qint64 max);
// The rolling year strip's own scale: v / max held to 0.18..1.
std::optional<double> stripLevelOf(qint64 value, qint64 max);
// Whether a label drawn on the cell takes the on-accent colour (else the tertiary one).
bool inkOnAccent(qint64 value, qint64 max);

// The legend's five swatches, faintest first; a level of 0.15 or less shows the empty colour.
inline constexpr std::array<double, 5> kLegendLevels = {0.15, 0.35, 0.55, 0.8, 1.0};
std::optional<double> legendLevel(double level);

// The accent at a level, or the empty colour for none.
QColor colourOf(std::optional<double> level, const QColor& accent, const QColor& empty);

}  // namespace pylo::heat
