#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

namespace pylo {

// SplitMix64: a small generator whose whole output follows from its seed, so a shuffle drawn
// from a seed is the same on every machine and with every standard library.
class SeededRandom {
 public:
  explicit SeededRandom(quint64 seed) : state_(seed) {}

  quint64 next();
  // Uniform in [0, bound), without the bias of a plain modulo; 0 for a bound of 0.
  quint64 below(quint64 bound);

 private:
  quint64 state_;
};

// Fisher-Yates from the back, drawing each place from `random`.
template <typename T>
void seededShuffle(std::vector<T>& items, SeededRandom& random) {
  for (std::size_t i = items.size(); i > 1; --i) {
    const std::size_t j = std::size_t(random.below(quint64(i)));
    if (j != i - 1) std::swap(items[i - 1], items[j]);
  }
}

// The first 6 bytes of the SHA-256 digest of the text's UTF-8 bytes, read big-endian.
quint64 textSeed(const QString& text);

}  // namespace pylo
