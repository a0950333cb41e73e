#include "data/library/stored_tags.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <taglib/infotag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/id3v2tag.h>
#include <taglib/textidentificationframe.h>
#include <taglib/wavfile.h>

#include "domain/library/tag_text.h"
#include "tagged_files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class StoredTagsByFormat : public ::testing::TestWithParam<const char*> {
 protected:
  QTemporaryDir dir;
};

TEST_P(StoredTagsByFormat, ReadsTheCommonFields) {
  const QString path = dir.filePath(u"song."_s + QString::fromLatin1(GetParam()));
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"TITLE"_s, {u"  Título  "_s}},
                                          {u"ARTIST"_s, {u"Artist"_s}},
                                          {u"ALBUM"_s, {u"Album"_s}},
                                          {u"ALBUMARTIST"_s, {u"Band"_s}},
                                          {u"COMPOSER"_s, {u"Writer"_s}},
                                          {u"GENRE"_s, {u"Jazz"_s}},
                                          {u"DATE"_s, {u"2019"_s}},
                                          {u"TRACKNUMBER"_s, {u"4"_s}}}));
  const auto tags = StoredTags::read(path);
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->title, u"Título"_s);
  EXPECT_EQ(tags->artist, u"Artist"_s);
  EXPECT_EQ(tags->album, u"Album"_s);
  EXPECT_EQ(tags->genre, u"Jazz"_s);
  EXPECT_EQ(tags->year, 2019);
  EXPECT_EQ(tags->trackNumber, 4);
  if (QString::fromLatin1(GetParam()) != u"wav"_s) {
    EXPECT_EQ(tags->albumArtist, u"Band"_s);
    EXPECT_EQ(tags->composer, u"Writer"_s);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, StoredTagsByFormat,
                         ::testing::Values("mp3", "flac", "ogg", "opus", "m4a", "wav", "aiff"));

TEST(StoredTags, TitleOnlyLeavesTheRestEmpty) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"t.flac"_s);
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"TITLE"_s, {u"Only"_s}}}));
  const auto tags = StoredTags::read(path);
  ASSERT_TRUE(tags);
  StoredTags expected;
  expected.title = u"Only"_s;
  EXPECT_EQ(*tags, expected);
}

TEST(StoredTags, Id3AlbumArtistStandsInForTheArtistAndNumberedGenresGetNames) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"a.mp3"_s);
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"ALBUMARTIST"_s, {u"Band"_s}}}));
  {
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    file.ID3v2Tag(true)->setGenre("(17);Jazz");
    auto* track = new TagLib::ID3v2::TextIdentificationFrame("TRCK", TagLib::String::UTF8);
    track->setText("3/12");
    file.ID3v2Tag()->addFrame(track);
    file.save();
  }
  const auto tags = StoredTags::read(path);
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->artist, u"Band"_s);
  EXPECT_EQ(tags->albumArtist, u"Band"_s);
  EXPECT_EQ(tags->genre, u"Rock; Jazz"_s);
  EXPECT_EQ(tags->trackNumber, 3);
  EXPECT_EQ(tags->trackText, QString());
}

TEST(StoredTags, Id3RepeatedFramesGiveTheFirstAndUserTextsMatchTheirDescription) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"r.mp3"_s);
  ASSERT_TRUE(test::makePlainFile(path));
  {
    TagLib::MPEG::File file(QFile::encodeName(path).constData());
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
    for (const char* artist : {"First", "Second"}) {
      auto* frame = new TagLib::ID3v2::TextIdentificationFrame("TPE1", TagLib::String::UTF8);
      frame->setText(artist);
      tag->addFrame(frame);
    }
    for (const auto& [description, value] : {std::pair{"MOOD", "calm"}, std::pair{"LANGUAGE", "ita"}}) {
      auto* user = new TagLib::ID3v2::UserTextIdentificationFrame(TagLib::String::UTF8);
      user->setDescription(description);
      user->setText(value);
      tag->addFrame(user);
    }
    auto* year = new TagLib::ID3v2::TextIdentificationFrame("TYER", TagLib::String::UTF8);
    year->setText("1987");
    tag->addFrame(year);
    file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v4);
  }
  const auto tags = StoredTags::read(path);
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->artist, u"First"_s);
  EXPECT_EQ(tags->language, u"ita"_s);
  EXPECT_EQ(tags->year, 1987);
}

TEST(StoredTags, VorbisGenresJoinWithoutBlanks) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"g.ogg"_s);
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"GENRE"_s, {u"Rock"_s, u"  "_s, u"Pop"_s}},
                                          {u"DATE"_s, {u"someday"_s}},
                                          {u"LANGUAGE"_s, {u"eng"_s, u"deu"_s}}}));
  const auto tags = StoredTags::read(path);
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->genre, u"Rock; Pop"_s);
  EXPECT_FALSE(tags->year);
  EXPECT_EQ(tags->yearText, u"someday"_s);
  EXPECT_EQ(tags->language, u"eng; deu"_s);
}

TEST(StoredTags, Mp4FreeTextDateIsKeptAsText) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"d.m4a"_s);
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"DATE"_s, {u" the nineties "_s}}}));
  const auto tags = StoredTags::read(path);
  ASSERT_TRUE(tags);
  EXPECT_FALSE(tags->year);
  EXPECT_EQ(tags->yearText, u"the nineties"_s);
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"DATE"_s, {u"2004-05-06T00:00:00Z"_s}}}));
  EXPECT_EQ(StoredTags::read(path)->year, 2004);
  EXPECT_EQ(StoredTags::read(path)->yearText, QString());
}

TEST(StoredTags, WavInfoTrackNumbersAndNulPadding) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"w.wav"_s);
  ASSERT_TRUE(test::makePlainFile(path));
  {
    TagLib::RIFF::WAV::File file(QFile::encodeName(path).constData());
    file.InfoTag()->setFieldText("ITRK", "3/12");
    file.InfoTag()->setFieldText("INAM", "Wave");
    file.save();
  }
  EXPECT_EQ(StoredTags::read(path)->trackNumber, 3);
  EXPECT_EQ(StoredTags::read(path)->title, u"Wave"_s);
  {
    TagLib::RIFF::WAV::File file(QFile::encodeName(path).constData());
    file.InfoTag()->removeField("ITRK");
    file.InfoTag()->setFieldText("IPRT", TagLib::String("side B\0\0", TagLib::String::UTF8));
    file.save();
  }
  const auto tags = StoredTags::read(path);
  EXPECT_FALSE(tags->trackNumber);
  EXPECT_EQ(tags->trackText, u"side B"_s);
}

TEST(StoredTags, ByteSwappedTextComesOutReadable) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"s.flac"_s);
  ASSERT_TRUE(test::makeTaggedFile(path, {{u"TITLE"_s, {swapByteOrder(u"Readable"_s)}}}));
  EXPECT_EQ(StoredTags::read(path)->title, u"Readable"_s);
}

TEST(StoredTags, UnreadableFilesAreErrors) {
  QTemporaryDir dir;
  EXPECT_FALSE(StoredTags::read(dir.filePath(u"missing.mp3"_s)));
  QFile junk(dir.filePath(u"junk.txt"_s));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("text");
  junk.close();
  EXPECT_FALSE(StoredTags::read(junk.fileName()));
}

struct NumberCase {
  QString text;
  std::optional<int> year;
  std::optional<int> track;
};

class DateAndTrackTexts : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DateAndTrackTexts, Parse) {
  EXPECT_EQ(yearOfDate(GetParam().text), GetParam().year);
  EXPECT_EQ(numberOfTrack(GetParam().text), GetParam().track);
}

INSTANTIATE_TEST_SUITE_P(Cases, DateAndTrackTexts,
                         ::testing::Values(NumberCase{u"2021"_s, 2021, 2021}, NumberCase{u"03/12"_s, 3, 3},
                                           NumberCase{u"2021-05-03"_s, 2021, std::nullopt},
                                           NumberCase{u"abc"_s, std::nullopt, std::nullopt},
                                           NumberCase{u""_s, std::nullopt, std::nullopt}));

}  // namespace
}  // namespace pylo
