#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <optional>

#include "core/theme/colour.h"

namespace pylo {

struct PyloFontRef;

// A text style whose unset members come from the style it is merged over.
struct PyloTextStyle {
  std::optional<QString> family;
  std::optional<double> size;  // logical pixels
  std::optional<int> weight;   // 100 to 900
  std::optional<double> letterSpacing;
  std::optional<Argb> colour;

  // This style's set members laid over `base`.
  PyloTextStyle mergedOver(const PyloTextStyle& base) const;
  PyloTextStyle withColour(Argb c) const;
  PyloTextStyle withFamily(std::optional<QString> f) const;
  PyloTextStyle withSize(double s) const;
  // The font to draw this style with at the given text scale; no family is the platform's.
  QFont font(double textScale = 1) const;
  bool operator==(const PyloTextStyle&) const = default;
};

// The four heading styles and the body styles, without a colour.
namespace PyloTextStyles {
PyloTextStyle titleIn(std::optional<QString> family);
PyloTextStyle displayIn(std::optional<QString> family);
PyloTextStyle headlineIn(std::optional<QString> family);
PyloTextStyle rowIn(std::optional<QString> family);
PyloTextStyle eyebrow();
PyloTextStyle body(std::optional<QString> family);
PyloTextStyle caption(std::optional<QString> family);
PyloTextStyle label(std::optional<QString> family);
}  // namespace PyloTextStyles

// The families under which loaded fonts were registered with the text engine, by font key.
// Filled as fonts finish loading, never emptied.
namespace PyloLoadedFonts {
void add(const QString& key, const QString& family);
std::optional<QString> familyOf(const std::optional<PyloFontRef>& ref);
}  // namespace PyloLoadedFonts

}  // namespace pylo
