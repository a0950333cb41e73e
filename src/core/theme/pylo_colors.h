#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "core/theme/pylo_paint.h"
#include "core/theme/theme_preset.h"

namespace pylo {

// Tells listeners that the current theme, its flags or its loaded fonts changed.
class PyloColorsSignals : public QObject {
  Q_OBJECT
 signals:
  void changed();
};

// Tokens whose high-contrast form comes from the palette rather than the paint.
namespace PaintTokens {
inline Argb surfaceHigh(const PyloPaint& p) { return p.highContrast() ? p.palette().surface : p.palette().surfaceHigh; }
inline Argb hairline(const PyloPaint& p) { return p.highContrast() ? p.palette().hairlineStrong : p.palette().hairline; }
inline Argb danger(const PyloPaint& p) { return p.highContrast() ? p.palette().dangerText : p.palette().danger; }
}  // namespace PaintTokens

// The process-wide current theme, brightness and contrast flags, and the colours read from
// its one cached paint. UI thread only.
class PyloColors {
 public:
  static ThemePreset preset();
  static void setPreset(ThemePreset preset);
  static std::optional<Argb> customBg();
  static void setCustomBg(std::optional<Argb> colour);
  // Stored completed for its variants.
  static const std::optional<PyloTheme>& document();
  static void setDocument(const std::optional<PyloTheme>& document);
  static Brightness brightness();
  static void setBrightness(Brightness brightness);
  static bool highContrast();
  static void setHighContrast(bool on);
  static bool accentLight();
  static void setAccentLight(bool light);

  static const PyloTheme& theme();
  static const PyloPaint& paint();
  static std::shared_ptr<const PyloPaint> sharedPaint();
  static PyloColorsSignals* notifier();
  // A loaded font may change the families of the current paint.
  static void fontsLoaded();
  // Back to the state at start; for tests.
  static void reset();

  static bool isLight() { return brightness() == Brightness::light; }
  static Argb text() { return palette().ink; }
  static Argb label() { return palette().ink; }
  static Argb secondary() { return paint().secondary(); }
  static Argb tertiary() { return paint().tertiary(); }
  static Argb placeholder() { return paint().placeholder(); }
  static Argb quaternary() { return palette().quaternary; }
  static Argb dim(double x) { return paint().dim(x); }
  static Argb bg() { return palette().page; }
  static Argb surface() { return palette().surface; }
  static Argb surfaceHigh() { return PaintTokens::surfaceHigh(paint()); }
  static Argb dragSurface() { return palette().dragSurface; }
  static Argb fill4() { return palette().fill4; }
  static Argb fill6() { return palette().fill6; }
  static Argb fill8() { return paint().fill8(); }
  static Argb fill10() { return paint().fill10(); }
  static Argb fill12() { return paint().fill12(); }
  static Argb fill14() { return palette().fill14; }
  static Argb hairline() { return PaintTokens::hairline(paint()); }
  static Argb edge() { return palette().edge; }
  static Argb barrier() { return palette().barrier; }
  static double backgroundScrim() { return palette().scrim; }
  static Argb danger() { return PaintTokens::danger(paint()); }
  static Argb dangerText() { return paint().dangerText(); }
  static Argb onDanger() { return paint().onDanger(); }
  static Argb status() { return palette().status; }
  static Argb away() { return palette().away; }
  static Argb offline() { return palette().offline; }
  static Argb onAccent() { return onAccentOf(paint()); }
  static PyloSystemBars systemBars() { return paint().systemBars(); }
  static Argb accentFor(Argb c) { return paint().accentFor(c); }
  static Argb accentText(Argb c) { return paint().accentText(c); }
  static Argb accentGlyph(Argb c) { return paint().accentGlyph(c); }
  static Argb inkOn(Argb c) { return paint().inkOn(c); }
  static Argb wash(Argb c, double strength) { return paint().wash(c, strength); }
  static Argb tintSurface(Argb c) { return paint().tintSurface(c); }
  static PyloBoxDecoration cardDecoration(double radius) { return paint().cardDecoration(radius); }
  static Argb pageOf(Brightness b) { return paint().pageOf(b); }
  static Argb raisedOf(Brightness b) { return paint().raisedOf(b); }
  static Argb readableOn(Argb ground, Argb c, double min = 4.5) { return PyloPaint::readableOn(ground, c, min); }

  // The ink on an accent fill of a paint: its own accent-light flag, else the current one.
  static Argb onAccentOf(const PyloPaint& paint);

  // Whether the dark theme derived from a base colour reads, and the nearest one that does.
  static bool baseReads(Argb base);
  static Argb readableBase(Argb base);

 private:
  static const PyloPalette& palette() { return paint().palette(); }
};

}  // namespace pylo
