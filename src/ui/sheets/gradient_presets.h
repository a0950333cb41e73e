#pragma once

#include <QList>
#include <QString>

#include "core/theme/backdrop_gradient.h"

namespace pylo {

class L;

// The six gradients offered by the backdrop editor and the theme editor, all still, in the
// order both show them.
const QList<BackdropGradient>& gradientPresets();
QString gradientPresetLabel(const L& words, qsizetype index);
// A gradient shows as a preset when it looks like it: its movement does not count.
bool sameGradientLook(const BackdropGradient& a, const BackdropGradient& b);

}  // namespace pylo
