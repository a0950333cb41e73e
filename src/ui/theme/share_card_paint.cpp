#include "ui/theme/share_card_paint.h"

#include "core/theme/pylo_metrics.h"
#include "core/theme/pylo_themes.h"
#include "ui/theme/paint_view.h"

namespace pylo {

namespace {

constexpr Argb kInk = 0xFFF2EDE4;
constexpr Argb kLabel = 0x96F2EDE4;

}  // namespace

QColor ShareCardPaint::page() { return qcolour(PyloThemes::slate().dark.page); }
QColor ShareCardPaint::border() { return qcolour(PyloOnDark::dim(0.08)); }
QColor ShareCardPaint::ink() { return qcolour(kInk); }
QColor ShareCardPaint::label() { return qcolour(kLabel); }
QColor ShareCardPaint::accent(const QColor& picked) { return qcolour(PyloOnDark::accentText(argbOf(picked))); }

}  // namespace pylo
