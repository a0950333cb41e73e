// A station of a real icecast2 server plays through the radio source into a private sound
// server; the songs its admin puts on air reach the radio's song on air and the media controls.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "core/config/services_file.h"
#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "core/stores/settings_store.h"
#include "data/radio/radio_source.h"
#include "desktop/desktop_wiring.h"
#include "domain/library/media_source.h"
#include "playback/pending_audio.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"
#include "state/radio/radio_controller.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/podcasts_wiring.h"
#include "support/async.h"
#include "support/icecast_server.h"
#include "support/needs.h"
#include "support/pulse_sink.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// Generous: the sanitizer build on a loaded machine, a stream that buffers before it plays.
constexpr int kOnAirLimitMs = 60000;
constexpr int kToneHz = 440;

// What the program puts together for a station: its stores, the radio and podcast sources, the
// player over the private sound server and the radio's share of the playback hooks.
struct RadioStack {
  explicit RadioStack(const QString& folder) : pending(folder) {
    wiring = PodcastsWiring::wire(settings, folder, registry, environmentServices());
    player.isRadio = [](const Track& track) { return RadioSource::isRadio(&track); };
    handler.readIsLive = [this] {
      const TrackPtr track = player.currentTrack();
      return track && player.isRadio(*track);
    };
    wirePodcastPlayback(player, handler, *wiring, stores);
  }
  RadioController& radio() { return *wiring->radio; }

  Preferences preferences;
  SettingsStore settings{preferences};
  MediaSourceRegistry registry;
  std::unique_ptr<PodcastsWiring> wiring;
  PlaybackStateStore state{preferences};
  PendingAudio pending;
  PyloAudioHandler handler{MediaPlayerOptions{u"pulse"_s, true, {}}};
  PlayerController player{handler, registry, state, SpeedStore{}, pending};
  ListenerStores stores;
};

class RadioOnAir : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED(test::IcecastServer::installed(), "icecast2 (apt-get install icecast2)");
    ASSERT_TRUE(dir.isValid());
    sink = std::make_unique<test::PulseSink>();
    PYLO_NEED(sink->ready(), "a sound server to play into (pulseaudio)");
    qputenv("PULSE_SERVER", sink->server().toUtf8());
    icecast = std::make_unique<test::IcecastServer>(kToneHz);
    ASSERT_TRUE(icecast->ready()) << icecast->failure().toStdString();
    stack = std::make_unique<RadioStack>(dir.filePath(u"support"_s));
    ASSERT_TRUE(stack->handler.player().isAvailable());
  }

  void TearDown() override {
    stack.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (sink) sink->stopRecording();
    qunsetenv("PULSE_SERVER");
  }

  Station station() const {
    Station on;
    on.key = u"icecast-live"_s;
    on.name = u"Icecast FM"_s;
    on.stream = icecast->streamUrl().toString();
    on.tags = u"jazz"_s;
    on.bitrate = 128;
    on.codec = u"MP3"_s;
    return on;
  }

  // Plays the station from the radio's own track and waits until its stream sounds.
  void playStation() {
    test::await(stack->player.playFromTracks({makeTrack(RadioSource::trackFor(station()))}, 0));
    ASSERT_TRUE(test::spinUntil([this] { return stack->handler.playingNow(); }, kOnAirLimitMs));
  }

  // Puts a song on air and waits until the radio names it.
  void putOnAir(const QString& song) {
    ASSERT_TRUE(icecast->setTitle(song));
    EXPECT_TRUE(test::spinUntil([&] { return stack->radio().icyTitle() == song; }, kOnAirLimitMs))
        << "on air: " << stack->radio().icyTitle().toStdString();
  }

  QTemporaryDir dir;
  std::unique_ptr<test::PulseSink> sink;
  std::unique_ptr<test::IcecastServer> icecast;
  std::unique_ptr<RadioStack> stack;
};

TEST_F(RadioOnAir, TheStationSoundsAndItsSongOnAirFollowsTheServer) {
  const QString recording = dir.filePath(u"out.wav"_s);
  ASSERT_TRUE(sink->startRecording(recording));
  playStation();
  EXPECT_EQ(stack->radio().nowPlayingStation(), u"Icecast FM"_s);
  putOnAir(u"Band - First song"_s);
  putOnAir(u"Band - Second song"_s);
  EXPECT_EQ(stack->radio().previousIcyTitle(), u"Band - First song"_s);
  sink->stopRecording();

  // The tone the source sends is what came out of the player.
  const QVector<double> tone = test::bandLevels(recording, {u"sinc"_s, u"300-600"_s}, 100);
  ASSERT_FALSE(tone.isEmpty());
  EXPECT_GT(*std::max_element(tone.begin(), tone.end()), 0.01);
}

// The media controls, read from outside with playerctl on a private session bus.
class RadioOnAirMprisOnBus : public RadioOnAir {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    RadioOnAir::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    desktop = std::make_unique<DesktopWiring>(MediaControlsHooks{[] {}, [] {}});
    ASSERT_TRUE(desktop->audioServiceStart()(stack->handler, stack->player));
  }

  void TearDown() override {
    desktop.reset();
    RadioOnAir::TearDown();
  }

  // Runs playerctl without blocking the event loop that answers it.
  static QString playerctl(const QStringList& args) {
    QProcess process;
    process.start(u"playerctl"_s, QStringList{u"--player=pylo"_s} + args);
    EXPECT_TRUE(test::spinUntil([&] { return process.state() == QProcess::NotRunning; }, 10000));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  }

  bool artistBecomes(const QString& artist) {
    return test::spinUntil([&] { return playerctl({u"metadata"_s, u"artist"_s}) == artist; }, kOnAirLimitMs);
  }

  std::unique_ptr<DesktopWiring> desktop;
};

TEST_F(RadioOnAirMprisOnBus, TheMediaControlsNameTheSongOnAirAsTheArtist) {
  playStation();
  EXPECT_EQ(playerctl({u"metadata"_s, u"title"_s}), u"Icecast FM"_s);
  for (const QString& song : {u"Band - First song"_s, u"Band - Second song"_s}) {
    putOnAir(song);
    EXPECT_TRUE(artistBecomes(song)) << song.toStdString();
  }
  EXPECT_EQ(playerctl({u"status"_s}), u"Playing"_s);
}

}  // namespace
}  // namespace pylo
