#pragma once

#include <QStringView>
#include <cstdint>

namespace pylo {

// FNV-1a (32 bits) over the UTF-16 code units, each unit combined whole in one step.
// Stable across runs, processes and devices: use it wherever a hash is stored or compared
// remotely. Equals FNV-1a over Latin-1 bytes for texts up to U+00FF.
inline std::uint32_t fnv1a32(QStringView text) {
  std::uint32_t hash = 0x811C9DC5u;
  for (QChar unit : text) {
    hash ^= unit.unicode();
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace pylo
