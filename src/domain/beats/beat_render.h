#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "domain/beats/beat_pattern.h"

namespace pylo {

// A decoded sound: mono samples (channels averaged) at the rate the file states.
struct Pcm {
  std::vector<float> samples;
  int rate = 0;
};

inline constexpr int beatRate = 44100;
// Four passes of the sixteen steps.
inline constexpr int beatStepsRendered = 64;

// RIFF/WAVE in 8, 16, 24 or 32 bits (integer or float, extensible too); none for anything
// malformed or unsupported.
std::optional<Pcm> decodeWav(const QByteArray& bytes);
// Linear interpolation to 44,100 Hz; a sound at that rate, or of no rate, comes back as it is.
std::vector<float> resample(const Pcm& pcm);
// Output samples per step at a tempo clamped to 40..240.
int stepSamples(int bpm);
// The pattern four times over, every hit ringing out whole: 64 steps plus the longest sample.
std::vector<float> renderPattern(int bpm, const BeatPattern& pattern, const QHash<QString, std::vector<float>>& samples);
// Brings a peak above 0.95 down to 0.95; quieter mixes stay as they are.
std::vector<float>& normalize(std::vector<float>& samples);
// 16-bit mono 44,100 Hz WAV.
QByteArray encodeWav(const std::vector<float>& samples);
// "2026-03-02 09.05.03".
QString beatStamp(const QDateTime& time);

}  // namespace pylo
