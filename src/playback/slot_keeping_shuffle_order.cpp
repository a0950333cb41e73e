#include "playback/slot_keeping_shuffle_order.h"

#include <algorithm>

namespace pylo {

SlotKeepingShuffleOrder::SlotKeepingShuffleOrder() : random_(std::random_device{}()) {}

void SlotKeepingShuffleOrder::keepSlotOf(int index) {
  keptSlot_ = index;
  slotTaken_ = false;
}

void SlotKeepingShuffleOrder::forget() {
  keptSlot_.reset();
  slotTaken_ = false;
}

void SlotKeepingShuffleOrder::placeNextBefore(std::optional<int> source) {
  placeNext_ = true;
  nextBefore_ = source;
}

void SlotKeepingShuffleOrder::shuffle(std::optional<int> initialIndex) {
  std::optional<QList<int>> kept = std::exchange(keptOrder, std::nullopt);
  if (kept && kept->size() == order_.size()) {
    order_ = *kept;
    return;
  }
  if (order_.size() <= 1) return;
  for (qsizetype n = order_.size(); n >= 2; --n) {
    std::uniform_int_distribution<qsizetype> pick(0, n - 1);
    std::swap(order_[n - 1], order_[pick(random_)]);
  }
  if (initialIndex) {
    const qsizetype at = order_.indexOf(*initialIndex);
    if (at > 0) std::swap(order_[0], order_[at]);
  }
}

void SlotKeepingShuffleOrder::shiftFrom(int index, int by) {
  for (int& entry : order_)
    if (entry >= index) entry += by;
}

void SlotKeepingShuffleOrder::insertDefault(int index, int count) {
  shiftFrom(index, count);
  order_.reserve(order_.size() + count);
  if (order_.isEmpty()) {
    // A whole new list: append, then one Fisher-Yates pass; inserting one by one at random
    // positions would be quadratic.
    for (int i = 0; i < count; ++i) order_.append(index + i);
    for (qsizetype n = order_.size(); n >= 2; --n) {
      std::uniform_int_distribution<qsizetype> pick(0, n - 1);
      std::swap(order_[n - 1], order_[pick(random_)]);
    }
    return;
  }
  for (int i = 0; i < count; ++i) {
    std::uniform_int_distribution<qsizetype> pick(0, order_.size());
    order_.insert(pick(random_), index + i);
  }
}

void SlotKeepingShuffleOrder::insert(int index, int count) {
  const bool placed = std::exchange(placeNext_, false);
  std::optional<int> before = std::exchange(nextBefore_, std::nullopt);
  if (keptSlot_ && !slotTaken_ && index == *keptSlot_ + 1 && count == 1) {
    const qsizetype p = order_.indexOf(*keptSlot_);
    if (p >= 0) {
      shiftFrom(index, 1);
      order_.insert(p + 1, index);
      slotTaken_ = true;
      return;
    }
  }
  keptSlot_.reset();
  slotTaken_ = false;
  if (!placed) {
    insertDefault(index, count);
    return;
  }
  shiftFrom(index, count);
  if (before && *before >= index) *before += count;
  qsizetype p = before ? order_.indexOf(*before) : -1;
  if (p < 0) p = order_.size();
  QList<int> run;
  run.reserve(count);
  for (int i = 0; i < count; ++i) run.append(index + i);
  order_.insert(p, count, 0);
  std::copy(run.begin(), run.end(), order_.begin() + p);
}

void SlotKeepingShuffleOrder::removeRange(int start, int end) {
  keptSlot_.reset();
  slotTaken_ = false;
  const int span = end - start;
  order_.removeIf([&](int entry) { return entry >= start && entry < end; });
  for (int& entry : order_)
    if (entry >= end) entry -= span;
}

void SlotKeepingShuffleOrder::clear() { order_.clear(); }

}  // namespace pylo
