#pragma once

#include "core/theme/colour.h"

namespace pylo {

// Whether the dark theme derived from a base page colour keeps the presets' text readable.
bool baseReads(Argb base);
// The base itself when it reads, else the same hue darkened until it does (black at worst).
Argb readableBase(Argb base);

}  // namespace pylo
