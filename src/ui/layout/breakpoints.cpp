#include "ui/layout/breakpoints.h"

#include <algorithm>

namespace pylo {

WidthClass widthClassFor(qreal width) {
  if (width < 840) return WidthClass::compact;
  if (width < 1100) return WidthClass::medium;
  return WidthClass::expanded;
}

QString toString(WidthClass value) {
  switch (value) {
    case WidthClass::compact: return QStringLiteral("WidthClass.compact");
    case WidthClass::medium: return QStringLiteral("WidthClass.medium");
    case WidthClass::expanded: return QStringLiteral("WidthClass.expanded");
  }
  return {};
}

bool Breakpoints::isCoverSize(qreal width, qreal height) {
  return std::min(width, height) < 440 && std::max(width, height) < 520;
}

}  // namespace pylo
