#include <gtest/gtest.h>

#include <QColor>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "l10n/messages.h"
#include "state/tools/tools_history.h"
#include "support/async.h"
#include "ui/library/library_songs_fixture.h"
#include "ui/tools/library_tools_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr copyOf(const TrackPtr& song, const QString& file) {
  Track copy = *song;
  copy.id = u"local|/m/"_s + file;
  copy.ref = u"/m/"_s + file;
  return makeTrack(std::move(copy));
}

class LibraryToolsStateTest : public test::LibrarySongsTest {
 protected:
  void SetUp() override {
    LibrarySongsTest::SetUp();
    LibraryToolsParts parts;
    parts.history = &history;
    parts.stagingFolder = [this] { return dir.filePath(u"staging"_s); };
    tools = std::make_unique<LibraryToolsController>(parts);
    LibraryToolsPorts ports;
    ports.tools = tools.get();
    ports.library = &library;
    ports.history = &history;
    ports.historyOn = [] { return true; };
    ports.canEditTags = [](const Track&) { return true; };
    ports.toast = [this](const QString& text) { toasts << text; };
    ports.deleteCopies = [this](TrackList copies) -> QCoro::Task<bool> {
      deleted = copies;
      TrackList left;
      for (const TrackPtr& song : library.tracks())
        if (!copies.contains(song)) left << song;
      rescan(left);
      co_return true;
    };
    state = std::make_unique<LibraryToolsState>(ports);
  }

  // The history's reads still under way end before the history goes.
  void TearDown() override {
    test::settle();
    state.reset();
    test::settle();
  }

  QStringList stepKinds() {
    QStringList kinds;
    for (const QVariant& step : state->fixAll().value(u"steps"_s).toList()) kinds << step.toMap().value(u"kind"_s).toString();
    return kinds;
  }

  QTemporaryDir dir;
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return dir.filePath(u"support"_s); }};
  ToolsHistory history{[] { return true; }, storage};
  std::unique_ptr<LibraryToolsController> tools;
  std::unique_ptr<LibraryToolsState> state;
  QStringList toasts;
  TrackList deleted;
};

TEST_F(LibraryToolsStateTest, TheFixEverythingCardOffersWhatTheScanFound) {
  const TrackPtr song = test::librarySong(u"Same"_s, u"Bo"_s, u"X"_s);
  load({song, copyOf(song, u"Same (copy).mp3"_s), test::librarySong(u"Untagged"_s, u"Bo"_s)});
  EXPECT_FALSE(state->scanComplete());
  EXPECT_EQ(state->scanCard().value(u"button"_s), u"Scan 3 songs"_s);
  state->scan();
  ASSERT_TRUE(test::spinUntil([this] { return state->scanComplete(); }, 20000));
  EXPECT_TRUE(state->fixAll().value(u"visible"_s).toBool());
  EXPECT_EQ(stepKinds(), (QStringList{u"duplicates"_s, u"repair"_s, u"tags"_s, u"covers"_s}));
  EXPECT_EQ(state->fixAll().value(u"steps"_s).toList()[0].toMap().value(u"text"_s),
            u"Delete 1 duplicate copy, keeping the best of the group"_s);
  EXPECT_EQ(state->duplicates().value(u"groups"_s).toList().size(), 1);
  EXPECT_TRUE(state->running().isEmpty());
}

TEST_F(LibraryToolsStateTest, DeletingAGroupKeepsTheFirstCopyAndRecordsTheOther) {
  const TrackPtr song = test::librarySong(u"Same"_s, u"Bo"_s, u"X"_s);
  const TrackPtr copy = copyOf(song, u"Same (copy).mp3"_s);
  load({song, copy});
  state->scan();
  ASSERT_TRUE(test::spinUntil([this] { return state->scanComplete(); }, 20000));
  state->deleteGroup(0);
  ASSERT_TRUE(test::spinUntil([this] { return !history.on() || test::await(history.entries())->size() == 1; }));
  ASSERT_EQ(deleted.size(), 1);
  const QList<HistoryEntry> rows = *test::await(history.entries());
  EXPECT_EQ(rows[0].change, HistoryChange::duplicateDeleted);
  EXPECT_EQ(rows[0].detail, ToolsHistory::fileOf(deleted[0]->id == song->id ? *copy : *song));
}

TEST_F(LibraryToolsStateTest, ARepairAskedWhileFixingEverythingRunsSaysWhatRuns) {
  load({test::librarySong(u"One"_s, u"Bo"_s, u"X"_s)});
  Done never;
  FixStep hanging{FixStepKind::covers,
                  [never]() -> QCoro::Task<Expected<bool, QString>> {
                    co_await never;
                    co_return true;
                  },
                  1, {}};
  QCoro::Task<> run = tools->runFixAll({hanging}, [] { return true; });
  test::settle();
  state->repair();
  EXPECT_EQ(toasts, QStringList{L::of().ltBusyFixAll()});
  EXPECT_EQ(state->running().size(), 1);
  tools->stopFixAll();
  never.complete({});
  test::await(std::move(run));
}

// The issue's sheet holds every song that has it, with what its cover needs, and follows the
// library while it is open.
TEST_F(LibraryToolsStateTest, AnIssueSheetListsEverySongOfTheIssueWithItsCover) {
  TrackList songs;
  for (int i = 0; i < 150; ++i) songs << test::librarySong(u"Bare %1"_s.arg(i), u"Bo"_s, u"X"_s);
  Track covered = *test::librarySong(u"Covered"_s, u"Bo"_s, u"X"_s);
  covered.artPath = u"/covers/c.jpg"_s;
  songs << makeTrack(std::move(covered));
  load(songs);
  state->openIssue(int(HealthIssue::missingArtwork));
  GroupTracksModel& shown = *state->issueSongs();
  ASSERT_EQ(shown.count(), 150);
  EXPECT_EQ(state->issue().value(u"title"_s), u"No artwork"_s);
  EXPECT_EQ(state->issue().value(u"countText"_s), u"150 songs"_s);
  EXPECT_EQ(state->issue().value(u"fill"_s), QString()) << "only missing tags offer the fill";
  const QModelIndex last = shown.index(149);
  EXPECT_EQ(shown.data(last, GroupTracksModel::TitleRole), u"Bare 149"_s);
  EXPECT_TRUE(shown.data(last, GroupTracksModel::GradientStartRole).value<QColor>().isValid());
  rescan(songs.mid(100));
  EXPECT_EQ(shown.count(), 50) << "the open sheet follows the library";
  state->closeIssue();
  EXPECT_EQ(shown.count(), 0);
  EXPECT_TRUE(state->issue().isEmpty());
}

}  // namespace
}  // namespace pylo
