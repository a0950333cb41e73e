#include "data/library/tag_read_stream.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <taglib/flacfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>

#include "data/library/stored_tags.h"
#include "data/library/taglib_text.h"
#include "tagged_files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// One step against both streams: a seek, or a read of `length` bytes.
struct Step {
  bool read = false;
  long offset = 0;
  TagLib::IOStream::Position from = TagLib::IOStream::Beginning;
  unsigned long length = 0;
};

Step seekTo(long offset, TagLib::IOStream::Position from = TagLib::IOStream::Beginning) {
  return Step{false, offset, from, 0};
}
Step readOf(unsigned long length) { return Step{true, 0, TagLib::IOStream::Beginning, length}; }

struct StreamCase {
  const char* name;
  long fileSize;
  std::vector<Step> steps;
};

class TagReadStreamAgrees : public ::testing::TestWithParam<StreamCase> {};

// Every step gives the bytes, position and length that TagLib's own stream gives.
TEST_P(TagReadStreamAgrees, WithTagLibsFileStream) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"data.bin"_s);
  QByteArray bytes(GetParam().fileSize, Qt::Uninitialized);
  QRandomGenerator random(7);
  for (char& b : bytes) b = char(random.bounded(256));
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  ASSERT_EQ(out.write(bytes), bytes.size());
  out.close();

  const QByteArray name = QFile::encodeName(path);
  TagLib::FileStream reference(name.constData(), true);
  TagReadStream stream(name);
  ASSERT_TRUE(stream.isOpen());
  EXPECT_EQ(stream.length(), reference.length());
  int index = 0;
  for (const Step& step : GetParam().steps) {
    SCOPED_TRACE(index++);
    if (step.read) {
      EXPECT_EQ(stream.readBlock(step.length), reference.readBlock(step.length));
    } else {
      stream.seek(step.offset, step.from);
      reference.seek(step.offset, step.from);
    }
    EXPECT_EQ(stream.tell(), reference.tell());
  }
  EXPECT_EQ(stream.length(), reference.length());
}

using P = TagLib::IOStream::Position;

INSTANTIATE_TEST_SUITE_P(
    Steps, TagReadStreamAgrees,
    ::testing::Values(
        StreamCase{"SmallReadsInARow", 50000, {readOf(3), readOf(7), readOf(10), readOf(1024), readOf(4)}},
        StreamCase{"ReadAcrossTheWindowEdge", 50000, {seekTo(16380), readOf(10), readOf(16384), readOf(5)}},
        StreamCase{"LargeRead", 50000, {seekTo(100), readOf(30000), readOf(8)}},
        StreamCase{"ReadPastTheEnd", 50000, {seekTo(-5, P::End), readOf(100), readOf(3)}},
        StreamCase{"ReadLongerThanTheFile", 50000, {readOf(1000000), readOf(1)}},
        StreamCase{"SeekBeforeTheStartIsIgnored", 50000,
                   {seekTo(40), seekTo(-10), readOf(4), seekTo(-100000, P::End), readOf(4), seekTo(-100, P::Current),
                    readOf(4)}},
        StreamCase{"SeekBeyondTheEnd", 50000, {seekTo(60000), readOf(10), seekTo(-20000, P::Current), readOf(10)}},
        StreamCase{"BackwardSearchFromTheEnd", 50000,
                   {seekTo(-1024, P::End), readOf(1024), seekTo(-2048, P::End), readOf(1024),
                    seekTo(-3072, P::End), readOf(1024), seekTo(-128, P::End), readOf(128)}},
        StreamCase{"RelativeSeeks", 50000,
                   {readOf(10), seekTo(20, P::Current), readOf(10), seekTo(-15, P::Current), readOf(30),
                    seekTo(0, P::End), readOf(1)}},
        StreamCase{"ZeroLengthRead", 50000, {seekTo(10), readOf(0), readOf(2)}},
        StreamCase{"EmptyFile", 0, {readOf(10), seekTo(-1, P::End), readOf(1), seekTo(5), readOf(1)}},
        StreamCase{"FileSmallerThanAWindow", 300, {seekTo(-128, P::End), readOf(128), seekTo(0), readOf(2000)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TagReadStream, AMissingFileIsNotOpen) {
  TagReadStream stream(QByteArrayLiteral("/nonexistent/folder/song.mp3"));
  EXPECT_FALSE(stream.isOpen());
  EXPECT_EQ(stream.length(), 0);
  EXPECT_TRUE(stream.readBlock(10).isEmpty());
  EXPECT_TRUE(stream.readOnly());
}

// What a reader sees of an opened file: its properties, audio properties, pictures and our
// stored-tag mapping, in one text to compare.
QString readingOf(TagLib::File* file) {
  if (!file) return u"none"_s;
  QString text = qtText(file->properties().toString());
  if (const TagLib::AudioProperties* audio = file->audioProperties()) {
    text += u"|%1 %2 %3 %4"_s.arg(audio->lengthInMilliseconds())
                .arg(audio->bitrate())
                .arg(audio->sampleRate())
                .arg(audio->channels());
  }
  QCryptographicHash pictures(QCryptographicHash::Md5);
  if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(file); mpeg && mpeg->hasID3v2Tag()) {
    for (TagLib::ID3v2::Frame* frame : mpeg->ID3v2Tag()->frameListMap()["APIC"]) {
      const TagLib::ByteVector data = frame->render();
      pictures.addData(QByteArrayView(data.data(), qsizetype(data.size())));
    }
  } else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(file)) {
    for (const TagLib::FLAC::Picture* picture : flac->pictureList()) {
      pictures.addData(QByteArrayView(picture->data().data(), qsizetype(picture->data().size())));
    }
  }
  text += u"|"_s + QString::fromLatin1(pictures.result().toHex());
  const StoredTags stored = StoredTags::of(*file);
  text += u"|%1|%2|%3|%4|%5|%6"_s.arg(stored.title, stored.artist, stored.albumArtist, stored.album, stored.genre,
                                      stored.language);
  return text;
}

enum class Damage { none, truncated, garbageAfter, zeroBytes };

struct ReadingCase {
  const char* extension;
  Damage damage;
};

class ReadOnlyOpening : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadOnlyOpening, ReadsWhatTheFileNameOpeningReads) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"song."_s + QString::fromLatin1(GetParam().extension));
  ASSERT_TRUE(test::makeTaggedFile(path,
                                   {{u"TITLE"_s, {u"Título"_s}},
                                    {u"ARTIST"_s, {u"Artist"_s}},
                                    {u"ALBUM"_s, {u"Album"_s}},
                                    {u"GENRE"_s, {u"Jazz"_s, u"Pop"_s}},
                                    {u"DATE"_s, {u"2019"_s}},
                                    {u"TRACKNUMBER"_s, {u"4"_s}}},
                                   QByteArray(20000, 'p')));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  switch (GetParam().damage) {
    case Damage::none:
      break;
    case Damage::truncated:
      file.resize(file.size() / 3);
      break;
    case Damage::garbageAfter:
      file.seek(file.size());
      file.write(QByteArray(5000, '\x5a'));
      break;
    case Damage::zeroBytes:
      file.resize(0);
      break;
  }
  file.close();
  for (const bool properties : {true, false}) {
    SCOPED_TRACE(properties);
    const std::unique_ptr<TagLib::File> reference = openTagFile(path, properties);
    const TagFile opened = openTagFileReadOnly(path, properties);
    EXPECT_EQ(readingOf(opened.get()), readingOf(reference.get()));
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadOnlyOpening,
                         ::testing::Values(ReadingCase{"mp3", Damage::none}, ReadingCase{"flac", Damage::none},
                                           ReadingCase{"ogg", Damage::none}, ReadingCase{"opus", Damage::none},
                                           ReadingCase{"m4a", Damage::none}, ReadingCase{"wav", Damage::none},
                                           ReadingCase{"aiff", Damage::none}, ReadingCase{"mp3", Damage::truncated},
                                           ReadingCase{"flac", Damage::truncated},
                                           ReadingCase{"m4a", Damage::truncated},
                                           ReadingCase{"mp3", Damage::garbageAfter},
                                           ReadingCase{"ogg", Damage::garbageAfter},
                                           ReadingCase{"mp3", Damage::zeroBytes},
                                           ReadingCase{"flac", Damage::zeroBytes}));

}  // namespace
}  // namespace pylo
