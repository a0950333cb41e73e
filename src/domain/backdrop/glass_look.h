#pragma once

namespace pylo {

// How bars and panes lie over what is behind them: frosted (blurred behind a veil of the page
// colour) and see-through (the window itself lets the system's material show).
struct GlassLook {
  bool frost = false;
  bool seeThrough = false;

  bool operator==(const GlassLook&) const = default;
};

// The rule of both: only a wanted see-through window frosts, never in high contrast, and not
// while effects are reduced; see-through needs the host's material too.
constexpr GlassLook glassLookOf(bool highContrast, bool reduceEffects, bool seeThroughWanted, bool materialGranted) {
  return {seeThroughWanted && !highContrast && !reduceEffects, seeThroughWanted && !highContrast && materialGranted};
}

}  // namespace pylo
