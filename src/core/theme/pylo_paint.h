#pragma once

#include <QHash>
#include <optional>

#include "core/theme/pylo_text_style.h"
#include "core/theme/pylo_theme.h"

namespace pylo {

struct PyloBorder {
  Argb colour = 0;
  double width = 1;
  bool operator==(const PyloBorder&) const = default;
};

struct PyloBoxDecoration {
  Argb fill = 0;
  std::optional<PyloBorder> border;
  double radius = 0;
  PyloShadows shadows;
  bool operator==(const PyloBoxDecoration&) const = default;
};

// The system bar style that phone hosts apply; desktop hosts carry it unused.
struct PyloSystemBars {
  Argb navigationBar = 0;
  bool lightIcons = true;
  Brightness statusBarBrightness = Brightness::dark;
};

// The colours and decorations derived from one theme for one brightness. Never changes its
// inputs; a new theme, brightness or contrast flag needs a new paint.
class PyloPaint {
 public:
  PyloPaint(PyloTheme theme, Brightness brightness, bool highContrast = false,
            std::optional<bool> accentLight = std::nullopt);

  static double contrast(Argb a, Argb b) { return colour::contrast(a, b); }
  static Argb readableOn(Argb ground, Argb colour, double min);
  static Argb accentDeep(Argb colour, double t) { return colour::lerp(colour, colour::black, t); }

  const PyloTheme& theme() const { return theme_; }
  Brightness brightness() const { return brightness_; }
  bool isDark() const { return brightness_ == Brightness::dark; }
  bool highContrast() const { return highContrast_; }
  std::optional<bool> accentLight() const { return accentLight_; }
  const PyloPalette& palette() const { return palette_; }

  Argb secondary() const;
  Argb tertiary() const;
  Argb placeholder() const;
  Argb fill8() const { return highContrast_ ? palette_.fill14 : palette_.fill8; }
  Argb fill10() const { return highContrast_ ? palette_.fill14 : palette_.fill10; }
  Argb fill12() const { return highContrast_ ? palette_.fill14 : palette_.fill12; }
  Argb dangerText() const;
  Argb onDanger() const;
  Argb card() const { return override(palette_.card, palette_.surface); }
  Argb playerPage() const { return override(palette_.player, palette_.page); }
  Argb miniPlayer() const { return override(palette_.miniPlayer, palette_.surface); }
  Argb navBar() const { return override(palette_.navBar, palette_.page); }
  Argb toast() const;
  Argb toastHover() const { return colour::withOpacity(theme_.dark.ink, 0.12); }
  QList<Argb> highContrastGrounds() const;
  bool shadowLost() const { return colour::luminance(palette_.page) < 0.003; }
  std::optional<PyloBorder> shadowEdge() const;
  std::optional<PyloBorder> cardBorder() const;
  PyloShadows cardShadow() const;
  double rowPad() const;
  PyloSystemBars systemBars() const;

  Argb accentGlyph(Argb colour) const;
  Argb accentFor(Argb colour) const;
  Argb accentText(Argb colour) const;
  Argb inkOn(Argb fill) const;
  Argb dim(double x) const;
  Argb wash(Argb colour, double strength) const;
  Argb tintSurface(Argb colour) const;
  Argb pageOf(Brightness b) const { return theme_.palette(b).page; }
  Argb raisedOf(Brightness b) const;
  PyloShadows glowShadow(Argb colour) const;
  PyloBoxDecoration cardDecoration(double radius) const;

  // Families: none is the platform's default family.
  std::optional<QString> headingFamily() const;
  std::optional<QString> bodyFamily() const;
  PyloTextStyle titleStyle() const { return PyloTextStyles::titleIn(headingFamily()).withColour(palette_.ink); }
  PyloTextStyle displayStyle() const { return PyloTextStyles::displayIn(headingFamily()).withColour(palette_.ink); }
  PyloTextStyle headlineStyle() const { return PyloTextStyles::headlineIn(headingFamily()); }
  PyloTextStyle rowStyle() const { return PyloTextStyles::rowIn(headingFamily()); }
  PyloTextStyle bodyStyle() const { return PyloTextStyles::body(bodyFamily()); }
  PyloTextStyle captionStyle() const { return PyloTextStyles::caption(bodyFamily()); }
  PyloTextStyle eyebrow() const { return PyloTextStyles::eyebrow().withColour(tertiary()); }

  // The strong floor and the hardest ground, measured once per paint.
  double strongFloor() const;
  Argb hardestGround() const;
  int washCacheSize() const { return int(washes_.size()); }

 private:
  struct Grounds {
    double floor = 1;
    Argb hardest = colour::white;
  };
  struct WashKey {
    Argb colour;
    double strength;
    Argb page;
    bool highContrast;
    bool operator==(const WashKey&) const = default;
  };
  friend size_t qHash(const WashKey& key, size_t seed) {
    return qHashMulti(seed, key.colour, key.strength, key.page, key.highContrast);
  }

  Argb override(const std::optional<Argb>& value, Argb fallback) const {
    return !highContrast_ && value ? *value : fallback;
  }
  const Grounds& grounds() const;
  Argb strongInk(double x) const;
  Argb accentGround() const;
  Argb computeWash(Argb colour, double strength) const;

  PyloTheme theme_;
  Brightness brightness_;
  bool highContrast_;
  std::optional<bool> accentLight_;
  PyloPalette palette_;
  mutable std::optional<Grounds> grounds_;
  mutable QHash<WashKey, Argb> washes_;
  mutable std::optional<std::pair<Argb, Argb>> toast_;  // dark surfaceHigh, toast ground
};

}  // namespace pylo
