#include "host/first_show.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

#include "support/async.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;
using test::spinUntil;

class FirstShowTest : public ::testing::Test {
 protected:
  QByteArrayList lines;
  FirstShow::Log log = [this](const QByteArray& line) { lines.append(line); };
};

TEST_F(FirstShowTest, ShowsAtTheFirstFrame) {
  QQuickWindow window;
  window.resize(200, 100);
  FirstShow show(log, 20s);
  show.arm(&window);
  EXPECT_FALSE(show.revealed());
  EXPECT_EQ(window.opacity(), 0.0);
  ASSERT_TRUE(spinUntil([&] { return show.revealed(); }, 15000));
  EXPECT_EQ(lines, QByteArrayList{"first frame"});
  EXPECT_EQ(window.opacity(), 1.0);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(FirstShowTest, ShowsAtTheTimeLimitAndALateFrameKeepsTheUsersMaximise) {
  QWindow window;
  FirstShow show(log, 20ms);
  show.arm(&window);
  ASSERT_TRUE(spinUntil([&] { return show.revealed(); }));
  EXPECT_EQ(lines, QByteArrayList{"no first frame after 12s: showing the window anyway"});
  EXPECT_FALSE(window.windowStates() & Qt::WindowMaximized);
  window.showMaximized();
  show.firstFrame();
  EXPECT_EQ(lines.size(), 2);
  EXPECT_EQ(lines.last(), "first frame");
  EXPECT_TRUE(window.windowStates() & Qt::WindowMaximized);
}

TEST_F(FirstShowTest, ShowsMaximisedWhenAskedBeforeTheFirstShow) {
  QWindow window;
  FirstShow show(log, 10s);
  show.arm(&window);
  show.requestMaximized();
  show.reveal();
  EXPECT_TRUE(show.revealed());
  EXPECT_TRUE(window.windowStates() & Qt::WindowMaximized);
  EXPECT_TRUE(lines.isEmpty());
}

}  // namespace
}  // namespace pylo
