#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>

#include "ui/nowplaying/seek_bar_state.h"

namespace pylo {
namespace {

struct Gesture {
  const char* name;
  qint64 length;
  bool mirrored;
  QList<qreal> xs;  // a tap with one point, else a drag through them
  qint64 seeks;     // the one position asked for; -1 when nothing is asked
  double shownDuring;
};

class SeekBarGesture : public testing::TestWithParam<Gesture> {};

// A 200 px bar over a 3:00 song unless the case says otherwise.
TEST_P(SeekBarGesture, CommitsOnceWithinTheSong) {
  const Gesture& g = GetParam();
  SeekBarState bar;
  bar.setBarWidth(200);
  bar.setLength(g.length);
  bar.setPosition(30000);
  bar.setMirrored(g.mirrored);
  QSignalSpy seeks(&bar, &SeekBarState::seekRequested);
  if (g.xs.size() == 1) {
    bar.tap(g.xs.first());
  } else {
    bar.startDrag(g.xs.first());
    for (qreal x : g.xs.mid(1)) bar.moveDrag(x);
    EXPECT_TRUE(bar.dragging());
    EXPECT_DOUBLE_EQ(bar.fraction(), g.shownDuring) << "the knob follows the pointer, pinned at the ends";
    EXPECT_TRUE(seeks.isEmpty()) << "a drag asks for nothing until it ends";
    bar.endDrag();
  }
  ASSERT_EQ(seeks.size(), g.seeks < 0 ? 0 : 1);
  if (g.seeks >= 0) EXPECT_EQ(seeks.first().first().toLongLong(), g.seeks);
  EXPECT_FALSE(bar.dragging());
  EXPECT_DOUBLE_EQ(bar.fraction(), g.length > 0 ? std::min(1.0, 30000.0 / g.length) : 0) << "back to the owner's position";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeekBarGesture,
    testing::Values(Gesture{"tapAtTheStart", 180000, false, {0}, 0, 0},
                    Gesture{"tapInTheMiddle", 180000, false, {100}, 90000, 0},
                    Gesture{"tapAtTheRightEdge", 180000, false, {200}, 180000, 0},
                    Gesture{"tapBeyondTheRightEdge", 180000, false, {260}, 180000, 0},
                    Gesture{"tapLeftOfTheLeftEdge", 180000, false, {-5}, 0, 0},
                    Gesture{"tapOnAnUnknownLength", 0, false, {120}, 0, 0},
                    Gesture{"tapRoundsToWholeMilliseconds", 1001, false, {1}, 5, 0},
                    Gesture{"dragPastTheEnd", 180000, false, {100, 150, 400}, 180000, 1},
                    Gesture{"dragPastTheStart", 180000, false, {100, 50, -80}, 0, 0},
                    Gesture{"dragRightToLeftFillsFromTheRight", 180000, true, {150, 50}, 135000, 0.75},
                    Gesture{"tapRightToLeftAtTheRightEdge", 180000, true, {200}, 0, 0}),
    [](const testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

TEST(SeekBarState, ACancelledDragLeavesThePositionAndAsksNothing) {
  SeekBarState bar;
  bar.setBarWidth(200);
  bar.setLength(180000);
  bar.setPosition(45000);
  QSignalSpy seeks(&bar, &SeekBarState::seekRequested);
  bar.startDrag(20);
  bar.moveDrag(180);
  bar.setPosition(46000);
  EXPECT_DOUBLE_EQ(bar.fraction(), 0.9) << "the owner's ticks do not move a dragged knob";
  EXPECT_EQ(bar.bubbleText(), QStringLiteral("2:42"));
  bar.cancelDrag();
  EXPECT_TRUE(seeks.isEmpty());
  EXPECT_FALSE(bar.dragging());
  EXPECT_DOUBLE_EQ(bar.fraction(), 46000.0 / 180000);
}

TEST(SeekBarState, AFractionTickNotifiesOnlyWhenItMoved) {
  SeekBarState bar;
  bar.setLength(180000);
  QSignalSpy moved(&bar, &SeekBarState::fractionChanged);
  bar.setPosition(1000);
  bar.setPosition(1000);
  bar.setBarWidth(300);
  EXPECT_EQ(moved.size(), 1);
}

struct Step {
  const char* name;
  qint64 position;
  qint64 length;
  bool up;
  bool offered;
  qint64 seeks;
  const char* value;
};

class SeekBarStep : public testing::TestWithParam<Step> {};

TEST_P(SeekBarStep, MovesTenSecondsWithinTheSong) {
  const Step& s = GetParam();
  SeekBarState bar;
  bar.setLength(s.length);
  bar.setPosition(s.position);
  QSignalSpy seeks(&bar, &SeekBarState::seekRequested);
  EXPECT_EQ(s.up ? bar.canIncrease() : bar.canDecrease(), s.offered);
  EXPECT_EQ(s.up ? bar.increasedText() : bar.decreasedText(), QString::fromUtf8(s.value));
  s.up ? bar.increase() : bar.decrease();
  ASSERT_EQ(seeks.size(), s.offered ? 1 : 0);
  if (s.offered) EXPECT_EQ(seeks.first().first().toLongLong(), s.seeks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeekBarStep,
    testing::Values(Step{"upNearTheEnd", 175000, 180000, true, true, 180000, "3:00 of 3:00"},
                    Step{"downNearTheStart", 4000, 180000, false, true, 0, "0:00 of 3:00"},
                    Step{"upInTheMiddle", 60000, 180000, true, true, 70000, "1:10 of 3:00"},
                    Step{"upAtTheEnd", 180000, 180000, true, false, 0, "3:00 of 3:00"},
                    Step{"downAtTheStart", 0, 180000, false, false, 0, "0:00 of 3:00"},
                    Step{"noLength", 0, 0, true, false, 0, "0:00 of 0:00"}),
    [](const testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

TEST(SeekBarState, ValueReadsPositionOfLength) {
  SeekBarState bar;
  bar.setLength(3723000);
  bar.setPosition(65000);
  EXPECT_EQ(bar.valueText(), QStringLiteral("1:05 of 62:03"));
}

TEST(SeekBarArithmetic, WaveformHeightFollowsTheBar) {
  EXPECT_EQ(seekbar::shapeHeight(44), 28);
  EXPECT_EQ(seekbar::shapeHeight(24), 16);
  EXPECT_EQ(seekbar::shapeHeight(6), 0);
}

TEST(SeekBarArithmetic, TheBubbleStaysInsideTheBar) {
  EXPECT_EQ(seekbar::overKnobX(200, 0.5, 40), 80);
  EXPECT_EQ(seekbar::overKnobX(200, 0.02, 40), 0);
  EXPECT_EQ(seekbar::overKnobX(200, 1, 40), 160);
  EXPECT_EQ(seekbar::overKnobX(30, 0.5, 40), 0) << "a bubble wider than the bar starts at its edge";
}

TEST(SeekBarArithmetic, ABarWithNoWidthAimsAtTheStart) {
  EXPECT_EQ(seekbar::fractionAt(50, 0, false), 0);
  EXPECT_EQ(seekbar::fractionOf(500, 0), 0);
  EXPECT_EQ(seekbar::fractionOf(900, 1), 1);
}

}  // namespace
}  // namespace pylo
