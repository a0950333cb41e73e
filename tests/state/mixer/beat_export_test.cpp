#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "domain/beats/beat_render.h"
#include "state/mixer/beat_export.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// The file's samples as sox reads them: signed 16-bit mono at 44,100 Hz.
std::vector<qint16> soxSamples(const QString& path) {
  QByteArray raw;
  EXPECT_EQ(test::runTool(u"sox"_s, {u"-D"_s, path, u"-t"_s, u"raw"_s, u"-e"_s, u"signed"_s, u"-b"_s, u"16"_s, u"-c"_s, u"1"_s,
                                     u"-r"_s, u"44100"_s, u"-"_s},
                          &raw),
            0);
  std::vector<qint16> out(std::size_t(raw.size() / 2));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = qFromLittleEndian<qint16>(raw.constData() + 2 * i);
  return out;
}

class BeatExport : public ::testing::Test {
 protected:
  QTemporaryDir dir;

  QString asFile(const QString& asset) {
    QFile in(u":/"_s + asset);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QString path = dir.filePath(QFileInfo(asset).fileName());
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(in.readAll());
    return path;
  }
};

// The kick on the beats and a custom sound on the off-beats, rendered to a file and compared,
// sample by sample, with the mix made by hand from sox's reading of the same sounds.
TEST_F(BeatExport, TheFileHoldsThePatternMixedSampleBySample) {
  const QString custom = dir.filePath(u"custom-1.wav"_s);
  ASSERT_TRUE(test::makeTone(custom, {0.15, 660, 44100, 1}));
  const Pad kick = builtInPads()[0];
  const Pad horn{u"custom-1"_s, u"Horn"_s, {}, custom};
  BeatPattern pattern;
  for (int s : {0, 4, 8, 12}) pattern.toggle(kick.id, s);
  for (int s : {2, 6, 10, 14}) pattern.toggle(horn.id, s);
  BeatRenderInput input{{kick, horn}, {}, pattern, 130, dir.path(), u"beat.wav"_s};

  const Expected<BeatRendered, QString> rendered = renderBeatFile(input);
  ASSERT_TRUE(rendered) << rendered.error().toStdString();
  EXPECT_TRUE(rendered->skipped.isEmpty());

  const std::vector<qint16> kickSound = soxSamples(asFile(kick.asset));
  const std::vector<qint16> hornSound = soxSamples(custom);
  const std::size_t step = std::size_t(stepSamples(130));
  std::vector<double> mix(64 * step + std::max(kickSound.size(), hornSound.size()), 0.0);
  for (std::size_t i = 0; i < 64; ++i) {
    const std::vector<qint16>* sound = i % 4 == 0 ? &kickSound : i % 4 == 2 ? &hornSound : nullptr;
    if (!sound) continue;
    for (std::size_t k = 0; k < sound->size(); ++k) mix[i * step + k] += double((*sound)[k]) / 32768.0;
  }
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  const double scale = peak > 0.95 ? 0.95 / peak : 1.0;

  const std::vector<qint16> written = soxSamples(rendered->path);
  ASSERT_EQ(written.size(), mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const auto expected = qint16(std::lround(std::clamp(mix[i] * scale, -1.0, 1.0) * 32767));
    ASSERT_LE(std::abs(int(written[i]) - int(expected)), 1) << "sample " << i;
  }
}

TEST_F(BeatExport, APadWhoseSoundCannotBeReadIsNamedAndLeftOut) {
  const QString broken = dir.filePath(u"custom-2.wav"_s);
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a sound");
  f.close();
  const Pad kick = builtInPads()[0];
  const Pad bad{u"custom-2"_s, u"Broken"_s, {}, broken};
  BeatPattern pattern;
  pattern.toggle(kick.id, 0);
  pattern.toggle(bad.id, 1);
  BeatRenderInput input{{kick, bad}, {{bad.id, u"Broken one"_s}}, pattern, 120, dir.path(), u"b.wav"_s};
  const Expected<BeatRendered, QString> rendered = renderBeatFile(input);
  ASSERT_TRUE(rendered);
  EXPECT_EQ(rendered->skipped, QStringList{u"Broken one"_s});
  EXPECT_TRUE(QFile::exists(rendered->path));
}

TEST_F(BeatExport, AFolderThatCannotBeWrittenFails) {
  BeatPattern pattern;
  pattern.toggle(u"kick"_s, 0);
  BeatRenderInput input{{builtInPads()[0]}, {}, pattern, 120, u"/proc/none"_s, u"b.wav"_s};
  EXPECT_FALSE(renderBeatFile(input));
}

}  // namespace
}  // namespace pylo
