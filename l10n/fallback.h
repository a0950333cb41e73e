#pragma once

#include <optional>

#include "l10n/catalogue.h"

namespace pylo::l10n {

// Where a missing text is taken from: simplified Chinese for traditional, English for the
// others, nothing for English.
std::optional<Language> fallbackOf(Language language);

}  // namespace pylo::l10n
