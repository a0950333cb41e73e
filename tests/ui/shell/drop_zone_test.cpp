#include <gtest/gtest.h>

#include <QQuickWindow>

#include "ui/shell/drop_zone.h"
#include "ui/shell/music_drop.h"

namespace pylo {
namespace {

class DropZones : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(400, 300);
    place(left, 0);
    place(right, 200);
  }
  void place(DropZone& zone, qreal x) {
    zone.setParentItem(window.contentItem());
    zone.setPosition({x, 0});
    zone.setSize({200, 300});
  }

  QQuickWindow window;
  DropZone left;
  DropZone right;
};

TEST_F(DropZones, TheZoneUnderThePointTakesTheDrop) {
  EXPECT_EQ(DropZone::zoneAt(&window, {50, 50}), &left);
  EXPECT_EQ(DropZone::zoneAt(&window, {200, 50}), &right) << "a zone's left edge is inside it";
  EXPECT_EQ(DropZone::zoneAt(&window, {399, 299}), &right);
  EXPECT_EQ(DropZone::zoneAt(&window, {400, 50}), nullptr);
  QQuickWindow other;
  EXPECT_EQ(DropZone::zoneAt(&other, {50, 50}), nullptr) << "only the zones of the window asked";
}

TEST_F(DropZones, AHiddenZoneOrOneOnACoveredPageTakesNothing) {
  left.setVisible(false);
  EXPECT_EQ(DropZone::zoneAt(&window, {50, 50}), nullptr);
  left.setVisible(true);
  QQuickItem page(window.contentItem());
  right.setParentItem(&page);
  page.setEnabled(false);
  EXPECT_EQ(DropZone::zoneAt(&window, {250, 50}), nullptr) << "the page beneath the top one takes no input";
}

TEST_F(DropZones, HoverMarksOneZoneAndLeavingClearsThem) {
  EXPECT_EQ(DropZone::hover(&window, QPointF(50, 50)), &left);
  EXPECT_TRUE(left.hovered());
  EXPECT_FALSE(right.hovered());
  DropZone::hover(&window, QPointF(250, 50));
  EXPECT_FALSE(left.hovered());
  EXPECT_TRUE(right.hovered());
  DropZone::hover(&window, std::nullopt);
  EXPECT_FALSE(right.hovered());
}

TEST_F(DropZones, TheWindowHintShowsOnlyAwayFromEveryZone) {
  right.setVisible(false);
  MusicDrop drop(window.contentItem());
  drop.hover(50, 50);
  EXPECT_FALSE(drop.hintShown()) << "the zone's own hint shows instead";
  EXPECT_TRUE(left.hovered());
  drop.hover(250, 50);
  EXPECT_TRUE(drop.hintShown());
  EXPECT_FALSE(left.hovered());
  drop.leave();
  EXPECT_FALSE(drop.hintShown());
}

}  // namespace
}  // namespace pylo
