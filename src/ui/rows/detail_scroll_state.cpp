#include "ui/rows/detail_scroll_state.h"

#include <algorithm>

namespace pylo {

void DetailScrollState::measure(double offset, bool barLaidOut, std::optional<double> titleBottom, double barBottom) {
  bool showTitle = showTitle_;
  if (barLaidOut) showTitle = titleBottom ? *titleBottom <= barBottom : offset > 0;
  const bool scrolled = offset > 0;
  if (scrolled != scrolled_) {
    scrolled_ = scrolled;
    emit scrolledChanged();
  }
  if (showTitle != showTitle_) {
    showTitle_ = showTitle;
    emit showTitleChanged();
  }
}

double DetailScrollState::barHeight(double headerTop, double titleLineHeight) {
  return headerTop + std::max(44.0, titleLineHeight) + 8;
}

}  // namespace pylo
