#include "ui/shell/resume_watch.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

class ResumeWatchTest : public testing::Test {
 protected:
  void SetUp() override { window.show(); }
  QWindow window;
  int resumes = 0;
  ResumeWatch watch{window, [this] { ++resumes; }};
};

TEST_F(ResumeWatchTest, ComingBackFromMinimisedIsOneResume) {
  window.setWindowStates(Qt::WindowMinimized);
  EXPECT_EQ(resumes, 0);
  window.setWindowStates(Qt::WindowNoState);
  EXPECT_EQ(resumes, 1);
  window.setWindowStates(Qt::WindowMaximized);
  EXPECT_EQ(resumes, 1);
}

TEST_F(ResumeWatchTest, ShownAgainFromTheTrayIsOneResume) {
  window.hide();
  EXPECT_EQ(resumes, 0);
  window.show();
  EXPECT_EQ(resumes, 1);
}

TEST(ResumeWatchOnAShownWindow, ComingBackFromMinimisedIsOneResume) {
  QWindow window;
  window.show();
  int resumes = 0;
  ResumeWatch watch(window, [&resumes] { ++resumes; });
  window.setWindowStates(Qt::WindowMinimized);
  window.setWindowStates(Qt::WindowNoState);
  EXPECT_EQ(resumes, 1);
}

TEST_F(ResumeWatchTest, FocusChangesAreNoResume) {
  QWindow other;
  other.show();
  other.requestActivate();
  window.requestActivate();
  QCoreApplication::processEvents();
  EXPECT_EQ(resumes, 0);
}

}  // namespace
}  // namespace pylo
