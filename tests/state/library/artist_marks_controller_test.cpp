#include "state/library/artist_marks_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "support/async.h"
#include "support/preference_writes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class ArtistMarksTest : public testing::Test {
 protected:
  QString stored() const { return prefs.getString(u"artistMarks"_s).value_or(QString()); }

  Preferences prefs;
  ArtistMarksStore store{prefs};
  ArtistMarksController marks{store};
};

TEST_F(ArtistMarksTest, ARenewedLikeListsFirst) {
  marks.toggleLike(u"A"_s);
  marks.toggleLike(u"B"_s);
  EXPECT_EQ(marks.likedNewestFirst(), (QStringList{u"B"_s, u"A"_s}));
  marks.toggleLike(u"A"_s);
  marks.toggleLike(u"A"_s);
  EXPECT_EQ(marks.likedNewestFirst(), (QStringList{u"A"_s, u"B"_s}));
}

TEST_F(ArtistMarksTest, NamesAreTrimmedAndBlankNamesDoNothing) {
  QSignalSpy told(&marks, &ArtistMarksController::changed);
  marks.toggleLike(u"   "_s);
  EXPECT_EQ(told.count(), 0);
  EXPECT_FALSE(prefs.contains(u"artistMarks"_s));
  marks.toggleLike(u"  Nina "_s);
  EXPECT_TRUE(marks.isLiked(u"Nina"_s));
  EXPECT_EQ(stored(), uR"({"Nina":{"l":true}})"_s);
}

TEST_F(ArtistMarksTest, UnlikingKeepsTheRatingAndClearingItThenRemovesTheEntry) {
  marks.toggleLike(u"A"_s);
  marks.setStars(u"A"_s, 7);
  marks.toggleLike(u"Z"_s);
  marks.toggleLike(u"A"_s);
  EXPECT_EQ(stored(), uR"({"A":{"s":7},"Z":{"l":true}})"_s);
  marks.clearStars(u"A"_s);
  EXPECT_EQ(stored(), uR"({"Z":{"l":true}})"_s);
}

TEST_F(ArtistMarksTest, LikingARatedArtistKeepsTheRating) {
  marks.setStars(u"A"_s, 6);
  marks.toggleLike(u"B"_s);
  marks.toggleLike(u"A"_s);
  EXPECT_EQ(marks.starsFor(u"A"_s), 6);
  EXPECT_EQ(stored(), uR"({"B":{"l":true},"A":{"l":true,"s":6}})"_s);
}

TEST_F(ArtistMarksTest, ClearingNothingStillSavesAndTells) {
  QSignalSpy told(&marks, &ArtistMarksController::changed);
  EXPECT_EQ(test::writesDuring(prefs, [&] { marks.clearStars(u"Nobody"_s); }), 1);
  EXPECT_EQ(stored(), u"{}"_s);
  EXPECT_EQ(told.count(), 1);
}

TEST_F(ArtistMarksTest, TheSameRatingTwiceClearsIt) {
  marks.setStars(u"A"_s, 4);
  marks.setStars(u"A"_s, 4);
  EXPECT_EQ(marks.starsFor(u"A"_s), std::nullopt);
  marks.setStars(u"A"_s, 30);
  EXPECT_EQ(marks.starsFor(u"A"_s), 10);
}

TEST(ArtistMarksLoadTest, DamagedMembersAreSkippedAndANonObjectIsQuarantined) {
  Preferences prefs;
  test::await(prefs.setString(u"artistMarks"_s, uR"({"A":{"l":true,"s":3.2},"B":{"l":"true"},"C":5})"_s));
  {
    ArtistMarksStore store(prefs);
    ArtistMarksController marks(store);
    EXPECT_TRUE(marks.isLiked(u"A"_s));
    EXPECT_EQ(marks.starsFor(u"A"_s), 3);
    EXPECT_FALSE(marks.isLiked(u"B"_s));
  }
  test::await(prefs.setString(u"artistMarks"_s, u"\"x\""_s));
  ArtistMarksStore store(prefs);
  ArtistMarksController marks(store);
  EXPECT_TRUE(marks.likedNewestFirst().isEmpty());
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"artistMarks"_s});
}

}  // namespace
}  // namespace pylo
