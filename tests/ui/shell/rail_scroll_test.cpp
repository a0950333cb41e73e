#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ui/shell/rail_scroll.h"

namespace pylo {
namespace {

void measure(RailScrollState& rail, double offset, double content, double visible) {
  rail.setContentWidth(content);
  rail.setVisibleWidth(visible);
  rail.setOffset(offset);
}

TEST(RailScroll, ARailThatFitsShowsNoArrows) {
  RailScrollState rail;
  measure(rail, 0, 300, 400);
  EXPECT_FALSE(rail.canScrollBack());
  EXPECT_FALSE(rail.canScrollOn());
  EXPECT_FALSE(rail.scrolls()) << "no scroll bar under a rail that fits";
  measure(rail, 0, 400.4, 400);
  EXPECT_FALSE(rail.scrolls());
  measure(rail, 0, 420, 400);
  EXPECT_TRUE(rail.scrolls());
}

TEST(RailScroll, AtEitherEndOnlyTheOtherArrowShows) {
  RailScrollState rail;
  measure(rail, 0.4, 1000, 400);
  EXPECT_FALSE(rail.canScrollBack()) << "0.4 px past the start is the start";
  EXPECT_TRUE(rail.canScrollOn());
  rail.setOffset(600);
  EXPECT_TRUE(rail.canScrollBack());
  EXPECT_FALSE(rail.canScrollOn());
  rail.setOffset(599.6);
  EXPECT_FALSE(rail.canScrollOn());
}

TEST(RailScroll, PagingStopsExactlyAtTheEnds) {
  RailScrollState rail;
  measure(rail, 500, 1000, 400);
  EXPECT_EQ(rail.pageTarget(+1), 600);
  EXPECT_EQ(rail.pageTarget(-1), 180);
  rail.setOffset(100);
  EXPECT_EQ(rail.pageTarget(-1), 0);
}

TEST(RailScroll, TellsOnlyWhenAFlagMoved) {
  RailScrollState rail;
  measure(rail, 0, 1000, 400);
  QSignalSpy flags(&rail, &RailScrollState::flagsChanged);
  rail.setOffset(10);
  rail.setOffset(20);
  EXPECT_EQ(flags.count(), 1);
}

}  // namespace
}  // namespace pylo
