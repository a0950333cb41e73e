#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTemporaryDir>

#include "damaged_audio.h"
#include "data/tools/file_facts.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(Id3v2BlockSize, ReadsTheSynchsafeSizeAndTheFooter) {
  EXPECT_EQ(id3v2BlockSize(test::id3Block(300).left(10)), 310);
  QByteArray footer = test::id3Block(5).left(10);
  footer[5] = 0x10;
  EXPECT_EQ(id3v2BlockSize(footer), 25);
  QByteArray high = footer;
  high[8] = char(0x80);
  EXPECT_EQ(id3v2BlockSize(high), 0);
  EXPECT_EQ(id3v2BlockSize("ID3"), 0);
}

TEST(ReadFileFacts, AnEmptyFileIsUnreadableWithoutARate) {
  QTemporaryDir dir;
  test::putFile(dir.filePath(u"e.mp3"_s), "");
  const FileFacts facts = readFileFactsAt(u"e"_s, dir.filePath(u"e.mp3"_s));
  EXPECT_TRUE(facts.unreadable);
  EXPECT_FALSE(facts.kbps);
  EXPECT_FALSE(facts.corruptTags);
}

TEST(ReadFileFacts, ATagClaimingTheWholeFileIsCorrupt) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"c.mp3"_s);
  test::putFile(path, test::id3Block(90).left(100));
  EXPECT_TRUE(readFileFactsAt(u"c"_s, path).corruptTags);
  EXPECT_EQ(readFileFactsAt(u"c"_s, path).sizeBytes, 100);
  test::putFile(path, "123456789");
  EXPECT_FALSE(readFileFactsAt(u"c"_s, path).corruptTags);
}

TEST(ReadFileFacts, AMissingFileIsUnreadable) {
  EXPECT_EQ(readFileFactsAt(u"x"_s, u"/no/such.mp3"_s), (FileFacts{u"x"_s, 0, std::nullopt, std::nullopt, true, false}));
}

TEST(HashFileAt, GivesTheMd5OfTheWholeFile) {
  QTemporaryDir dir;
  const QByteArray bytes(3 << 20, 'q');
  test::putFile(dir.filePath(u"h"_s), bytes);
  EXPECT_EQ(hashFileAt(dir.filePath(u"h"_s)),
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
  EXPECT_FALSE(hashFileAt(dir.filePath(u"none"_s)));
}

}  // namespace
}  // namespace pylo
