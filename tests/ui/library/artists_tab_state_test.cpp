#include "ui/library/artists_tab_state.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

#include "groups_library.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::librarySong;
using test::roleTexts;

// Amy: 2 songs on 2 albums; Bob: 2 songs on 1 album; Cat: 1 song; one song without artist.
TrackList someArtists() {
  return {
      librarySong({u"a1"_s, u"Amy"_s, u"One"_s, {}, {}, 10}), librarySong({u"b1"_s, u"Bob"_s, u"Lp"_s, {}, {}, 40}),
      librarySong({u"a2"_s, u"Amy"_s, u"Two"_s, {}, {}, 20}), librarySong({u"b2"_s, u"Bob"_s, u"Lp"_s, {}, {}, 5}),
      librarySong({u"c1"_s, u"Cat"_s, u"Mix"_s, {}, {}, 30}), librarySong({u"n1"_s, {}, u"Mix"_s, {}, {}, 99}),
  };
}

class ArtistsTabStateTest : public ::testing::Test {
 protected:
  void SetUp() override { lib.load(someArtists()); }
  QStringList kinds() { return roleTexts(*state.artists(), "kind"); }

  test::GroupsLibrary lib;
  ArtistsTabState state{lib.library, lib.marks};
  QAbstractItemModelTester tester{state.artists(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

struct SortCase {
  ArtistSortKey key;
  bool desc;
  QStringList names;
};

class ArtistSortTest : public ArtistsTabStateTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(ArtistSortTest, SortsByTheKeyBothWaysWithTiesByNameAndTheUnknownArtistLast) {
  lib.library.setArtistSort(GetParam().key, GetParam().desc);
  EXPECT_EQ(state.artists()->artistNames(), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArtistSortTest,
    ::testing::Values(SortCase{ArtistSortKey::name, false, {u"Amy"_s, u"Bob"_s, u"Cat"_s, u"Unknown artist"_s}},
                      SortCase{ArtistSortKey::name, true, {u"Cat"_s, u"Bob"_s, u"Amy"_s, u"Unknown artist"_s}},
                      SortCase{ArtistSortKey::songs, true, {u"Amy"_s, u"Bob"_s, u"Cat"_s, u"Unknown artist"_s}},
                      // Equal album counts keep ascending names.
                      SortCase{ArtistSortKey::albums, true, {u"Amy"_s, u"Bob"_s, u"Cat"_s, u"Unknown artist"_s}},
                      SortCase{ArtistSortKey::albums, false, {u"Bob"_s, u"Cat"_s, u"Amy"_s, u"Unknown artist"_s}},
                      SortCase{ArtistSortKey::added, false, {u"Amy"_s, u"Cat"_s, u"Bob"_s, u"Unknown artist"_s}}));

TEST_F(ArtistsTabStateTest, WithoutLikesThereIsNoSectionLabel) {
  EXPECT_EQ(kinds(), QStringList(4, u"artist"_s));
  EXPECT_EQ(state.countText(), u"4 artists"_s);
  EXPECT_EQ(state.sortText(), u"Name \u2191"_s);
  EXPECT_EQ(roleTexts(*state.artists(), "countLine").first(), u"2 songs \u00B7 2 albums"_s);
}

TEST_F(ArtistsTabStateTest, LikedArtistsComeFirstNewestLikeOnTop) {
  lib.marks.toggleLike(u"Cat"_s);
  lib.marks.toggleLike(u"Amy"_s);
  EXPECT_EQ(state.artists()->sectionTexts(), (QStringList{u"Liked artists"_s, u"All artists"_s}));
  EXPECT_EQ(kinds(), (QStringList{u"section"_s, u"artist"_s, u"artist"_s, u"section"_s, u"artist"_s, u"artist"_s}));
  EXPECT_EQ(state.artists()->artistNames(), (QStringList{u"Amy"_s, u"Cat"_s, u"Bob"_s, u"Unknown artist"_s}));
  // Unliked and liked again, Cat is back on top.
  lib.marks.toggleLike(u"Cat"_s);
  lib.marks.toggleLike(u"Cat"_s);
  EXPECT_EQ(state.artists()->artistNames().mid(0, 2), (QStringList{u"Cat"_s, u"Amy"_s}));
  EXPECT_EQ(roleTexts(*state.artists(), "liked").mid(1, 2), (QStringList{u"true"_s, u"true"_s}));
}

TEST_F(ArtistsTabStateTest, ALikeMovesItsArtistWithoutResettingTheList) {
  QSignalSpy resets(state.artists(), &QAbstractItemModel::modelReset);
  QSignalSpy removals(state.artists(), &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserts(state.artists(), &QAbstractItemModel::rowsInserted);
  state.toggleLike(u"Bob"_s);
  EXPECT_EQ(resets.count(), 0);
  EXPECT_EQ(removals.count(), 1);
  EXPECT_EQ(inserts.count(), 1);  // both labels with Bob between them
  EXPECT_EQ(state.artists()->artistNames(), (QStringList{u"Bob"_s, u"Amy"_s, u"Cat"_s, u"Unknown artist"_s}));
  EXPECT_EQ(state.likeLabel(true), u"Unlike"_s);
}

TEST_F(ArtistsTabStateTest, WithEveryArtistLikedOnlyTheLikedLabelShows) {
  for (const QString& name : {u"Amy"_s, u"Bob"_s, u"Cat"_s, u"Unknown artist"_s}) lib.marks.toggleLike(name);
  EXPECT_EQ(state.artists()->sectionTexts(), QStringList{u"Liked artists"_s});
  EXPECT_EQ(state.artists()->artistNames().first(), u"Unknown artist"_s);
}

TEST(ArtistsTabMarks, ANameWithBlanksSharesTheLikeOfTheTrimmedName) {
  test::GroupsLibrary lib;
  lib.load({librarySong({u"1"_s, u"Amy "_s}), librarySong({u"2"_s, u"Bob"_s})});
  ArtistsTabState state{lib.library, lib.marks};
  lib.marks.toggleLike(u"Amy"_s);
  EXPECT_EQ(state.artists()->artistNames(), (QStringList{u"Amy "_s, u"Bob"_s}));
  EXPECT_EQ(roleTexts(*state.artists(), "liked").at(1), u"true"_s);
}

TEST(ArtistsTabEmpty, TheEmptyPanelWaitsForTheLoad) {
  test::GroupsLibrary lib;
  ArtistsTabState state{lib.library, lib.marks};
  EXPECT_TRUE(state.busy());
  lib.load({});
  EXPECT_TRUE(state.showEmpty());
}

}  // namespace
}  // namespace pylo
