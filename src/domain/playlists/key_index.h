#pragma once

#include <QtGlobal>
#include <optional>
#include <vector>

namespace pylo {

// A hash index from keys to the positions holding them, with equal keys chained in position
// order: one table of first positions and one link per position, so building it allocates
// nothing per key. The keys stay with the caller, who hashes them and compares them.
class KeyIndex {
 public:
  KeyIndex() = default;

  // `hashOf(i)`: position i's key hash, none when it has no key; `same(i, j)`: equal keys.
  template <class HashOf, class Same>
  KeyIndex(qsizetype count, HashOf hashOf, Same same) : hashes_(size_t(count)), next_(size_t(count), -1) {
    size_t capacity = 16;
    while (capacity < size_t(count) * 2) capacity <<= 1;
    slots_.assign(capacity, -1);
    mask_ = capacity - 1;
    std::vector<qint32> last(size_t(count), -1);
    for (qint32 i = 0; i < qint32(count); ++i) {
      const std::optional<size_t> hash = hashOf(i);
      if (!hash) continue;
      hashes_[size_t(i)] = *hash;
      for (size_t slot = *hash & mask_;; slot = (slot + 1) & mask_) {
        const qint32 first = slots_[slot];
        if (first < 0) {
          slots_[slot] = i;
          last[size_t(i)] = i;
          break;
        }
        if (hashes_[size_t(first)] == *hash && same(first, i)) {
          next_[size_t(last[size_t(first)])] = i;
          last[size_t(first)] = i;
          break;
        }
      }
    }
  }

  // The first position whose key `matches` the query of this hash, or -1.
  template <class Matches>
  qint32 find(size_t hash, Matches matches) const {
    if (slots_.empty()) return -1;
    for (size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      const qint32 first = slots_[slot];
      if (first < 0) return -1;
      if (hashes_[size_t(first)] == hash && matches(first)) return first;
    }
  }
  // The next position with the same key, or -1.
  qint32 next(qint32 position) const { return next_[size_t(position)]; }

 private:
  std::vector<size_t> hashes_;
  std::vector<qint32> next_;
  std::vector<qint32> slots_;
  size_t mask_ = 0;
};

}  // namespace pylo
