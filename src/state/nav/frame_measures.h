#pragma once

namespace pylo {

// The desktop frame's measures, one set for the shell's layout and the desktop's chrome.
inline constexpr double railNarrowWidth = 72;
inline constexpr double railWideWidth = 220;
// Reading pages stand at most this wide, centred.
inline constexpr double readingMaxWidth = 720;

}  // namespace pylo
