#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class SectionLoopTest : public PlayerControllerTest {
 protected:
  void SetUp() override {
    PlayerControllerTest::SetUp();
    controller = make();
    test::await(controller->playFromTracks(songs("local", 3), 0));
    for (int i = 0; i < 100 && timers.fireNext(); ++i) {
    }
  }

  PlayerController* controller;
};

TEST_F(SectionLoopTest, ThreePressesSetASetBAndClear) {
  handler.position = 10000;
  controller->cycleAbLoop();
  handler.position = 4000;
  controller->cycleAbLoop();
  EXPECT_EQ(controller->abLoop(), (AbLoop{4000, 10000}));
  controller->cycleAbLoop();
  EXPECT_TRUE(controller->abLoop().isEmpty());
}

TEST_F(SectionLoopTest, TheNextSongDiscardsTheOldMark) {
  handler.position = 5000;
  controller->cycleAbLoop();
  handler.moveTo(1, 0);
  EXPECT_TRUE(controller->abLoop().isEmpty());
  handler.position = 3000;
  controller->cycleAbLoop();
  EXPECT_EQ(controller->abLoop(), (AbLoop{3000, std::nullopt}));
}

struct WrapReport {
  const char* name;
  qint64 a;
  qint64 b;
  qint64 reported;
  std::optional<qint64> seekTo;
};

class AbLoopWrapReportTest : public SectionLoopTest, public ::testing::WithParamInterface<WrapReport> {};

TEST_P(AbLoopWrapReportTest, PositionReportsAtOrPastBSeekBackToA) {
  const WrapReport& c = GetParam();
  handler.position = c.a;
  controller->cycleAbLoop();
  handler.position = c.b;
  controller->cycleAbLoop();
  handler.seeks.clear();
  handler.position = c.reported;
  emit handler.positionChanged();
  QCoreApplication::processEvents();
  if (c.seekTo) {
    EXPECT_EQ(handler.seeks, QList<qint64>{*c.seekTo});
  } else {
    EXPECT_TRUE(handler.seeks.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AbLoopWrapReportTest,
                         ::testing::Values(WrapReport{"insideTheLoop", 4000, 10000, 9000, std::nullopt},
                                           WrapReport{"atB", 4000, 10000, 10000, 4000},
                                           WrapReport{"pastB", 4000, 10000, 12500, 4000},
                                           WrapReport{"zeroLengthNeverWraps", 7000, 7000, 7000, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
