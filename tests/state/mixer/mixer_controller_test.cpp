#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/equalizer_settings.h"
#include "playback/mixer/mixer_core.h"
#include "state/mixer/mixer_controller.h"
#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using std::chrono::microseconds;
using std::chrono::milliseconds;

class NoPullOutput final : public MixerOutput {
 public:
  std::optional<QString> open(MixerCore&) override { return std::nullopt; }
  void close() override {}
};

class FailingOutput final : public MixerOutput {
 public:
  std::optional<QString> open(MixerCore&) override { return u"no device"_s; }
  void close() override {}
};

TrackPtr localTrack(const QString& path, const QString& source = u"local"_s) {
  auto track = std::make_shared<Track>();
  track->id = path;
  track->sourceId = source;
  track->ref = path;
  track->title = u"Tone"_s;
  return track;
}

class MixerControllerTest : public ::testing::Test {
 protected:
  QTemporaryDir home;
  Preferences prefs;
  EqualizerSettings settings{prefs};
  BeatStore store{settings, home.path()};
  bool failing = false;
  MixerController mixer{store, std::make_unique<MixerEngine>([this]() -> std::unique_ptr<MixerOutput> {
                          if (failing) return std::make_unique<FailingOutput>();
                          return std::make_unique<NoPullOutput>();
                        })};

  MixerCore& core() { return *mixer.engine().core(); }
  // Renders as the output would, `ms` of sound.
  void play(int ms) {
    std::vector<float> out(2 * 441);
    for (int i = 0; i < ms / 10; ++i) core().render(out.data(), 441);
  }
  QString tone(const QString& name, double seconds) {
    const QString path = home.filePath(name);
    EXPECT_TRUE(test::makeTone(path, {seconds, 440, 44100, 2}));
    return path;
  }
};

TEST(MixerRules, ScratchSpeedAndNudgedPosition) {
  EXPECT_DOUBLE_EQ(scratchSpeed(milliseconds(30), milliseconds(0)), 0.06);
  EXPECT_DOUBLE_EQ(scratchSpeed(milliseconds(30), milliseconds(10)), 3.0);
  EXPECT_DOUBLE_EQ(scratchSpeed(milliseconds(90), milliseconds(10)), 4.0);
  EXPECT_DOUBLE_EQ(scratchSpeed(milliseconds(-5), milliseconds(10)), 0.5);
  EXPECT_EQ(nudgedPosition(std::chrono::seconds(1), std::chrono::seconds(-3), std::chrono::seconds(200)),
            microseconds::zero());
  EXPECT_EQ(nudgedPosition(std::chrono::seconds(199), std::chrono::seconds(3), std::chrono::seconds(200)),
            std::chrono::seconds(200));
  EXPECT_EQ(nudgedPosition(std::chrono::seconds(199), std::chrono::seconds(3), microseconds::zero()),
            std::chrono::seconds(202));
}

TEST_F(MixerControllerTest, TheEngineRunsWhileAnyScreenHasItOpen) {
  test::await(mixer.open());
  test::await(mixer.open());
  EXPECT_TRUE(mixer.ready());
  test::await(mixer.close());
  EXPECT_TRUE(mixer.ready());
  test::await(mixer.close());
  EXPECT_FALSE(mixer.ready());
  test::await(mixer.close());
  EXPECT_FALSE(mixer.ready());
}

TEST_F(MixerControllerTest, OpeningLoadsTheDrumPads) {
  test::await(mixer.open());
  for (const Pad& pad : mixer.pads()) EXPECT_TRUE(mixer.padLoaded(pad)) << pad.id.toStdString();
}

TEST_F(MixerControllerTest, WithoutAnEngineDecksKeepTheirTracksButNothingSounds) {
  failing = true;
  test::await(mixer.open());
  EXPECT_TRUE(mixer.unavailable());
  const TrackPtr track = localTrack(tone(u"a.wav"_s, 1));
  test::await(mixer.load(true, track));
  EXPECT_EQ(mixer.deck(true).track, track);
  EXPECT_EQ(mixer.deck(true).length, microseconds::zero());
  mixer.togglePlay(true);
  EXPECT_FALSE(mixer.deck(true).playing);
  mixer.setTempo(true, 1.5);
  EXPECT_DOUBLE_EQ(mixer.deck(true).tempo, 1.5);
  failing = false;
  test::await(mixer.open());
  EXPECT_TRUE(mixer.ready());
  EXPECT_GT(mixer.deck(true).length, microseconds::zero());
  EXPECT_DOUBLE_EQ(mixer.deck(true).tempo, 1.5);
}

TEST_F(MixerControllerTest, OnlyLocalFilesLoad) {
  test::await(mixer.open());
  test::await(mixer.load(true, localTrack(tone(u"a.wav"_s, 1), u"radio"_s)));
  EXPECT_FALSE(mixer.deck(true).track);
}

TEST_F(MixerControllerTest, TempoIsClampedAndKeptThroughReloading) {
  test::await(mixer.open());
  const TrackPtr track = localTrack(tone(u"a.wav"_s, 1));
  test::await(mixer.load(true, track));
  mixer.setTempo(true, 3.0);
  EXPECT_DOUBLE_EQ(mixer.deck(true).tempo, 2.0);
  mixer.setTempo(true, 0.1);
  EXPECT_DOUBLE_EQ(mixer.deck(true).tempo, 0.5);
  test::await(mixer.load(true, track));
  EXPECT_DOUBLE_EQ(mixer.deck(true).tempo, 0.5);
}

TEST_F(MixerControllerTest, CrossfaderGivesTheDecksTheirGainsAndHeardFollowsPlay) {
  test::await(mixer.open());
  test::await(mixer.load(true, localTrack(tone(u"a.wav"_s, 1))));
  mixer.setCrossfade(-5);
  EXPECT_DOUBLE_EQ(mixer.crossfade(), -1.0);
  EXPECT_DOUBLE_EQ(mixer.gainFor(true), 1.0);
  EXPECT_NEAR(mixer.gainFor(false), 0.0, 1e-12);
  mixer.setCrossfade(0);
  EXPECT_NEAR(mixer.gainFor(true), 0.7071, 1e-4);
  EXPECT_EQ(mixer.heard(true), 0.0);
  mixer.scratchStart(true);
  EXPECT_NEAR(mixer.heard(true), 0.7071, 1e-4);
  mixer.scratchEnd(true);
  mixer.togglePlay(true);
  EXPECT_NEAR(mixer.heard(true), 0.7071, 1e-4);
}

TEST_F(MixerControllerTest, CueSetsWhilePausedAndReturnsWhilePlaying) {
  test::await(mixer.open());
  test::await(mixer.load(true, localTrack(tone(u"a.wav"_s, 3))));
  mixer.togglePlay(true);
  play(420);
  mixer.togglePlay(true);
  mixer.tickPositions();
  const microseconds at = mixer.deck(true).position;
  EXPECT_NEAR(double(at.count()), 420000.0, 20000.0);
  mixer.cue(true);
  EXPECT_EQ(mixer.deck(true).cue, at);
  mixer.togglePlay(true);
  play(500);
  mixer.cue(true);
  EXPECT_FALSE(mixer.deck(true).playing);
  EXPECT_EQ(mixer.deck(true).position, at);
  play(20);
  mixer.tickPositions();
  EXPECT_NEAR(double(mixer.deck(true).position.count()), double(at.count()), 1000.0);
}

TEST_F(MixerControllerTest, ADeckThatRunsOutStopsAtItsEndAndSaysSo) {
  test::await(mixer.open());
  test::await(mixer.load(false, localTrack(tone(u"short.wav"_s, 0.3))));
  QSignalSpy ended(&mixer, &MixerController::deckEnded);
  mixer.togglePlay(false);
  play(600);
  mixer.tickPositions();
  EXPECT_FALSE(mixer.deck(false).playing);
  EXPECT_EQ(mixer.deck(false).position, mixer.deck(false).length);
  ASSERT_EQ(ended.count(), 1);
  EXPECT_FALSE(ended.at(0).at(0).toBool());
  mixer.togglePlay(false);
  play(100);
  mixer.tickPositions();
  EXPECT_TRUE(mixer.deck(false).playing);
  EXPECT_LT(mixer.deck(false).position, milliseconds(150));
}

TEST_F(MixerControllerTest, LettingGoOfAPausedDeckLeavesItPausedAtTheNewPlace) {
  test::await(mixer.open());
  test::await(mixer.load(true, localTrack(tone(u"a.wav"_s, 3))));
  mixer.scratchStart(true);
  EXPECT_TRUE(mixer.scratching(true));
  mixer.scratchMove(true, milliseconds(450), milliseconds(100));
  EXPECT_EQ(mixer.deck(true).position, milliseconds(450));
  mixer.scratchEnd(true);
  EXPECT_FALSE(mixer.scratching(true));
  play(200);
  mixer.tickPositions();
  EXPECT_NEAR(double(mixer.deck(true).position.count()), 450000.0, 1000.0);
  EXPECT_FALSE(mixer.deck(true).playing);
}

TEST_F(MixerControllerTest, TheSequencerSoundsItsStepsOnTheAudioClock) {
  test::await(mixer.open());
  mixer.setBpm(10);
  EXPECT_EQ(mixer.bpm(), 40);
  mixer.setBpm(300);
  EXPECT_EQ(mixer.bpm(), 240);
  mixer.setBpm(120);
  mixer.toggleStep(u"kick"_s, 0);
  mixer.toggleSequencer();
  EXPECT_TRUE(mixer.running());
  std::vector<float> out(2 * 6000);
  core().render(out.data(), 6000);
  mixer.tickSequencer();
  EXPECT_EQ(mixer.playingStep(), 0);
  float loudest = 0;
  for (int f = 5513; f < 6000; ++f) loudest = std::max(loudest, std::abs(out[std::size_t(2 * f)]));
  EXPECT_GT(loudest, 0.05f);
  for (int f = 0; f < 5512; ++f) ASSERT_EQ(out[std::size_t(2 * f)], 0.0f) << f;
  mixer.toggleSequencer();
  EXPECT_FALSE(mixer.running());
  EXPECT_FALSE(mixer.playingStep());
}

TEST_F(MixerControllerTest, WithoutAnEngineTheSequencerStillLightsItsSteps) {
  failing = true;
  test::await(mixer.open());
  ASSERT_TRUE(mixer.unavailable());
  mixer.toggleStep(u"kick"_s, 0);
  mixer.hitId(u"kick"_s);
  mixer.toggleSequencer();
  EXPECT_TRUE(test::spinUntil([&] { return mixer.playingStep().has_value(); }));
  mixer.toggleSequencer();
  EXPECT_FALSE(mixer.playingStep());
}

TEST_F(MixerControllerTest, SavedBeatsComeBackWithTheirTempoClamped) {
  mixer.toggleStep(u"kick"_s, 4);
  EXPECT_TRUE(test::await(mixer.saveBeat(u"Groove"_s)));
  mixer.clearPattern();
  EXPECT_TRUE(mixer.pattern().isEmpty());
  ASSERT_EQ(mixer.savedBeats().size(), 1);
  SavedBeat loud = mixer.savedBeats()[0];
  loud.bpm = 300;
  mixer.loadBeat(loud);
  EXPECT_EQ(mixer.bpm(), 240);
  EXPECT_TRUE(mixer.pattern().isOn(u"kick"_s, 4));
  test::await(mixer.deleteBeat(u"groove"_s));
  EXPECT_TRUE(mixer.savedBeats().isEmpty());
}

TEST_F(MixerControllerTest, CustomPadsAreAddedLoadedRenamedAndRemovedWithTheirRow) {
  test::await(mixer.open());
  const QString path = tone(u"horn.wav"_s, 0.2);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::optional<Pad> pad = test::await(mixer.addCustomPad(u"Horn"_s, file.readAll(), u"wav"_s));
  ASSERT_TRUE(pad);
  EXPECT_EQ(mixer.pads().size(), 9);
  EXPECT_TRUE(mixer.padLoaded(*pad));
  test::await(mixer.renameCustomPad(pad->id, u"Air horn"_s));
  EXPECT_EQ(mixer.pads().last().label, u"Air horn"_s);
  EXPECT_EQ(store.loadPads().last().label, u"Air horn"_s);
  mixer.toggleStep(pad->id, 2);
  test::await(mixer.removeCustomPad(pad->id));
  EXPECT_EQ(mixer.pads().size(), 8);
  EXPECT_TRUE(mixer.pattern().padsAt(2).isEmpty());
  EXPECT_FALSE(QFile::exists(pad->file));
  EXPECT_TRUE(store.loadPads().isEmpty());
}

}  // namespace
}  // namespace pylo
