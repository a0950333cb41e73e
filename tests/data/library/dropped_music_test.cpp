#include "data/library/dropped_music.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class DroppedMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"album.v2/inner"_s));
  }
  QString at(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
};

TEST_F(DroppedMusicTest, FoldersAudioAndTheRestAreSorted) {
  const DroppedMusic drop =
      resolveDrop({at(u"album.v2"_s), at(u"a/One.MP3"_s), at(u"a/cover.jpg"_s), at(u"b/two.flac"_s),
                   at(u"album.v2"_s), at(u"a/One.MP3"_s), at(u"notes.txt"_s), at(u"album.v2/README"_s)});
  EXPECT_EQ(drop.folders, QStringList{at(u"album.v2"_s)});
  EXPECT_EQ(drop.files, (QStringList{at(u"a/One.MP3"_s), at(u"b/two.flac"_s), at(u"a/One.MP3"_s)}));
  EXPECT_EQ(drop.parents, (QStringList{at(u"a"_s), at(u"b"_s)}));
  // A file without a dot inside a folder whose name holds one takes that folder's "extension".
  EXPECT_EQ(drop.skipped, 3);
  EXPECT_FALSE(drop.isEmpty());
}

TEST_F(DroppedMusicTest, OnlySkippedItemsMakeAnEmptyDrop) {
  const DroppedMusic drop = resolveDrop({at(u"x.jpg"_s), at(u"y"_s)});
  EXPECT_TRUE(drop.isEmpty());
  EXPECT_EQ(drop.skipped, 2);
}

TEST(DroppedMusic, ParentsAndExtensions) {
  EXPECT_EQ(droppedParentOf(u"/song.mp3"_s), QString());
  EXPECT_EQ(droppedParentOf(u"song.mp3"_s), QString());
  EXPECT_EQ(droppedParentOf(u"C:\\song.mp3"_s), u"C:"_s);
  EXPECT_EQ(droppedExtension(u"/m/a.b/c"_s), u".b/c"_s);
  EXPECT_TRUE(isDroppedAudio(u"/m/x.AIF"_s));
  EXPECT_EQ(resolveDrop({u"/song.mp3"_s}).parents, QStringList());
}

}  // namespace
}  // namespace pylo
