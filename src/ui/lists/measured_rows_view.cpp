#include "ui/lists/measured_rows_view.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace pylo {

std::shared_ptr<MeasuredMemories> MeasuredPageStore::memoriesFor(const QString& pageKey) {
  static QHash<QString, std::shared_ptr<MeasuredMemories>> pages;
  auto& memories = pages[pageKey];
  if (!memories) memories = std::make_shared<MeasuredMemories>();
  return memories;
}

MeasuredRowsView::MeasuredRowsView(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, false);
  connect(this, &MeasuredRowsView::inputChanged, this, &QQuickItem::polish);
}

MeasuredRowsView::~MeasuredRowsView() {
  for (const auto& watch : std::as_const(watches_)) disconnect(watch);
  // Without a page key the heights were this list's own: pending work for them is void.
  if (heights_ && pageKey_.isEmpty()) heights_->dispose();
}

template <typename T>
void MeasuredRowsView::setInput(T& field, const T& value, bool rows) {
  if (field == value) return;
  field = value;
  if (rows) dirty_ = true;
  emit inputChanged();
}

void MeasuredRowsView::setDelegate(QQmlComponent* value) {
  if (delegate_ == value) return;
  dropAll();
  delegate_ = value;
  emit inputChanged();
}

void MeasuredRowsView::setKeys(const QStringList& value) { setInput(keys_, value, true); }
void MeasuredRowsView::setKinds(const QStringList& value) { setInput(kinds_, value, true); }
void MeasuredRowsView::setLayoutKey(const QString& value) { setInput(layoutKey_, value, true); }
void MeasuredRowsView::setTextScale(double value) { setInput(textScale_, value, true); }
void MeasuredRowsView::setOverscan(double value) { setInput(overscan_, value, false); }

void MeasuredRowsView::setPageKey(const QString& value) {
  if (value == pageKey_) return;
  pageKey_ = value;
  memories_.reset();
  dirty_ = true;
  emit inputChanged();
}

void MeasuredRowsView::setFlickable(QQuickItem* value) {
  if (flickable_ == value) return;
  if (flickable_) disconnect(flickable_, nullptr, this, nullptr);
  flickable_ = value;
  if (flickable_) {
    for (const char* moved : {SIGNAL(contentYChanged()), SIGNAL(heightChanged())}) {
      connect(flickable_, moved, this, SLOT(viewMoved()));
    }
  }
  emit inputChanged();
}

void MeasuredRowsView::viewMoved() { polish(); }

void MeasuredRowsView::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.width() != before.width()) polish();
}

double MeasuredRowsView::offsetOf(int index) const {
  return list_ && list_->hasExtents() ? list_->sums().offsetOf(index) : 0;
}

int MeasuredRowsView::rowAt(double offset) const {
  return list_ && list_->hasExtents() ? int(list_->sums().rowAt(offset)) : 0;
}

void MeasuredRowsView::layOutNow() {
  updatePolish();
}

void MeasuredRowsView::updatePolish() {
  if (dirty_) rebuild();
  layOutRows();
}

void MeasuredRowsView::rebuild() {
  dirty_ = false;
  if (!memories_) {
    memories_ = pageKey_.isEmpty() ? std::make_shared<MeasuredMemories>() : MeasuredPageStore::memoriesFor(pageKey_);
  }
  auto heights = memories_->heightsFor(layoutKey_, textScale_);
  if (heights != heights_) {
    for (const auto& watch : std::as_const(watches_)) disconnect(watch);
    watches_.clear();
    heights_ = heights;
    // New kind estimates make a new build; corrected extents only a new layout.
    watches_ << connect(heights_.get(), &MeasuredHeights::changed, this, [this] {
      dirty_ = true;
      polish();
    });
    watches_ << connect(heights_.get(), &MeasuredHeights::relayout, this, &QQuickItem::polish);
  }
  std::vector<RowDescriptor> rows;
  rows.reserve(size_t(keys_.size()));
  for (qsizetype i = 0; i < keys_.size(); ++i) rows.push_back({keys_[i], i < kinds_.size() ? kinds_[i] : QString()});
  const bool hadExtents = hasExtents();
  list_ = heights_->listOf(std::move(rows));
  // A built row stays only while its index still names the same row.
  for (auto it = live_.begin(); it != live_.end();) {
    const int index = it.key();
    if (index < keys_.size() && it.value()->property("key").toString() == keys_[index]) {
      ++it;
      continue;
    }
    it.value()->deleteLater();
    it = live_.erase(it);
  }
  if (hadExtents != hasExtents()) emit extentsChanged();
}

double MeasuredRowsView::viewTop() const {
  return flickable_ ? mapFromItem(flickable_, QPointF(0, 0)).y() : 0;
}

double MeasuredRowsView::viewHeight() const {
  if (flickable_) return flickable_->height();
  return window() ? window()->height() : 0;
}

void MeasuredRowsView::layOutRows() {
  if (!list_ || !delegate_) return;
  placing_ = true;
  const int count = int(list_->rows().size());
  const double shownTop = std::max(0.0, viewTop());
  const double from = shownTop - overscan_;
  const double to = shownTop + viewHeight() + overscan_;
  int first = 0;
  int last = -1;
  if (list_->hasExtents()) {
    const ScrollAnchor anchor = list_->anchorAt(shownTop);
    first = count > 0 ? int(list_->sums().rowAt(std::max(0.0, from))) : 0;
    for (int i = first; i < count && list_->sums().offsetOf(i) < to; ++i) {
      QQuickItem* row = rowFor(i);
      if (!row) break;
      heights_->learn(*list_, i, row->implicitHeight());
      last = i;
    }
    for (int i = first; i <= last; ++i) {
      QQuickItem* row = live_.value(i);
      row->setY(list_->sums().offsetOf(i));
      row->setHeight(list_->sums().extent(i));
      row->setClip(row->implicitHeight() > row->height());
    }
    setImplicitHeight(list_->total());
    // Rows above the view that changed height must not move what the view shows.
    const double moved = list_->offsetOf(anchor) - shownTop;
    if (flickable_ && count > 0 && std::abs(moved) > 0.01) {
      flickable_->setProperty("contentY", flickable_->property("contentY").toDouble() + moved);
    }
  } else {
    // The first pass without memory: the rows in view are laid out one after another and
    // measured; the next build has extents.
    double y = 0;
    for (int i = 0; i < count && y < to; ++i) {
      QQuickItem* row = rowFor(i);
      if (!row) break;
      const double h = row->implicitHeight();
      heights_->learn(*list_, i, h);
      row->setY(y);
      row->setHeight(h);
      y += h;
      last = i;
    }
    const int built = last + 1;
    setImplicitHeight(built > 0 ? y / built * count : 0);
  }
  for (const int index : live_.keys()) {
    if (index < first || index > last) dropRow(index);
  }
  placing_ = false;
}

QQuickItem* MeasuredRowsView::rowFor(int index) {
  if (QQuickItem* row = live_.value(index)) {
    row->setWidth(width());
    return row;
  }
  QQmlContext* context = qmlContext(this);
  if (!context) context = delegate_->creationContext();
  QObject* made = delegate_->beginCreate(context);
  auto* row = qobject_cast<QQuickItem*>(made);
  if (!row) {
    delete made;
    return nullptr;
  }
  QVariantMap initial{{QStringLiteral("index"), index}};
  if (made->metaObject()->indexOfProperty("key") >= 0) {
    initial.insert(QStringLiteral("key"), keys_.value(index));
  } else {
    row->setProperty("key", keys_.value(index));
  }
  delegate_->setInitialProperties(made, initial);
  row->setParent(this);
  row->setParentItem(this);
  row->setWidth(width());
  delegate_->completeCreate();
  QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
  connect(row, &QQuickItem::implicitHeightChanged, this, [this] {
    if (!placing_) polish();
  });
  live_.insert(index, row);
  return row;
}

void MeasuredRowsView::dropRow(int index) {
  if (QQuickItem* row = live_.take(index)) {
    row->setParentItem(nullptr);
    row->deleteLater();
  }
}

void MeasuredRowsView::dropAll() {
  for (QQuickItem* row : std::as_const(live_)) {
    row->setParentItem(nullptr);
    row->deleteLater();
  }
  live_.clear();
}

}  // namespace pylo
