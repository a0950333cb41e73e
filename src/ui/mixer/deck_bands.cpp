#include "ui/mixer/deck_bands.h"

#include <algorithm>
#include <cmath>

namespace pylo {
namespace {

constexpr float fall = 0.82f;
constexpr float floorLevel = 0.01f;

float faded(float v) {
  const float next = v * fall;
  return next < floorLevel ? 0.0f : next;
}

}  // namespace

const std::array<int, DeckSpectrum::bandCount + 1>& DeckSpectrum::edges() {
  static const auto table = [] {
    std::array<int, bandCount + 1> e{};
    e[0] = 1;
    for (int i = 1; i <= bandCount; ++i)
      e[std::size_t(i)] = std::max(e[std::size_t(i - 1)] + 1, int(std::lround(std::pow(170.0, double(i) / bandCount))));
    return e;
  }();
  return table;
}

void DeckSpectrum::lean(int index, float value) {
  float& level = levels_[std::size_t(index)];
  level = std::max(value, level * fall);
  if (level < floorLevel) level = 0;
}

void DeckSpectrum::read(std::span<const float> values, float levelA, float levelB) {
  // A frame without a spectrum fades once, as a frame without values does.
  if (values.size() < 256) {
    sink();
    return;
  }
  lean(0, levelA);
  lean(1, levelB);
  const auto& e = edges();
  for (int i = 0; i < bandCount; ++i) {
    float top = 0;
    for (int k = e[std::size_t(i)]; k < e[std::size_t(i + 1)] && std::size_t(k) < values.size(); ++k)
      top = std::max(top, values[std::size_t(k)]);
    if (!std::isfinite(top)) top = 0;
    bands_[std::size_t(i)] = std::clamp(top, 0.0f, 1.0f);
  }
  emit changed();
}

bool DeckSpectrum::sink() {
  for (float& b : bands_) b = faded(b);
  for (float& l : levels_) l = l > 0 ? faded(l) : 0.0f;
  const bool anyBand = std::any_of(bands_.begin(), bands_.end(), [](float b) { return b > 0; });
  const bool anyLevel = levels_[0] > 0 || levels_[1] > 0;
  const bool alive = anyBand && anyLevel;
  if (!alive) {
    bands_.fill(0);
    levels_.fill(0);
  }
  emit changed();
  return alive;
}

void DeckSpectrum::clear() {
  bands_.fill(0);
  levels_.fill(0);
  emit changed();
}

}  // namespace pylo
