#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "domain/library/track.h"

namespace pylo {

// Songs picked out of a shared list by their positions in it, in the order of the positions.
// An answer over a whole library costs one integer per song instead of a copy of each song's
// pointer (and its count).
class SongPositions {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TrackPtr;
    using difference_type = std::ptrdiff_t;
    using pointer = const TrackPtr*;
    using reference = const TrackPtr&;

    Iterator() = default;
    Iterator(const TrackPtr* songs, const qsizetype* position) : songs_(songs), position_(position) {}
    reference operator*() const { return songs_[*position_]; }
    pointer operator->() const { return &songs_[*position_]; }
    Iterator& operator++() {
      ++position_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++position_;
      return before;
    }
    bool operator==(const Iterator& other) const { return position_ == other.position_; }

   private:
    const TrackPtr* songs_ = nullptr;
    const qsizetype* position_ = nullptr;
  };

  SongPositions() = default;
  // Every position must lie within `songs`.
  SongPositions(TrackList songs, std::vector<qsizetype> positions);

  qsizetype size() const { return qsizetype(positions_.size()); }
  bool isEmpty() const { return positions_.empty(); }
  const TrackPtr& at(qsizetype i) const { return songs_.at(positions_.at(size_t(i))); }
  const TrackPtr& operator[](qsizetype i) const { return at(i); }
  Iterator begin() const { return {songs_.constData(), positions_.data()}; }
  Iterator end() const { return {songs_.constData(), positions_.data() + positions_.size()}; }
  const std::vector<qsizetype>& positions() const { return positions_; }
  // The songs as a list of their own, for callers that keep or change it.
  TrackList toList() const;

 private:
  TrackList songs_;
  std::vector<qsizetype> positions_;
};

}  // namespace pylo
