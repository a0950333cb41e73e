#include "ui/shell/drop_zone.h"

#include <QQuickWindow>

namespace pylo {
namespace {

QList<DropZone*>& zones() {
  static QList<DropZone*> registered;
  return registered;
}

}  // namespace

bool dropZoneHolds(bool shown, bool takesInput, const QRectF& area, const QPointF& point) {
  if (!shown || !takesInput || area.width() <= 0 || area.height() <= 0) return false;
  return point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() && point.y() < area.bottom();
}

DropZone::DropZone(QQuickItem* parent) : QQuickItem(parent) { zones().append(this); }

DropZone::~DropZone() { zones().removeAll(this); }

void DropZone::setLabel(const QString& label) {
  if (label == label_) return;
  label_ = label;
  emit labelChanged();
}

void DropZone::setHovered(bool on) {
  if (on == hovered_) return;
  hovered_ = on;
  emit hoveredChanged();
}

bool DropZone::holds(const QPointF& scenePoint) const {
  const QRectF area = mapRectToScene(QRectF(0, 0, width(), height()));
  return dropZoneHolds(isVisible(), isEnabled(), area, scenePoint);
}

DropZone* DropZone::zoneAt(const QQuickWindow* window, const QPointF& scenePoint) {
  for (DropZone* zone : zones())
    if (window && zone->window() == window && zone->holds(scenePoint)) return zone;
  return nullptr;
}

DropZone* DropZone::hover(const QQuickWindow* window, std::optional<QPointF> scenePoint) {
  DropZone* hovered = scenePoint ? zoneAt(window, *scenePoint) : nullptr;
  for (DropZone* zone : zones())
    if (zone->window() == window) zone->setHovered(zone == hovered);
  return hovered;
}

}  // namespace pylo
