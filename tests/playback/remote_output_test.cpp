#include "core/text/app_lines.h"
#include "playback/player_fixture.h"

namespace pylo {
namespace {

using namespace test;

// A cast device held in memory: the test sets its link and flags and reads what it was told.
class FakeCast : public CastController {
 public:
  CastLink link() const override { return linkState; }
  std::optional<QString> trackId() const override { return onDevice; }
  bool playing() const override { return isPlaying; }
  bool buffering() const override { return false; }
  bool rendering() const override { return isRendering; }
  qint64 positionMs() const override { return position; }
  double volume() const override { return deviceVolume; }
  QString deviceName() const override { return "Kitchen"; }
  QCoro::Task<> open(TrackPtr track, CastOpen how) override {
    calls.append(QString("open %1 %2 %3").arg(track->id).arg(how.play).arg(how.startMs));
    onDevice = track->id;
    co_return;
  }
  QCoro::Task<PlayerResult> play() override { co_return record("play"); }
  QCoro::Task<PlayerResult> pause() override { co_return record("pause"); }
  QCoro::Task<PlayerResult> stop() override { co_return record("stop"); }
  QCoro::Task<PlayerResult> seek(qint64 ms) override { co_return record(QString("seek %1").arg(ms)); }
  QCoro::Task<PlayerResult> setSpeed(double speed) override { co_return record(QString("speed %1").arg(speed)); }
  QCoro::Task<PlayerResult> setVolume(double value) override {
    deviceVolume = value;
    volumes.append(value);
    co_return record("volume");
  }
  void connectTo(const QString& trackId) {
    linkState = CastLink::connected;
    onDevice = trackId;
    emit changed();
  }

  CastLink linkState = CastLink::idle;
  std::optional<QString> onDevice;
  bool isPlaying = false;
  bool isRendering = false;
  qint64 position = 0;
  double deviceVolume = 1.0;
  QStringList calls;
  QList<double> volumes;

 private:
  PlayerResult record(const QString& call) {
    calls.append(call);
    return PlayerResult();
  }
};

class RemoteSwitchIdleTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RemoteSwitchIdleTest, WithoutAConnectedDeviceCallsCompleteAtOnceAndReachNothing) {
  FakeCast cast;
  cast.linkState = CastLink::connecting;
  RemoteSwitch remote;
  remote.setCast(&cast);
  const QString call = GetParam();
  QCoro::Task<PlayerResult> sent = call == "play"    ? remote.play()
                                   : call == "pause" ? remote.pause()
                                   : call == "stop"  ? remote.stop()
                                   : call == "seek"  ? remote.seek(5000)
                                   : call == "speed" ? remote.setSpeed(1.5)
                                                     : remote.setVolume(0.3);
  EXPECT_TRUE(test::await(std::move(sent)).has_value());
  EXPECT_TRUE(cast.calls.isEmpty());
  EXPECT_FALSE(remote.active());
  EXPECT_DOUBLE_EQ(remote.volume(), 1.0);
  EXPECT_EQ(remote.positionMs(), 0);
  EXPECT_EQ(remote.deviceName(), QString());
}

INSTANTIATE_TEST_SUITE_P(Calls, RemoteSwitchIdleTest,
                         ::testing::Values("play", "pause", "stop", "seek", "speed", "volume"));

TEST(RemoteSwitchTest, ForwardsPositionsOnlyFromTheAttachedConnectedDevice) {
  FakeCast first;
  FakeCast second;
  RemoteSwitch remote;
  QList<qint64> seen;
  QObject::connect(&remote, &RemoteSwitch::positionReported, [&](qint64 ms) { seen.append(ms); });
  remote.setCast(&first);
  emit first.positionReported(1000);
  first.connectTo("local:0");
  emit first.positionReported(2000);
  remote.setCast(&second);
  emit first.positionReported(3000);
  EXPECT_EQ(seen, QList<qint64>{2000});
}

class RemoteHandOverTest : public PlayerControllerTest {
 protected:
  void SetUp() override {
    PlayerControllerTest::SetUp();
    controller = make();
    controller->say = [this](const QString& text) { said.append(text); };
    controller->isRadio = [](const Track& track) { return track.sourceId == "radio"; };
    test::await(controller->playFromTracks(songs("local", 3), 0));
    while (timers.fireNext()) {
    }
    controller->attachRemote(&cast);
  }
  void castCurrent() {
    cast.connectTo(controller->currentTrack()->id);
    cast.isPlaying = true;
    emit cast.changed();
  }

  PlayerController* controller;
  FakeCast cast;
  QStringList said;
};

TEST_F(RemoteHandOverTest, AttachingGivesTheSwitchToTheMediaSession) {
  EXPECT_EQ(handler.remote, &controller->remote());
  EXPECT_FALSE(controller->casting());
}

TEST_F(RemoteHandOverTest, AFailureOfASongNoLongerCurrentIsIgnored) {
  castCurrent();
  controller->remoteFailed("local:2", false);
  EXPECT_TRUE(said.isEmpty());
  EXPECT_EQ(handler.current, 0);
}

TEST_F(RemoteHandOverTest, TheFirstFailureSkipsTheSecondPausesTheDevice) {
  castCurrent();
  controller->remoteFailed("local:0", false);
  EXPECT_EQ(said, QStringList{AppLines::english().castCouldNotPlay("Song 0", "Kitchen")});
  EXPECT_EQ(handler.current, 1);
  controller->remoteFailed("local:1", false);
  EXPECT_EQ(said.last(), AppLines::english().castPaused("Kitchen"));
  EXPECT_EQ(said.last(), QString("Paused. Kitchen couldn’t play this."));
  EXPECT_EQ(handler.current, 1);
  EXPECT_TRUE(cast.calls.contains("pause"));
}

TEST_F(RemoteHandOverTest, ARenderingDeviceStartsTheCountAgain) {
  castCurrent();
  controller->remoteFailed("local:0", true);
  EXPECT_EQ(said, QStringList{AppLines::english().castCantPlayHere("Song 0")});
  cast.isRendering = true;
  emit cast.changed();
  controller->remoteFailed("local:1", false);
  EXPECT_EQ(said.last(), AppLines::english().castCouldNotPlay("Song 1", "Kitchen"));
  EXPECT_EQ(handler.current, 2);
}

TEST_F(RemoteHandOverTest, AFailureOnTheLastSongEndsTheQueueAsALocalEndWould) {
  handler.moveTo(2, 0);
  castCurrent();
  controller->remoteFailed("local:2", false);
  ASSERT_TRUE(spinUntil([&] { return handler.current == 0; }));
  EXPECT_TRUE(handler.calls.contains("pauseNow"));
  EXPECT_FALSE(handler.playing);
}

TEST_F(RemoteHandOverTest, UnderRepeatOneTheFirstFailureAlreadyPauses) {
  handler.repeat = RepeatSetting::one;
  castCurrent();
  controller->remoteFailed("local:0", false);
  EXPECT_EQ(said, QStringList{AppLines::english().castPaused("Kitchen")});
  EXPECT_EQ(handler.current, 0);
}

TEST_F(RemoteHandOverTest, ADisconnectWhileASongPlaysSeeksTheLocalPlayerToTheDevicePosition) {
  castCurrent();
  cast.linkState = CastLink::idle;
  controller->remoteDisconnected(true, 73000, QString("local:0"));
  ASSERT_TRUE(spinUntil([&] { return !handler.seeks.isEmpty(); }));
  EXPECT_EQ(handler.seeks.last(), 73000);
  EXPECT_TRUE(controller->remotePlayOnOpen());
  EXPECT_FALSE(controller->casting());
}

TEST_F(RemoteHandOverTest, ADisconnectDuringAStationPauses) {
  Track station;
  station.id = "radio:1";
  station.sourceId = "radio";
  station.ref = "1";
  station.title = "Night FM";
  registry.registerSource(std::make_shared<ScriptedSource>("radio"));
  test::await(controller->playFromTracks({makeTrack(station)}, 0));
  while (timers.fireNext()) {
  }
  castCurrent();
  handler.calls.clear();
  cast.linkState = CastLink::idle;
  controller->remoteDisconnected(true, 5000, QString("radio:1"));
  EXPECT_TRUE(handler.calls.contains("pause"));
  EXPECT_TRUE(handler.seeks.isEmpty() || handler.seeks.last() != 5000);
  while (timers.fireNext()) {
  }
  EXPECT_TRUE(spinUntil([&] { return !handler.playing; }));
}

TEST_F(RemoteHandOverTest, TheSleepFadeFollowsOnTheDeviceAndItsVolumeComesBack) {
  castCurrent();
  cast.deviceVolume = 0.8;
  controller->startSleepMinutes(1);
  for (int tick = 1; tick <= 45; ++tick) timers.fireNext();
  EXPECT_NEAR(cast.deviceVolume, 0.8 * 16.0 / 30.0, 1e-9);
  controller->cancelSleep();
  EXPECT_NEAR(cast.deviceVolume, 0.8, 1e-9);
}

TEST_F(RemoteHandOverTest, AUserVolumeChangeDuringTheFadeStaysAtTheEnd) {
  castCurrent();
  cast.deviceVolume = 0.8;
  controller->startSleepMinutes(1);
  for (int tick = 1; tick <= 35; ++tick) timers.fireNext();
  const int touched = int(cast.volumes.size());
  cast.deviceVolume = 0.95;
  for (int tick = 36; tick <= 40; ++tick) timers.fireNext();
  EXPECT_EQ(cast.volumes.size(), touched) << "the fade no longer touches the device";
  controller->cancelSleep();
  EXPECT_DOUBLE_EQ(cast.deviceVolume, 0.95);
}

TEST_F(RemoteHandOverTest, AfterTheMinuteTimerPausedTheVolumeReturnsTwoSecondsLater) {
  castCurrent();
  cast.deviceVolume = 0.5;
  controller->startSleepMinutes(1);
  for (int tick = 1; tick <= 59; ++tick) timers.fireNext();
  ASSERT_NEAR(cast.deviceVolume, 0.5 * 2.0 / 30.0, 1e-9);
  timers.fireNext();
  // The pause fades out first; the volume's return is the last wait started.
  ASSERT_TRUE(spinUntil([&] {
    if (timers.started().back() == std::chrono::milliseconds(2000)) return true;
    timers.fireNext();
    return false;
  }));
  EXPECT_FALSE(handler.playing);
  EXPECT_NEAR(cast.deviceVolume, 0.5 * 2.0 / 30.0, 1e-9);
  timers.fireNext();
  EXPECT_DOUBLE_EQ(cast.deviceVolume, 0.5);
}

class CastReloadTest : public RemoteHandOverTest, public ::testing::WithParamInterface<bool> {};

// The local player let go of its sources while the device played; taking back reloads them, and
// a reload that fails leaves the queue parked so that the next play tries again.
TEST_P(CastReloadTest, TakingBackReloadsTheParkedQueue) {
  const bool reloads = GetParam();
  int unparked = 0;
  int parked = 0;
  controller->unparkQueue = [&]() -> QCoro::Task<PlayerResult> {
    ++unparked;
    EXPECT_TRUE(controller->reloadingAfterCast());
    if (reloads) co_return PlayerResult();
    co_return PlayerResult(Unexpected{PlayerError{PlayerFailure::engine, "gone"}});
  };
  controller->parkQueue = [&]() -> QCoro::Task<PlayerResult> {
    ++parked;
    co_return PlayerResult();
  };
  castCurrent();
  handler.sources.clear();
  cast.linkState = CastLink::idle;
  controller->remoteDisconnected(false, 0, QString("local:0"));
  ASSERT_TRUE(spinUntil([&] { return unparked == 1 && !controller->reloadingAfterCast(); }));
  EXPECT_EQ(parked, reloads ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CastReloadTest, ::testing::Bool());

}  // namespace
}  // namespace pylo
