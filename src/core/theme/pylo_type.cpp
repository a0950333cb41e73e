#include "core/theme/pylo_type.h"

#include <QTextLayout>
#include <algorithm>

namespace pylo {

namespace {

constexpr double defaultSize = 14;

// The style laid over the toolkit's medium body style.
PyloTextStyle overBody(const PyloTextStyle& style) {
  return style.mergedOver(PyloTextStyles::body(PyloColors::paint().bodyFamily()));
}

struct Laid {
  double height = 0;
  double naturalWidth = 0;
  double minimumWidth = 0;
};

Laid layOut(const QString& text, const QFont& font, Qt::LayoutDirection direction, bool wrap) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(direction);
  option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  Laid laid;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wrap ? 0 : 1e9);
    laid.height += line.height();
    laid.naturalWidth = std::max(laid.naturalWidth, line.naturalTextWidth());
  }
  layout.endLayout();
  laid.minimumWidth = layout.minimumWidth();
  return laid;
}

}  // namespace

PyloTextTheme PyloTextTheme::withColour(Argb c) const {
  PyloTextTheme next = *this;
  for (PyloTextStyle* role :
       {&next.displayLarge, &next.displayMedium, &next.displaySmall, &next.headlineLarge, &next.headlineMedium,
        &next.headlineSmall, &next.titleLarge, &next.titleMedium, &next.titleSmall, &next.bodyLarge, &next.bodyMedium,
        &next.bodySmall, &next.labelLarge, &next.labelMedium, &next.labelSmall}) {
    role->colour = c;
  }
  return next;
}

PyloTextStyle PyloType::titleIn(std::optional<QString> family) {
  return PyloTextStyles::titleIn(std::move(family)).withColour(PyloColors::text());
}

PyloTextStyle PyloType::displayIn(std::optional<QString> family) {
  return PyloTextStyles::displayIn(std::move(family)).withColour(PyloColors::text());
}

PyloTextStyle PyloType::eyebrow() { return PyloTextStyles::eyebrow().withColour(PyloColors::tertiary()); }

PyloTextTheme PyloType::textThemeFor(const PyloPaint& paint) {
  const PyloTextStyle display = paint.displayStyle();
  const PyloTextStyle title = paint.titleStyle();
  const std::optional<QString> body = paint.bodyFamily();
  return {display,
          display,
          display,
          display,
          display,
          title,
          title,
          paint.headlineStyle(),
          paint.rowStyle(),
          paint.bodyStyle(),
          PyloTextStyles::body(body),
          paint.captionStyle(),
          PyloTextStyles::label(body),
          PyloTextStyles::caption(body),
          PyloTextStyles::eyebrow().withColour(paint.tertiary()).withFamily(body)};
}

double PyloType::lineHeight(const PyloTextContext& context, const PyloTextStyle& style, bool atDefaultSize) {
  const QFont font = overBody(style).font(atDefaultSize ? 1 : context.textScale);
  return layOut(QStringLiteral("Ag"), font, Qt::LeftToRight, false).height;
}

double PyloType::growth(const PyloTextContext& context, const QList<PyloTextStyle>& styles) {
  double sum = 0;
  for (const PyloTextStyle& style : styles) sum += lineHeight(context, style) - lineHeight(context, style, true);
  return sum;
}

double PyloType::grown(const PyloTextContext& context, const QList<PyloTextStyle>& styles, double base,
                       const std::optional<PyloTextStyle>& titleStyle) {
  double total = base + growth(context, styles);
  if (titleStyle) total += (titleLines(context) - 1) * lineHeight(context, *titleStyle);
  return total;
}

int PyloType::titleLines(const PyloTextContext& context) {
  const double rowSize = 15;
  return context.textScale * rowSize > 1.3 * rowSize ? 2 : 1;
}

double PyloType::widestWord(const PyloTextContext& context, const QString& text, const PyloTextStyle& style) {
  return layOut(text, overBody(style).font(context.textScale), context.direction, true).minimumWidth;
}

double PyloType::lineWidth(const PyloTextContext& context, const QString& text, const PyloTextStyle& style) {
  return layOut(text, overBody(style).font(context.textScale), context.direction, false).naturalWidth;
}

PyloTextStyle PyloType::fitWidestWord(const PyloTextContext& context, const QString& text, const PyloTextStyle& style,
                                      double width, double least) {
  const double base = style.size.value_or(defaultSize);
  double size = base;
  while (widestWord(context, text, style.withSize(size)) > width && size - 0.5 >= base * least) size -= 0.5;
  return style.withSize(size);
}

double PyloType::leastToDefault(const PyloTextContext& context, const PyloTextStyle& style) {
  const double size = style.size.value_or(defaultSize);
  return std::min(0.8, size / (size * context.textScale));
}

}  // namespace pylo
