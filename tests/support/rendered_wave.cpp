#include "support/rendered_wave.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include "support/audio_fixtures.h"

namespace pylo::test {

// The layout and the start of the samples in a RIFF file that the pcm output wrote; its sizes
// are not final until the output closes, so the chunks are walked.
std::optional<std::pair<SampleFormat, qsizetype>> readHeader(const QByteArray& bytes) {
  std::optional<SampleFormat> format;
  qsizetype at = 12;
  while (bytes.startsWith("RIFF") && at + 8 <= bytes.size()) {
    const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
    if (bytes.mid(at, 4) == "data") {
      if (!format) return std::nullopt;
      return std::pair{*format, at + 8};
    }
    if (bytes.mid(at, 4) == "fmt " && at + 8 + 16 <= bytes.size()) {
      const char* fmt = bytes.constData() + at + 8;
      format = SampleFormat{qFromLittleEndian<quint16>(fmt), qFromLittleEndian<quint16>(fmt + 2),
                            int(qFromLittleEndian<quint32>(fmt + 4)), qFromLittleEndian<quint16>(fmt + 14)};
      // An extensible header names the real layout in its sub-format.
      if (format->tag == 0xFFFE && size >= 26) format->tag = qFromLittleEndian<quint16>(fmt + 24);
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// The samples as a plain RIFF/WAVE file, for sox to measure.
bool writeWave(const QString& path, const SampleFormat& format, const QByteArray& samples) {
  QByteArray out;
  auto u32 = [&](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  };
  auto u16 = [&](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
  };
  out.append("RIFF");
  u32(quint32(36 + samples.size()));
  out.append("WAVEfmt ");
  u32(16);
  u16(quint16(format.tag));
  u16(quint16(format.channels));
  u32(quint32(format.rate));
  u32(quint32(format.rate * format.frameBytes()));
  u16(quint16(format.frameBytes()));
  u16(quint16(format.bits));
  out.append("data");
  u32(quint32(samples.size()));
  out.append(samples);
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

// One figure of sox's "stats" over a stretch of the file, in dB.
std::optional<double> soxStat(const QString& path, const QString& label, double fromS, double lengthS,
                              double windowS) {
  QByteArray output;
  const int code = runTool("sox", {path, "-n", "trim", QString::number(fromS, 'f', 4),
                                         QString::number(lengthS, 'f', 4), "stats", "-w",
                                         QString::number(windowS, 'f', 3)},
                                 &output);
  if (code != 0) return std::nullopt;
  const QRegularExpression line("^" + QRegularExpression::escape(label) + R"(\s+(-?[0-9.]+|-inf))",
                                QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = line.match(QString::fromUtf8(output));
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1) == "-inf" ? -200.0 : match.captured(1).toDouble();
}

bool pcmToWave(const QString& pcmPath, const QString& wavPath) {
  QFile file(pcmPath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  const std::optional<std::pair<SampleFormat, qsizetype>> header = readHeader(bytes.left(4096));
  if (!header || bytes.size() <= header->second) return false;
  return writeWave(wavPath, header->first, bytes.mid(header->second));
}

}  // namespace pylo::test
