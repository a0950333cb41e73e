#include "core/text/app_lines.h"
#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class PlayerCurrentTest : public PlayerControllerTest {
 protected:
  // Five drive songs playing from the first; entries 3 and 4 stay pending.
  PlayerController* playing() {
    auto controller = make();
    controller->say = [this](const QString& text) { said.append(text); };
    test::await(controller->playFromTracks(songs("drive", 5), 0));
    EXPECT_TRUE(controller->model().entries()[4]->pending);
    drive->calls.clear();
    return controller;
  }
  QStringList said;
};

// A station becoming current is no listen; a song is, once.
class ListenNoticeTest : public PlayerControllerTest, public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(ListenNoticeTest, IsGivenForSongsOnly) {
  auto controller = make();
  controller->isRadio = [](const Track& track) { return track.sourceId == "drive"; };
  QStringList listened;
  controller->noteListen = [&](const QString& id) { listened.append(id); };
  test::await(controller->playFromTracks(songs(GetParam().first, 2), 0));
  handler.moveTo(1, 0);
  ASSERT_TRUE(spinUntil([&] { return controller->currentIndex() == 1; }));
  EXPECT_EQ(listened.size(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Sources, ListenNoticeTest,
                         ::testing::Values(std::pair<const char*, int>{"local", 2}, std::pair<const char*, int>{"drive", 0}));

TEST_F(PlayerCurrentTest, PendingCurrentEntryHoldsPlaybackUntilItsSourceArrives) {
  auto controller = playing();
  drive->holding = true;
  handler.moveTo(4, 0);
  ASSERT_TRUE(spinUntil([&] { return drive->held.size() == 1; }));
  EXPECT_FALSE(handler.playing);
  EXPECT_TRUE(controller->songPlaying());
  drive->held.first().complete({});
  ASSERT_TRUE(spinUntil([&] { return handler.playing; }));
  EXPECT_FALSE(controller->model().entries()[4]->pending);
  EXPECT_EQ(handler.sources[4].uri, QUrl("https://media.example/4"));
}

TEST_F(PlayerCurrentTest, SeekDuringTheFetchIsWhereTheSongStarts) {
  auto controller = playing();
  controller->startMsFor = [](const Track&, bool) { return qint64(5000); };
  drive->holding = true;
  handler.moveTo(4, 0);
  ASSERT_TRUE(spinUntil([&] { return drive->held.size() == 1; }));
  test::await(controller->seek(90000));
  EXPECT_EQ(controller->position(), 90000);
  drive->held.first().complete({});
  ASSERT_TRUE(spinUntil([&] { return handler.playing; }));
  ASSERT_TRUE(spinUntil([&] { return !handler.seeks.isEmpty(); }));
  EXPECT_EQ(handler.seeks, (QList<qint64>{90000}));
  EXPECT_EQ(handler.position, 90000);
}

TEST_F(PlayerCurrentTest, SkippingAwayDuringTheFetchLeavesTheOldEntryPending) {
  auto controller = playing();
  drive->holding = true;
  handler.moveTo(4, 0);
  ASSERT_TRUE(spinUntil([&] { return drive->held.size() == 1; }));
  handler.moveTo(1, 0);
  EXPECT_TRUE(handler.playing);
  drive->held.first().complete({});
  ASSERT_TRUE(spinUntil([&] { return drive->held.isEmpty() || controller->model().fetches() == 0; }));
  QCoreApplication::processEvents();
  EXPECT_TRUE(controller->model().entries()[4]->pending);
  EXPECT_EQ(controller->currentIndex(), 1);
}

TEST_F(PlayerCurrentTest, FailedLastEntryIsSkippedAndTheQueueEnds) {
  playing();
  drive->failing.insert(4);
  handler.moveTo(4, 0);
  ASSERT_TRUE(spinUntil([&] { return !said.isEmpty(); }));
  EXPECT_EQ(said.first(), AppLines::english().couldNotPlaySkipped("Song 4"));
  ASSERT_TRUE(spinUntil([&] { return handler.current == 0; }));
  EXPECT_FALSE(handler.playing);
}

TEST_F(PlayerCurrentTest, FailureUnderRepeatOneStopsPlayback) {
  auto controller = playing();
  handler.repeat = RepeatSetting::one;
  drive->failing.insert(3);
  handler.moveTo(3, 0);
  ASSERT_TRUE(spinUntil([&] { return !said.isEmpty(); }));
  EXPECT_EQ(said.first(), AppLines::english().couldNotPlayStopped("Song 3"));
  EXPECT_EQ(handler.current, 3);
  EXPECT_FALSE(controller->songPlaying());
  // Index events do not fetch a failed entry again by themselves.
  drive->calls.clear();
  emit handler.currentIndexChanged();
  QCoreApplication::processEvents();
  EXPECT_TRUE(drive->calls.isEmpty());
}

struct AheadCase {
  bool failed;     // the entry ahead failed, else it was filled
  int ageSeconds;  // since that moment
  bool fetched;
};

class LookAheadAgeTest : public PlayerCurrentTest, public ::testing::WithParamInterface<AheadCase> {};

TEST_P(LookAheadAgeTest, RefetchesOnlyStaleOrRetryableEntries) {
  const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
  QDateTime clock = start;
  auto controller = make();
  controller->clock = [&] { return clock; };
  test::await(controller->playFromTracks(songs("drive", 5), 0));
  const QueueEntryPtr ahead = controller->model().entries()[1];
  if (GetParam().failed) {
    ahead->pending = true;
    ahead->failedAt = start;
  }
  ASSERT_EQ(ahead->filledAt, std::optional<QDateTime>(start));
  controller->model().entries()[2]->filledAt = start.addSecs(10000);
  drive->calls.clear();
  clock = start.addSecs(GetParam().ageSeconds);
  emit handler.loopModeChanged();
  QCoreApplication::processEvents();
  // Compared as std::vector: Qt 6.4 compares two empty int lists with memcmp on null data,
  // which the undefined-behaviour sanitizer stops on.
  const std::vector<int> calls(drive->calls.begin(), drive->calls.end());
  EXPECT_EQ(calls, GetParam().fetched ? std::vector<int>{1} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, LookAheadAgeTest,
                         ::testing::Values(AheadCase{false, 601, true}, AheadCase{false, 600, false},
                                           AheadCase{true, 29, false}, AheadCase{true, 30, true}));

TEST_F(PlayerCurrentTest, LookAheadWrapsToTheFirstEntryUnderRepeatAll) {
  auto controller = make();
  test::await(controller->playFromTracks(songs("drive", 6), 3));
  drive->calls.clear();
  handler.repeat = RepeatSetting::all;
  handler.moveTo(5, 0);
  ASSERT_TRUE(spinUntil([&] { return !controller->model().entries()[1]->pending; }));
  EXPECT_FALSE(controller->model().entries()[0]->pending);
  EXPECT_TRUE(controller->model().entries()[2]->pending);
}

}  // namespace
}  // namespace pylo
