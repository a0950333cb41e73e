#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <vector>

#include "data/chromaprint/chromaprint.h"
#include "data/chromaprint/swr_resampler.h"
#include "support/audio_fixtures.h"
#include "support/needs.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A sound made at set-up time: an ffmpeg source, or speech from espeak-ng, encoded to `file`.
struct SoundCase {
  const char* name;
  const char* source;  // lavfi source; "speech" for espeak-ng
  int rate;
  int channels;
  const char* file;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

bool makeSound(const QTemporaryDir& dir, const SoundCase& c, QString* made) {
  QStringList input;
  if (QByteArray(c.source) == "speech") {
    const QString spoken = dir.filePath(u"spoken.wav"_s);
    const QString words =
        u"The quick brown fox jumps over the lazy dog. A fingerprint of the first two minutes of a song "
        u"identifies it by its sound, even when its tags say nothing at all about it. Pack my box with "
        u"five dozen liquor jugs."_s;
    if (test::runTool(u"espeak-ng"_s, {u"-w"_s, spoken, words}) != 0) return false;
    input = {u"-i"_s, spoken};
  } else {
    input = {u"-f"_s, u"lavfi"_s, u"-i"_s, QString::fromUtf8(c.source)};
  }
  *made = dir.filePath(QString::fromUtf8(c.file));
  QStringList args{u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-y"_s};
  args << input << u"-ar"_s << QString::number(c.rate) << u"-ac"_s << QString::number(c.channels) << *made;
  return test::runTool(u"ffmpeg"_s, args) == 0;
}

// The file decoded to 16-bit PCM at its own rate and channels, as the host's decoder gives it.
std::vector<std::int16_t> decodeToRaw(const QString& file, const QString& raw) {
  if (test::runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-y"_s, u"-i"_s, file, u"-f"_s,
                                  u"s16le"_s, u"-acodec"_s, u"pcm_s16le"_s, raw}) != 0) {
    return {};
  }
  QFile in(raw);
  if (!in.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = in.readAll();
  std::vector<std::int16_t> samples(std::size_t(bytes.size()) / 2);
  std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
  return samples;
}

// fpcalc's FINGERPRINT line for the raw PCM, as words (`-raw`) or as its compressed text.
QByteArray fpcalcOf(const QString& raw, int rate, int channels, bool words) {
  QStringList args{u"-format"_s, u"s16le"_s, u"-rate"_s, QString::number(rate), u"-channels"_s,
                   QString::number(channels)};
  if (words) args << u"-raw"_s;
  args << raw;
  // fpcalc ends raw input with a decoding error at its end and exit code 3; the line is there.
  QByteArray out;
  if (test::runTool(u"fpcalc"_s, args, &out) < 0) return {};
  for (const QByteArray& line : out.split('\n')) {
    if (line.startsWith("FINGERPRINT=")) return line.mid(12).trimmed();
  }
  return {};
}

QByteArray joined(const std::vector<std::uint32_t>& words) {
  QByteArrayList parts;
  for (std::uint32_t w : words) parts << QByteArray::number(w);
  return parts.join(',');
}

// Where two word lists first part, for a readable failure.
std::string firstDifference(const QByteArray& ours, const QByteArray& theirs) {
  const QByteArrayList a = ours.split(',');
  const QByteArrayList b = theirs.split(',');
  qsizetype i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "words " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
         std::to_string(i);
}

class FingerprintMatchesFpcalc : public testing::TestWithParam<SoundCase> {
 protected:
  void SetUp() override {
    PYLO_NEED(!QStandardPaths::findExecutable(u"fpcalc"_s).isEmpty(), "fpcalc (libchromaprint-tools)");
    if (QByteArray(GetParam().source) == "speech") {
      PYLO_NEED(!QStandardPaths::findExecutable(u"espeak-ng"_s).isEmpty(), "espeak-ng");
    }
  }
};

TEST_P(FingerprintMatchesFpcalc, WordForWordAndInItsCompressedForm) {
  const SoundCase& c = GetParam();
  QTemporaryDir dir;
  QString file;
  ASSERT_TRUE(makeSound(dir, c, &file));
  const QString raw = dir.filePath(u"decoded.raw"_s);
  const std::vector<std::int16_t> pcm = decodeToRaw(file, raw);
  ASSERT_FALSE(pcm.empty());

  const auto samples = toFingerprintRate(pcm, c.channels, true, std::size_t(chromaprint::maxSamples), c.rate);
  ASSERT_TRUE(samples);
  const std::vector<std::uint32_t> words = chromaprint::fingerprint(*samples);
  ASSERT_FALSE(words.empty());
  const QByteArray reference = fpcalcOf(raw, c.rate, c.channels, true);
  EXPECT_TRUE(joined(words) == reference) << firstDifference(joined(words), reference);

  const auto encoded = chromaprint::fromPcm(pcm, c.channels, true, c.rate);
  ASSERT_TRUE(encoded);
  EXPECT_EQ(encoded->fingerprint.toLatin1(), fpcalcOf(raw, c.rate, c.channels, false));
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, FingerprintMatchesFpcalc,
    testing::Values(
        SoundCase{"ToneFlac44100Stereo", "sine=frequency=440:duration=12", 44100, 2, "tone.flac"},
        SoundCase{"ChirpFlac96000Stereo", "aevalsrc=sin(2*PI*(200+150*t)*t)|sin(2*PI*(300+90*t)*t):d=10", 96000, 2,
                  "chirp.flac"},
        SoundCase{"NoiseMp348000Mono", "anoisesrc=d=9:c=pink:seed=7", 48000, 1, "noise.mp3"},
        SoundCase{"ToneMp344100Stereo", "sine=frequency=660:duration=15", 44100, 2, "tone.mp3"},
        SoundCase{"NoiseWav8000Mono", "anoisesrc=d=8:c=brown:seed=3", 8000, 1, "noise.wav"},
        SoundCase{"ChordWav11025Stereo", "aevalsrc=0.4*sin(2*PI*262*t)+0.3*sin(2*PI*330*t)|0.4*sin(2*PI*392*t):d=8",
                  11025, 2, "chord.wav"},
        SoundCase{"SpeechWav22050Mono", "speech", 22050, 1, "speech.wav"},
        SoundCase{"SpeechFlac32000Stereo", "speech", 32000, 2, "speech.flac"},
        SoundCase{"SpeechMp344100Mono", "speech", 44100, 1, "speech.mp3"}),
    [](const testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
