#include "playback/player_fixture.h"
#include "ui/nowplaying/now_playing_model.h"
#include "ui/nowplaying/signal_counter.h"

namespace pylo {
namespace {

using test::SignalCounter;

class NowPlayingModelTest : public test::PlayerControllerTest {
 protected:
  // A model over a player that plays `count` local songs from `at`.
  NowPlayingModel& playing(int count, int at = 0) {
    player = make();
    test::await(player->playFromTracks(test::songs("local", count), at));
    handler.duration = 180000;
    NowPlayingHooks hooks;
    hooks.liked = [this](const Track& track) { return likes.contains(track.id); };
    hooks.toggleLike = [this](const Track& track) {
      if (!likes.remove(track.id)) likes.insert(track.id);
    };
    hooks.nowPane = [this] { return pane; };
    hooks.setNowPane = [this](const QString& chosen) { pane = chosen; };
    hooks.privateListening = [this] { return privateOn; };
    hooks.setPrivateListening = [this](bool on) { privateOn = on; };
    hooks.artTint = [this] { return artTint; };
    hooks.actionsFor = [this](const Track&) { return allowed; };
    model = std::make_unique<NowPlayingModel>(*player, std::move(hooks));
    return *model;
  }
  void tick(qint64 ms) {
    handler.position = ms;
    emit handler.positionChanged();
  }

  PlayerController* player = nullptr;
  std::unique_ptr<NowPlayingModel> model;
  QSet<QString> likes;
  QString pane;
  bool privateOn = true;
  bool artTint = true;
  TrackActionSet allowed;
};

TEST_F(NowPlayingModelTest, ShowsTheCurrentSong) {
  NowPlayingModel& now = playing(3, 1);
  EXPECT_TRUE(now.hasTrack());
  EXPECT_EQ(now.title(), QStringLiteral("Song 1"));
  EXPECT_EQ(now.trackId(), QStringLiteral("local:1"));
  EXPECT_EQ(now.previousArt().value("trackId"), QStringLiteral("local:0"));
  EXPECT_EQ(now.nextArt().value("trackId"), QStringLiteral("local:2"));
  EXPECT_EQ(now.queueCount(), 3);
  EXPECT_EQ(now.actionSlots(), (QStringList{"like", "speed", "sleep", "upNext"}));
}

TEST_F(NowPlayingModelTest, OffersTrimWhereTheSourceAllowsIt) {
  allowed = {TrackAction::trim};
  EXPECT_EQ(playing(2).actionSlots(), (QStringList{"like", "speed", "sleep", "trim", "upNext"}));
}

TEST_F(NowPlayingModelTest, FollowsASongChangeOnce) {
  NowPlayingModel& now = playing(3);
  SignalCounter sent(now);
  test::await(player->next());
  EXPECT_EQ(now.title(), QStringLiteral("Song 1"));
  EXPECT_EQ(sent.count("songChanged"), 1);
  EXPECT_EQ(now.previousArt().value("trackId"), QStringLiteral("local:0"));
  EXPECT_FALSE(sent.sent().contains("playingChanged"));
}

TEST_F(NowPlayingModelTest, FollowsPlayAndPauseWithoutTouchingTheSong) {
  NowPlayingModel& now = playing(2);
  ASSERT_TRUE(now.playing());
  SignalCounter sent(now);
  now.toggle();
  test::spinUntil([&] { return !now.playing(); }, 1000);
  EXPECT_FALSE(now.playing());
  EXPECT_TRUE(handler.calls.contains("pause"));
  EXPECT_EQ(sent.sent(), QStringList{"playingChanged"});
  now.toggle();
  test::spinUntil([&] { return now.playing(); }, 1000);
  EXPECT_TRUE(now.playing());
}

TEST_F(NowPlayingModelTest, APositionTickNotifiesOnlyThePosition) {
  NowPlayingModel& now = playing(2);
  tick(500);
  SignalCounter sent(now);
  for (qint64 ms = 1000; ms <= 5000; ms += 250) tick(ms);
  EXPECT_EQ(sent.sent(), QStringList{"positionChanged"});
  EXPECT_EQ(sent.count("positionChanged"), 17);
  EXPECT_EQ(now.position(), 5000);
  EXPECT_EQ(now.elapsedText(), QStringLiteral("0:05"));
  EXPECT_EQ(now.remainingText(), QString::fromUtf8("−2:55"));
  sent.clear();
  tick(5000);
  EXPECT_TRUE(sent.sent().isEmpty()) << "a tick that moved nothing tells nothing";
}

TEST_F(NowPlayingModelTest, ThePositionNeverPassesTheLength) {
  NowPlayingModel& now = playing(1);
  tick(200000);
  EXPECT_EQ(now.position(), 180000);
  EXPECT_EQ(now.remainingText(), QString::fromUtf8("−0:00"));
}

TEST_F(NowPlayingModelTest, ALengthLearntLateIsTold) {
  NowPlayingModel& now = playing(1);
  SignalCounter sent(now);
  handler.duration = 240000;
  tick(1000);
  EXPECT_EQ(now.duration(), 240000);
  EXPECT_EQ(sent.count("durationChanged"), 1);
  EXPECT_EQ(now.remainingText(), QString::fromUtf8("−3:59"));
}

TEST_F(NowPlayingModelTest, ControlsDriveThePlayer) {
  NowPlayingModel& now = playing(3);
  now.seek(42000);
  test::spinUntil([&] { return !handler.seeks.isEmpty(); }, 1000);
  EXPECT_EQ(handler.seeks, QList<qint64>{42000});
  now.next();
  test::spinUntil([&] { return handler.current == 1; }, 1000);
  EXPECT_EQ(now.title(), QStringLiteral("Song 1"));
  handler.position = 0;
  now.previous();
  test::spinUntil([&] { return handler.current == 0; }, 1000);
  EXPECT_EQ(now.title(), QStringLiteral("Song 0"));
  now.toggleShuffle();
  test::spinUntil([&] { return now.shuffleOn(); }, 1000);
  EXPECT_TRUE(now.shuffleOn());
}

TEST_F(NowPlayingModelTest, AHeldSkipButtonPlaysAtItsRateUntilItLetsGo) {
  NowPlayingModel& now = playing(2);
  QObject button;
  SignalCounter sent(now);
  now.holdSpeed(&button, 2);
  EXPECT_TRUE(now.speedHeld());
  EXPECT_EQ(now.effectiveSpeed(), 2);
  EXPECT_TRUE(sent.sent().contains("speedChanged"));
  EXPECT_FALSE(sent.sent().contains("songChanged"));
  now.releaseHoldSpeed(&button);
  EXPECT_FALSE(now.speedHeld());
  EXPECT_EQ(now.effectiveSpeed(), 1) << "the song's speed comes back";
  sent.clear();
  now.releaseHoldSpeed(&button);
  EXPECT_FALSE(sent.sent().contains("speedChanged")) << "letting go twice changes nothing";
}

TEST_F(NowPlayingModelTest, LikeAndPaneGoThroughTheHooks) {
  NowPlayingModel& now = playing(2);
  SignalCounter sent(now);
  now.toggleLike();
  EXPECT_TRUE(now.liked());
  EXPECT_TRUE(likes.contains("local:0"));
  now.toggleNowPane("queue");
  EXPECT_EQ(now.nowPane(), QStringLiteral("queue"));
  now.toggleNowPane("queue");
  EXPECT_EQ(now.nowPane(), QString());
  EXPECT_TRUE(now.privateListening());
  now.endPrivateListening();
  EXPECT_FALSE(now.privateListening());
  EXPECT_FALSE(privateOn);
  EXPECT_TRUE(now.artTint());
  artTint = false;
  now.settingsChanged();
  EXPECT_FALSE(now.artTint());
  EXPECT_EQ(sent.sent(), (QStringList{"artTintChanged", "likedChanged", "paneChanged", "privateChanged"}));
}

TEST_F(NowPlayingModelTest, TheSleepLabelCountsDown) {
  NowPlayingModel& now = playing(2);
  EXPECT_EQ(now.sleepLabel(), QStringLiteral("Sleep"));
  player->startSleepMinutes(10);
  EXPECT_EQ(now.sleepLabel(), QStringLiteral("10:00"));
  EXPECT_TRUE(now.sleepActive());
  player->cancelSleep();
  EXPECT_EQ(now.sleepLabel(), QStringLiteral("Sleep"));
}

TEST_F(NowPlayingModelTest, AnEmptyQueueShowsNothing) {
  player = make();
  NowPlayingModel now(*player, {});
  EXPECT_FALSE(now.hasTrack());
  EXPECT_EQ(now.title(), QString());
  EXPECT_EQ(now.duration(), 0);
  EXPECT_FALSE(now.art().value("hasTrack").toBool());
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

class InstantRadio : public test::ScriptedSource, public InstantMediaSource {
 public:
  InstantRadio() : ScriptedSource("radio") {}
};

TEST_F(NowPlayingModelTest, AStationsSongOnAirStandsInTheArtistLine) {
  registry.registerSource(std::make_shared<InstantRadio>());
  player = make();
  test::await(player->playFromTracks(test::songs("radio", 1), 0));
  QString live;
  NowPlayingHooks hooks;
  hooks.liveTitle = [&live] { return live; };
  model = std::make_unique<NowPlayingModel>(*player, std::move(hooks));
  const QString station = model->artist();
  SignalCounter sent(*model);
  live = QStringLiteral("Band - Tune");
  model->followLiveTitle();
  EXPECT_EQ(model->artist(), QStringLiteral("Band - Tune"));
  EXPECT_EQ(sent.count("songChanged"), 1);
  model->followLiveTitle();
  EXPECT_EQ(sent.count("songChanged"), 1);
  live.clear();
  model->followLiveTitle();
  EXPECT_EQ(model->artist(), station);
}

}  // namespace
}  // namespace pylo
