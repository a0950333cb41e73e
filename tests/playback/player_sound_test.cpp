// What the crossfade and the trim marks sound like: the player plays into a private sound
// server whose output is recorded and measured per band (song A is a 440 Hz tone, song B a
// 2000 Hz tone).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/local_files.h"
#include "support/needs.h"
#include "support/pulse_sink.h"

namespace pylo {
namespace {

constexpr int windowMs = 50;

// One band of a recording, measured against its own loudest slice.
struct Band {
  QVector<double> levels;
  double peak = 0;

  explicit Band(QVector<double> values) : levels(std::move(values)) {
    for (double level : levels) peak = std::max(peak, level);
  }
  double share(int i) const { return peak > 0 && i >= 0 && i < levels.size() ? levels[i] / peak : 0; }
  int first(double atLeast, int from = 0) const {
    for (int i = from; i < levels.size(); ++i)
      if (share(i) >= atLeast) return i;
    return -1;
  }
  // The first slice from which the level holds for `windows` slices: a click at a hand-over is
  // not a rise.
  int firstHeld(double atLeast, int windows) const {
    for (int i = 0; i + windows <= levels.size(); ++i) {
      bool held = true;
      for (int j = i; j < i + windows && held; ++j) held = share(j) >= atLeast;
      if (held) return i;
    }
    return -1;
  }
  double highest(int from, int to) const {
    double most = 0;
    for (int i = from; i <= to; ++i) most = std::max(most, share(i));
    return most;
  }
  int last(double atLeast) const {
    for (int i = int(levels.size()) - 1; i >= 0; --i)
      if (share(i) >= atLeast) return i;
    return -1;
  }
};

double seconds(int windows) { return windows * windowMs / 1000.0; }

// Both bands slice by slice, for the message of a failed check.
std::string describe(const Band& first, const Band& second) {
  QString out;
  for (int i = 0; i < first.levels.size(); ++i)
    out += QString("%1:%2/%3 ").arg(i).arg(first.share(i), 0, 'f', 2).arg(second.share(i), 0, 'f', 2);
  return out.toStdString();
}

class PlayerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    sink = std::make_unique<test::PulseSink>();
    PYLO_NEED(sink->ready(), "a sound server to play into (pulseaudio)");
    qputenv("PULSE_SERVER", sink->server().toUtf8());
  }
  void TearDown() override { qunsetenv("PULSE_SERVER"); }

  TrackPtr song(const QString& name, int frequency, int seconds) {
    const QString path = dir.filePath(name + ".wav");
    test::ToneSpec spec;
    spec.seconds = seconds;
    spec.frequency = frequency;
    EXPECT_TRUE(test::makeTone(path, spec));
    Track track;
    track.id = "local:" + name;
    track.sourceId = "local";
    track.ref = path;
    track.title = name;
    track.durationMs = seconds * 1000;
    return makeTrack(track);
  }

  // Plays A then B, each `songSeconds` long, to the end and gives the recording's two bands.
  std::pair<Band, Band> playBoth(int songSeconds, const std::function<void(PlayerController&)>& setUp) {
    a = song("a", 440, songSeconds);
    b = song("b", 2000, songSeconds);
    const QString recording = dir.filePath("out.wav");
    {
      MediaSourceRegistry registry;
      registry.registerSource(std::make_shared<test::LocalFiles>());
      Preferences prefs;
      PlaybackStateStore stateStore(prefs);
      PendingAudio pending(dir.filePath("support"));
      PyloAudioHandler handler(MediaPlayerOptions{"pulse", true, {}});
      PlayerController controller(handler, registry, stateStore, SpeedStore{}, pending);
      setUp(controller);
      bool ended = false;
      QObject::connect(&handler, &PlaybackHandler::processingCompleted, [&] { ended = true; });
      EXPECT_TRUE(sink->startRecording(recording));
      test::spinUntil([] { return false; }, 300);
      test::await(controller.playFromTracks({a, b}, 0));
      EXPECT_TRUE(test::spinUntil([&] { return ended; }, 30000));
      test::spinUntil([] { return false; }, 300);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sink->stopRecording();
    return {Band(test::bandLevels(recording, {"sinc", "-800"}, windowMs)),
            Band(test::bandLevels(recording, {"sinc", "1200"}, windowMs))};
  }

  QTemporaryDir dir;
  std::unique_ptr<test::PulseSink> sink;
  TrackPtr a;
  TrackPtr b;
};

// The tail player needs a moment to open its output, so the span is long enough for the
// overlap to be heard past that moment.
TEST_F(PlayerSoundTest, TrueCrossfadeOverlapsTheSongs) {
  const auto [first, second] = playBoth(8, [](PlayerController& controller) {
    controller.crossfadeSeconds = [] { return 3; };
    controller.trueCrossfade = [] { return true; };
  });
  SCOPED_TRACE(describe(first, second));
  const int aOn = first.first(0.5);
  ASSERT_GE(aOn, 0);
  // A plays at full level until one crossfade span before its end.
  EXPECT_GT(first.share(aOn + 4500 / windowMs), 0.8);
  // B rises on the main player from there (its squared level is heard a little later)...
  const int bOn = second.firstHeld(0.05, 4);
  ASSERT_GT(bOn, aOn);
  EXPECT_GE(seconds(bOn - aOn), 4.8);
  EXPECT_LT(seconds(bOn - aOn), 7.0);
  // ...while the tail player carries A on and fades it out, whether or not its output took a
  // moment to open.
  const double aWhenBRises = first.highest(bOn, bOn + 150 / windowMs);
  EXPECT_GT(aWhenBRises, 0.25);
  EXPECT_LT(first.share(bOn + 1000 / windowMs), aWhenBRises * 0.8);
  int together = 0;
  for (int i = bOn; i < first.levels.size(); ++i)
    if (first.share(i) >= 0.05 && second.share(i) >= 0.05) ++together;
  EXPECT_GE(seconds(together), 0.25);
  // Then B plays on at full level and A is gone.
  EXPECT_GT(second.share(bOn + 3000 / windowMs), 0.8);
  EXPECT_LT(first.share(first.last(0.05) + 300 / windowMs), 0.05);
}

TEST_F(PlayerSoundTest, EndMarkCutsTheSongAndTheNextFollows) {
  const auto [first, second] = playBoth(4, [this](PlayerController& controller) {
    const QString aId = a->id;
    controller.marksFor = [aId](const QString& id) { return id == aId ? TrackMarks{0, 2000, 0} : TrackMarks{}; };
  });
  SCOPED_TRACE(describe(first, second));
  const int aOn = first.first(0.5);
  const int aOff = first.last(0.1);
  const int bOn = second.first(0.1);
  ASSERT_GE(aOn, 0);
  // A sounds for the two seconds before its end mark, not its four.
  EXPECT_NEAR(seconds(aOff - aOn), 2.0, 0.3);
  // The hand-over can fall inside one measuring window, so B may start in A's last one.
  EXPECT_GE(bOn, aOff);
  EXPECT_LT(seconds(bOn - aOff), 2.0);
  EXPECT_GT(second.share(bOn + 1000 / windowMs), 0.8);
  EXPECT_LT(first.share(aOff + 300 / windowMs), 0.05);
}

}  // namespace
}  // namespace pylo
