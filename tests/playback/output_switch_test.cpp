#include "playback/mpv_output_switch.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>

#include "playback/pylo_audio_handler.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/needs.h"
#include "support/pulse_sink.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(MpvOutputs, KeepOneDriversOutputsWithoutMpvsAutomaticEntry) {
  const QList<MpvAudioDevice> devices{{u"auto"_s, u"Autoselect device"_s},
                                      {u"pulse/alsa_output.pci.analog-stereo"_s, u"Built-in Audio"_s},
                                      {u"pulse/bluez_sink.00_11.a2dp_sink"_s, u"Buds"_s},
                                      {u"alsa/default"_s, u"Default (alsa)"_s},
                                      {u"alsa/hw:0,0"_s, u"HDA Intel"_s}};
  const QList<AudioOutput> outputs = outputsOf(devices, u"pulse"_s);
  ASSERT_EQ(outputs.size(), 2);
  EXPECT_EQ(outputs[0], (AudioOutput{u"pulse/alsa_output.pci.analog-stereo"_s, u"Built-in Audio"_s, u"output"_s}));
  EXPECT_EQ(outputs[1].kind, u"bluetooth"_s);
  EXPECT_EQ(outputsOf(devices, {}).size(), 2) << "PulseAudio's without a driver in use";
  EXPECT_EQ(outputsOf(devices, u"alsa"_s).size(), 2);
  EXPECT_EQ(outputKindOf({u"pulse/x"_s, u"USB Headset"_s}), u"wired"_s);
  EXPECT_NE(outputKindOf({u"pulse/x"_s, u"Speaker"_s}), u"speaker"_s) << "never a phone's speaker";
}

// Two null outputs on a private sound server: both are listed, and the second one picked
// carries the song.
class OutputSwitchOnPulse : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    sink = std::make_unique<test::PulseSink>(QStringList{"first", "second"});
    PYLO_NEED(sink->ready(), "a sound server to play into (pulseaudio)");
    qputenv("PULSE_SERVER", sink->server().toUtf8());
  }
  void TearDown() override { qunsetenv("PULSE_SERVER"); }

  double levelOf(const QString& wav) {
    const QVector<double> levels = test::bandLevels(wav, {"sinc", "300-3000"}, 100);
    return levels.isEmpty() ? 0 : *std::max_element(levels.begin(), levels.end());
  }

  QTemporaryDir dir;
  std::unique_ptr<test::PulseSink> sink;
};

TEST_F(OutputSwitchOnPulse, ListsBothSinksAndThePickedOneCarriesTheSound) {
  const QString song = dir.filePath("tone.wav");
  ASSERT_TRUE(test::makeTone(song, test::ToneSpec{2.0, 1000, 44100, 2}));
  const QString first = dir.filePath("first.wav");
  const QString second = dir.filePath("second.wav");
  {
    PyloAudioHandler handler(MediaPlayerOptions{"pulse", true, {}});
    MpvOutputSwitch outputs(handler);
    std::optional<QList<AudioOutput>> listed;
    ASSERT_TRUE(test::spinUntil([&] {
      listed = outputs.list();
      return listed && listed->size() >= 2;
    }, 10000));
    QStringList keys;
    for (const AudioOutput& output : *listed) keys << output.key;
    ASSERT_TRUE(keys.contains(u"pulse/first"_s)) << keys.join(u' ').toStdString();
    ASSERT_TRUE(keys.contains(u"pulse/second"_s));
    EXPECT_EQ(outputs.select(u"pulse/second"_s, false), OutputPickResult::ok);
    EXPECT_EQ(outputs.select(u"pulse/gone"_s, false), OutputPickResult::absent);

    ASSERT_TRUE(sink->startRecording(first, "first"));
    ASSERT_TRUE(sink->startRecording(second, "second"));
    test::spinUntil([] { return false; }, 300);
    MediaPlayer& player = handler.player();
    ASSERT_TRUE(test::await(player.setSources({PlayableSource{QUrl::fromLocalFile(song), {}}}, 0, 0, nullptr)));
    test::await(player.play());
    EXPECT_TRUE(test::spinUntil([&] { return player.processingState() == ProcessingState::completed; }, 20000));
    test::spinUntil([] { return false; }, 300);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  sink->stopRecording();
  EXPECT_GT(levelOf(second), 0.02) << "the picked output plays the song";
  EXPECT_LT(levelOf(first), 0.002) << "the other stays silent";
}

}  // namespace
}  // namespace pylo
