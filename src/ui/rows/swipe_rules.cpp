#include "ui/rows/swipe_rules.h"

#include <algorithm>

namespace pylo::SwipeRules {

bool slides(int actionCount, bool desktop) { return actionCount > 0 && !desktop; }

double paneShare(int actionCount) { return std::clamp(sharePerAction * actionCount, 0.2, 0.6); }

double settle(double reveal, double paneWidth) { return reveal > paneWidth / 2 ? paneWidth : 0; }

bool dismisses(double reveal, double rowWidth, bool hasFullSwipe) {
  return hasFullSwipe && rowWidth > 0 && reveal > rowWidth * dismissShare;
}

double clampReveal(double reveal, double paneWidth, double rowWidth, bool hasFullSwipe) {
  return std::clamp(reveal, 0.0, hasFullSwipe ? std::max(rowWidth, paneWidth) : paneWidth);
}

}  // namespace pylo::SwipeRules

namespace pylo {

QQuickItem* SwipeLook::flickableAround(QQuickItem* item) {
  for (QQuickItem* at = item ? item->parentItem() : nullptr; at; at = at->parentItem()) {
    if (at->inherits("QQuickFlickable")) return at;
  }
  return nullptr;
}

}  // namespace pylo
