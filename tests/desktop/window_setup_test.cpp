#include "desktop/window_setup.h"

#include <gtest/gtest.h>

#include "core/channels/channel_registry.h"
#include "core/channels/method_channel.h"
#include "core/storage/preferences.h"
#include "desktop/desktop_fakes.h"
#include "desktop/window_place.h"
#include "support/async.h"

namespace pylo {
namespace {

using test::await;

class WindowSetupTest : public ::testing::Test {
 protected:
  void SetUp() override { window.screens = {{QRectF(0, 0, 1920, 1080), 1}}; }

  bool prepare(QHash<QString, QString> environment = {}) {
    return await(prepareDesktopWindow({window, places, host, nullptr, std::move(environment), QColor(Qt::black)}));
  }
  void savePlace(QRectF bounds) { await(places.saveBounds(bounds, 1)); }

  QStringList log;
  test::FakeWindow window{log};
  Preferences prefs;
  WindowPlaceStore places{prefs};
  Host host = Host::linux(InstallKind::unknown, QString());
};

TEST_F(WindowSetupTest, WithoutAPlaceTheWindowOpensAtTheDefaultSizeCentred) {
  EXPECT_FALSE(prepare());
  EXPECT_EQ(window.options.size, QSizeF(1100, 760));
  EXPECT_TRUE(window.options.centre);
  EXPECT_EQ(window.options.minimumSize, QSizeF(360, 600));
  EXPECT_EQ(window.options.title, QStringLiteral("Pylo"));
  EXPECT_EQ(window.options.background, QColor(Qt::black));
  EXPECT_EQ(log, QStringList{QStringLiteral("prepare")});
}

TEST_F(WindowSetupTest, APlaceFromALargerScreenIsBroughtOntoThisOne) {
  savePlace(QRectF(1500, 300, 2400, 1300));
  prepare();
  EXPECT_FALSE(window.options.size);
  EXPECT_FALSE(window.options.centre);
  EXPECT_EQ(window.rect, QRectF(0, 0, 1920, 1080));
  EXPECT_EQ(log, (QStringList{QStringLiteral("prepare"), QStringLiteral("setBounds")}));
}

TEST_F(WindowSetupTest, APlaceOnAMonitorThatWasUnpluggedOpensCentred) {
  savePlace(QRectF(2200, 200, 1100, 760));
  prepare();
  EXPECT_EQ(window.options.size, QSizeF(1100, 760));
  EXPECT_TRUE(window.options.centre);
  EXPECT_FALSE(log.contains(QStringLiteral("setBounds")));
}

TEST_F(WindowSetupTest, AMaximisedWindowGetsItsBoundsThenIsMaximised) {
  savePlace(QRectF(100, 100, 1000, 700));
  await(places.saveMaximized());
  prepare();
  EXPECT_EQ(log, (QStringList{QStringLiteral("prepare"), QStringLiteral("setBounds"), QStringLiteral("maximize")}));
  EXPECT_EQ(window.rect, QRectF(100, 100, 1000, 700));
}

TEST_F(WindowSetupTest, MaximisedWithoutAPlaceOpensCentredThenMaximised) {
  await(places.saveMaximized());
  prepare();
  EXPECT_TRUE(window.options.centre);
  EXPECT_EQ(log, (QStringList{QStringLiteral("prepare"), QStringLiteral("maximize")}));
}

TEST_F(WindowSetupTest, UnderWaylandOnlyTheSizeIsRestored) {
  savePlace(QRectF(500, 500, 2400, 900));
  EXPECT_TRUE(prepare({{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0")}}));
  EXPECT_EQ(window.options.size, QSizeF(1920, 900));
  EXPECT_FALSE(window.options.centre);
  EXPECT_FALSE(log.contains(QStringLiteral("setBounds")));
}

// The host's window channel, answering whether the command line placed the window.
class PlacedByArgumentsTest : public WindowSetupTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    WindowSetupTest::SetUp();
    hostWindow.setMethodCallHandler([](const MethodCall& call, const MethodResult& result) {
      if (call.method == QLatin1String("session")) {
        result.success(ChannelValue(QStringLiteral("x11")));
      } else if (call.method == QLatin1String("placedByArguments")) {
        result.success(ChannelValue(GetParam()));
      } else {
        result.notImplemented();
      }
    });
  }
  void prepareThroughTheHost() {
    await(prepareDesktopWindow({window, places, host, &registry.app(), {}, QColor(Qt::black)}));
  }

  ChannelRegistry registry;
  MethodChannel hostWindow{registry.host(), QStringLiteral("pylo/window")};
};

TEST_P(PlacedByArgumentsTest, ThePlaceTheCommandLineGaveWinsOverTheSavedOne) {
  savePlace(QRectF(100, 100, 1000, 700));
  await(places.saveMaximized());
  prepareThroughTheHost();
  EXPECT_EQ(window.options.background, QColor(Qt::black));
  EXPECT_EQ(window.options.minimumSize, QSizeF(360, 600));
  if (GetParam()) {
    EXPECT_FALSE(window.options.size);
    EXPECT_FALSE(window.options.centre);
    EXPECT_EQ(log, QStringList{QStringLiteral("prepare")});
  } else {
    EXPECT_EQ(window.rect, QRectF(100, 100, 1000, 700));
    EXPECT_EQ(log.first(), QStringLiteral("prepare"));
    EXPECT_TRUE(log.contains(QStringLiteral("setBounds")));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacedByArgumentsTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "placed" : "notPlaced"); });

TEST_F(WindowSetupTest, DisplaysAreListedInPhysicalPixels) {
  window.screens = {{QRectF(0, 0, 1280, 720), 2}, {QRectF(), 1}};
  EXPECT_EQ(physicalDisplays(window), (QList<QRectF>{QRectF(0, 0, 2560, 1440)}));
}

}  // namespace
}  // namespace pylo
