#include <gtest/gtest.h>

#include "ui/rows/star_rating_rules.h"

namespace pylo {
namespace {

using namespace StarRatingRules;

TEST(StarRatingRules, HalfStarLabels) {
  EXPECT_EQ(halfStarLabel(0), "0");
  EXPECT_EQ(halfStarLabel(1), QStringLiteral("½"));
  EXPECT_EQ(halfStarLabel(6), "3");
  EXPECT_EQ(halfStarLabel(7), QStringLiteral("3½"));
  EXPECT_EQ(halfStarLabel(10), "5");
}

TEST(StarRatingRules, TheRowFaceFillsHalvesAndLightsWhatIsRated) {
  EXPECT_EQ(starFor(0, std::nullopt), Star::outline);
  EXPECT_FALSE(starLit(0, std::nullopt));
  EXPECT_EQ(starFor(0, 7), Star::full);
  EXPECT_EQ(starFor(3, 7), Star::half);
  EXPECT_TRUE(starLit(3, 7));
  EXPECT_EQ(starFor(4, 7), Star::outline);
  EXPECT_FALSE(starLit(4, 7));
}

TEST(StarRatingRules, ReadersStepByHalfStarsWithinTheRange) {
  EXPECT_EQ(readerValue(std::nullopt), "Not rated");
  EXPECT_EQ(increased(std::nullopt), 1) << "an unrated song steps up to half a star";
  EXPECT_EQ(decreased(std::nullopt), std::nullopt);
  EXPECT_EQ(increased(10), std::nullopt);
  EXPECT_EQ(decreased(10), 9);
  EXPECT_EQ(decreased(0), std::nullopt) << "rated zero has nothing below";
  EXPECT_EQ(increased(0), 1);
  EXPECT_EQ(StarRatingLook::increased(-1), 1);
  EXPECT_EQ(StarRatingLook::decreased(-1), -1);
}

TEST(StarRatingRules, TheSliderMapsItsTrackOntoHalfSteps) {
  EXPECT_EQ(span(280), 230);
  EXPECT_EQ(span(50), 1);
  EXPECT_EQ(span(20), 1);
  EXPECT_EQ(valueAt(25, 280), 0);
  EXPECT_EQ(valueAt(3, 280), 0);
  EXPECT_EQ(valueAt(255, 280), 10);
  EXPECT_EQ(valueAt(400, 280), 10);
  EXPECT_EQ(valueAt(25 + 230 * 0.44, 280), 4);
  EXPECT_EQ(StarRatingLook::sliderWidth(1e9), unboundedWidth);
  EXPECT_EQ(StarRatingLook::sliderWidth(200), 200);
}

TEST(StarRatingRules, TheStarGrowsAndItsLabelStaysInside) {
  EXPECT_EQ(starSize(0), 16);
  EXPECT_EQ(starSize(10), 46);
  EXPECT_EQ(starX(0, 280), 25);
  EXPECT_EQ(starX(10, 280), 255);
  EXPECT_EQ(labelLeft(0, 280), 0);
  EXPECT_EQ(labelLeft(10, 280), 190);
  EXPECT_EQ(labelLeft(5, 280), 140 - 45);
  EXPECT_EQ(labelLeft(5, 60), 0);
}

TEST(StarRatingRules, TheSliderCommitsOnlyWhatDiffersFromTheOwner) {
  EXPECT_TRUE(commits(0, std::nullopt)) << "Done on an unrated song sets zero stars";
  EXPECT_FALSE(commits(6, 6));
  EXPECT_TRUE(commits(7, 6));
}

TEST(StarRatingRules, TheUnitWordAndHintFollowTheValue) {
  EXPECT_EQ(StarRatingLook::unitWord(3), "stars");
  EXPECT_EQ(StarRatingLook::unitWord(2), "star");
  EXPECT_EQ(StarRatingLook::unitWord(6), "stars");
  EXPECT_EQ(StarRatingLook::hint(-1), QStringLiteral("Drag the star · the far left is zero stars"));
  EXPECT_EQ(StarRatingLook::hint(4), "Drag the star");
}

}  // namespace
}  // namespace pylo
