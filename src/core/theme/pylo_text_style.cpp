#include "core/theme/pylo_text_style.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme.h"

namespace pylo {

namespace {

template <typename T>
std::optional<T> either(const std::optional<T>& top, const std::optional<T>& base) {
  return top ? top : base;
}

PyloTextStyle style(std::optional<QString> family, double size, int weight,
                    std::optional<double> letterSpacing = std::nullopt) {
  return {std::move(family), size, weight, letterSpacing, std::nullopt};
}

QHash<QString, QString>& families() {
  static QHash<QString, QString> map;
  return map;
}

}  // namespace

PyloTextStyle PyloTextStyle::mergedOver(const PyloTextStyle& base) const {
  return {either(family, base.family), either(size, base.size), either(weight, base.weight),
          either(letterSpacing, base.letterSpacing), either(colour, base.colour)};
}

PyloTextStyle PyloTextStyle::withColour(Argb c) const {
  PyloTextStyle next = *this;
  next.colour = c;
  return next;
}

PyloTextStyle PyloTextStyle::withFamily(std::optional<QString> f) const {
  PyloTextStyle next = *this;
  next.family = std::move(f);
  return next;
}

PyloTextStyle PyloTextStyle::withSize(double s) const {
  PyloTextStyle next = *this;
  next.size = s;
  return next;
}

QFont PyloTextStyle::font(double textScale) const {
  QFont f;
  if (family) f.setFamilies({*family});
  const double px = size.value_or(14) * textScale;
  if (px == std::round(px)) {
    f.setPixelSize(qMax(1, int(px)));
  } else {
    // Fractional sizes go through points at the text engine's own resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    f.setPointSizeF(px * 72.0 / dpi);
  }
  f.setWeight(QFont::Weight(weight.value_or(400)));
  if (letterSpacing) f.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing * textScale);
  return f;
}

namespace PyloTextStyles {
PyloTextStyle titleIn(std::optional<QString> family) { return style(std::move(family), 20, 700, -0.3); }
PyloTextStyle displayIn(std::optional<QString> family) { return style(std::move(family), 26, 700, -0.5); }
PyloTextStyle headlineIn(std::optional<QString> family) { return style(std::move(family), 17, 600); }
PyloTextStyle rowIn(std::optional<QString> family) { return style(std::move(family), 15, 500); }
PyloTextStyle eyebrow() { return style(std::nullopt, 12, 600, 1.0); }
PyloTextStyle body(std::optional<QString> family) { return style(std::move(family), 14, 400); }
PyloTextStyle caption(std::optional<QString> family) { return style(std::move(family), 12, 400); }
PyloTextStyle label(std::optional<QString> family) { return style(std::move(family), 14, 400); }
}  // namespace PyloTextStyles

namespace PyloLoadedFonts {

void add(const QString& key, const QString& family) {
  if (families().value(key) == family) return;
  families().insert(key, family);
  PyloColors::fontsLoaded();
}

std::optional<QString> familyOf(const std::optional<PyloFontRef>& ref) {
  if (!ref) return std::nullopt;
  const auto found = families().constFind(ref->key());
  if (found == families().constEnd()) return std::nullopt;
  return *found;
}

}  // namespace PyloLoadedFonts
}  // namespace pylo
