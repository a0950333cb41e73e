#include "ui/sheets/gradient_presets.h"

#include "l10n/lookup.h"

namespace pylo {

const QList<BackdropGradient>& gradientPresets() {
  using K = BackdropGradientKind;
  static const QList<BackdropGradient> all = {{{0xFF0B0A09, 0xFF2A0D11, 0xFFC8323F}, K::mesh, 135, false},
                                              {{0xFFF6F2EA, 0xFFE6DCCB, 0xFFCDBBA0}, K::mesh, 135, false},
                                              {{0xFF15111F, 0xFF3A2147, 0xFFB85A45}, K::linear, 120, false},
                                              {{0xFF0F3A44, 0xFF071A21, 0xFF040A0D}, K::radial, 135, false},
                                              {{0xFF0D120E, 0xFF223527, 0xFF7D9468}, K::mesh, 135, false},
                                              {{0xFFF1F3F5, 0xFFD6DDE4, 0xFFB7C3CF}, K::linear, 90, false}};
  return all;
}

QString gradientPresetLabel(const L& words, qsizetype index) {
  switch (index) {
    case 0: return words.bdPresetPylo();
    case 1: return words.bdPresetIvory();
    case 2: return words.bdPresetDusk();
    case 3: return words.bdPresetTide();
    case 4: return words.bdPresetMoss();
    default: return words.bdPresetFog();
  }
}

bool sameGradientLook(const BackdropGradient& a, const BackdropGradient& b) {
  return a.kind == b.kind && a.angle == b.angle && a.colours == b.colours;
}

}  // namespace pylo
