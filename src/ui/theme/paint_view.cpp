#include "ui/theme/paint_view.h"

#include <QMetaProperty>

namespace pylo {

PaintView::PaintView(const Readers& readers, QObject* parent) : QObject(parent), readers_(readers) {}

void PaintView::setPaint(std::shared_ptr<const PyloPaint> paint) {
  if (paint == paint_) return;
  paint_ = std::move(paint);
  refresh();
  emit paintChanged();
}

void PaintView::refresh() {
  if (!paint_) return;
  const QMetaObject* meta = metaObject();
  for (const auto& [name, read] : readers_) {
    const QVariant next = read(*paint_);
    auto found = values_.find(name);
    if (found != values_.end() && *found == next) continue;
    const bool known = found != values_.end();
    values_.insert(name, next);
    if (!known) continue;
    const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
    property.notifySignal().invoke(this, Qt::DirectConnection);
  }
}

}  // namespace pylo
