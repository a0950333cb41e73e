#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>

#include "domain/beats/beat_render.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A WAV file of the given format and raw sound data, with optional chunks before "fmt ".
QByteArray wav(int code, int channels, int rate, int bits, const QByteArray& data, const QByteArray& before = {},
               int subFormat = -1) {
  QByteArray fmt(subFormat >= 0 ? 40 : 16, '\0');
  qToLittleEndian<quint16>(quint16(code), fmt.data());
  qToLittleEndian<quint16>(quint16(channels), fmt.data() + 2);
  qToLittleEndian<quint32>(quint32(rate), fmt.data() + 4);
  qToLittleEndian<quint16>(quint16(bits), fmt.data() + 14);
  if (subFormat >= 0) qToLittleEndian<quint16>(quint16(subFormat), fmt.data() + 24);
  auto chunk = [](const char* id, const QByteArray& body) {
    QByteArray c(id, 4);
    char size[4];
    qToLittleEndian<quint32>(quint32(body.size()), size);
    c.append(size, 4).append(body);
    if (body.size() % 2) c.append('\0');
    return c;
  };
  QByteArray body = QByteArray("WAVE") + before + chunk("fmt ", fmt) + chunk("data", data);
  char size[4];
  qToLittleEndian<quint32>(quint32(body.size()), size);
  return QByteArray("RIFF") + QByteArray(size, 4) + body;
}

QByteArray pcm16(std::initializer_list<qint16> values) {
  QByteArray out;
  for (qint16 v : values) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
  }
  return out;
}

TEST(DecodeWav, RejectsShortForeignAndDataLessFiles) {
  EXPECT_FALSE(decodeWav(QByteArray(43, 'a')));
  QByteArray notRiff = wav(1, 1, 44100, 16, pcm16({1, 2, 3, 4}));
  notRiff[0] = 'X';
  EXPECT_FALSE(decodeWav(notRiff));
  QByteArray noData = wav(1, 1, 44100, 16, pcm16({1, 2, 3, 4}));
  std::memcpy(noData.data() + noData.indexOf("data"), "junk", 4);
  EXPECT_FALSE(decodeWav(noData));
}

TEST(DecodeWav, DataBeforeFormatGivesNone) {
  QByteArray file("RIFF\0\0\0\0WAVEdata\4\0\0\0\1\0\2\0", 24);
  file.append(QByteArray(24, '\0'));
  EXPECT_FALSE(decodeWav(file));
}

TEST(DecodeWav, OddChunkIsFollowedByItsPaddingByte) {
  const QByteArray odd = QByteArray("LIST\3\0\0\0abc\0", 12);
  const std::optional<Pcm> pcm = decodeWav(wav(1, 1, 22050, 16, pcm16({16384, -16384}), odd));
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->rate, 22050);
  EXPECT_EQ(pcm->samples, (std::vector<float>{0.5f, -0.5f}));
}

TEST(DecodeWav, OversizedDataReadsToTheEndAndDropsThePartFrame) {
  QByteArray file = wav(1, 2, 44100, 16, pcm16({16384, -16384, 100}));
  qToLittleEndian<quint32>(1000, file.data() + file.indexOf("data") + 4);
  const std::optional<Pcm> pcm = decodeWav(file);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->samples, std::vector<float>{0.0f});
}

TEST(DecodeWav, EightBitIsUnsigned) {
  const std::optional<Pcm> pcm = decodeWav(wav(1, 1, 8000, 8, QByteArray("\x80\x00\xff", 3)));
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->samples, (std::vector<float>{0.0f, -1.0f, 0.9921875f}));
}

TEST(DecodeWav, ExtensibleFloatAndItsUnknownSubFormats) {
  float value = 0.25f;
  QByteArray data(reinterpret_cast<const char*>(&value), 4);
  const std::optional<Pcm> pcm = decodeWav(wav(0xFFFE, 1, 48000, 32, data, {}, 3));
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->samples, std::vector<float>{0.25f});
  EXPECT_FALSE(decodeWav(wav(0xFFFE, 1, 48000, 32, data, {}, 2)));
}

TEST(DecodeWav, SixtyFourBitFloatReadsAsSilenceOfItsLength) {
  const std::optional<Pcm> pcm = decodeWav(wav(3, 1, 44100, 64, QByteArray(24, '\x11')));
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->samples, std::vector<float>(3, 0.0f));
}

TEST(Resample, KeepsTheBeatRateAndDoublesHalfOfIt) {
  const Pcm same{{0.1f, 0.2f}, 44100};
  EXPECT_EQ(resample(same), same.samples);
  const Pcm none{{0.1f, 0.2f}, 0};
  EXPECT_EQ(resample(none), none.samples);
  EXPECT_EQ(resample(Pcm{std::vector<float>(1000, 0.5f), 22050}).size(), 2000u);
  EXPECT_EQ(resample(Pcm{std::vector<float>(48000, 0.5f), 48000}).size(), 44099u);
  const std::vector<float> up = resample(Pcm{{0.0f, 1.0f}, 22050});
  EXPECT_EQ(up, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));
}

TEST(StepSamples, RoundsHalvesUpAndClampsTheTempo) {
  EXPECT_EQ(stepSamples(120), 5513);
  EXPECT_EQ(stepSamples(100), 6615);
  EXPECT_EQ(stepSamples(40), 16538);
  EXPECT_EQ(stepSamples(240), 2756);
  EXPECT_EQ(stepSamples(10), stepSamples(40));
}

TEST(RenderPattern, PlacesEachHitAtItsStepFourTimesAndRingsOut) {
  BeatPattern pattern;
  pattern.toggle(u"kick"_s, 0);
  const std::vector<float> kick(1000, 0.25f);
  const std::vector<float> out = renderPattern(120, pattern, {{u"kick"_s, kick}});
  const std::size_t s = 5513;
  ASSERT_EQ(out.size(), 64 * s + 1000);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const bool inHit = (i % (16 * s)) < 1000 && i < 64 * s;
    ASSERT_EQ(out[i], inHit ? 0.25f : 0.0f) << i;
  }
}

TEST(RenderPattern, OverlappingHitsAddAndPadsWithoutSoundAreSkipped) {
  BeatPattern pattern;
  pattern.toggle(u"a"_s, 0);
  pattern.toggle(u"b"_s, 0);
  pattern.toggle(u"gone"_s, 0);
  std::vector<float> out = renderPattern(240, pattern, {{u"a"_s, {0.9f}}, {u"b"_s, {1.0f}}});
  EXPECT_FLOAT_EQ(out[0], 1.9f);
  normalize(out);
  EXPECT_FLOAT_EQ(out[0], 0.95f);
  std::vector<float> quiet{0.5f, -0.2f};
  EXPECT_EQ(normalize(quiet), (std::vector<float>{0.5f, -0.2f}));
}

TEST(EncodeWav, WritesTheHeaderAndClampedRoundedSamples) {
  const QByteArray file = encodeWav({1.5f, -1.5f, 0.5f});
  ASSERT_EQ(file.size(), 50);
  EXPECT_EQ(file.left(4), "RIFF");
  EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 4), 42u);
  EXPECT_EQ(file.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 24), 44100u);
  EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 28), 88200u);
  EXPECT_EQ(qFromLittleEndian<quint16>(file.constData() + 34), 16);
  EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 40), 6u);
  EXPECT_EQ(qFromLittleEndian<qint16>(file.constData() + 44), 32767);
  EXPECT_EQ(qFromLittleEndian<qint16>(file.constData() + 46), -32767);
  EXPECT_EQ(qFromLittleEndian<qint16>(file.constData() + 48), 16384);
  const std::optional<Pcm> back = decodeWav(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->samples.size(), 3u);
}

TEST(BeatStamp, PadsEverythingButTheYear) {
  EXPECT_EQ(beatStamp(QDateTime(QDate(2026, 3, 2), QTime(9, 5, 3))), u"2026-03-02 09.05.03"_s);
}

}  // namespace
}  // namespace pylo
