#include "ui/kit/shown_listenable.h"

namespace pylo {

ShownListenable::ShownListenable(QObject* parent) : QObject(parent) {}

void ShownListenable::listenTo(QObject* source, const char* sourceSignal) {
  disconnect(link_);
  if (source) link_ = connect(source, sourceSignal, this, SLOT(sourceChanged()));
}

void ShownListenable::setShown(bool value) {
  if (value == shown_) return;
  shown_ = value;
  emit shownChanged();
  // Shown again: one rebuild with the latest state, whatever was missed meanwhile.
  if (shown_) emit changed();
}

void ShownListenable::sourceChanged() {
  if (shown_) emit changed();
}

}  // namespace pylo
