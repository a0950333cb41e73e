#include "ui/nowplaying/swipe_art_state.h"

#include <algorithm>
#include <cmath>

namespace pylo {

namespace {

constexpr qreal kFlick = 420;
constexpr qreal kFar = 0.28;
constexpr qreal kPull = 0.25;
constexpr qreal kPullStop = 0.18;

}  // namespace

SwipeArtState::SwipeArtState(QObject* parent) : QObject(parent) {}

void SwipeArtState::setSize(qreal size) {
  if (size == size_) return;
  size_ = size;
  emit geometryChanged();
}

void SwipeArtState::setSpan(qreal span) {
  if (span == span_) return;
  span_ = span;
  emit geometryChanged();
  emit offsetChanged();
}

void SwipeArtState::setArt(const QVariantMap& art) {
  if (art == art_) return;
  art_ = art;
  // The player switched: the song it turned to is the given one now.
  if (!pin_.isEmpty() && idOf(art_) != pinnedFor_) pin_.clear();
  emit shownChanged();
}

void SwipeArtState::setPreviousArt(const QVariantMap& art) {
  if (art == previous_) return;
  previous_ = art;
  emit neighboursChanged();
}

void SwipeArtState::setNextArt(const QVariantMap& art) {
  if (art == next_) return;
  next_ = art;
  emit neighboursChanged();
}

void SwipeArtState::setOffset(qreal offset) {
  if (offset == offset_) return;
  offset_ = offset;
  emit offsetChanged();
}

qreal SwipeArtState::travel() const { return span_ > 0 ? std::clamp(std::abs(offset_) / span_, 0.0, 1.0) : 0; }

void SwipeArtState::grab() {
  choice_ = Choice::stay;
  clearPin();
}

void SwipeArtState::drag(qreal dx) {
  const qreal candidate = offset_ + dx;
  const bool noNeighbour = (candidate > 0 && !present(previous_)) || (candidate < 0 && !present(next_));
  if (noNeighbour) {
    const qreal stop = kPullStop * size_;
    setOffset(std::clamp(offset_ + kPull * dx, -stop, stop));
  } else {
    setOffset(candidate);
  }
}

void SwipeArtState::release(qreal velocity) {
  const bool far = std::abs(offset_) > kFar * size_;
  const bool fast = std::abs(velocity) > kFlick;
  Choice choice = Choice::stay;
  if (offset_ > 0 && (far || fast) && present(previous_) && velocity > -kFlick) {
    choice = Choice::previous;
  } else if (offset_ < 0 && (far || fast) && present(next_) && velocity < kFlick) {
    choice = Choice::next;
  }
  choice_ = choice;
  target_ = choice == Choice::previous ? span_ : choice == Choice::next ? -span_ : 0;
  emit targetChanged();
  emit settle();
}

void SwipeArtState::arrived() {
  const Choice choice = choice_;
  choice_ = Choice::stay;
  target_ = 0;
  emit targetChanged();
  if (choice == Choice::stay) return;
  pin_ = choice == Choice::previous ? previous_ : next_;
  pinnedFor_ = idOf(art_);
  emit shownChanged();
  if (choice == Choice::previous) {
    emit skipPrevious();
  } else {
    emit skipNext();
  }
  setOffset(0);
}

void SwipeArtState::clearPin() {
  if (pin_.isEmpty()) return;
  pin_.clear();
  emit shownChanged();
}

}  // namespace pylo
