#include <gtest/gtest.h>

#include "ui/stats/line_chart.h"
#include "ui/stats/line_chart_item.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(LineChart, PlacesTheLargestTenBelowTheTopAndZeroTwoAboveTheBottom) {
  const QList<QPointF> points = line_chart::pointsIn({0, 30, 60}, 200, 120);
  EXPECT_EQ(points, (QList<QPointF>{{0, 118}, {100, 64}, {200, 10}}));
  EXPECT_EQ(line_chart::pointsIn({0, 0}, 200, 120), (QList<QPointF>{{0, 118}, {200, 118}}));
  EXPECT_EQ(line_chart::pointsIn({5}, 200, 120), (QList<QPointF>{{100, 10}}));
  EXPECT_EQ(line_chart::pointsIn({0}, 200, 120), (QList<QPointF>{{100, 118}}));
  EXPECT_TRUE(line_chart::pointsIn({}, 200, 120).isEmpty());
}

TEST(LineChart, DrawsInAlongTheLinesLength) {
  const QList<QPointF> points{{0, 100}, {100, 100}, {200, 100}};
  const line_chart::DrawnLine half = line_chart::drawnAt(points, 0.5, 200);
  EXPECT_EQ(half.line, (QList<QPointF>{{0, 100}, {100, 100}}));
  EXPECT_EQ(half.clipX, 103);
  const line_chart::DrawnLine quarter = line_chart::drawnAt(points, 0.25, 200);
  EXPECT_EQ(quarter.line.last(), QPointF(50, 100));
  const line_chart::DrawnLine whole = line_chart::drawnAt(points, 1, 200);
  EXPECT_EQ(whole.line, points);
  EXPECT_FALSE(whole.clipX);
  // One point is never clipped.
  EXPECT_FALSE(line_chart::drawnAt({{100, 10}}, 0.1, 200).clipX);
  EXPECT_TRUE(line_chart::dotShown({103.5, 0}, 103.0));
  EXPECT_FALSE(line_chart::dotShown({104, 0}, 103.0));
}

TEST(LineChart, DotsUpToFourteenPointsAndTheMarkerOnceWhole) {
  EXPECT_TRUE(line_chart::hasDots(14));
  EXPECT_FALSE(line_chart::hasDots(15));
  EXPECT_FALSE(line_chart::markerShown(3, 0.9));
  EXPECT_TRUE(line_chart::markerShown(3, 1));
  EXPECT_TRUE(line_chart::markerShown(1, 0.1));
  EXPECT_EQ(line_chart::dashes(100, 116), (QList<std::pair<double, double>>{{100, 104}, {107, 111}, {114, 116}}));
}

struct PinCase {
  qsizetype n;
  double x;
  std::optional<int> pinned;
  std::optional<int> next;
};

class LineChartPin : public testing::TestWithParam<PinCase> {};

TEST_P(LineChartPin, PinsTheNearestPoint) {
  const PinCase& c = GetParam();
  EXPECT_EQ(line_chart::pinAt(c.n, c.x, 300, c.pinned), c.next);
}

INSTANTIATE_TEST_SUITE_P(Taps, LineChartPin,
                         testing::Values(PinCase{0, 10, std::nullopt, std::nullopt},  // nothing to pin
                                         PinCase{4, 0, std::nullopt, 0}, PinCase{4, 160, std::nullopt, 2},
                                         PinCase{4, 900, std::nullopt, 3},  // clamped to the last
                                         PinCase{4, 190, 2, std::nullopt},  // the pinned one unpins
                                         PinCase{4, 290, 2, 3},             // another moves the pin
                                         PinCase{1, 250, std::nullopt, 0}));  // one point: anywhere

TEST(LineChart, ArrowKeysWalkThePoints) {
  EXPECT_EQ(line_chart::stepFrom(0, std::nullopt, 1), std::nullopt);
  EXPECT_EQ(line_chart::stepFrom(5, std::nullopt, 1), 0);
  EXPECT_EQ(line_chart::stepFrom(5, std::nullopt, -1), 4);
  EXPECT_EQ(line_chart::stepFrom(5, 4, 1), 4);
  EXPECT_EQ(line_chart::stepFrom(5, 2, -1), 1);
}

TEST(LineChart, ChipNamesTheLabelOrTheDay) {
  EXPECT_EQ(line_chart::chipText(u"Mon"_s, 0, 12.4), u"Mon \u00B7 12 min"_s);
  EXPECT_EQ(line_chart::chipText({}, 4, 0), u"Day 5 \u00B7 0 min"_s);
  EXPECT_DOUBLE_EQ(line_chart::easeOutCubic(0.5), 0.875);
}

TEST(LineChartItem, RedrawsWhenTheNumberOfPointsOrALabelChanges) {
  LineChartItem chart;
  chart.setWidth(300);
  int redraws = 0;
  QObject::connect(&chart, &LineChartItem::drawInNeeded, [&] { ++redraws; });
  chart.setPoints({1, 2, 3});
  chart.setLabels({u"a"_s, {}, {}});
  EXPECT_EQ(redraws, 2);
  chart.setPoints({4, 5, 6});
  EXPECT_EQ(redraws, 2);
  chart.pinAt(150);
  EXPECT_EQ(chart.pinned(), 1);
  EXPECT_EQ(chart.chip(), u"Day 2 \u00B7 5 min"_s);
  chart.setPoints({4});  // the pin stays but shows only below the number of points
  EXPECT_EQ(redraws, 3);
  EXPECT_EQ(chart.pinned(), -1);
  EXPECT_TRUE(chart.chip().isEmpty());
}

}  // namespace
}  // namespace pylo
