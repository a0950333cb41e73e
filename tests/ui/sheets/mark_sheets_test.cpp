#include <gtest/gtest.h>

#include "playback/queue_edit_fixture.h"
#include "state/library/marks_controller.h"
#include "state/library/song_marks_controller.h"
#include "ui/sheets/note_sheet_state.h"
#include "ui/sheets/trim_sheet_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class TrimSheetTest : public test::QueueEditTest {
 protected:
  void SetUp() override {
    QueueEditTest::SetUp();
    list = test::songs(u"local"_s, 3, 200000);
    marks.trackLookup = [this](const QString& id) {
      for (const TrackPtr& track : list)
        if (track->id == id) return track;
      return TrackPtr();
    };
    player = make();
    test::await(player->playFromTracks(list, 0));
  }
  QString id(int song) const { return list.at(song)->id; }

  Preferences markPrefs;
  MarksController marks{markPrefs, &timers};
  TrackList list;
  PlayerController* player = nullptr;
};

TEST_F(TrimSheetTest, HereSetsTheMarksAtThePlayersPositionWithinTheTrimRules) {
  TrimSheetState sheet(marks, *player, id(0), list.at(0));
  ASSERT_TRUE(sheet.current());
  EXPECT_EQ(sheet.startValue(), u"The beginning"_s);
  handler.position = 30'500;
  sheet.startHere();
  EXPECT_EQ(marks.forTrack(id(0)).startMs, 30'500);
  EXPECT_EQ(sheet.startValue(), u"0:30"_s);
  handler.position = 31'200;
  sheet.endHere();
  EXPECT_EQ(marks.forTrack(id(0)).endMs, 0) << "an end within a second of the start is dropped";
  EXPECT_EQ(sheet.endValue(), u"The end of the file"_s);
  handler.position = 190'000;
  sheet.endHere();
  EXPECT_EQ(sheet.endValue(), u"3:10"_s);
  handler.position = 195'000;
  sheet.startHere();
  EXPECT_EQ(marks.forTrack(id(0)), (TrackMarks{195'000, 0, 0})) << "a start after the end drops the end";
}

TEST_F(TrimSheetTest, ClearTheTrimKeepsTheResumePointAndForgetTakesIt) {
  TrimSheetState sheet(marks, *player, id(1), list.at(1));
  EXPECT_FALSE(sheet.current());
  marks.setTrim(id(1), 30'000, 190'000);
  marks.noteResume(id(1), 60'000);
  EXPECT_TRUE(sheet.trimSet()) << "the wide button reads Clear the trim";
  ASSERT_TRUE(sheet.resumeShown());
  EXPECT_EQ(sheet.resumeValue(), u"1:00"_s);
  handler.position = 50'000;
  sheet.startHere();
  EXPECT_EQ(marks.forTrack(id(1)).startMs, 30'000) << "no Here for a song that is not playing";
  sheet.clearTrim();
  EXPECT_EQ(marks.forTrack(id(1)), (TrackMarks{0, 0, 60'000}));
  EXPECT_FALSE(sheet.trimSet()) << "the wide button reads Done";
  int told = 0;
  QObject::connect(&sheet, &TrimSheetState::changed, [&told] { ++told; });
  sheet.forgetResume();
  EXPECT_FALSE(sheet.resumeShown());
  EXPECT_GT(told, 0);
}

TEST_F(TrimSheetTest, ClearRemovesOneMarkAtATime) {
  TrimSheetState sheet(marks, *player, id(1), list.at(1));
  marks.setTrim(id(1), 30'000, 190'000);
  sheet.clearStart();
  EXPECT_EQ(marks.forTrack(id(1)), (TrackMarks{0, 190'000, 0}));
  sheet.clearEnd();
  EXPECT_FALSE(sheet.endSet());
}

TEST_F(TrimSheetTest, TheLoopCyclesMarkAMarkBReset) {
  TrimSheetState sheet(marks, *player, id(0), list.at(0));
  EXPECT_EQ(sheet.loopValue(), u"Off"_s);
  EXPECT_EQ(sheet.cycleLabel(), u"Mark A"_s);
  handler.position = 10'000;
  sheet.cycleLoop();
  EXPECT_EQ(sheet.loopValue(), u"A set at 0:10. Now mark the end."_s);
  EXPECT_EQ(sheet.cycleLabel(), u"Mark B"_s);
  handler.position = 20'000;
  sheet.cycleLoop();
  EXPECT_EQ(sheet.loopValue(), u"0:10 → 0:20"_s);
  EXPECT_EQ(sheet.cycleLabel(), u"Reset"_s);

  TrimSheetState other(marks, *player, id(2), list.at(2));
  EXPECT_EQ(other.loopValue(), u"0:10 → 0:20"_s) << "the loop belongs to the song playing";
  other.clearLoop();
  EXPECT_FALSE(sheet.loopSet());
  EXPECT_EQ(sheet.loopValue(), u"Off"_s);
}

class NoteSheetTest : public testing::Test {
 protected:
  Preferences prefs;
  SongMarksStore store{prefs};
  SongMarksController marks{store};
};

TEST_F(NoteSheetTest, OpensWithTheStoredNoteAndSavesItTrimmed) {
  marks.setNote(u"s1"_s, u"heard at the market"_s);
  NoteSheetState sheet(marks, u"s1"_s, nullptr);
  EXPECT_EQ(sheet.initialNote(), u"heard at the market"_s);
  sheet.save(u"  on the radio \n"_s);
  EXPECT_EQ(marks.noteFor(u"s1"_s), u"on the radio"_s);
  EXPECT_EQ(sheet.initialNote(), u"heard at the market"_s) << "the field does not follow later changes";
}

TEST_F(NoteSheetTest, ABlankNoteRemovesTheEntryOfAnUnratedSong) {
  marks.setNote(u"s1"_s, u"x"_s);
  marks.setNote(u"s2"_s, u"y"_s);
  marks.setStars(u"s2"_s, 6);
  NoteSheetState(marks, u"s1"_s, nullptr).save(u"   "_s);
  NoteSheetState(marks, u"s2"_s, nullptr).save(u""_s);
  EXPECT_TRUE(marks.markFor(u"s1"_s).isEmpty());
  EXPECT_TRUE(store.load().keys().indexOf(u"s1"_s) < 0) << "the entry went";
  EXPECT_EQ(marks.markFor(u"s2"_s).note, QString());
  EXPECT_EQ(marks.starsFor(u"s2"_s), 6) << "a rated song keeps its entry";
}

}  // namespace
}  // namespace pylo
