#include "ui/nowplaying/mini_player_paint.h"

namespace pylo {

namespace {

constexpr double kTowardsTint = 0.65;
constexpr double kStep = 0.10;
constexpr int kMostSteps = 30;
constexpr double kInkContrast = 7.0;
constexpr double kSecondaryContrast = 4.5;

bool reads(Argb fill, const MiniPlayerGround& ground) {
  return colour::contrast(ground.ink, fill) >= kInkContrast &&
         colour::contrast(colour::alphaBlend(ground.secondary, fill), fill) >= kSecondaryContrast;
}

}  // namespace

Argb miniPlayerFill(Argb tintedSurface, const MiniPlayerGround& ground) {
  if (ground.highContrast) return ground.surface;
  Argb fill = colour::lerp(ground.miniPlayer, tintedSurface, kTowardsTint);
  const Argb towards = ground.light ? colour::white : colour::black;
  for (int step = 0; step < kMostSteps && !reads(fill, ground); ++step) fill = colour::lerp(fill, towards, kStep);
  return fill;
}

QColor MiniPlayerPaint::fillFor(const QColor& tintedSurface, const QColor& miniPlayer, const QColor& ink,
                                const QColor& secondary, const QColor& surface, bool light, bool highContrast) {
  const MiniPlayerGround ground{miniPlayer.rgba(), ink.rgba(), secondary.rgba(), surface.rgba(), light, highContrast};
  return QColor::fromRgba(miniPlayerFill(tintedSurface.rgba(), ground));
}

}  // namespace pylo
