#include "playback/tune_clip.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

class TuneClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    test::ToneSpec spec;
    spec.seconds = 40;
    ASSERT_TRUE(test::makeTone(dir.filePath("song.wav"), spec));
  }

  QUrl song() const { return QUrl::fromLocalFile(dir.filePath("song.wav")); }
  QUrl missing() const { return QUrl::fromLocalFile(dir.filePath("gone.wav")); }
  bool waitFor(const std::function<bool()>& done) { return test::spinUntil(done, 15000); }

  QTemporaryDir dir;
  PlayerTuneClip clip{[] { return std::make_unique<PlayerClip>(MediaPlayerOptions{"null", true}); }};
};

// The player holds only the clip's span: a one-second clip of a long song falls silent by
// itself, with no watch of ours stopping it.
TEST_F(TuneClipTest, PlaysOnlyTheSpanOfTheClip) {
  EXPECT_FALSE(clip.playing());
  ASSERT_TRUE(test::await(clip.play(song(), 12000, 1000)).has_value());
  EXPECT_TRUE(clip.playing());
  EXPECT_TRUE(waitFor([&] { return !clip.playing(); }));
  ASSERT_TRUE(test::await(clip.play(song(), 12000, 2000)).has_value());
  EXPECT_TRUE(clip.playing());
  EXPECT_TRUE(waitFor([&] { return !clip.playing(); }));
}

TEST_F(TuneClipTest, ANewerPlaySupersedesOneStillLoading) {
  std::optional<PlayerResult> first;
  auto older = [&]() -> QCoro::Task<> { first = co_await clip.play(missing(), 0, 1000); };
  QCoro::Task<> running = older();
  const PlayerResult second = test::await(clip.play(song(), 5000, 16000));
  EXPECT_TRUE(waitFor([&] { return first.has_value(); }));
  EXPECT_TRUE(first->has_value());
  EXPECT_TRUE(second.has_value());
  EXPECT_TRUE(clip.playing());
  test::await(clip.stop());
  EXPECT_TRUE(waitFor([&] { return !clip.playing(); }));
}

TEST_F(TuneClipTest, TheNewestPlayReportsItsFailure) {
  const PlayerResult failed = test::await(clip.play(missing(), 0, 1000));
  EXPECT_FALSE(failed.has_value());
  EXPECT_FALSE(clip.playing());
  const PlayerResult refused = test::await(clip.play(QUrl("ftp://example.invalid/a.mp3"), 0, 1000));
  EXPECT_FALSE(refused.has_value());
}

TEST_F(TuneClipTest, StopBeforeAnyPlayAndCallsAfterDisposeDoNothing) {
  test::await(clip.stop());
  EXPECT_FALSE(clip.playing());
  ASSERT_TRUE(test::await(clip.play(song(), 0, 16000)).has_value());
  test::await(clip.dispose());
  EXPECT_FALSE(clip.playing());
  EXPECT_TRUE(test::await(clip.play(song(), 0, 1000)).has_value());
  EXPECT_FALSE(clip.playing());
  test::await(clip.stop());
  test::await(clip.dispose());
}

}  // namespace
}  // namespace pylo
