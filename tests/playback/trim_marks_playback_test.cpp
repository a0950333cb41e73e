#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

class TrimTest : public PlayerControllerTest {
 protected:
  void SetUp() override {
    PlayerControllerTest::SetUp();
    controller = make();
    controller->marksFor = [this](const QString& id) { return marks.value(id); };
    controller->noteTrackEnd = [this](bool completed, const std::optional<QString>& id, bool) {
      if (completed && id) completedIds.append(*id);
    };
    controller->startMsFor = [this](const Track& track, bool) { return marks.value(track.id).startMs; };
    controller->noteResume = [this](const QString& id, qint64 ms) { resumes.append({id, ms}); };
    controller->notePosition = [this](const Track&, qint64 ms) { positions.append(ms); };
    controller->isPodcast = [this](const Track& track) { return track.sourceId == "drive" && podcasts; };
  }

  void play(const TrackList& list) {
    test::await(controller->playFromTracks(list, 0));
    while (timers.fireNext()) {
    }
    handler.calls.clear();
    handler.seeks.clear();
  }
  void at(qint64 ms) {
    handler.position = ms;
    emit handler.positionChanged();
    spinUntil([] { return false; }, 20);
  }

  PlayerController* controller = nullptr;
  QHash<QString, TrackMarks> marks;
  QStringList completedIds;
  QList<std::pair<QString, qint64>> resumes;
  QList<qint64> positions;
  bool podcasts = false;
};

TEST_F(TrimTest, EndMarkEndsTheSongAndTheNextStarts) {
  const TrackList list = songs("local", 2, 240000);
  marks.insert(list.at(0)->id, {0, 180000, 0});
  play(list);
  at(179900);
  EXPECT_EQ(handler.current, 0);
  EXPECT_EQ(positions, QList<qint64>{179900});
  at(180000);
  EXPECT_EQ(handler.current, 1);
  EXPECT_EQ(completedIds, QStringList{list.at(0)->id});
  EXPECT_EQ(handler.calls, QStringList{"advance"});
  EXPECT_EQ(positions, QList<qint64>{179900});
}

TEST_F(TrimTest, EndMarkOnTheLastSongCompletesTheQueue) {
  const TrackList list = songs("local", 2, 240000);
  marks.insert(list.at(1)->id, {0, 180000, 0});
  play(list);
  test::await(controller->playQueueItem(1));
  handler.calls.clear();
  at(180500);
  EXPECT_EQ(completedIds, QStringList{list.at(1)->id});
  EXPECT_TRUE(handler.calls.contains("pauseNow"));
  EXPECT_FALSE(handler.calls.contains("advance"));
  // Rewound to the start of the queue, paused.
  ASSERT_TRUE(spinUntil([&] { return handler.current == 0; }));
  EXPECT_FALSE(handler.playing);
}

TEST_F(TrimTest, EndMarkOfTheLastCountedSongStopsThereInsteadOfAdvancing) {
  const TrackList list = songs("local", 2, 240000);
  marks.insert(list.at(0)->id, {20000, 180000, 0});
  play(list);
  controller->startSleepTracks(1);
  at(180000);
  EXPECT_EQ(completedIds, QStringList{list.at(0)->id});
  ASSERT_TRUE(spinUntil([&] { return !handler.playing && handler.position == 20000; }));
  EXPECT_FALSE(handler.calls.contains("advance"));
  EXPECT_EQ(handler.current, 0);
  EXPECT_FALSE(controller->sleepActive());
}

struct LoopAndEnd {
  const char* name;
  qint64 a;
  qint64 b;
  qint64 reported;
  bool wraps;
  bool ends;
};

class LoopAndEndMarkTest : public TrimTest, public ::testing::WithParamInterface<LoopAndEnd> {};

// The loop is tried before the end mark, so a section ending before the mark keeps wrapping.
TEST_P(LoopAndEndMarkTest, TheLoopWrapsBeforeTheEndMarkIsChecked) {
  const LoopAndEnd& c = GetParam();
  const TrackList list = songs("local", 2, 240000);
  marks.insert(list.at(0)->id, {0, 15000, 0});
  play(list);
  handler.position = c.a;
  controller->cycleAbLoop();
  handler.position = c.b;
  controller->cycleAbLoop();
  handler.seeks.clear();
  at(c.reported);
  EXPECT_EQ(handler.seeks, c.wraps ? QList<qint64>{c.a} : QList<qint64>{});
  EXPECT_EQ(handler.calls.contains("advance"), c.ends);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopAndEndMarkTest,
                         ::testing::Values(LoopAndEnd{"sectionBeforeTheMarkWraps", 10000, 14000, 14000, true, false},
                                           LoopAndEnd{"sectionPastTheMarkEndsTheSong", 10000, 20000, 15000, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrimTest, PausedPastTheEndMarkWaitsForPlay) {
  const TrackList list = songs("local", 2, 240000);
  marks.insert(list.at(0)->id, {0, 180000, 0});
  play(list);
  handler.setPlaying(false);
  at(181000);
  EXPECT_EQ(handler.current, 0);
  EXPECT_TRUE(completedIds.isEmpty());
  handler.setPlaying(true);
  at(181100);
  EXPECT_EQ(handler.current, 1);
  EXPECT_EQ(completedIds.size(), 1);
}

TEST_F(TrimTest, SecondCopyOfASongStartsAtItsStartMarkAndEndsAgain) {
  const TrackList one = songs("local", 1, 240000);
  const TrackList list{one.at(0), one.at(0)};
  marks.insert(one.at(0)->id, {20000, 180000, 0});
  play(list);
  at(180000);
  ASSERT_EQ(handler.current, 1);
  EXPECT_EQ(handler.seeks, QList<qint64>{20000});
  at(180000);
  EXPECT_EQ(completedIds.size(), 2);
  EXPECT_TRUE(handler.calls.contains("pauseNow"));
}

TEST_F(TrimTest, RepeatedSongStartsAgainAtItsStartMark) {
  const TrackList list = songs("local", 1, 240000);
  marks.insert(list.at(0)->id, {20000, 180000, 0});
  play(list);
  handler.setRepeatMode(RepeatSetting::all);
  handler.seeks.clear();
  at(180000);
  EXPECT_EQ(handler.current, 0);
  EXPECT_EQ(handler.seeks, QList<qint64>{20000});
  at(180000);
  EXPECT_EQ(completedIds.size(), 2);
}

TEST_F(TrimTest, MarksThatDoNotFitAreIgnored) {
  const TrackList list = songs("local", 2, 240000);
  marks.insert(list.at(0)->id, {0, 250000, 0});
  play(list);
  at(245000);
  EXPECT_EQ(handler.current, 0);
  EXPECT_TRUE(completedIds.isEmpty());
}

struct ResumeCase {
  const char* name;
  bool podcast;
  qint64 durationMs;
  qint64 positionMs;
  bool noted;
};

class ResumePointTest : public TrimTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumePointTest, LongSongsAndEpisodesKeepTheirPlace) {
  const ResumeCase& c = GetParam();
  podcasts = c.podcast;
  play(songs(c.podcast ? "drive" : "local", 1, c.durationMs));
  at(c.positionMs);
  EXPECT_EQ(resumes.size(), c.noted ? 1 : 0) << c.name;
  if (c.noted && !resumes.isEmpty()) {
    EXPECT_EQ(resumes.first().second, c.positionMs) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResumePointTest,
    ::testing::Values(ResumeCase{"five minute song", false, 300000, 200000, false},
                      ResumeCase{"long song before a minute", false, 1200000, 59999, false},
                      ResumeCase{"long song from a minute", false, 1200000, 60000, true},
                      ResumeCase{"long song before its last minute", false, 1200000, 1139999, true},
                      ResumeCase{"long song in its last minute", false, 1200000, 1140000, false},
                      ResumeCase{"episode before half a minute", true, 0, 29999, false},
                      ResumeCase{"episode of unknown length", true, 0, 30000, true},
                      ResumeCase{"song of unknown length", false, 0, 700000, false}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace pylo
