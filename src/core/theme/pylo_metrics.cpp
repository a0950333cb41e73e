#include "core/theme/pylo_metrics.h"

#include "core/theme/pylo_themes.h"

namespace pylo {

Argb PyloOnDark::accentText(Argb c) { return PyloPaint::readableOn(PyloThemes::slate().dark.surfaceHigh, c, 4.5); }

}  // namespace pylo
