#include "ui/kit/sheet_drag.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

struct ReleaseCase {
  qreal offset;
  qreal velocity;
  bool closes;
};

class SheetDragRelease : public testing::TestWithParam<ReleaseCase> {};

// A 400 px sheet: half of it is 200 px, a fling is 700 px/s.
TEST_P(SheetDragRelease, ClosesPastHalfOrOnADownwardFling) {
  const ReleaseCase c = GetParam();
  EXPECT_EQ(sheetDragCloses(c.offset, 400, c.velocity), c.closes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetDragRelease,
                         testing::Values(ReleaseCase{199, 0, false}, ReleaseCase{201, 0, true},
                                         ReleaseCase{20, 700, true}, ReleaseCase{20, 699, false},
                                         ReleaseCase{380, -700, false}, ReleaseCase{380, -699, true},
                                         ReleaseCase{0, 0, false}));

TEST(SheetDrag, FollowsOnlyDownwardAndNeverPastItsHeight) {
  EXPECT_EQ(sheetDragOffset(-40, 300), 0);
  EXPECT_EQ(sheetDragOffset(120, 300), 120);
  EXPECT_EQ(sheetDragOffset(900, 300), 300);
  EXPECT_EQ(sheetDragOffset(50, 0), 0);
}

TEST(SheetDrag, AKeptSheetGoesBackAndAClosedOneStaysWhereItWasLetGo) {
  SheetDrag drag;
  drag.setSheetHeight(400);
  drag.move(150, 100);
  EXPECT_TRUE(drag.dragging());
  EXPECT_EQ(drag.offset(), 150);
  EXPECT_FALSE(drag.release());
  EXPECT_FALSE(drag.dragging());
  EXPECT_EQ(drag.offset(), 0);

  drag.move(60, 1200);
  EXPECT_TRUE(drag.release());
  EXPECT_EQ(drag.offset(), 60) << "the closing motion starts from where the finger left it";
}

TEST(SheetDrag, AReleaseWithoutADragOrACancelledDragKeepsTheSheet) {
  SheetDrag drag;
  drag.setSheetHeight(400);
  EXPECT_FALSE(drag.release());
  drag.move(350, 2000);
  drag.cancel();
  EXPECT_EQ(drag.offset(), 0);
  EXPECT_FALSE(drag.release());
}

}  // namespace
}  // namespace pylo
