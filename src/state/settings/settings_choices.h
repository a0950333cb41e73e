#pragma once

#include <QString>
#include <array>

#include "core/theme/colour.h"

namespace pylo {

// Light or dark: follow the system, or one of the two; stored by name in "appearance".
enum class PyloAppearance { system, dark, light };
PyloAppearance appearanceFromName(const QString& name);
QString appearanceName(PyloAppearance appearance);

// The named accents, in their order; stored by name in "accent".
enum class PyloAccent { mono, pylo, amber, teal, rose, lime };
inline constexpr std::array<PyloAccent, 6> allAccents{PyloAccent::mono, PyloAccent::pylo,  PyloAccent::amber,
                                                      PyloAccent::teal, PyloAccent::rose,  PyloAccent::lime};
// `pylo` for any text that names no accent.
PyloAccent accentFromName(const QString& name);
QString accentName(PyloAccent accent);
Argb accentColour(PyloAccent accent);

// The desktop now-playing side pane; stored by name in "nowPane", the empty text for none.
enum class NowSidePane { none, queue, lyrics };
NowSidePane nowPaneFromName(const QString& name);
QString nowPaneName(NowSidePane pane);

// The one listening-statistics source this system knows.
inline constexpr const char* statsSourcePylo = "pylo";

}  // namespace pylo
