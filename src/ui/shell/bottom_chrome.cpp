#include "ui/shell/bottom_chrome.h"

#include <algorithm>
#include <cmath>

#include "core/theme/pylo_type.h"
#include "ui/library/selection_top.h"

namespace pylo {
namespace {

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// A scale that is not a positive number stands for the default.
double usableScale(double scale) { return std::isfinite(scale) && scale > 0 ? scale : 1; }

PyloTextStyle styleOf(double size, int weight = 400) {
  PyloTextStyle style;
  style.size = size;
  style.weight = weight;
  return style;
}

}  // namespace

double navScaleFor(double windowWidth, double textScale, double widestLabel) {
  const double asked = usableScale(textScale);
  if (!std::isfinite(widestLabel) || widestLabel <= 0) return asked;
  const double width = std::max(0.0, finiteOr(windowWidth, 0));
  const double fit = ((width - 16) / 5 - 4 - 0.5) / widestLabel;
  return std::min(asked, std::max(fit, 0.85));
}

ChromeMeasures ChromeMeasures::of(const ChromeWindow& window, const ChromeText& text) {
  ChromeMeasures m;
  const double inset = std::max(0.0, finiteOr(window.bottomInset, 0));
  m.playerHeight = std::max(62.0, finiteOr(text.playerTitle + 16 + text.playerArtist, 0));
  m.playerGrowth = m.playerHeight - 62;
  m.navScale = navScaleFor(window.width, window.textScale, text.widestNavLabel);
  m.navGrowth = text.navLabelAt0 ? finiteOr(text.navLabelAt0(m.navScale) - text.navLabel0, 0) : 0;
  m.playerBottom = m.navGrowth + 86 + inset;
  m.transferStrip = window.desktop ? 0 : std::max(0.0, finiteOr(window.transferStrip, 0));
  m.clearPlayer = window.desktop ? 24 : m.navGrowth + 178 + m.playerGrowth + m.transferStrip + inset;
  m.clearNav = window.desktop ? 24 : m.navGrowth + 100 + m.transferStrip + inset;
  // The selection bar spans the page beside the rail that is there, not a wide one always.
  const double rail = window.desktop ? std::max(0.0, finiteOr(window.railWidth, 0)) : 0;
  const double barWidth = std::max(0.0, finiteOr(window.width, 0) - rail - 28);
  const double base = std::max({44.0, text.selectionTitle0, text.selectionLine0}) + 2;
  const double top = text.selectionTop ? finiteOr(text.selectionTop(barWidth), base) : base;
  m.selectionGrowth = top - base + finiteOr(text.labelGrowth, 0);
  m.clearSelection = window.desktop ? m.selectionGrowth + 143 : m.navGrowth + 215 + m.selectionGrowth + inset;
  return m;
}

BottomChrome::BottomChrome(QObject* parent) : QObject(parent) { remeasure(); }

template <typename T>
void BottomChrome::set(T& field, T value) {
  if (field == value) return;
  field = value;
  emit inputsChanged();
  remeasure();
}

void BottomChrome::setWindowWidth(double value) { set(window_.width, value); }
void BottomChrome::setTextScale(double value) { set(window_.textScale, value); }
void BottomChrome::setBottomInset(double value) { set(window_.bottomInset, value); }
void BottomChrome::setDesktop(bool value) { set(window_.desktop, value); }
void BottomChrome::setRailWidth(double value) { set(window_.railWidth, value); }
void BottomChrome::setNavLabels(const QStringList& labels) { set(labels_, labels); }
void BottomChrome::setSelectionCount(int value) { set(selectionCount_, value); }

ChromeText BottomChrome::measureText() const {
  PyloTextContext context;
  context.textScale = usableScale(window_.textScale);
  ChromeText text;
  text.playerTitle = PyloType::lineHeight(context, styleOf(14, 600));
  text.playerArtist = PyloType::lineHeight(context, styleOf(12));
  text.navLabel0 = PyloType::lineHeight(context, styleOf(11, 600), true);
  text.navLabelAt0 = [context](double scale) {
    return PyloType::lineHeight(context, styleOf(11 * scale, 600), true);
  };
  PyloTextContext atOne;
  for (const QString& label : labels_)
    text.widestNavLabel = std::max(text.widestNavLabel, PyloType::lineWidth(atOne, label, styleOf(11, 700)));
  text.selectionTitle0 = PyloType::lineHeight(context, styleOf(14, 600), true);
  text.selectionLine0 = PyloType::lineHeight(context, styleOf(12, 600), true);
  text.labelGrowth = PyloType::growth(context, {styleOf(11, 600)});
  const int count = selectionCount_;
  text.selectionTop = [context, count](double width) { return selectionTopHeight(context, count, width); };
  return text;
}

void BottomChrome::remeasure() {
  const ChromeMeasures was = measures_;
  measures_ = ChromeMeasures::of(window_, measureText());
  if (was.playerHeight != measures_.playerHeight || was.playerBottom != measures_.playerBottom ||
      was.navScale != measures_.navScale || was.navGrowth != measures_.navGrowth ||
      was.playerGrowth != measures_.playerGrowth || was.clearPlayer != measures_.clearPlayer ||
      was.clearNav != measures_.clearNav || was.clearSelection != measures_.clearSelection)
    emit measuresChanged();
}

}  // namespace pylo
