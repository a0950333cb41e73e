#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/tools/audio_facts.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct KbpsCase {
  std::optional<int> reader;
  const char* path;
  std::optional<int> kbps;
};

class KbpsOf : public testing::TestWithParam<KbpsCase> {};

// TagLib's rate is already in kbit/s: it is neither divided nor, for RIFF files, multiplied.
TEST_P(KbpsOf, TakesTheReadersRateAsItIs) {
  const KbpsCase& c = GetParam();
  EXPECT_EQ(kbpsOf(c.reader, QString::fromUtf8(c.path)), c.kbps);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, KbpsOf,
    testing::Values(KbpsCase{192, "/m/a.mp3", 192}, KbpsCase{1411, "/m/a.wav", 1411},
                    KbpsCase{1411, "/m/a.AIFF", 1411}, KbpsCase{1, "/m/a.flac", 1},
                    KbpsCase{std::nullopt, "/m/a.mp3", std::nullopt}, KbpsCase{0, "/m/a.mp3", std::nullopt},
                    KbpsCase{-5, "/m/a.mp3", std::nullopt}, KbpsCase{96, "/m/a.opus", std::nullopt},
                    KbpsCase{96, "/m/a.OPUS", std::nullopt}, KbpsCase{96, "/m/a.opus.mp3", 96}));

struct FileCase {
  const char* file;
  QStringList codec;
  std::optional<int> kbps;  // checked when given; else only that a rate is there
  bool hasKbps;
  int sampleRate;
};

class ReadAudioFacts : public testing::TestWithParam<FileCase> {};

TEST_P(ReadAudioFacts, ReadsTheRatesOfAFileMadeByTheEncoder) {
  const FileCase& c = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromUtf8(c.file));
  QStringList args{u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                   u"sine=frequency=440:sample_rate=%1:duration=10"_s.arg(c.sampleRate), u"-ac"_s, u"2"_s};
  args << c.codec << u"-y"_s << path;
  ASSERT_EQ(test::runTool(u"ffmpeg"_s, args), 0);
  const AudioFacts facts = readAudioFacts(path);
  EXPECT_EQ(facts.sampleRate, c.sampleRate);
  EXPECT_EQ(facts.kbps.has_value(), c.hasKbps);
  if (c.kbps) EXPECT_EQ(facts.kbps, c.kbps);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ReadAudioFacts,
    testing::Values(FileCase{"a.mp3", {u"-c:a"_s, u"libmp3lame"_s, u"-b:a"_s, u"192k"_s}, 192, true, 44100},
                    FileCase{"a.wav", {u"-c:a"_s, u"pcm_s16le"_s}, 1411, true, 44100},
                    FileCase{"a.flac", {}, std::nullopt, true, 48000},
                    FileCase{"a.opus", {u"-c:a"_s, u"libopus"_s}, std::nullopt, false, 48000}));

TEST(ReadAudioFacts, AFileThatIsNotThereOrNotAudioGivesNothing) {
  QTemporaryDir dir;
  EXPECT_EQ(readAudioFacts(dir.filePath(u"gone.mp3"_s)), AudioFacts{});
  const QString junk = dir.filePath(u"junk.flac"_s);
  QFile file(junk);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a flac file at all");
  file.close();
  EXPECT_EQ(readAudioFacts(junk), AudioFacts{});
}

}  // namespace
}  // namespace pylo
