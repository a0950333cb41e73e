#include "data/audio/loudness_reader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>

#include <taglib/aifffile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/wavfile.h>

#include "data/audio/loudness_walkers.h"
#include "loudness_bytes.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/files.h"
#include "data/library/tagged_files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QByteArray name(const QString& path) { return QFile::encodeName(path); }

void addUserTexts(TagLib::ID3v2::Tag& tag, const NamedTexts& entries) {
  for (const auto& [description, text] : entries) {
    auto* frame = new TagLib::ID3v2::UserTextIdentificationFrame(TagLib::String::UTF8);
    frame->setDescription(TagLib::String(description.toStdWString()));
    frame->setText(TagLib::String(text.toStdWString()));
    tag.addFrame(frame);
  }
}

// The fixtures: a short tone in each format, tagged by the format's own tools where there
// are any (metaflac, opusenc, ffmpeg) and through TagLib otherwise.
class LoudnessFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    wav = folder->filePath(u"tone.wav"_s);
    test::ToneSpec spec;
    spec.seconds = 0.5;
    tone = test::makeTone(wav, spec);
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(tone) << "ffmpeg made no tone"; }

 public:
  QString path(const QString& file) const { return dir.filePath(file); }

  QString flac(const QStringList& tags) {
    const QString out = path(u"song.flac"_s);
    if (test::runTool(u"flac"_s, {u"--silent"_s, u"-f"_s, u"-o"_s, out, wav}) != 0) return {};
    QStringList args;
    for (const QString& tag : tags) args << u"--set-tag="_s + tag;
    if (!tags.isEmpty() && test::runTool(u"metaflac"_s, args << out) != 0) return {};
    return out;
  }

  QString opus(const QStringList& comments) {
    const QString out = path(u"song.opus"_s);
    QStringList args{u"--quiet"_s};
    for (const QString& comment : comments) args << u"--comment"_s << comment;
    return test::runTool(u"opusenc"_s, args << wav << out) == 0 ? out : QString();
  }

  QString ffmpeg(const QString& file, const QStringList& options) {
    const QString out = path(file);
    const QStringList args = QStringList{u"-nostdin"_s, u"-loglevel"_s, u"error"_s, u"-y"_s, u"-i"_s, wav} + options;
    return test::runTool(u"ffmpeg"_s, args + QStringList{out}) == 0 ? out : QString();
  }

  QString mp3(const NamedTexts& entries) {
    const QString out = path(u"song.mp3"_s);
    if (!test::makePlainFile(out)) return {};
    TagLib::MPEG::File file(name(out).constData(), false);
    addUserTexts(*file.ID3v2Tag(true), entries);
    return file.save() ? out : QString();
  }

  // A freeform item per entry under the usual namespace.
  QString m4a(const QString& file, const QStringList& codec, const NamedTexts& entries) {
    const QString out = ffmpeg(file, codec);
    if (out.isEmpty()) return {};
    TagLib::MP4::File tagged(name(out).constData(), false);
    for (const auto& [key, text] : entries) {
      tagged.tag()->setItem("----:com.apple.iTunes:" + TagLib::String(key.toStdWString()),
                            TagLib::StringList(TagLib::String(text.toStdWString())));
    }
    return tagged.save() ? out : QString();
  }

  // Without ffmpeg's INFO chunk, which would hide the ID3 chunk from ffprobe.
  template <typename File>
  QString chunked(const QString& file, const NamedTexts& entries) {
    const QString out = ffmpeg(file, {u"-bitexact"_s});
    if (out.isEmpty()) return {};
    File tagged(name(out).constData(), false);
    addUserTexts(*tagged.tag(), entries);
    return tagged.save() ? out : QString();
  }

 protected:
  static inline QTemporaryDir* folder = nullptr;
  static inline QString wav;
  static inline bool tone = false;
  QTemporaryDir dir;
};

struct FileCase {
  std::string name;
  std::function<QString(LoudnessFiles&)> make;
  Loudness reading;
};

const NamedTexts kGainAndPeak{{u"REPLAYGAIN_TRACK_GAIN"_s, u"-3.50 dB"_s}, {u"REPLAYGAIN_TRACK_PEAK"_s, u"0.75"_s}};
const Loudness kMinus35{.albumGainDb = std::nullopt, .albumPeak = std::nullopt, .gainDb = -3.5, .peak = 0.75};

std::vector<FileCase> fileCases() {
  return {
      {"FlacReplayGain",
       [](LoudnessFiles& f) {
         return f.flac({u"REPLAYGAIN_TRACK_GAIN=-6.20 dB"_s, u"REPLAYGAIN_TRACK_PEAK=0.988"_s,
                        u"REPLAYGAIN_ALBUM_GAIN=-5.10 dB"_s, u"REPLAYGAIN_ALBUM_PEAK=0.99"_s});
       },
       {.albumGainDb = -5.1, .albumPeak = 0.99, .gainDb = -6.2, .peak = 0.988}},
      {"FlacWithoutTags", [](LoudnessFiles& f) { return f.flac({}); }, {}},
      {"OpusR128WinsOverReplayGain",
       [](LoudnessFiles& f) {
         return f.opus({u"R128_TRACK_GAIN=-1280"_s, u"REPLAYGAIN_TRACK_GAIN=-8.00 dB"_s, u"R128_ALBUM_GAIN=256"_s});
       },
       {.albumGainDb = 6.0, .albumPeak = std::nullopt, .gainDb = 0.0, .peak = std::nullopt}},
      {"OpusR128OutOfRangeFallsBack",
       [](LoudnessFiles& f) { return f.opus({u"R128_TRACK_GAIN=40000"_s, u"REPLAYGAIN_TRACK_GAIN=-8.00 dB"_s}); },
       {.albumGainDb = std::nullopt, .albumPeak = std::nullopt, .gainDb = -8.0, .peak = std::nullopt}},
      {"OggVorbis",
       [](LoudnessFiles& f) {
         return f.ffmpeg(u"song.ogg"_s, {u"-c:a"_s, u"libvorbis"_s, u"-metadata"_s, u"REPLAYGAIN_TRACK_GAIN=-2.5 dB"_s});
       },
       {.albumGainDb = std::nullopt, .albumPeak = std::nullopt, .gainDb = -2.5, .peak = std::nullopt}},
      {"Mp3FirstValidUserTextWins",
       [](LoudnessFiles& f) {
         return f.mp3({{u"REPLAYGAIN_TRACK_GAIN"_s, u"unknown"_s},
                       {u"replaygain_track_gain"_s, u"-4 dB"_s},
                       {u"REPLAYGAIN_TRACK_PEAK"_s, u"0.5"_s}});
       },
       {.albumGainDb = std::nullopt, .albumPeak = std::nullopt, .gainDb = -4.0, .peak = 0.5}},
      {"M4aFreeformItems", [](LoudnessFiles& f) { return f.m4a(u"song.m4a"_s, {u"-c:a"_s, u"aac"_s}, kGainAndPeak); },
       kMinus35},
      {"M4aFreeformAbove64KiBIsSkipped",
       [](LoudnessFiles& f) {
         return f.m4a(u"song.m4a"_s, {u"-c:a"_s, u"aac"_s},
                      {{u"replaygain_track_gain"_s, u"-3 dB"_s + QString(70000, u' ')}});
       },
       {}},
      {"WavId3Chunk", [](LoudnessFiles& f) { return f.chunked<TagLib::RIFF::WAV::File>(u"song.wav"_s, kGainAndPeak); },
       kMinus35},
      {"AiffId3Chunk",
       [](LoudnessFiles& f) { return f.chunked<TagLib::RIFF::AIFF::File>(u"song.aiff"_s, kGainAndPeak); }, kMinus35},
      {"WavWithoutTag", [](LoudnessFiles& f) { return f.ffmpeg(u"plain.wav"_s, {}); }, {}},
  };
}

class LoudnessOfFileTest : public LoudnessFiles, public testing::WithParamInterface<FileCase> {};

TEST_P(LoudnessOfFileTest, ReadsTheValuesTheFileCarries) {
  const QString file = GetParam().make(*this);
  ASSERT_FALSE(file.isEmpty()) << "the fixture could not be made";
  const Expected<Loudness, QString> reading = loudnessOfFile(file);
  ASSERT_TRUE(reading) << reading.error().toStdString();
  EXPECT_EQ(*reading, GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoudnessOfFileTest, testing::ValuesIn(fileCases()),
                         [](const auto& info) { return info.param.name; });

// The tags as the reference reader sees them, keys lower-cased.
QHash<QString, QString> probedTags(const QString& file) {
  QByteArray out;
  if (test::runTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s, u"format_tags:stream_tags"_s, u"-of"_s,
                                   u"json"_s, file},
                    &out) != 0) {
    return {};
  }
  QHash<QString, QString> tags;
  const QJsonObject root = QJsonDocument::fromJson(out).object();
  const auto collect = [&tags](const QJsonObject& object) {
    const QJsonObject found = object.value(u"tags"_s).toObject();
    for (auto it = found.begin(); it != found.end(); ++it) tags.insert(it.key().toLower(), it.value().toString());
  };
  collect(root.value(u"format"_s).toObject());
  for (const auto& stream : root.value(u"streams"_s).toArray()) collect(stream.toObject());
  return tags;
}

TEST_F(LoudnessFiles, ComputedReplayGainAgreesWithTheReferenceReaders) {
  const QString file = flac({});
  ASSERT_FALSE(file.isEmpty());
  ASSERT_EQ(test::runTool(u"metaflac"_s, {u"--add-replay-gain"_s, file}), 0);
  const Expected<Loudness, QString> reading = loudnessOfFile(file);
  ASSERT_TRUE(reading);
  const QHash<QString, QString> probed = probedTags(file);
  ASSERT_TRUE(probed.contains(u"replaygain_track_gain"_s)) << "ffprobe saw no gain";
  EXPECT_EQ(reading->gainDb, parseGainDb(probed.value(u"replaygain_track_gain"_s)));
  EXPECT_EQ(reading->peak, parsePeak(probed.value(u"replaygain_track_peak"_s)));
  EXPECT_EQ(reading->albumGainDb, parseGainDb(probed.value(u"replaygain_album_gain"_s)));
  EXPECT_EQ(reading->albumPeak, parsePeak(probed.value(u"replaygain_album_peak"_s)));
  EXPECT_TRUE(reading->gainDb && reading->peak && reading->albumGainDb && reading->albumPeak);
}

// Every format tagged with the same entries, by its own tools where it has any.
std::vector<FileCase> referenceCases() {
  const QStringList comments{u"REPLAYGAIN_TRACK_GAIN=-3.50 dB"_s, u"REPLAYGAIN_TRACK_PEAK=0.75"_s};
  return {
      {"Flac", [comments](LoudnessFiles& f) { return f.flac(comments); }, kMinus35},
      {"Opus", [comments](LoudnessFiles& f) { return f.opus(comments); }, kMinus35},
      {"OggVorbis",
       [comments](LoudnessFiles& f) {
         return f.ffmpeg(u"song.ogg"_s, {u"-c:a"_s, u"libvorbis"_s, u"-metadata"_s, comments[0], u"-metadata"_s, comments[1]});
       },
       kMinus35},
      {"Mp3", [](LoudnessFiles& f) { return f.mp3(kGainAndPeak); }, kMinus35},
      {"M4a", [](LoudnessFiles& f) { return f.m4a(u"song.m4a"_s, {u"-c:a"_s, u"aac"_s}, kGainAndPeak); }, kMinus35},
      {"Wav", [](LoudnessFiles& f) { return f.chunked<TagLib::RIFF::WAV::File>(u"song.wav"_s, kGainAndPeak); }, kMinus35},
      {"Aiff", [](LoudnessFiles& f) { return f.chunked<TagLib::RIFF::AIFF::File>(u"song.aiff"_s, kGainAndPeak); },
       kMinus35},
  };
}

class LoudnessReferenceTest : public LoudnessFiles, public testing::WithParamInterface<FileCase> {};

TEST_P(LoudnessReferenceTest, AgreesWithTheReferenceReader) {
  const QString file = GetParam().make(*this);
  ASSERT_FALSE(file.isEmpty()) << "the fixture could not be made";
  const QHash<QString, QString> probed = probedTags(file);
  EXPECT_EQ(parseGainDb(probed.value(u"replaygain_track_gain"_s)), GetParam().reading.gainDb) << "ffprobe's view";
  EXPECT_EQ(parsePeak(probed.value(u"replaygain_track_peak"_s)), GetParam().reading.peak) << "ffprobe's view";
  EXPECT_EQ(loudnessOfFile(file).value(), GetParam().reading);
}

INSTANTIATE_TEST_SUITE_P(Formats, LoudnessReferenceTest, testing::ValuesIn(referenceCases()),
                         [](const auto& info) { return info.param.name; });

// The output gain of an Opus header, patched into the file ("OpusHead" and, in MP4, "dOps").
bool patchOggOutputGain(const QString& file, qint16 gain) {
  QByteArray bytes = test::fileBytes(file);
  const qsizetype head = bytes.indexOf("OpusHead");
  if (head < 27 || !bytes.startsWith("OggS")) return false;
  bytes[head + 16] = char(quint16(gain) & 0xff);
  bytes[head + 17] = char(quint16(gain) >> 8);
  const qsizetype pageLength = 27 + quint8(bytes[26]) + quint8(bytes[27]);
  QByteArray page = bytes.left(pageLength);
  page.replace(22, 4, QByteArray(4, '\0'));
  page.replace(22, 4, test::le32(test::oggCrc(page)));
  bytes.replace(0, pageLength, page);
  QFile out(file);
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

bool patchMp4OutputGain(const QString& file, qint16 gain) {
  QByteArray bytes = test::fileBytes(file);
  const qsizetype box = bytes.indexOf("dOps");
  if (box < 4) return false;
  bytes[box + 4 + 8] = char(quint16(gain) >> 8);
  bytes[box + 4 + 9] = char(quint16(gain) & 0xff);
  QFile out(file);
  return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

// The output gain in dB as ffprobe hands the header to the decoder.
std::optional<double> probedOutputGain(const QString& file) {
  QByteArray out;
  if (test::runTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_data"_s, u"-show_entries"_s, u"stream=extradata"_s,
                                   u"-of"_s, u"default"_s, file},
                    &out) != 0) {
    return std::nullopt;
  }
  // A hex dump: "00000010: 0000 00": bytes 16 and 17 of the header open its second line.
  static const QRegularExpression secondLine(u"00000010: ([0-9a-f]{2})([0-9a-f]{2})"_s);
  const QRegularExpressionMatch match = secondLine.match(QString::fromLatin1(out));
  if (!match.hasMatch()) return std::nullopt;
  const auto low = match.captured(1).toUInt(nullptr, 16);
  const auto high = match.captured(2).toUInt(nullptr, 16);
  return double(qint16(quint16(high << 8 | low))) / 256.0;
}

struct HeaderCase {
  std::string name;
  std::function<QString(LoudnessFiles&)> make;
  std::function<std::optional<double>(QIODevice&)> walker;
};

class OpusOutputGainTest : public LoudnessFiles, public testing::WithParamInterface<HeaderCase> {};

TEST_P(OpusOutputGainTest, IsAddedOnlyWhenTheDecoderLeavesItOut) {
  const QString file = GetParam().make(*this);
  ASSERT_FALSE(file.isEmpty()) << "the fixture could not be made";
  QFile opened(file);
  ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
  EXPECT_EQ(GetParam().walker(opened), -3.0);
  EXPECT_EQ(probedOutputGain(file), -3.0) << "the reference reader sees the same header";

  const Loudness applied = loudnessOfFile(file).value();
  EXPECT_EQ(applied.gainDb, -6.0);
  EXPECT_EQ(applied.peak, 0.5);
  const Loudness added = loudnessOfFile(file, false).value();
  EXPECT_EQ(added.gainDb, -9.0);
  ASSERT_TRUE(added.peak);
  EXPECT_NEAR(*added.peak, 0.5 * std::pow(10.0, 3.0 / 20.0), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpusOutputGainTest,
    testing::Values(
        HeaderCase{"Ogg",
                   [](LoudnessFiles& f) {
                     const QString file = f.opus({u"REPLAYGAIN_TRACK_GAIN=-6 dB"_s, u"REPLAYGAIN_TRACK_PEAK=0.5"_s});
                     return !file.isEmpty() && patchOggOutputGain(file, -768) ? file : QString();
                   },
                   &opusHeaderGainDb},
        HeaderCase{"Mp4",
                   [](LoudnessFiles& f) {
                     const QString file =
                         f.m4a(u"song.mp4"_s, {u"-c:a"_s, u"libopus"_s},
                               {{u"REPLAYGAIN_TRACK_GAIN"_s, u"-6 dB"_s}, {u"REPLAYGAIN_TRACK_PEAK"_s, u"0.5"_s}});
                     return !file.isEmpty() && patchMp4OutputGain(file, -768) ? file : QString();
                   },
                   &mp4OpusOutputGainDb}),
    [](const auto& info) { return info.param.name; });

TEST_F(LoudnessFiles, FilesTheTagReaderCannotReadFail) {
  EXPECT_FALSE(loudnessOfFile(path(u"missing.flac"_s)));
  test::putFile(path(u"notes.txt"_s), "REPLAYGAIN_TRACK_GAIN=-6 dB");
  EXPECT_FALSE(loudnessOfFile(path(u"notes.txt"_s)));
  test::putFile(path(u"broken.flac"_s), "fLaC but nothing else");
  EXPECT_FALSE(loudnessOfFile(path(u"broken.flac"_s)));
}

// Collects the debug log while it lives.
class LogLines {
 public:
  LogLines() {
    lines().clear();
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; });
  }
  ~LogLines() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList collected;
    return collected;
  }

 private:
  QtMessageHandler previous_;
};

// Puts a reader in place for one test.
class ReaderSwap {
 public:
  explicit ReaderSwap(LoudnessFileReader reader) : saved_(std::exchange(loudnessReader, std::move(reader))) {}
  ~ReaderSwap() { loudnessReader = saved_; }

 private:
  LoudnessFileReader saved_;
};

TEST_F(LoudnessFiles, ReadLoudnessReadsInAWorker) {
  const QString file = flac({u"REPLAYGAIN_TRACK_GAIN=-6.20 dB"_s});
  ASSERT_FALSE(file.isEmpty());
  LogLines log;
  EXPECT_EQ(test::await(readLoudness(file)).gainDb, -6.2);
  EXPECT_EQ(test::await(readLoudness(path(u"missing.flac"_s))), Loudness{});
  EXPECT_TRUE(log.lines().isEmpty()) << "a file that cannot be read is no failure of the worker";
}

TEST_F(LoudnessFiles, AWorkerPastItsDeadlineGivesNothingAndOneLogLine) {
  auto release = std::make_shared<QSemaphore>();
  ReaderSwap swap([release](const QString&, bool) -> Expected<Loudness, QString> {
    release->tryAcquire(1, 10000);
    return Loudness{.albumGainDb = std::nullopt, .albumPeak = std::nullopt, .gainDb = -1.0, .peak = std::nullopt};
  });
  LogLines log;
  EXPECT_EQ(test::await(readLoudness(path(u"any.flac"_s), 50ms)), Loudness{});
  release->release();
  EXPECT_EQ(log.lines(), QStringList{u"Pylo: loudness read failed (loudness gave no answer)"_s});
}

TEST_F(LoudnessFiles, TheWorkerPassesThePathAndLeavesTheHeaderGainToTheDecoder) {
  QString seenPath;
  bool seenHeaderFlag = false;
  ReaderSwap swap([&](const QString& file, bool headerGainApplied) -> Expected<Loudness, QString> {
    seenPath = file;
    seenHeaderFlag = headerGainApplied;
    return Unexpected{u"broken"_s};
  });
  LogLines log;
  EXPECT_EQ(test::await(readLoudness(u"/music/a.opus"_s)), Loudness{});
  EXPECT_EQ(seenPath, u"/music/a.opus"_s);
  EXPECT_TRUE(seenHeaderFlag);
  EXPECT_TRUE(log.lines().isEmpty());
}

}  // namespace
}  // namespace pylo
