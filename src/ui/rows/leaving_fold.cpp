#include "ui/rows/leaving_fold.h"

#include <algorithm>

namespace pylo {

LeavingFold::LeavingFold(QQuickItem* parent) : QQuickItem(parent) {}

void LeavingFold::setOpen(double value) {
  value = std::clamp(value, 0.0, 1.0);
  if (value == open_) return;
  open_ = value;
  setEnabled(open_ >= 1);
  emit openChanged();
}

int LeavingFold::start(bool onScreen, bool reducedMotion) {
  if (!onScreen || reducedMotion) return Now;
  if (leaving_) return Ignore;
  leaving_ = true;
  emit leavingChanged();
  return Fold;
}

void LeavingFold::reopen() {
  if (leaving_) {
    leaving_ = false;
    emit leavingChanged();
  }
  setOpen(1);
}

LeavingFold* LeavingFold::around(QQuickItem* item) {
  for (QQuickItem* at = item; at; at = at->parentItem()) {
    if (auto* fold = qobject_cast<LeavingFold*>(at)) return fold;
  }
  return nullptr;
}

}  // namespace pylo
