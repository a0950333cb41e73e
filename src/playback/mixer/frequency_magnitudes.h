#pragma once

#include <span>

namespace pylo {

inline constexpr int spectrumInput = 512;
inline constexpr int spectrumBins = 256;

// Magnitudes of the Hann-windowed 512-point transform, lowest frequency first; a full-scale
// sine centred on a bin reads about 1.0 there.
void spectrumOf(std::span<const float, spectrumInput> samples, std::span<float, spectrumBins> magnitudes);

}  // namespace pylo
