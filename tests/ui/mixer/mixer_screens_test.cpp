#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/equalizer_settings.h"
#include "playback/mixer/mixer_core.h"
#include "state/mixer/mixer_controller.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "ui/mixer/beats_screen_state.h"
#include "ui/mixer/dj_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class NoPullOutput final : public MixerOutput {
 public:
  std::optional<QString> open(MixerCore&) override { return std::nullopt; }
  void close() override {}
};

TrackPtr song(const QString& source, const QString& ref, const QString& title) {
  auto track = std::make_shared<Track>();
  track->id = ref;
  track->sourceId = source;
  track->ref = ref;
  track->title = title;
  return track;
}

class MixerScreens : public ::testing::Test {
 protected:
  QTemporaryDir home;
  Preferences prefs;
  EqualizerSettings settings{prefs};
  BeatStore store{settings, home.path()};
  MixerController mixer{store, std::make_unique<MixerEngine>([] { return std::make_unique<NoPullOutput>(); })};
  QStringList toasts;
  QStringList shared;
  std::optional<QString> answer;
  bool confirmed = true;
  QString picked;

  BeatsPorts ports() {
    BeatsPorts p;
    p.toast = [this](const QString& m) { toasts.append(m); };
    p.prompt = [this](QString, QString, QString, QString, int) -> QCoro::Task<std::optional<QString>> {
      co_return answer;
    };
    p.confirm = [this](QString, QString, QString) -> QCoro::Task<bool> { co_return confirmed; };
    p.pickSound = [this]() -> QCoro::Task<QString> { co_return picked; };
    p.share = [this](QString path, QString) -> QCoro::Task<std::optional<QString>> {
      shared.append(path);
      co_return std::nullopt;
    };
    p.folder = [this] { return home.path(); };
    p.now = [] { return QDateTime(QDate(2026, 3, 2), QTime(9, 5, 3)); };
    return p;
  }
};

TEST_F(MixerScreens, TheDjPageOpensTheMixerAndClosesItWhenGone) {
  {
    DjScreenState dj(mixer, [] { return TrackList{}; });
    test::spinUntil([&] { return mixer.ready(); });
    EXPECT_TRUE(dj.ready());
    EXPECT_EQ(dj.deckA()->loadLabel(), u"Load"_s);
    EXPECT_EQ(dj.deckA()->title(), u"No track loaded"_s);
    EXPECT_EQ(dj.deckA()->cueLabel(), u"Set cue"_s);
    EXPECT_EQ(dj.deckB()->playLabel(), u"Play deck B"_s);
  }
  test::spinUntil([&] { return !mixer.ready(); });
  EXPECT_FALSE(mixer.ready());
}

TEST_F(MixerScreens, BothMixerPagesKeepTheEngineUntilTheLastGoes) {
  auto dj = std::make_unique<DjScreenState>(mixer, [] { return TrackList{}; });
  auto beats = std::make_unique<BeatsScreenState>(mixer, ports());
  test::spinUntil([&] { return mixer.ready(); });
  dj.reset();
  test::settle();
  EXPECT_TRUE(mixer.ready());
  beats.reset();
  test::spinUntil([&] { return !mixer.ready(); });
  EXPECT_FALSE(mixer.ready());
}

TEST_F(MixerScreens, ThePickerOffersOnlyFilesOnThisDevice) {
  const TrackList songs{song(u"local"_s, u"/music/a.flac"_s, u"A"_s), song(u"radio"_s, u"http://x"_s, u"R"_s),
                        song(u"local"_s, u"fsa:content"_s, u"F"_s), song(u"local"_s, {}, u"E"_s),
                        song(u"local"_s, u"/music/b.mp3"_s, u"B"_s)};
  DjScreenState dj(mixer, [songs] { return songs; });
  const QVariantList rows = dj.pickerRows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].toMap().value(u"title"_s).toString(), u"A"_s);
  EXPECT_EQ(rows[1].toMap().value(u"title"_s).toString(), u"B"_s);
  EXPECT_EQ(dj.pickerTitle(false), u"Load deck B"_s);
}

TEST_F(MixerScreens, AnEmptyLoopOffersNothingToClearOrSave) {
  BeatsScreenState beats(mixer, ports());
  EXPECT_TRUE(beats.patternEmpty());
  EXPECT_EQ(beats.loopHeading(), u"Tap a square to put a sound on a beat"_s);
  EXPECT_EQ(beats.saveSummary(), u"There is nothing in the loop yet."_s);
  confirmed = true;
  test::await(beats.askToClear());
  test::await(beats.exportBeat());
  EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(MixerScreens, ClearingAsksFirstAndKeepingStoresTheBeat) {
  BeatsScreenState beats(mixer, ports());
  beats.toggleStep(u"kick"_s, 0);
  beats.toggleStep(u"hat"_s, 2);
  EXPECT_EQ(beats.loopHeading(), u"2 of 8 sounds playing"_s);
  EXPECT_EQ(beats.saveSummary(), u"2 sounds at 120 BPM"_s);
  answer = u"Groove"_s;
  test::await(beats.keepInPylo());
  EXPECT_EQ(toasts.last(), u"Saved “Groove”"_s);
  ASSERT_EQ(beats.savedBeats().size(), 1);
  confirmed = false;
  test::await(beats.askToClear());
  EXPECT_FALSE(beats.patternEmpty());
  confirmed = true;
  test::await(beats.askToClear());
  EXPECT_TRUE(beats.patternEmpty());
  beats.loadBeat(0);
  EXPECT_FALSE(beats.patternEmpty());
  EXPECT_EQ(toasts.last(), u"Loaded “Groove”"_s);
}

TEST_F(MixerScreens, ASquareChangesTheLoopWithoutRebuildingTheRows) {
  BeatsScreenState beats(mixer, ports());
  QSignalSpy rows(&beats, &BeatsScreenState::rowsChanged);
  QSignalSpy loop(&beats, &BeatsScreenState::patternChanged);
  const int before = beats.patternRevision();
  beats.toggleStep(u"snare"_s, 12);
  EXPECT_TRUE(beats.isOn(u"snare"_s, 12));
  EXPECT_TRUE(beats.rowLive(u"snare"_s));
  EXPECT_GT(beats.patternRevision(), before);
  EXPECT_EQ(loop.count(), 1);
  EXPECT_EQ(rows.count(), 0);
  EXPECT_EQ(beats.stepLabel(u"snare"_s, 12), u"Snare, step 13"_s);
}

TEST_F(MixerScreens, ExportRendersOffTheUiThreadAndHandsTheFileOut) {
  BeatsScreenState beats(mixer, ports());
  beats.toggleStep(u"kick"_s, 0);
  test::await(beats.exportBeat());
  ASSERT_EQ(shared.size(), 1);
  EXPECT_EQ(QFileInfo(shared[0]).fileName(), u"Pylo_beat_120_BPM_2026-03-02_09.05.03.wav"_s);
  EXPECT_TRUE(QFile::exists(shared[0]));
  ASSERT_EQ(toasts.size(), 2);
  EXPECT_EQ(toasts[0], u"Rendering your beat…"_s);
  EXPECT_EQ(toasts[1], u"Ready to save"_s);
}

TEST_F(MixerScreens, AddingASoundNamesItAndAFailureSaysSo) {
  test::await(mixer.open());
  BeatsScreenState beats(mixer, ports());
  picked = home.filePath(u"Air horn.wav"_s);
  ASSERT_TRUE(test::makeTone(picked, {0.1, 440, 44100, 1}));
  answer = u"Horn"_s;
  test::await(beats.importPadSound());
  EXPECT_EQ(toasts.last(), u"“Horn” is on the pads"_s);
  EXPECT_EQ(beats.pads().size(), 9);
  picked = home.filePath(u"gone.wav"_s);
  test::await(beats.importPadSound());
  EXPECT_EQ(toasts.last(), u"That sound could not be added"_s);
  const QString id = beats.pads().last().toMap().value(u"id"_s).toString();
  test::await(beats.removeFlow(id));
  EXPECT_EQ(toasts.last(), u"Removed “Horn”"_s);
  EXPECT_EQ(beats.pads().size(), 8);
}

}  // namespace
}  // namespace pylo
