#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pylo {

// The encoded acoustic fingerprint that the fingerprint lookup service takes.
struct ChromaprintResult {
  QString fingerprint;
};

// The acoustic fingerprint of the published algorithm in its default configuration, computed
// here: chroma features of 4096-sample frames, a summed-area image of them and 16 classifiers,
// one 32-bit word per step, compressed into URL-safe base64.
namespace chromaprint {

inline constexpr int sampleRate = 11025;
inline constexpr int maxSamples = 1323000;  // 120 s at the fingerprint rate

// Mono 16-bit samples at 11025 Hz to sub-fingerprints; empty when too short.
std::vector<std::uint32_t> fingerprint(std::span<const std::int16_t> samples);

// The compressed text form; call with a non-empty list.
QString encode(std::span<const std::uint32_t> words);

// Decoded PCM of one or two interleaved channels at any rate: brought to the fingerprint rate,
// fingerprinted and encoded. None when the audio is too short. `ended` tells whether `pcm`
// reaches the end of the file.
std::optional<ChromaprintResult> fromPcm(std::span<const std::int16_t> pcm, int channels, bool ended, int rate);

}  // namespace chromaprint
}  // namespace pylo
