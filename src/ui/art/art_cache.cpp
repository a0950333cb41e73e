#include "ui/art/art_cache.h"

namespace pylo {

std::optional<QImage> ArtCache::find(const QString& key) {
  QMutexLocker lock(&mutex_);
  auto found = index_.find(key);
  if (found == index_.end()) return std::nullopt;
  order_.splice(order_.begin(), order_, found.value());
  return order_.front().image;
}

void ArtCache::insert(const QString& key, const QImage& image) {
  QMutexLocker lock(&mutex_);
  if (auto found = index_.find(key); found != index_.end()) {
    bytes_ -= found.value()->image.sizeInBytes();
    order_.erase(found.value());
    index_.erase(found);
  }
  if (image.sizeInBytes() > budget_) return;
  order_.push_front({key, image});
  index_.insert(key, order_.begin());
  bytes_ += image.sizeInBytes();
  trim();
}

qsizetype ArtCache::bytes() const {
  QMutexLocker lock(&mutex_);
  return bytes_;
}

void ArtCache::trim() {
  while (bytes_ > budget_ && !order_.empty()) {
    bytes_ -= order_.back().image.sizeInBytes();
    index_.remove(order_.back().key);
    order_.pop_back();
  }
}

}  // namespace pylo
