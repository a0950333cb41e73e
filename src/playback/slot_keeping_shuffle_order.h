#pragma once

#include <QList>
#include <optional>
#include <random>

namespace pylo {

// The play order of a shuffled source list: order()[k] is the source played k-th. On top of a
// random layout it keeps a replaced source's slot, restores a kept layout once, and places the
// next insertion before a given source (or at the end) instead of at random.
class SlotKeepingShuffleOrder {
 public:
  SlotKeepingShuffleOrder();

  const QList<int>& order() const { return order_; }
  int length() const { return int(order_.size()); }

  // The next insertion directly after `index` takes its play-order slot.
  void keepSlotOf(int index);
  void forget();
  // The next insertion goes before `source` in play order; none means at the end.
  void placeNextBefore(std::optional<int> source);
  // Restored by the next layout when it still fits; used at most once.
  std::optional<QList<int>> keptOrder;

  void shuffle(std::optional<int> initialIndex);
  void insert(int index, int count);
  void removeRange(int start, int end);
  void clear();

 private:
  void shiftFrom(int index, int by);
  void insertDefault(int index, int count);

  std::mt19937 random_;
  QList<int> order_;
  std::optional<int> keptSlot_;
  bool slotTaken_ = false;
  bool placeNext_ = false;
  std::optional<int> nextBefore_;
};

}  // namespace pylo
