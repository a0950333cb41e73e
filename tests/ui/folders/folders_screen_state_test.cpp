#include "ui/folders/folders_screen_state.h"

#include <gtest/gtest.h>

#include "support/fake_folder_chooser.h"
#include "ui/folders/folders_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class FoldersScreenTest : public test::FoldersLibrary {
 protected:
  // The library loaded from the folders given, with the page's state over it.
  void start(const QStringList& folders) {
    load(folders);
    state = std::make_unique<FoldersScreenState>(musicFolders, settings, library, &chooser,
                                                 [this](const QString& message) { toasts.append(message); });
  }

  test::FakeFolderChooser chooser;
  QStringList toasts;
  std::unique_ptr<FoldersScreenState> state;
};

TEST_F(FoldersScreenTest, AChosenFolderIsListedAndItsSongsArrive) {
  start({music});
  chooser.answers = {other};
  test::await(state->add());
  EXPECT_EQ(state->folders(), (QStringList{music, other}));
  EXPECT_EQ(source.rescans, 1);
  EXPECT_TRUE(titles().contains(u"four"_s));
}

TEST_F(FoldersScreenTest, ACancelledChooserAddsNothingAndScansNothing) {
  start({music});
  chooser.answers = {QString()};
  test::await(state->add());
  test::settle();
  EXPECT_EQ(chooser.opened, 1);
  EXPECT_EQ(state->folders(), QStringList{music});
  EXPECT_EQ(source.rescans, 0);
}

TEST_F(FoldersScreenTest, AFolderListedAlreadyStaysOnceButIsScannedAgain) {
  start({music});
  chooser.answers = {music};
  test::await(state->add());
  EXPECT_EQ(state->folders(), QStringList{music});
  EXPECT_EQ(source.rescans, 1);
}

TEST_F(FoldersScreenTest, RemovingAFolderTakesItsSongsOutAndWritesTheCacheOnce) {
  start({music, other});
  ASSERT_TRUE(titles().contains(u"four"_s));
  const QString cache = local.cachePath();
  const ino_t before = test::inodeOf(cache);
  ASSERT_NE(before, 0u) << "the first scan wrote the cache";

  test::await(state->remove(other));
  waitForScans();
  EXPECT_EQ(state->folders(), QStringList{music});
  EXPECT_FALSE(titles().contains(u"four"_s));
  EXPECT_EQ(titles().size(), 6);
  EXPECT_EQ(source.rescans, 1) << "one pass, and the source writes its cache at most once a pass";
  EXPECT_NE(test::inodeOf(cache), before) << "the cache was written again";
  EXPECT_FALSE(test::fileBytes(cache).contains("four.mp3"));
}

TEST_F(FoldersScreenTest, TheSwitchHidesNonMusicAtOnceWithoutAScan) {
  start({music});
  EXPECT_FALSE(state->hideNonMusic()) << "absent reads as off";
  EXPECT_TRUE(state->hiddenAreas().isEmpty());
  ASSERT_EQ(titles().size(), 6);

  test::await(state->toggleHideNonMusic());
  EXPECT_TRUE(state->hideNonMusic());
  EXPECT_EQ(store.hideNonMusic(), true);
  EXPECT_EQ(titles(), (QStringList{u"one"_s, u"three"_s, u"two"_s}));
  ASSERT_EQ(state->hiddenAreas().size(), 1);
  const QVariantMap row = state->hiddenAreas().first().toMap();
  EXPECT_EQ(row.value(u"name"_s), u"Recordings"_s);
  EXPECT_EQ(row.value(u"detail"_s), u"2 folders · "_s + music + u"/Recordings"_s);
  EXPECT_EQ(row.value(u"count"_s), u"3 songs"_s);
  EXPECT_TRUE(row.value(u"expandable"_s).toBool());

  test::await(state->toggleHideNonMusic());
  EXPECT_EQ(store.hideNonMusic(), false);
  EXPECT_EQ(titles().size(), 6);
  EXPECT_TRUE(state->hiddenAreas().isEmpty());
  EXPECT_EQ(source.rescans, 0);
}

TEST_F(FoldersScreenTest, OneFolderComesBackAloneThenTheWholeArea) {
  test::await(store.setHideNonMusic(true));
  test::await(store.setRemovedFolders({music + u"/Recordings/2022"_s, music + u"/b"_s}));
  start({music});
  ASSERT_EQ(state->hiddenGroups().size(), 1);
  state->toggleExpanded(0);
  EXPECT_TRUE(state->hiddenAreas().first().toMap().value(u"expanded"_s).toBool());

  test::await(state->bringBackFolder(0, 0));
  EXPECT_EQ(store.nonMusicShownAlone(), QStringList{music + u"/Recordings/2021"_s});
  EXPECT_EQ(toasts.last(), u"2021 is back in your library"_s);
  EXPECT_TRUE(titles().contains(u"memo"_s));
  ASSERT_EQ(state->hiddenGroups().size(), 1);
  EXPECT_EQ(state->hiddenGroups().first().folders, QStringList{music + u"/Recordings/2022"_s});
  EXPECT_FALSE(state->hiddenAreas().first().toMap().value(u"expandable"_s).toBool());

  test::await(state->bringBackArea(0));
  EXPECT_EQ(store.nonMusicShown(), QStringList{music + u"/Recordings"_s});
  EXPECT_EQ(store.removedFolders(), QStringList{music + u"/b"_s}) << "only the folders the area covers leave the list";
  EXPECT_EQ(toasts.last(), u"Recordings is back in your library"_s);
  EXPECT_TRUE(state->hiddenAreas().isEmpty());
  EXPECT_TRUE(titles().contains(u"call"_s));
  EXPECT_FALSE(titles().contains(u"three"_s));
}

}  // namespace
}  // namespace pylo
