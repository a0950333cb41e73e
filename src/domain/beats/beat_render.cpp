#include "domain/beats/beat_render.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace pylo {
namespace {

constexpr int shortestWav = 44;

QByteArray tag(const QByteArray& bytes, qint64 offset) {
  if (offset < 0 || offset + 4 > bytes.size()) return {};
  return bytes.mid(offset, 4);
}

quint32 u32(const QByteArray& bytes, qint64 at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 u16(const QByteArray& bytes, qint64 at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }

struct WavFormat {
  int code = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::optional<int> subFormat;
};

float sampleAt(const char* p, int bits, bool floating) {
  switch (bits) {
    case 8: return (float(quint8(*p)) - 128.0f) / 128.0f;
    case 16: return float(qFromLittleEndian<qint16>(p)) / 32768.0f;
    case 24: {
      qint32 v = qint32(quint8(p[0])) | (qint32(quint8(p[1])) << 8) | (qint32(qint8(p[2])) << 16);
      return float(double(v) / 8388608.0);
    }
    case 32: {
      if (floating) {
        const quint32 raw = qFromLittleEndian<quint32>(p);
        float f;
        std::memcpy(&f, &raw, sizeof f);
        return f;
      }
      return float(double(qFromLittleEndian<qint32>(p)) / 2147483648.0);
    }
    default: return 0.0f;
  }
}

std::optional<Pcm> readFrames(const QByteArray& bytes, qint64 start, qint64 end, const WavFormat& format,
                              bool floating) {
  const int bytesPerSample = format.bits / 8;
  if (bytesPerSample <= 0) return std::nullopt;
  const qint64 frameSize = qint64(format.channels) * bytesPerSample;
  const qint64 frames = (end - start) / frameSize;
  if (frames <= 0) return std::nullopt;
  Pcm pcm;
  pcm.rate = format.rate;
  pcm.samples.resize(std::size_t(frames));
  const char* data = bytes.constData();
  for (qint64 f = 0; f < frames; ++f) {
    double sum = 0;
    for (int c = 0; c < format.channels; ++c)
      sum += sampleAt(data + start + f * frameSize + qint64(c) * bytesPerSample, format.bits, floating);
    pcm.samples[std::size_t(f)] = float(sum / format.channels);
  }
  return pcm;
}

}  // namespace

std::optional<Pcm> decodeWav(const QByteArray& bytes) {
  if (bytes.size() < shortestWav) return std::nullopt;
  if (tag(bytes, 0) != "RIFF" || tag(bytes, 8) != "WAVE") return std::nullopt;
  const qint64 size = bytes.size();
  std::optional<WavFormat> format;
  qint64 o = 12;
  qint64 dataStart = -1;
  qint64 dataEnd = -1;
  while (true) {
    if (o + 8 > size) return std::nullopt;
    const QByteArray id = tag(bytes, o);
    const qint64 chunk = u32(bytes, o + 4);
    if (id == "fmt " && o + 24 <= size) {
      WavFormat f;
      f.code = u16(bytes, o + 8);
      f.channels = qint16(u16(bytes, o + 10));
      f.rate = int(u32(bytes, o + 12));
      f.bits = qint16(u16(bytes, o + 22));
      if (f.code == 0xFFFE && chunk >= 40 && o + 34 <= size) f.subFormat = u16(bytes, o + 32);
      format = f;
    } else if (id == "data") {
      dataStart = o + 8;
      dataEnd = std::min(o + 8 + chunk, size);
      break;
    }
    o += 8 + chunk + (chunk & 1);
  }
  if (!format) return std::nullopt;
  if (format->code != 1 && format->code != 3 && format->code != 0xFFFE) return std::nullopt;
  if (format->channels < 1) return std::nullopt;
  bool floating = format->code == 3;
  if (format->code == 0xFFFE) {
    if (!format->subFormat || (*format->subFormat != 1 && *format->subFormat != 3)) return std::nullopt;
    floating = *format->subFormat == 3;
  }
  return readFrames(bytes, dataStart, dataEnd, *format, floating);
}

std::vector<float> resample(const Pcm& pcm) {
  if (pcm.rate == beatRate || pcm.rate <= 0 || pcm.samples.empty()) return pcm.samples;
  const double ratio = double(pcm.rate) / beatRate;
  const auto length = std::size_t(std::floor(double(pcm.samples.size()) / ratio));
  const std::size_t last = pcm.samples.size() - 1;
  std::vector<float> out(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double p = double(i) * ratio;
    const auto j = std::size_t(std::floor(p));
    const double f = p - double(j);
    out[i] = float(pcm.samples[std::min(j, last)] * (1.0 - f) + pcm.samples[std::min(j + 1, last)] * f);
  }
  return out;
}

int stepSamples(int bpm) { return int(std::lround(2'646'000.0 / clampBpm(bpm) / 4.0)); }

std::vector<float> renderPattern(int bpm, const BeatPattern& pattern,
                                 const QHash<QString, std::vector<float>>& samples) {
  const std::size_t s = std::size_t(stepSamples(bpm));
  std::size_t longest = 0;
  for (const std::vector<float>& sample : samples) longest = std::max(longest, sample.size());
  std::vector<float> buffer(beatStepsRendered * s + longest, 0.0f);
  for (int i = 0; i < beatStepsRendered; ++i) {
    for (const QString& id : pattern.padsAt(i)) {
      const auto found = samples.constFind(id);
      if (found == samples.cend()) continue;
      float* at = buffer.data() + s * std::size_t(i);
      for (std::size_t k = 0; k < found->size(); ++k) at[k] += (*found)[k];
    }
  }
  return buffer;
}

std::vector<float>& normalize(std::vector<float>& samples) {
  float peak = 0;
  for (float v : samples) peak = std::max(peak, std::abs(v));
  if (peak > 0.95f) {
    const float scale = 0.95f / peak;
    for (float& v : samples) v *= scale;
  }
  return samples;
}

QByteArray encodeWav(const std::vector<float>& samples) {
  const auto n = quint32(samples.size());
  QByteArray out(44 + qsizetype(2) * qsizetype(n), Qt::Uninitialized);
  char* p = out.data();
  auto put32 = [&p](quint32 v) { qToLittleEndian(v, p); p += 4; };
  auto put16 = [&p](quint16 v) { qToLittleEndian(v, p); p += 2; };
  auto putTag = [&p](const char* t) { std::memcpy(p, t, 4); p += 4; };
  putTag("RIFF");
  put32(36 + 2 * n);
  putTag("WAVE");
  putTag("fmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(beatRate);
  put32(beatRate * 2);
  put16(2);
  put16(16);
  putTag("data");
  put32(2 * n);
  for (float v : samples) put16(quint16(qint16(std::lround(double(std::clamp(v, -1.0f, 1.0f)) * 32767.0))));
  return out;
}

QString beatStamp(const QDateTime& time) {
  const QDate d = time.date();
  const QTime t = time.time();
  auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
  return QString::number(d.year()) + u'-' + two(d.month()) + u'-' + two(d.day()) + u' ' + two(t.hour()) + u'.' +
         two(t.minute()) + u'.' + two(t.second());
}

}  // namespace pylo
