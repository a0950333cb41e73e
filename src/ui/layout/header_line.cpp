#include "ui/layout/header_line.h"

#include <algorithm>

namespace pylo {

double headerRoom(const HeaderLineInput& in) {
  double room = in.width;
  if (in.lead) room -= in.leadGap + in.lead->width();
  if (in.trail) room -= in.trailGap + in.trail->width();
  return std::max(0.0, room);
}

namespace {

HeaderLinePlacement placeFromTheLeft(const HeaderLineInput& in) {
  const QSizeF lead = in.lead.value_or(QSizeF());
  const QSizeF trail = in.trail.value_or(QSizeF());
  const double room = headerRoom(in);
  HeaderLinePlacement out;
  out.dropped = in.canDrop && (in.lead || in.trail) && in.titleLeast > room;
  if (!out.dropped) {
    const double titleHeight = in.titleHeightAt(room);
    out.height = std::max({lead.height(), trail.height(), titleHeight});
    const double titleX = in.lead ? lead.width() + in.leadGap : 0;
    out.lead = QRectF(QPointF(0, (out.height - lead.height()) / 2), lead);
    out.title = QRectF(titleX, (out.height - titleHeight) / 2, room, titleHeight);
    out.trail = QRectF(QPointF(in.width - trail.width(), (out.height - trail.height()) / 2), trail);
    return out;
  }
  const double first = std::max(lead.height(), trail.height());
  const double titleWidth = std::max(0.0, in.width - in.insetLeft - in.insetRight);
  const double titleHeight = in.titleHeightAt(titleWidth);
  out.lead = QRectF(QPointF(0, (first - lead.height()) / 2), lead);
  out.trail = QRectF(QPointF(in.width - trail.width(), (first - trail.height()) / 2), trail);
  out.title = QRectF(in.insetLeft, first + in.dropGap, titleWidth, titleHeight);
  out.height = first + in.dropGap + titleHeight;
  return out;
}

QRectF reflected(const QRectF& r, double width) { return QRectF(width - r.x() - r.width(), r.y(), r.width(), r.height()); }

}  // namespace

HeaderLinePlacement placeHeaderLine(const HeaderLineInput& in) {
  HeaderLinePlacement out = placeFromTheLeft(in);
  if (in.mirrored) {
    for (QRectF* r : {&out.lead, &out.title, &out.trail}) *r = reflected(*r, in.width);
  }
  return out;
}

SectionPadding sectionPadding(SectionPadding padding, bool withMore) {
  if (!withMore) return padding;
  const double fromBottom = std::min(6.0, padding.bottom);
  padding.bottom -= fromBottom;
  padding.top -= std::min(12.0 - fromBottom, padding.top);
  return padding;
}

HeaderLine::HeaderLine(QQuickItem* parent) : QQuickItem(parent) {
  connect(this, &HeaderLine::layoutInputChanged, this, &QQuickItem::polish);
}

void HeaderLine::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemChildAddedChange) watchChild(data.item);
  if (change == ItemChildAddedChange || change == ItemChildRemovedChange) polish();
}

void HeaderLine::watchChild(QQuickItem* child) {
  for (auto signal : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged}) {
    connect(child, signal, this, [this] {
      if (!placing_) polish();
    });
  }
}

void HeaderLine::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.width() != before.width()) polish();
}

void HeaderLine::updatePolish() { layOut(); }

void HeaderLine::layOut() {
  const QList<QQuickItem*> children = childItems();
  const qsizetype needed = 1 + (hasLead_ ? 1 : 0) + (hasTrail_ ? 1 : 0);
  if (children.size() < needed) return;
  QQuickItem* lead = hasLead_ ? children[0] : nullptr;
  QQuickItem* title = children[hasLead_ ? 1 : 0];
  QQuickItem* trail = hasTrail_ ? children[needed - 1] : nullptr;
  placing_ = true;
  HeaderLineInput in;
  in.width = width();
  if (lead) in.lead = QSizeF(lead->implicitWidth(), lead->implicitHeight());
  if (trail) in.trail = QSizeF(trail->implicitWidth(), trail->implicitHeight());
  in.canDrop = canDrop_;
  in.leadGap = leadGap_;
  in.trailGap = trailGap_;
  in.insetLeft = insetLeft_;
  in.insetRight = insetRight_;
  in.dropGap = dropGap_;
  // A title that knows its widest word (ScreenTitle, NoLeastWidth) tells it itself.
  const QVariant least = title->property("leastWidth");
  in.titleLeast = least.isValid() ? least.toDouble() : titleLeast_;
  in.mirrored = mirrored_;
  in.titleHeightAt = [title](double w) {
    title->setWidth(w);
    return title->implicitHeight();
  };
  const HeaderLinePlacement placed = placeHeaderLine(in);
  auto put = [](QQuickItem* item, const QRectF& r) {
    if (!item) return;
    item->setPosition(r.topLeft());
    item->setSize(r.size());
  };
  put(lead, placed.lead);
  put(title, placed.title);
  put(trail, placed.trail);
  setImplicitHeight(placed.height);
  // The widest the line would like to be: everything on one line.
  double natural = title->implicitWidth();
  if (lead) natural += lead->implicitWidth() + leadGap_;
  if (trail) natural += trailGap_ + trail->implicitWidth();
  setImplicitWidth(natural);
  placing_ = false;
  if (placed.dropped != dropped_) {
    dropped_ = placed.dropped;
    emit droppedChanged();
  }
}

}  // namespace pylo
