#include "domain/games/seeded_random.h"

#include <QCryptographicHash>

namespace pylo {

quint64 SeededRandom::next() {
  quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

quint64 SeededRandom::below(quint64 bound) {
  if (bound == 0) return 0;
  // Values under the threshold would make the low results more likely; draw again.
  const quint64 threshold = (0 - bound) % bound;
  for (;;) {
    const quint64 value = next();
    if (value >= threshold) return value % bound;
  }
}

quint64 textSeed(const QString& text) {
  const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
  quint64 seed = 0;
  for (int i = 0; i < 6; ++i) seed = (seed << 8) | quint8(digest[i]);
  return seed;
}

}  // namespace pylo
