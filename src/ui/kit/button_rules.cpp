#include "ui/kit/button_rules.h"

#include <QQmlEngine>
#include <algorithm>

#include "core/theme/pylo_type.h"
#include "ui/kit/engine_objects.h"
#include "ui/layout/header_line.h"

namespace pylo {

namespace ButtonRules {

double glyphFor(double iconSize, double size, double textScale) {
  return std::clamp(iconSize * textScale, iconSize, std::max(iconSize, 0.6 * size));
}

double stretchedSide(double side, bool stretched) { return stretched ? std::min(side, 8.0) : side; }

bool fitsSideBySide(const QList<double>& widestWords, double width, double gap, double padding) {
  const double half = (width - gap) / 2 - padding;
  return std::all_of(widestWords.begin(), widestWords.end(), [half](double w) { return w <= half; });
}

double hitSide(double tapSize, double size) { return std::max(tapSize, size); }

}  // namespace ButtonRules

PyloKit* PyloKit::create(QQmlEngine* engine, QJSEngine*) {
  return EngineObjects::forSingleton<PyloKit>(engine, "PyloKit");
}

void PyloKit::setTextScale(double value) {
  if (value == textScale_) return;
  textScale_ = value;
  emit textScaleChanged();
}

void PyloKit::setRightToLeft(bool value) {
  if (value == rightToLeft_) return;
  rightToLeft_ = value;
  emit rightToLeftChanged();
}

double PyloKit::widestWord(const QString& text, const QFont& font) const {
  PyloTextStyle style;
  if (!font.family().isEmpty()) style.family = font.family();
  style.size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
  style.weight = font.weight();
  const PyloTextContext context{textScale_, rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight};
  return PyloType::widestWord(context, text, style);
}

double PyloKit::sectionTop(double top, double bottom, bool withMore) const {
  return sectionPadding({24, top, 24, bottom}, withMore).top;
}

double PyloKit::sectionBottom(double top, double bottom, bool withMore) const {
  return sectionPadding({24, top, 24, bottom}, withMore).bottom;
}

bool PyloKit::fitsSideBySide(const QStringList& labels, const QFont& font, double width, double gap,
                             double padding) const {
  QList<double> widths;
  for (const QString& label : labels) widths << widestWord(label, font);
  return ButtonRules::fitsSideBySide(widths, width, gap, padding);
}

}  // namespace pylo
