#include "desktop/quick_window_control.h"

#include <gtest/gtest.h>

#include "desktop/system_tray.h"
#include "support/async.h"

namespace pylo {
namespace {

class QuickWindowControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&control, &WindowControl::reported, [this](const QString& name) { events << name; });
  }

  QQuickWindow window;
  QuickWindowControl control{&window};
  QStringList events;
};

TEST_F(QuickWindowControlTest, AnInterceptedCloseIsReportedAndTheWindowStays) {
  control.show();
  ASSERT_TRUE(test::spinUntil([&] { return window.isVisible(); }));
  EXPECT_TRUE(events.contains(QStringLiteral("show")));
  ASSERT_TRUE(control.interceptClose());
  window.close();
  EXPECT_TRUE(events.contains(QStringLiteral("close")));
  EXPECT_TRUE(window.isVisible());
  control.hide();
  EXPECT_TRUE(events.contains(QStringLiteral("hide")));
}

TEST_F(QuickWindowControlTest, PreparesTitleSizesAndStates) {
  control.prepare({QSizeF(800, 600), true, QSizeF(360, 600), QColor(Qt::red), QStringLiteral("Pylo")});
  EXPECT_EQ(window.title(), QStringLiteral("Pylo"));
  EXPECT_EQ(window.size(), QSize(800, 600));
  EXPECT_EQ(window.minimumSize(), QSize(360, 600));
  EXPECT_EQ(window.color(), QColor(Qt::red));
  control.setBounds(QRectF(30, 40, 700, 650));
  EXPECT_EQ(control.bounds().size(), QSizeF(700, 650));
  control.show();
  control.setFullScreen(true);
  EXPECT_TRUE(control.isFullScreen());
  EXPECT_TRUE(test::spinUntil([&] { return events.contains(QStringLiteral("enter-full-screen")); }));
  control.setFullScreen(false);
  EXPECT_FALSE(control.isFullScreen());
  EXPECT_TRUE(test::spinUntil([&] { return events.contains(QStringLiteral("leave-full-screen")); }));
  EXPECT_FALSE(control.displays().isEmpty());
}

TEST_F(QuickWindowControlTest, AWindowThatIsGoneIsLeftAlone) {
  QuickWindowControl none(nullptr);
  EXPECT_FALSE(none.interceptClose());
  none.show();
  none.destroy();
  EXPECT_EQ(none.devicePixelRatio(), 1);
}

TEST(SystemTray, WithoutAWidgetsApplicationThereIsNoIcon) {
  SystemTray tray{QIcon()};
  EXPECT_TRUE(tray.putUp().has_value());
  // Nothing to set, nothing to remove.
  tray.setToolTip(QStringLiteral("Pylo"));
  tray.setMenu({});
  tray.remove();
}

}  // namespace
}  // namespace pylo
