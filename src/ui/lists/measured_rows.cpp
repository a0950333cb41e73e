#include "ui/lists/measured_rows.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace pylo {

ExtentSums::ExtentSums(const std::vector<double>& extents) : extents_(extents), tree_(extents.size() + 1, 0) {
  const size_t n = extents_.size();
  for (size_t i = 1; i <= n; ++i) {
    tree_[i] += extents_[i - 1];
    total_ += extents_[i - 1];
    const size_t up = i + (i & (~i + 1));
    if (up <= n) tree_[up] += tree_[i];
  }
}

double ExtentSums::offsetOf(qsizetype index) const {
  double sum = 0;
  for (size_t i = size_t(std::clamp<qsizetype>(index, 0, size())); i > 0; i -= i & (~i + 1)) sum += tree_[i];
  return sum;
}

qsizetype ExtentSums::rowAt(double offset) const {
  if (extents_.empty()) return 0;
  // The largest count of rows whose extents sum to at most `offset`.
  size_t position = 0;
  double remaining = offset;
  size_t step = 1;
  while (step * 2 <= extents_.size()) step *= 2;
  for (; step > 0; step /= 2) {
    const size_t next = position + step;
    if (next <= extents_.size() && tree_[next] <= remaining) {
      position = next;
      remaining -= tree_[next];
    }
  }
  return std::min<qsizetype>(qsizetype(position), size() - 1);
}

void ExtentSums::setExtent(qsizetype index, double value) {
  const double delta = value - extents_[size_t(index)];
  extents_[size_t(index)] = value;
  total_ += delta;
  for (size_t i = size_t(index) + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

std::optional<double> MeasuredList::extentOf(qsizetype index) const {
  if (!extents_ || index < 0 || index >= extents_->size()) return std::nullopt;
  return extents_->extent(index);
}

ScrollAnchor MeasuredList::anchorAt(double offset) const {
  if (!extents_ || extents_->size() == 0) return {0, offset};
  const qsizetype row = extents_->rowAt(offset);
  return {row, offset - extents_->offsetOf(row)};
}

double MeasuredList::offsetOf(const ScrollAnchor& anchor) const {
  if (!extents_) return anchor.within;
  return extents_->offsetOf(anchor.row) + anchor.within;
}

MeasuredHeights::MeasuredHeights(const MeasuredHeights& seed)
    : QObject(), byKey_(seed.byKey_), byKind_(seed.byKind_) {
  for (auto it = byKind_.cbegin(); it != byKind_.cend(); ++it) inherited_.insert(it.key());
}

std::shared_ptr<MeasuredList> MeasuredHeights::listOf(std::vector<RowDescriptor> rows) {
  QSet<QString> missing;
  for (const auto& row : rows) {
    if (!byKey_.contains(row.key) && !byKind_.contains(row.kind)) missing.insert(row.kind);
  }
  if (!missing.isEmpty() && byKind_.isEmpty() && !asked_.contains(missing)) {
    asked_.unite(missing);
    tellAfterFrame();
    return std::make_shared<MeasuredList>(std::move(rows));
  }
  double fallback = 0;
  for (double h : std::as_const(byKind_)) fallback += h;
  if (!byKind_.isEmpty()) fallback /= double(byKind_.size());
  std::vector<double> extents;
  extents.reserve(rows.size());
  for (const auto& row : rows) {
    if (auto known = byKey_.constFind(row.key); known != byKey_.cend()) {
      extents.push_back(*known);
    } else {
      extents.push_back(byKind_.value(row.kind, fallback));
    }
  }
  return std::make_shared<MeasuredList>(std::move(rows), ExtentSums(extents));
}

bool MeasuredHeights::learn(MeasuredList& list, qsizetype index, double height) {
  const RowDescriptor& row = list.rows()[size_t(index)];
  byKey_.insert(row.key, height);
  const bool fresh = !byKind_.contains(row.kind) || inherited_.remove(row.kind);
  if (fresh && byKind_.value(row.kind, std::nan("")) != height) {
    byKind_.insert(row.kind, height);
    changed_ = true;
  }
  bool corrected = false;
  if (list.hasExtents() && index < list.sums().size() && list.sums().extent(index) != height) {
    list.sums().setExtent(index, height);
    stale_ = true;
    corrected = true;
  }
  if (changed_ || stale_) later();
  return corrected;
}

void MeasuredHeights::tellAfterFrame() {
  changed_ = true;
  later();
}

void MeasuredHeights::later() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, &MeasuredHeights::afterFrame);
}

void MeasuredHeights::afterFrame() {
  scheduled_ = false;
  if (disposed_) return;
  if (stale_) {
    stale_ = false;
    emit relayout();
  }
  if (changed_) {
    changed_ = false;
    emit changed();
  }
}

MeasuredMemories::~MeasuredMemories() {
  for (auto& [key, heights] : order_) heights->dispose();
}

std::shared_ptr<MeasuredHeights> MeasuredMemories::heightsFor(const QString& layout, double textScale) {
  const QString key = layout + QLatin1Char('|') + QString::number(std::lround(textScale * 100));
  auto found = std::find_if(order_.begin(), order_.end(), [&](const auto& entry) { return entry.first == key; });
  if (found != order_.end()) {
    auto entry = std::move(*found);
    order_.erase(found);
    order_.push_back(std::move(entry));
    return order_.back().second;
  }
  auto heights = order_.empty() ? std::make_shared<MeasuredHeights>()
                                : std::make_shared<MeasuredHeights>(*order_.back().second);
  if (qsizetype(order_.size()) >= kept) {
    order_.front().second->dispose();
    order_.erase(order_.begin());
  }
  order_.emplace_back(key, heights);
  return heights;
}

}  // namespace pylo
