#include "desktop/window_place.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "support/async.h"

namespace pylo {
namespace {

using test::await;

const QRectF fullHd(0, 0, 1920, 1080);

struct PlaceCase {
  const char* name;
  WindowPlace place;
  QList<QRectF> displays;
  double ratio;
  std::optional<QRectF> expected;
};

std::ostream& operator<<(std::ostream& out, const PlaceCase& c) { return out << c.name; }

class RestoredBounds : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RestoredBounds, KeepsTheWindowOnTheDisplaysThereAreNow) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(restoredBounds(c.place, c.displays, c.ratio), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoredBounds,
    ::testing::Values(
        PlaceCase{"onScreen", {{100, 100, 1100, 760}, 1}, {fullHd}, 1, QRectF(100, 100, 1100, 760)},
        // Saved on a wider display: the title strip is still on this one, the rest hangs off.
        PlaceCase{"offToTheRight", {{1700, 100, 1100, 760}, 1}, {fullHd}, 1, QRectF(820, 100, 1100, 760)},
        PlaceCase{"offTheBottom", {{100, 900, 1100, 760}, 1}, {fullHd}, 1, QRectF(100, 320, 1100, 760)},
        PlaceCase{"biggerThanTheScreen", {{0, 0, 3000, 2000}, 1}, {fullHd}, 1, QRectF(0, 0, 1920, 1080)},
        PlaceCase{"secondScreenGone", {{2100, 100, 1100, 760}, 1}, {fullHd}, 1, std::nullopt},
        PlaceCase{"secondScreenStill", {{2100, 100, 1100, 760}, 1}, {fullHd, QRectF(1920, 0, 2560, 1440)}, 1,
                  QRectF(2100, 100, 1100, 760)},
        // Less than 100 px of the strip on the display is not enough to grab it.
        PlaceCase{"stripBarelyOn", {{1850, 100, 1100, 760}, 1}, {fullHd}, 1, std::nullopt},
        PlaceCase{"aboveTheTop", {{100, -40, 1100, 760}, 1}, {fullHd}, 1, std::nullopt},
        PlaceCase{"savedAtScaleTwoOpenedAtOne", {{100, 100, 800, 600}, 2}, {QRectF(0, 0, 3840, 2160)}, 1,
                  QRectF(200, 200, 800, 600)},
        PlaceCase{"firstOverlappingDisplayWins", {{100, 100, 800, 600}, 1},
                  {QRectF(0, 0, 1000, 700), QRectF(0, 0, 1920, 1080)}, 1, QRectF(100, 100, 800, 600)},
        PlaceCase{"noDisplaysListed", {{100, 100, 1100, 760}, 1}, {}, 1, std::nullopt}));

TEST(RestoredSize, IsNoLargerThanTheWidestAndTallestDisplay) {
  const WindowPlace place{{0, 0, 3000, 2000}, 1};
  EXPECT_EQ(restoredSize(place, {QRectF(0, 0, 2560, 900), QRectF(2560, 0, 1280, 1600)}), QSizeF(2560, 1600));
  EXPECT_EQ(restoredSize(place, {}), QSizeF(3000, 2000));
}

struct EnvironmentCase {
  const char* name;
  QHash<QString, QString> environment;
  bool wayland;
};

std::ostream& operator<<(std::ostream& out, const EnvironmentCase& c) { return out << c.name; }

class WaylandFromEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(WaylandFromEnvironment, Decides) {
  EXPECT_EQ(waylandFromEnvironment(GetParam().environment), GetParam().wayland);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaylandFromEnvironment,
    ::testing::Values(
        EnvironmentCase{"x11First", {{"GDK_BACKEND", " x11 ,wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false},
        EnvironmentCase{"waylandBackend", {{"GDK_BACKEND", "wayland"}}, true},
        EnvironmentCase{"displaySet", {{"WAYLAND_DISPLAY", "wayland-1"}}, true},
        EnvironmentCase{"sessionType", {{"XDG_SESSION_TYPE", "wayland"}}, true},
        EnvironmentCase{"x11Session", {{"XDG_SESSION_TYPE", "x11"}}, false}, EnvironmentCase{"nothing", {}, false}));

class WindowPlaceStoreTest : public ::testing::Test {
 protected:
  void put(const QString& key, double value) { await(prefs.setDouble(key, value)); }

  Preferences prefs;
  WindowPlaceStore store{prefs};
};

TEST_F(WindowPlaceStoreTest, AMissingBoundOrAnEmptySizeIsNoPlace) {
  EXPECT_FALSE(store.read());
  put("win.x", 10);
  put("win.y", 20);
  put("win.w", 0);
  put("win.h", 600);
  EXPECT_FALSE(store.read());
  put("win.w", 800);
  put("win.h", -1);
  EXPECT_FALSE(store.read());
  put("win.h", 600);
  const std::optional<WindowPlace> place = store.read();
  ASSERT_TRUE(place);
  EXPECT_EQ(place->bounds, QRectF(10, 20, 800, 600));
  // "win.scale" missing or 0 reads as 1.
  EXPECT_EQ(place->scale, 1);
  put("win.scale", 0);
  EXPECT_EQ(store.read()->scale, 1);
}

TEST_F(WindowPlaceStoreTest, SavesBoundsAndKeepsThemWhenMaximised) {
  await(store.saveBounds(QRectF(30, 40, 900, 700), 1.5));
  EXPECT_FALSE(store.maximized());
  await(store.saveMaximized());
  EXPECT_TRUE(store.maximized());
  const std::optional<WindowPlace> place = store.read();
  ASSERT_TRUE(place);
  EXPECT_EQ(place->bounds, QRectF(30, 40, 900, 700));
  EXPECT_EQ(place->scale, 1.5);
  // Saving the bounds again means the window is no longer maximised.
  await(store.saveBounds(QRectF(30, 40, 900, 700), 1.5));
  EXPECT_FALSE(store.maximized());
}

TEST_F(WindowPlaceStoreTest, ASizeAloneKeepsThePositionThereWas) {
  await(store.saveSize(QSizeF(800, 600), 1));
  EXPECT_EQ(store.read()->bounds, QRectF(0, 0, 800, 600));
  await(store.saveBounds(QRectF(50, 60, 800, 600), 1));
  await(store.saveSize(QSizeF(1000, 700), 2));
  EXPECT_EQ(store.read()->bounds, QRectF(50, 60, 1000, 700));
  EXPECT_EQ(store.read()->scale, 2);
}

}  // namespace
}  // namespace pylo
