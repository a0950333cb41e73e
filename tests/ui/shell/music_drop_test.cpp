#include "ui/shell/music_drop.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(MusicDrop, TheFoldersEntryCountsTheFilesFoldersAndNeverOffersNone) {
  DroppedMusic drop;
  drop.files = {u"/song.mp3"_s};
  EXPECT_EQ(addFoldersLabelFor(drop), QString());
  drop.parents = {u"/m/a"_s};
  EXPECT_EQ(addFoldersLabelFor(drop), u"Add the folder to your music"_s);
  drop.parents << u"/m/b"_s;
  EXPECT_EQ(addFoldersLabelFor(drop), u"Add the 2 folders to your music"_s);
}

}  // namespace
}  // namespace pylo
