#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "state/library/song_marks_controller.h"
#include "ui/rows/never_play_model.h"

namespace pylo {
namespace {

class NeverPlayModelTest : public testing::Test {
 protected:
  void SetUp() override {
    Track track;
    track.id = "local:/a.mp3";
    track.sourceId = "local";
    track.title = "Here";
    track.artist = "Someone";
    library.insert(track.id, makeTrack(track));
    for (const char* id : {"local:/a.mp3", "local:/gone.mp3", "local:/c.mp3"}) marks.setNeverPlay(id, true);
  }
  NeverPlayModel::TrackLookup lookup() {
    return [this](const QString& id) { return library.value(id); };
  }
  QVariant at(NeverPlayModel& model, int row, int role) { return model.data(model.index(row), role); }

  Preferences preferences;
  SongMarksStore store{preferences};
  SongMarksController marks{store};
  QHash<QString, TrackPtr> library;
};

TEST_F(NeverPlayModelTest, ListsTheMarkedSongsInTheMarksOrderAndKeepsSongsGoneFromTheLibrary) {
  NeverPlayModel model(marks, lookup());
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  ASSERT_EQ(model.count(), 3);
  EXPECT_EQ(model.countText(), "3 songs");
  EXPECT_EQ(at(model, 0, NeverPlayModel::TitleRole).toString(), "Here");
  EXPECT_EQ(at(model, 0, NeverPlayModel::LineRole).toString(), "Someone");
  EXPECT_FALSE(at(model, 0, NeverPlayModel::GoneRole).toBool());
  EXPECT_EQ(at(model, 1, NeverPlayModel::TitleRole).toString(), "Song no longer in your library");
  EXPECT_EQ(at(model, 1, NeverPlayModel::LineRole).toString(), "local:/gone.mp3");
  EXPECT_TRUE(at(model, 1, NeverPlayModel::GoneRole).toBool());
}

TEST_F(NeverPlayModelTest, AllowingASongClearsItsMarkAndTakesOnlyItsRow) {
  NeverPlayModel model(marks, lookup());
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  model.allow(1);
  EXPECT_FALSE(marks.isNeverPlay("local:/gone.mp3"));
  EXPECT_TRUE(marks.markFor("local:/gone.mp3").isEmpty()) << "a mark with nothing left is dropped";
  ASSERT_EQ(removed.count(), 1);
  EXPECT_EQ(removed.first().at(1).toInt(), 1);
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(model.countText(), "2 songs");
  model.allow(0);
  model.allow(0);
  EXPECT_EQ(model.count(), 0);
  EXPECT_EQ(model.countText(), QString()) << "an empty list has no count";
  model.allow(0);
  EXPECT_EQ(model.count(), 0);
}

TEST_F(NeverPlayModelTest, AMarkAddedElsewhereShowsUp) {
  NeverPlayModel model(marks, lookup());
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  marks.setNeverPlay("local:/d.mp3", true);
  EXPECT_EQ(model.count(), 4);
  EXPECT_EQ(model.countText(), "4 songs");
}

}  // namespace
}  // namespace pylo
