#include "ui/library/library_songs_model.h"

#include "ui/library/library_songs_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::librarySong;

class LibrarySongsModelTest : public test::LibrarySongsTest {};

struct SortCase {
  SortKey key;
  bool desc;
  QStringList rows;
};

class LibrarySongsSortTest : public test::LibrarySongsTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(LibrarySongsSortTest, RowsFollowTheViewsSortWithOneChange) {
  load(fiveSongs());
  auto model = makeModel();
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
  QSignalSpy redrawn(model.get(), &QAbstractItemModel::dataChanged);
  library.setSortKey(GetParam().key);
  if (GetParam().desc) library.setSortDesc(true);
  EXPECT_EQ(rowsOf(*model), GetParam().rows);
  const int changes = GetParam().key == SortKey::title ? int(GetParam().desc) : 1 + int(GetParam().desc);
  const bool grouped = isGroupedSort(GetParam().key);
  EXPECT_EQ(reset.count(), grouped ? changes : 0) << "a list with groups comes anew once per change";
  EXPECT_EQ(redrawn.count(), grouped ? 0 : changes) << "a flat list takes its new order in place, once per change";
  for (const QList<QVariant>& change : redrawn) {
    EXPECT_EQ(change[0].toModelIndex().row(), 0);
    EXPECT_EQ(change[1].toModelIndex().row(), model->rowCount() - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LibrarySongsSortTest,
    ::testing::Values(SortCase{SortKey::title,
                               false,
                               {"toolbar", "song:alpha", "song:Bravo", "song:charlie", "song:Delta", "song:Echo"}},
                      SortCase{SortKey::title,
                               true,
                               {"toolbar", "song:Echo", "song:Delta", "song:charlie", "song:Bravo", "song:alpha"}},
                      SortCase{SortKey::duration,
                               true,
                               {"toolbar", "song:Bravo", "song:charlie", "song:Echo", "song:Delta", "song:alpha"}},
                      SortCase{SortKey::artist,
                               false,
                               {"toolbar", "group:Amy", "song:alpha", "song:Echo", "group:Bo", "song:Bravo",
                                "song:Delta", "group:Cy", "song:charlie"}},
                      SortCase{SortKey::artist,
                               true,
                               {"toolbar", "group:Cy", "song:charlie", "group:Bo", "song:Delta", "song:Bravo",
                                "group:Amy", "song:Echo", "song:alpha"}}));

TEST_F(LibrarySongsModelTest, TheRowsAreTheControllersSortedSongsAndGroups) {
  load(fiveSongs());
  library.setSortKey(SortKey::album);
  auto model = makeModel();
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QStringList expected{"toolbar"};
  for (const SongGroup& group : library.songGroups()) {
    expected.append("group:" + group.header);
    for (const TrackPtr& song : group.songs) expected.append("song:" + song->title);
  }
  EXPECT_EQ(rowsOf(*model), expected);
  const int group = int(expected.indexOf("group:X"));
  ASSERT_GE(group, 0);
  EXPECT_EQ(model->data(model->index(group), LibrarySongsModel::GroupCountRole).toInt(), 2);
  EXPECT_TRUE(model->data(model->index(group), LibrarySongsModel::GroupExpandedRole).toBool());
}

TEST_F(LibrarySongsModelTest, FoldingAGroupRemovesOnlyItsSongsAndOpeningPutsThemBack) {
  load(fiveSongs());
  library.setSortKey(SortKey::artist);
  auto model = makeModel();
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
  QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
  QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
  QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
  library.toggleGroupCollapsed("Bo");
  EXPECT_EQ(rowsOf(*model),
            (QStringList{"toolbar", "group:Amy", "song:alpha", "song:Echo", "group:Bo", "group:Cy", "song:charlie"}));
  ASSERT_EQ(removed.count(), 1);
  EXPECT_EQ(removed.first().at(1).toInt(), 5);
  EXPECT_EQ(removed.first().at(2).toInt(), 6);
  ASSERT_EQ(changed.count(), 1) << "the folded header turns its chevron";
  EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 4);
  EXPECT_FALSE(model->data(model->index(4), LibrarySongsModel::GroupExpandedRole).toBool());
  library.toggleGroupCollapsed("Bo");
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted.first().at(1).toInt(), 5);
  EXPECT_EQ(inserted.first().at(2).toInt(), 6);
  EXPECT_EQ(reset.count(), 0);
}

TEST_F(LibrarySongsModelTest, AScanBatchInsertsItsSongsWithoutAReset) {
  const TrackList five = fiveSongs();
  load({five[0], five[2], five[4]});
  auto model = makeModel();
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(rowsOf(*model), songRows({"Bravo", "Delta", "Echo"}));
  QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
  QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
  rescan(five);
  EXPECT_EQ(rowsOf(*model), songRows(titles(library.sortedSongs())));
  EXPECT_EQ(rowsOf(*model), songRows({"alpha", "Bravo", "charlie", "Delta", "Echo"}));
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(inserted.count(), 2) << "alpha before Bravo, charlie between Bravo and Delta";
  rescan({five[1], five[2], five[3], five[4]});
  EXPECT_EQ(rowsOf(*model), songRows({"alpha", "Bravo", "charlie", "Echo"}));
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(reset.count(), 0);
}

TEST_F(LibrarySongsModelTest, ARescannedSongRepaintsItsRowOnly) {
  TrackList five = fiveSongs();
  load(five);
  auto model = makeModel();
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
  Track renamed = *five[3];
  renamed.album = "Z";
  five[3] = makeTrack(renamed);
  rescan(five);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 3);
  EXPECT_EQ(changed.first().at(1).toModelIndex().row(), 3);
  EXPECT_EQ(model->data(model->index(3), LibrarySongsModel::AlbumRole).toString(), "Z");
}

TEST_F(LibrarySongsModelTest, AFilterResetsOnceAndAnEmptyResultShowsTheNoMatchesRow) {
  load(fiveSongs());
  auto model = makeModel();
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
  library.cycleFilter(library.libraryView().artist, "Amy");
  EXPECT_EQ(rowsOf(*model), songRows({"alpha", "Echo"}));
  EXPECT_EQ(reset.count(), 1);
  library.cycleFilter(library.libraryView().source, "pylo");
  library.cycleFilter(library.libraryView().source, "pylo");
  EXPECT_EQ(rowsOf(*model), (QStringList{"toolbar", "noMatches"})) << "the library's own songs hidden";
  library.resetFilters();
  EXPECT_EQ(model->rowCount(), 6);
}

TEST_F(LibrarySongsModelTest, TheDesktopLayoutHasATableHeaderOverSongsOnly) {
  load(fiveSongs());
  auto model = makeModel();
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
  QSignalSpy inserts(model.get(), &QAbstractItemModel::rowsInserted);
  QSignalSpy removals(model.get(), &QAbstractItemModel::rowsRemoved);
  model->setDesktop(true);
  EXPECT_EQ(rowsOf(*model).mid(0, 3), (QStringList{"toolbar", "tableHeader", "song:alpha"}));
  model->setDesktop(false);
  model->setDesktop(true);
  EXPECT_EQ(resets.count(), 0) << "the header comes and goes as one row";
  EXPECT_EQ(inserts.count(), 2);
  EXPECT_EQ(removals.count(), 1);
  library.cycleFilter(library.libraryView().artist, "Nobody");
  EXPECT_EQ(rowsOf(*model), (QStringList{"toolbar", "noMatches"}));
}

TEST_F(LibrarySongsModelTest, AnEmptyLibraryIsTheToolbarAlone) {
  load({});
  auto model = makeModel();
  EXPECT_EQ(rowsOf(*model), QStringList{"toolbar"});
}

TEST_F(LibrarySongsModelTest, TheCurrentSongAndTheSelectionTouchTheirRowsAlone) {
  load(fiveSongs());
  QString current;
  bool playing = false;
  auto model = makeModel({[&] { return current; }, [&] { return playing; }});
  QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
  const auto touched = [&] {
    QList<std::pair<int, int>> out;
    for (const QList<QVariant>& call : changed)
      out.append({call.at(0).toModelIndex().row(), call.at(1).toModelIndex().row()});
    changed.clear();
    return out;
  };
  const QString bravo = model->data(model->index(2), LibrarySongsModel::TrackIdRole).toString();
  const QString echo = model->data(model->index(5), LibrarySongsModel::TrackIdRole).toString();
  current = bravo;
  playing = true;
  model->playerChanged();
  EXPECT_EQ(touched(), (QList<std::pair<int, int>>{{2, 2}}));
  EXPECT_TRUE(model->data(model->index(2), LibrarySongsModel::PlayingRole).toBool());
  current = echo;
  model->playerChanged();
  QList<std::pair<int, int>> rows = touched();
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (QList<std::pair<int, int>>{{2, 2}, {5, 5}}));
  EXPECT_TRUE(model->data(model->index(5), LibrarySongsModel::CurrentRole).toBool());

  selection.enter(bravo);
  EXPECT_EQ(touched(), (QList<std::pair<int, int>>{{0, 5}})) << "every row shows its tick";
  EXPECT_TRUE(model->selecting());
  EXPECT_FALSE(model->data(model->index(5), LibrarySongsModel::CurrentRole).toBool())
      << "no current mark while selecting";
  EXPECT_TRUE(model->data(model->index(2), LibrarySongsModel::SelectedRole).toBool());
  selection.toggle(echo);
  EXPECT_EQ(touched(), (QList<std::pair<int, int>>{{5, 5}}));
  QStringList all;
  for (const TrackPtr& song : library.sortedSongs()) all.append(song->id);
  selection.selectAll(all);
  EXPECT_EQ(touched(), (QList<std::pair<int, int>>{{1, 1}, {3, 4}})) << "neighbours go as one range";
  selection.enter(std::nullopt, "playlist:4");
  EXPECT_FALSE(model->selecting());
  EXPECT_FALSE(model->data(model->index(2), LibrarySongsModel::SelectedRole).toBool());
}

TEST(SongRowsPlan, RowsThatChangedPlacesHaveNoPlan) {
  const TrackList songs = {librarySong("a", "x"), librarySong("b", "x"), librarySong("c", "x")};
  const SongRows before = SongRows::build({songs, std::nullopt, {}, false, true});
  const SongRows reversed = SongRows::build({{songs[2], songs[1], songs[0]}, std::nullopt, {}, false, true});
  EXPECT_FALSE(planRows(before, reversed).has_value());
  const SongRows grown = SongRows::build({{songs[0], librarySong("d", "x"), songs[2]}, std::nullopt, {}, false, true});
  const std::optional<SongRowsPlan> plan = planRows(before, grown);
  ASSERT_TRUE(plan.has_value());
  ASSERT_EQ(plan->steps.size(), 2u);
  EXPECT_FALSE(plan->steps[0].insert);
  EXPECT_EQ(plan->steps[0].kept, 2);
  EXPECT_TRUE(plan->steps[1].insert);
  EXPECT_EQ(plan->steps[1].kept, 0);
}

}  // namespace
}  // namespace pylo
