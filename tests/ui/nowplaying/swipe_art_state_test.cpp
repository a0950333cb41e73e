#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/nowplaying/swipe_art_state.h"

namespace pylo {
namespace {

QVariantMap art(const QString& id) { return {{"hasTrack", true}, {"trackId", id}}; }
const QVariantMap none{{"hasTrack", false}};

// A 300 px cover on a 400 px body.
void place(SwipeArtState& cover, bool previous, bool next) {
  cover.setSize(300);
  cover.setSpan(400);
  cover.setArt(art("b"));
  cover.setPreviousArt(previous ? art("a") : none);
  cover.setNextArt(next ? art("c") : none);
}

struct Release {
  const char* name;
  bool previous;
  bool next;
  QList<qreal> drags;
  qreal velocity;
  SwipeArtState::Choice choice;
  qreal target;
};

class SwipeArtRelease : public testing::TestWithParam<Release> {};

TEST_P(SwipeArtRelease, ChoosesTheSongOrSpringsBack) {
  const Release& r = GetParam();
  SwipeArtState cover;
  place(cover, r.previous, r.next);
  cover.grab();
  for (qreal dx : r.drags) cover.drag(dx);
  cover.release(r.velocity);
  EXPECT_EQ(cover.choice(), r.choice);
  EXPECT_EQ(cover.target(), r.target);
}

using C = SwipeArtState::Choice;
INSTANTIATE_TEST_SUITE_P(
    Cases, SwipeArtRelease,
    testing::Values(Release{"slowDragPastTheThresholdToTheLeft", true, true, {-50, -50}, 0, C::next, -400},
                    Release{"slowDragPastTheThresholdToTheRight", true, true, {90}, 0, C::previous, 400},
                    Release{"shortDragSpringsBack", true, true, {-60}, 100, C::stay, 0},
                    Release{"shortFlickChanges", true, true, {-10}, -500, C::next, -400},
                    Release{"rightDragFlickedLeftSpringsBack", true, true, {120}, -500, C::stay, 0},
                    Release{"noPreviousSpringsBack", false, true, {200}, 900, C::stay, 0}),
    [](const testing::TestParamInfo<Release>& info) { return std::string(info.param.name); });

TEST(SwipeArtState, WithoutANeighbourTheCoverResistsAndStops) {
  SwipeArtState cover;
  place(cover, false, true);
  cover.drag(40);
  EXPECT_DOUBLE_EQ(cover.offset(), 10) << "a quarter of the finger's way";
  cover.drag(1000);
  EXPECT_DOUBLE_EQ(cover.offset(), 54) << "never beyond 18% of the cover";
  cover.drag(-200);
  EXPECT_DOUBLE_EQ(cover.offset(), -146) << "towards a neighbour the cover follows freely";
}

TEST(SwipeArtState, ALeftCoverStaysPinnedUntilThePlayerSwitches) {
  SwipeArtState cover;
  place(cover, true, true);
  QSignalSpy next(&cover, &SwipeArtState::skipNext);
  cover.drag(-120);
  cover.release(0);
  cover.setOffset(cover.target());
  cover.arrived();
  EXPECT_EQ(next.size(), 1);
  EXPECT_EQ(cover.offset(), 0) << "the incoming cover stands in the middle";
  EXPECT_EQ(cover.shownArt().value("trackId"), QStringLiteral("c"));
  cover.setArt(art("c"));
  cover.setArt(art("d"));
  EXPECT_EQ(cover.shownArt().value("trackId"), QStringLiteral("d")) << "the player's song once it switched";
}

TEST(SwipeArtState, APinWithoutASwitchGoesWhenTheTimerClearsIt) {
  SwipeArtState cover;
  place(cover, true, true);
  QSignalSpy previous(&cover, &SwipeArtState::skipPrevious);
  cover.drag(100);
  cover.release(0);
  cover.arrived();
  EXPECT_EQ(previous.size(), 1);
  EXPECT_EQ(cover.shownArt().value("trackId"), QStringLiteral("a"));
  cover.clearPin();
  EXPECT_EQ(cover.shownArt().value("trackId"), QStringLiteral("b")) << "a restart keeps the song: its cover returns";
}

TEST(SwipeArtState, TravelBringsTheNeighboursIn) {
  SwipeArtState cover;
  place(cover, true, true);
  cover.setOffset(-100);
  EXPECT_DOUBLE_EQ(cover.travel(), 0.25);
  cover.setOffset(900);
  EXPECT_DOUBLE_EQ(cover.travel(), 1);
}

}  // namespace
}  // namespace pylo
