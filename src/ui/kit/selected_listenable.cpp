#include "ui/kit/selected_listenable.h"

namespace pylo {

SelectedListenable::SelectedListenable(QObject* source, const char* sourceSignal, Selector selector, QObject* parent)
    : QObject(parent), source_(source), sourceSignal_(sourceSignal), selector_(std::move(selector)) {}

void SelectedListenable::connectNotify(const QMetaMethod& signal) {
  if (signal != QMetaMethod::fromSignal(&SelectedListenable::changed)) return;
  if (listeners_++ == 0) attach();
}

void SelectedListenable::disconnectNotify(const QMetaMethod& signal) {
  // Called under the signal lock: no disconnecting here. The next source change that finds
  // nobody listening detaches, before any selecting.
  if (signal.isValid() && signal != QMetaMethod::fromSignal(&SelectedListenable::changed)) return;
  if (listeners_ > 0) --listeners_;
}

void SelectedListenable::attach() {
  value_ = selector_();
  link_ = connect(source_, sourceSignal_.constData(), this, SLOT(sourceChanged()));
  attached_ = true;
}

void SelectedListenable::detach() {
  disconnect(link_);
  attached_ = false;
}

void SelectedListenable::sourceChanged() {
  if (!isSignalConnected(QMetaMethod::fromSignal(&SelectedListenable::changed))) {
    listeners_ = 0;
    detach();
    return;
  }
  QVariant next = selector_();
  if (next == value_) return;
  value_ = std::move(next);
  emit changed();
}

}  // namespace pylo
