#pragma once

#include <QByteArray>
#include <QString>
#include <cmath>
#include <optional>
#include <utility>

namespace pylo::test {

// How the rendered samples are laid out.
struct SampleFormat {
  int tag = 3;  // 1: integer PCM, 3: float
  int channels = 2;
  int rate = 44100;
  int bits = 32;
  int frameBytes() const { return channels * bits / 8; }
  qint64 bytesFor(double seconds) const { return qint64(std::llround(seconds * rate)) * frameBytes(); }
  double secondsOf(qint64 bytes) const { return double(bytes) / (double(rate) * frameBytes()); }
};

// The layout and the start of the samples in a RIFF file that the pcm output wrote; its sizes
// are not final until the output closes, so the chunks are walked.
std::optional<std::pair<SampleFormat, qsizetype>> readHeader(const QByteArray& bytes);
// The samples as a plain RIFF/WAVE file, for sox to measure.
bool writeWave(const QString& path, const SampleFormat& format, const QByteArray& samples);
// One figure of sox's "stats" over a stretch of the file, in dB.
std::optional<double> soxStat(const QString& path, const QString& label, double fromS, double lengthS,
                              double windowS = 0.05);
// What the pcm output wrote, as a plain wave file at `wavPath`; false when it holds no samples.
bool pcmToWave(const QString& pcmPath, const QString& wavPath);

inline double dB(double amplitude) { return 20 * std::log10(amplitude); }

}  // namespace pylo::test
