#pragma once

#include <QList>

#include "core/theme/pylo_colors.h"

namespace pylo {

// What text measuring needs of where the text is shown.
struct PyloTextContext {
  double textScale = 1;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  double topInset = 0;  // the top safe-area inset
};

// The toolkit's text roles.
struct PyloTextTheme {
  PyloTextStyle displayLarge, displayMedium, displaySmall;
  PyloTextStyle headlineLarge, headlineMedium, headlineSmall;
  PyloTextStyle titleLarge, titleMedium, titleSmall;
  PyloTextStyle bodyLarge, bodyMedium, bodySmall;
  PyloTextStyle labelLarge, labelMedium, labelSmall;
  PyloTextTheme withColour(Argb c) const;
  bool operator==(const PyloTextTheme&) const = default;
};

// The type scale of the current theme, and text measuring.
class PyloType {
 public:
  static PyloTextStyle titleIn(std::optional<QString> family);
  static PyloTextStyle displayIn(std::optional<QString> family);
  static PyloTextStyle headlineIn(std::optional<QString> family) { return PyloTextStyles::headlineIn(std::move(family)); }
  static PyloTextStyle rowIn(std::optional<QString> family) { return PyloTextStyles::rowIn(std::move(family)); }
  static PyloTextStyle eyebrow();
  static PyloTextStyle title() { return titleIn(brand()); }
  static PyloTextStyle display() { return displayIn(brand()); }
  static PyloTextStyle headline() { return headlineIn(brand()); }
  static PyloTextStyle row() { return rowIn(brand()); }
  static std::optional<QString> brand() { return PyloColors::paint().headingFamily(); }

  static PyloTextTheme textThemeFor(const PyloPaint& paint);

  static double lineHeight(const PyloTextContext& context, const PyloTextStyle& style, bool atDefaultSize = false);
  static double growth(const PyloTextContext& context, const QList<PyloTextStyle>& styles);
  static double grown(const PyloTextContext& context, const QList<PyloTextStyle>& styles, double base,
                      const std::optional<PyloTextStyle>& titleStyle = std::nullopt);
  static int titleLines(const PyloTextContext& context);
  static double widestWord(const PyloTextContext& context, const QString& text, const PyloTextStyle& style);
  static double lineWidth(const PyloTextContext& context, const QString& text, const PyloTextStyle& style);
  static PyloTextStyle fitWidestWord(const PyloTextContext& context, const QString& text, const PyloTextStyle& style,
                                     double width, double least);
  static double leastToDefault(const PyloTextContext& context, const PyloTextStyle& style);
};

}  // namespace pylo
