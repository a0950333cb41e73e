#include "data/library/tag_reader.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/xiphcomment.h>

#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/files.h"
#include "support/manual_timers.h"
#include "tagged_files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TagReader : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString covers() const { return dir.filePath(u"artcache"_s); }
  ParsedTrack read(const QString& path) {
    CoverSaver saver(covers());
    QDir().mkpath(covers());
    return parseOne({path, 1234}, saver);
  }
};

TEST_F(TagReader, TaggedFileWithCoverAndCredits) {
  const QByteArray picture = "\x89PNG fake picture bytes";
  const QString path = dir.filePath(u"a.mp3"_s);
  ASSERT_TRUE(test::makeTaggedFile(path,
                                   {{u"TITLE"_s, {u"\uFEFFSong"_s}},
                                    {u"ARTIST"_s, {u"Ann, ann"_s}},
                                    {u"ALBUM"_s, {u"LP"_s}},
                                    {u"ALBUMARTIST"_s, {u"Band"_s}},
                                    {u"COMPOSER"_s, {u"Writer"_s}},
                                    {u"ISRC"_s, {u"USRC17607839"_s}},
                                    {u"DATE"_s, {u"0"_s}}},
                                   picture));
  const ParsedTrack t = read(path);
  EXPECT_EQ(t.title, u"Song"_s);
  EXPECT_EQ(t.artist, u"Ann"_s);
  EXPECT_EQ(t.album, u"LP"_s);
  EXPECT_EQ(t.albumArtist, u"Band"_s);
  EXPECT_EQ(t.composer, u"Writer"_s);
  EXPECT_EQ(t.isrc, u"USRC17607839"_s);
  EXPECT_FALSE(t.year) << "a year of 0 is no year";
  EXPECT_TRUE(t.tagged);
  EXPECT_EQ(t.modified, 1234);
  EXPECT_NEAR(double(t.durationMs), 500.0, 80.0);
  const QString digest = QString::fromLatin1(QCryptographicHash::hash(picture, QCryptographicHash::Md5).toHex());
  ASSERT_TRUE(t.artPath);
  EXPECT_EQ(*t.artPath, covers() + u'/' + digest + u".img"_s);
  EXPECT_EQ(test::fileBytes(*t.artPath), picture);
}

TEST_F(TagReader, Id3FrontCoverWinsOverEarlierPicturesAndEmptyOnesAreSkipped) {
  const QString path = dir.filePath(u"p.mp3"_s);
  ASSERT_TRUE(test::makePlainFile(path));
  const QByteArray back = "back picture";
  const QByteArray front = "front picture";
  {
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
    using Type = TagLib::ID3v2::AttachedPictureFrame::Type;
    for (const auto& [type, bytes] : {std::pair{Type::FrontCover, QByteArray()}, std::pair{Type::BackCover, back},
                                      std::pair{Type::FrontCover, front}}) {
      auto* picture = new TagLib::ID3v2::AttachedPictureFrame;
      picture->setType(type);
      picture->setMimeType("image/png");
      picture->setPicture(TagLib::ByteVector(bytes.constData(), unsigned(bytes.size())));
      tag->addFrame(picture);
    }
    file.save();
  }
  const ParsedTrack t = read(path);
  ASSERT_TRUE(t.artPath);
  EXPECT_EQ(test::fileBytes(*t.artPath), front);
}

// Where a FLAC file keeps its pictures: in picture blocks, in the comment, or both.
struct FlacPictures {
  const char* name;
  std::vector<std::pair<TagLib::FLAC::Picture::Type, QByteArray>> blocks;
  std::vector<std::pair<TagLib::FLAC::Picture::Type, QByteArray>> comment;
  QByteArray cover;
};

class FlacCovers : public TagReader, public ::testing::WithParamInterface<FlacPictures> {};

TagLib::FLAC::Picture* flacPicture(TagLib::FLAC::Picture::Type type, const QByteArray& bytes) {
  auto* picture = new TagLib::FLAC::Picture;
  picture->setType(type);
  picture->setMimeType("image/png");
  picture->setData(TagLib::ByteVector(bytes.constData(), unsigned(bytes.size())));
  return picture;
}

TEST_P(FlacCovers, TheFrontCoverWinsElseTheFirstPicture) {
  const QString path = dir.filePath(u"c.flac"_s);
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"TITLE"_s, {u"T"_s}}}));
  {
    TagLib::FLAC::File file(QFile::encodeName(path).constData());
    for (const auto& [type, bytes] : GetParam().blocks) file.addPicture(flacPicture(type, bytes));
    for (const auto& [type, bytes] : GetParam().comment) file.xiphComment(true)->addPicture(flacPicture(type, bytes));
    ASSERT_TRUE(file.save());
  }
  const ParsedTrack t = read(path);
  ASSERT_TRUE(t.artPath);
  EXPECT_EQ(test::fileBytes(*t.artPath), GetParam().cover);
}

using PictureType = TagLib::FLAC::Picture::Type;

INSTANTIATE_TEST_SUITE_P(
    Places, FlacCovers,
    ::testing::Values(FlacPictures{"OnlyInTheComment", {}, {{PictureType::Other, "comment"}}, "comment"},
                      FlacPictures{"FrontInTheComment",
                                   {{PictureType::BackCover, "block back"}},
                                   {{PictureType::FrontCover, "comment front"}},
                                   "comment front"},
                      FlacPictures{"FrontInABlock",
                                   {{PictureType::FrontCover, "block front"}},
                                   {{PictureType::Other, "comment other"}},
                                   "block front"},
                      FlacPictures{"EmptyBlockSkipped",
                                   {{PictureType::FrontCover, ""}},
                                   {{PictureType::Other, "comment other"}},
                                   "comment other"},
                      FlacPictures{"NoFrontTakesTheFirstBlock",
                                   {{PictureType::Other, "block other"}},
                                   {{PictureType::Other, "comment other"}},
                                   "block other"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TagReader, FlacComposersJoinAndAlbumArtistComesFromStoredTags) {
  const QString path = dir.filePath(u"b.flac"_s);
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"TITLE"_s, {u"T"_s}},
                                          {u"COMPOSER"_s, {u"A"_s, u"B"_s}},
                                          {u"ALBUM ARTIST"_s, {u"Crew"_s}},
                                          {u"GENRE"_s, {u"Folk"_s}},
                                          {u"LANGUAGE"_s, {u"fra"_s}}}));
  const ParsedTrack t = read(path);
  EXPECT_EQ(t.composer, u"A; B"_s);
  EXPECT_EQ(t.albumArtist, u"Crew"_s);
  EXPECT_EQ(t.genre, u"Folk"_s);
  EXPECT_EQ(t.language, u"fra"_s);
}

TEST_F(TagReader, BlankTagsTakeTheFileName) {
  const QString path = dir.filePath(u"My Song.mp3"_s);
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"TITLE"_s, {u"  "_s}}, {u"ARTIST"_s, {u" "_s}}}));
  const ParsedTrack t = read(path);
  EXPECT_EQ(t.title, u"My Song"_s);
  EXPECT_FALSE(t.tagged);
}

struct DamagedCase {
  const char* name;
  QByteArray (*bytes)(const QByteArray& valid);
};

class DamagedFiles : public TagReader, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFiles, BecomeUntaggedResults) {
  const QString good = dir.filePath(u"good.flac"_s);
  ASSERT_TRUE(test::makeTaggedFile(good, {{u"TITLE"_s, {u"Good"_s}}}));
  const QString path = dir.filePath(QString::fromUtf8(GetParam().name));
  test::putFile(path, GetParam().bytes(test::fileBytes(good)));
  const ParsedTrack t = read(path);
  EXPECT_FALSE(t.tagged);
  EXPECT_EQ(t.title, fileNameWithoutExtension(path));
  EXPECT_FALSE(t.artPath);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFiles,
    ::testing::Values(DamagedCase{"empty.mp3", [](const QByteArray&) { return QByteArray(); }},
                      DamagedCase{"truncated.flac", [](const QByteArray& v) { return v.left(30); }},
                      DamagedCase{"garbage.ogg", [](const QByteArray&) { return QByteArray(4096, '\x5a'); }},
                      DamagedCase{"wrong kind.mp4", [](const QByteArray& v) { return v; }},
                      DamagedCase{"quote\"d\nnew line.m4a", [](const QByteArray&) { return QByteArray("x"); }}));

TEST_F(TagReader, OneCoverFileForASharedPicture) {
  const QByteArray picture = "same picture";
  const QString a = dir.filePath(u"a.mp3"_s);
  const QString b = dir.filePath(u"b.flac"_s);
  ASSERT_TRUE(test::makeTaggedFile(a, {{u"TITLE"_s, {u"A"_s}}}, picture));
  ASSERT_TRUE(test::makeTaggedFile(b, {{u"TITLE"_s, {u"B"_s}}}, picture));
  const QList<ParsedTrack> parsed = parseFiles({{a, 1}, {b, 2}}, covers());
  ASSERT_EQ(parsed.size(), 2);
  ASSERT_TRUE(parsed[0].artPath);
  EXPECT_EQ(parsed[0].artPath, parsed[1].artPath);
  EXPECT_EQ(QDir(covers()).entryList(QDir::Files).size(), 1);
}

class TagReaderDurations : public TagReader, public ::testing::WithParamInterface<const char*> {};

TEST_P(TagReaderDurations, AgreeWithFfprobe) {
  const QString path = dir.filePath(u"d."_s + QString::fromLatin1(GetParam()));
  test::ToneSpec spec;
  spec.seconds = 2.0;
  ASSERT_TRUE(test::makeTone(path, spec));
  QByteArray out;
  ASSERT_EQ(test::runTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s, u"format=duration"_s, u"-of"_s,
                                         u"csv=p=0"_s, path},
                          &out),
            0);
  const double probed = out.trimmed().toDouble() * 1000.0;
  EXPECT_NEAR(double(read(path).durationMs), probed, 120.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, TagReaderDurations,
                         ::testing::Values("mp3", "flac", "ogg", "opus", "m4a", "wav", "aiff", "aac"),
                         [](const auto& info) { return std::string(info.param); });

TEST(FileNameWithoutExtension, Rules) {
  EXPECT_EQ(fileNameWithoutExtension(u"/m/song.mp3"_s), u"song"_s);
  EXPECT_EQ(fileNameWithoutExtension(u"/m/.hidden"_s), u".hidden"_s);
  EXPECT_EQ(fileNameWithoutExtension(u"/m/README"_s), u"README"_s);
  EXPECT_EQ(fileNameWithoutExtension(u"/m.d/a.b.flac"_s), u"a.b"_s);
}

QList<DiscoveredAudio> namedFiles(int count) {
  QList<DiscoveredAudio> files;
  for (int i = 0; i < count; ++i) files.append({u"/nowhere/%1.mp3"_s.arg(i), i});
  return files;
}

ParsedTrack quickRead(const DiscoveredAudio& file, CoverSaver&) {
  ParsedTrack t = untaggedTrack(file);
  t.tagged = true;
  return t;
}

TEST(ParseFilesInWorker, JobsOfFortyReportInOrder) {
  QTemporaryDir dir;
  QList<std::pair<int, int>> calls;
  TagReadOptions options;
  options.readFile = quickRead;
  const auto result = test::await(parseFilesInWorker(
      namedFiles(81), dir.filePath(u"art"_s), [&](int done, int total) { calls.append({done, total}); }, options));
  ASSERT_TRUE(result);
  ASSERT_EQ(result->size(), 81);
  for (int i = 0; i < 81; ++i) EXPECT_EQ(result->at(i).path, u"/nowhere/%1.mp3"_s.arg(i));
  EXPECT_EQ(calls, (QList<std::pair<int, int>>{{0, 81}, {40, 81}, {80, 81}, {81, 81}}));
}

TEST(ParseFilesInWorker, EmptyInputAnswersAtOnce) {
  int calls = 0;
  const auto result = test::await(parseFilesInWorker({}, u"/nowhere"_s, [&](int, int) { ++calls; }));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isEmpty());
  EXPECT_EQ(calls, 0);
}

// Holds a reader on a worker thread until the test lets it go.
class Gate {
 public:
  void wait() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
  }
  void open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

TEST(ParseFilesInWorker, AHangingFileIsTakenWithoutTags) {
  QTemporaryDir dir;
  test::ManualTimers timers;
  auto gate = std::make_shared<Gate>();
  // Lets the abandoned readers end however the test ends.
  const std::unique_ptr<Gate, void (*)(Gate*)> openAtEnd(gate.get(), [](Gate* g) { g->open(); });
  TagReadOptions options;
  options.jobSize = 3;
  options.parallel = 1;
  options.timers = &timers;
  options.readFile = [gate](const DiscoveredAudio& file, CoverSaver& covers) {
    if (file.path.endsWith(u"/1.mp3"_s)) gate->wait();
    return quickRead(file, covers);
  };
  std::optional<ParseResult> result;
  auto reading = [&]() -> QCoro::Task<> {
    result = co_await parseFilesInWorker(namedFiles(5), dir.filePath(u"art"_s), {}, options);
  };
  QCoro::Task<> running = reading();
  // The first job hangs on file 1 until its deadline; then its files go one at a time, and
  // file 1 alone hangs until its own.
  ASSERT_EQ(timers.started(), std::vector<std::chrono::milliseconds>{options.jobDeadline});
  ASSERT_TRUE(timers.fireNext());
  ASSERT_TRUE(test::spinUntil([&] { return timers.started().size() == 3; })) << "file 0 read, file 1 started";
  EXPECT_EQ(timers.started()[1], options.fileDeadline);
  ASSERT_TRUE(timers.fireNext());
  ASSERT_TRUE(test::spinUntil([&] { return result.has_value(); }));
  ASSERT_TRUE(*result);
  const QList<ParsedTrack>& tracks = result->value();
  ASSERT_EQ(tracks.size(), 5);
  EXPECT_TRUE(tracks.at(0).tagged);
  EXPECT_FALSE(tracks.at(1).tagged) << "the hanging file";
  EXPECT_EQ(tracks.at(1).title, u"1"_s);
  EXPECT_TRUE(tracks.at(2).tagged);
  EXPECT_TRUE(tracks.at(4).tagged);
  EXPECT_EQ(timers.pending(), 0);
}

TEST(ParseFilesInWorker, AFailingWorkerEndsTheReading) {
  QTemporaryDir dir;
  TagReadOptions options;
  options.jobSize = 2;
  options.readFile = [](const DiscoveredAudio& file, CoverSaver& covers) {
    if (file.path.endsWith(u"/3.mp3"_s)) throw std::runtime_error("reader broke");
    return quickRead(file, covers);
  };
  const auto result = test::await(parseFilesInWorker(namedFiles(6), dir.filePath(u"art"_s), {}, options));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, WorkerFailure::failed);
}

}  // namespace
}  // namespace pylo
