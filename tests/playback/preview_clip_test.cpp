#include "playback/preview_clip.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

class PreviewClipTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  QUrl tone(const QString& name, double seconds) {
    const QString path = dir.filePath(name);
    test::ToneSpec spec;
    spec.seconds = seconds;
    EXPECT_TRUE(test::makeTone(path, spec));
    return QUrl::fromLocalFile(path);
  }

  PlayerResult play(const QUrl& address) {
    std::optional<PlayerResult> result;
    auto playing = [&]() -> QCoro::Task<> { result = co_await clip.play(address); };
    QCoro::Task<> running = playing();
    EXPECT_TRUE(waitFor([&] { return result.has_value(); }));
    return result.value_or(PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "no answer"}}));
  }

  bool waitFor(const std::function<bool()>& done) { return test::spinUntil(done, 15000); }

  QTemporaryDir dir;
  PlayerClip clip{MediaPlayerOptions{"null", true}};
};

TEST_F(PreviewClipTest, PlaysAndTurnsSilentAtTheEndOfTheClip) {
  QSignalSpy changes(&clip, &PreviewClip::playingChanged);
  EXPECT_FALSE(clip.playing());
  const QUrl address = tone("short.wav", 2);
  ASSERT_TRUE(play(address).has_value());
  EXPECT_TRUE(clip.playing());
  // The end of the file leaves the player set to play; the clip is silent all the same.
  EXPECT_TRUE(waitFor([&] { return !clip.playing(); }));
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(PreviewClipTest, PlayingAgainReplacesTheClip) {
  const QUrl first = tone("long.wav", 30);
  const QUrl second = tone("short.wav", 3);
  ASSERT_TRUE(play(first).has_value());
  EXPECT_TRUE(clip.playing());
  ASSERT_TRUE(play(second).has_value());
  EXPECT_TRUE(clip.playing());
  // Only the short clip can have ended this soon.
  EXPECT_TRUE(waitFor([&] { return !clip.playing(); }));
}

TEST_F(PreviewClipTest, NewerPlayOvertakesOneStillLoading) {
  const QUrl first = tone("a.wav", 30);
  const QUrl second = tone("b.wav", 30);
  std::optional<PlayerResult> overtaken;
  auto older = [&]() -> QCoro::Task<> { overtaken = co_await clip.play(first); };
  QCoro::Task<> running = older();
  ASSERT_TRUE(play(second).has_value());
  ASSERT_TRUE(waitFor([&] { return overtaken.has_value(); }));
  EXPECT_FALSE(overtaken->has_value());
  EXPECT_TRUE(clip.playing());
}

TEST_F(PreviewClipTest, StopSilencesTheClip) {
  ASSERT_TRUE(play(tone("long.wav", 30)).has_value());
  clip.stop();
  EXPECT_FALSE(clip.playing());
}

struct BadAddressCase {
  const char* name;
  PlayerFailure kind;
};

class PreviewClipBadAddressTest : public PreviewClipTest, public ::testing::WithParamInterface<BadAddressCase> {};

TEST_P(PreviewClipBadAddressTest, LoadingFailuresReachTheCaller) {
  QUrl address;
  if (GetParam().kind == PlayerFailure::refusedAddress) {
    address = QUrl("data:audio/wav;base64,AAAA");
  } else {
    QFile file(dir.filePath("broken.mp3"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    address = QUrl::fromLocalFile(file.fileName());
  }
  const PlayerResult result = play(address);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, GetParam().kind);
  EXPECT_FALSE(clip.playing());
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewClipBadAddressTest,
                         ::testing::Values(BadAddressCase{"refused", PlayerFailure::refusedAddress},
                                           BadAddressCase{"unreadable", PlayerFailure::engine}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviewClipTest, DisposedClipTellsNothingMoreAndPlaysNoMore) {
  ASSERT_TRUE(play(tone("long.wav", 30)).has_value());
  QSignalSpy changes(&clip, &PreviewClip::playingChanged);
  test::await(clip.dispose());
  EXPECT_FALSE(play(tone("short.wav", 0.3)).has_value());
  clip.stop();
  EXPECT_EQ(changes.count(), 0);
}

TEST(PreviewClipFactory, DefaultMakesAClipOnItsOwnPlayer) {
  EXPECT_NE(dynamic_cast<PlayerClip*>(newPreviewClip().get()), nullptr);
}

}  // namespace
}  // namespace pylo
