#include "state/library/song_marks_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "support/async.h"
#include "support/preference_writes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SongMarksTest : public testing::Test {
 protected:
  QString stored() const { return prefs.getString(u"songMarks"_s).value_or(QString()); }

  Preferences prefs;
  SongMarksStore store{prefs};
  SongMarksController marks{store};
};

struct StarsCase {
  const char* name;
  std::vector<int> taps;
  std::optional<int> stars;
};

class SongStarsTest : public SongMarksTest, public testing::WithParamInterface<StarsCase> {};

TEST_P(SongStarsTest, ClampsAndTheSameRatingTwiceClearsIt) {
  for (int tap : GetParam().taps) marks.setStars(u"a"_s, tap);
  EXPECT_EQ(marks.starsFor(u"a"_s), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Cases, SongStarsTest,
                         testing::Values(StarsCase{"SameTwice", {6, 6}, std::nullopt},
                                         StarsCase{"AboveTen", {12}, 10},
                                         StarsCase{"BelowZero", {-3}, 0},
                                         StarsCase{"ClampedEqualClears", {10, 14}, std::nullopt},
                                         StarsCase{"Changed", {4, 7}, 7}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SongMarksTest, ZeroStarsAreStoredAndEachChangeIsSavedAtOnce) {
  QSignalSpy told(&marks, &SongMarksController::changed);
  marks.setStars(u"a"_s, -3);
  EXPECT_EQ(stored(), uR"({"a":{"s":0}})"_s);
  marks.setNote(u"b"_s, u"  live take  "_s);
  marks.setNeverPlay(u"b"_s, true);
  EXPECT_EQ(stored(), uR"({"a":{"s":0},"b":{"n":"live take","x":true}})"_s);
  EXPECT_EQ(marks.neverPlayIds(), QStringList{u"b"_s});
  EXPECT_FALSE(marks.playable(u"b"_s));
  EXPECT_EQ(told.count(), 3);
}

TEST_F(SongMarksTest, AChangeThatLeavesAnUnmarkedSongUnmarkedWritesNothing) {
  QSignalSpy told(&marks, &SongMarksController::changed);
  const int writes = test::writesDuring(prefs, [&] {
    marks.setNote(u"a"_s, u"   "_s);
    marks.setNeverPlay(u"a"_s, false);
    marks.clearStars(u"a"_s);
  });
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(told.count(), 0);
  EXPECT_FALSE(prefs.contains(u"songMarks"_s));
}

TEST_F(SongMarksTest, ABlankNoteOnANoteOnlySongRemovesItsEntry) {
  marks.setNote(u"a"_s, u"x"_s);
  marks.setNote(u"a"_s, u"  "_s);
  EXPECT_EQ(stored(), u"{}"_s);
}

TEST_F(SongMarksTest, AnEntryKeepsItsPlaceWhileMarkedAndARemarkedSongGoesLast) {
  marks.setStars(u"a"_s, 4);
  marks.setNote(u"a"_s, u"n"_s);
  marks.setStars(u"b"_s, 2);
  marks.clearStars(u"a"_s);
  EXPECT_EQ(stored(), uR"({"a":{"n":"n"},"b":{"s":2}})"_s);
  marks.setNote(u"a"_s, {});
  marks.setStars(u"a"_s, 8);
  EXPECT_EQ(stored(), uR"({"b":{"s":2},"a":{"s":8}})"_s);
}

TEST(SongMarksLoadTest, ReadsEachMemberToleratingDamage) {
  Preferences prefs;
  test::await(prefs.setString(u"songMarks"_s, uR"({"a":{"s":7.9},"b":{"n":3},"c":{"x":"yes"},"d":{},"e":[1],"f":{"s":"4","n":"k"}})"_s));
  SongMarksStore store(prefs);
  SongMarksController marks(store);
  EXPECT_EQ(marks.markFor(u"a"_s), (SongMark{7, {}, false}));
  for (const char* skipped : {"b", "c", "d", "e"}) EXPECT_TRUE(marks.markFor(QString::fromUtf8(skipped)).isEmpty()) << skipped;
  EXPECT_EQ(marks.markFor(u"f"_s), (SongMark{std::nullopt, u"k"_s, false}));
  EXPECT_TRUE(QuarantineNotice::pending(prefs).isEmpty());
}

TEST(SongMarksLoadTest, AValueThatIsNoObjectIsQuarantinedOnce) {
  Preferences prefs;
  test::await(prefs.setString(u"songMarks"_s, u"[{}]"_s));
  SongMarksStore store(prefs);
  SongMarksController marks(store);
  EXPECT_EQ(prefs.getString(u"songMarks.corrupt"_s), u"[{}]"_s);
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"songMarks"_s});
  marks.setStars(u"a"_s, 2);
  EXPECT_EQ(prefs.getString(u"songMarks"_s), uR"({"a":{"s":2}})"_s);
}

}  // namespace
}  // namespace pylo
