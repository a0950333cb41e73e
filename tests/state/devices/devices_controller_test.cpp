// Two copies of the player signed in to one account, on the real cloud engines: each sees the
// other's row live, hands a song over and obeys the other's commands.
#include "state/devices/devices_controller.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_client.h"
#include "data/cloud/cloud_fixture.h"
#include "support/async.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;
using test::spinUntil;

// Generous: the engines may be busy under the sanitizers.
constexpr int kHearMs = 60000;

TrackPtr song(const QString& id, const QString& title, const QString& artist, qint64 durationMs = 200000) {
  Track track;
  track.id = id;
  track.title = title;
  track.artist = artist;
  track.durationMs = durationMs;
  return makeTrack(std::move(track));
}

// A player that keeps what it was told.
struct FakePlayer {
  TrackPtr current;
  qint64 positionMs = 0;
  bool playing = false;
  int toggles = 0;
  int nexts = 0;
  QList<qint64> seeks;
  TrackList started;

  DevicePlayer port() {
    DevicePlayer made;
    made.currentTrack = [this] { return current; };
    made.positionMs = [this] { return positionMs; };
    made.durationMs = [this] { return current ? current->durationMs : 0; };
    made.songPlaying = [this] { return playing; };
    made.toggle = [this]() -> QCoro::Task<> {
      ++toggles;
      playing = !playing;
      co_return;
    };
    made.next = [this]() -> QCoro::Task<> {
      ++nexts;
      co_return;
    };
    made.previous = []() -> QCoro::Task<> { co_return; };
    made.seek = [this](qint64 at) -> QCoro::Task<> {
      seeks << at;
      positionMs = at;
      co_return;
    };
    made.playFromTracks = [this](TrackList tracks, int index) -> QCoro::Task<> {
      started = tracks;
      current = tracks.value(index);
      playing = true;
      co_return;
    };
    return made;
  }
};

// One running copy: its own cloud client, preferences, player and library.
struct Copy {
  Copy(const CloudOptions& options, const QString& id) : cloud(options) {
    (void)await(preferences.setString(u"deviceId"_s, id));
    (void)await(preferences.setString(u"deviceName"_s, u"  "_s + id + u"  "_s));
  }

  // The cloud client outlives every write the controller started.
  ~Copy() {
    if (devices) EXPECT_TRUE(spinUntil([this] { return devices->callsInFlight() == 0; }, kHearMs));
  }

  void start() {
    DevicesController::Ports ports{cloud.auth(), cloud.db(), preferences, player.port()};
    ports.songs = [this] { return library; };
    ports.timers = &timers;
    ports.now = [this] { return clock; };
    devices = std::make_unique<DevicesController>(std::move(ports));
  }

  std::optional<PyloDevice> other(const QString& id) const {
    for (const PyloDevice& device : devices->others())
      if (device.id == id) return device;
    return std::nullopt;
  }

  std::optional<CloudFields> row(const QString& id) {
    const auto read = await(cloud.db().get(DeviceRows::path(cloud.auth().currentUser()->uid, id)));
    if (!read || !read->exists) return std::nullopt;
    return read->data;
  }

  CloudClient cloud;
  Preferences preferences;
  FakePlayer player;
  TrackList library;
  test::ManualTimers timers;
  QDateTime clock = QDateTime::currentDateTimeUtc();
  std::unique_ptr<DevicesController> devices;
};

class DevicesControllerTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    desk = std::make_unique<Copy>(options_, u"desk"_s);
    laptop = std::make_unique<Copy>(options_, u"laptop"_s);
  }

  void signIn(Copy& copy) {
    ASSERT_TRUE(await(copy.cloud.auth().signInWithCredential(test::providerCredential(u"ada"_s, u"ada@example.org"_s))));
  }

  // Both copies signed in to the one account, each seeing the other.
  void bothRunning() {
    for (Copy* copy : {desk.get(), laptop.get()}) {
      copy->start();
      signIn(*copy);
    }
    ASSERT_TRUE(spinUntil([&] { return desk->other(u"laptop"_s) && laptop->other(u"desk"_s); }, kHearMs))
        << "the desk lists " << desk->devices->devices().size() << ", the laptop " << laptop->devices->devices().size()
        << "; rows " << desk->row(u"desk"_s).has_value() << laptop->row(u"laptop"_s).has_value();
  }

  std::unique_ptr<Copy> desk;
  std::unique_ptr<Copy> laptop;
};

TEST_F(DevicesControllerTest, SigningInPublishesTheRowAndTheOtherCopySeesItsSongLive) {
  desk->player.current = song(u"local|a.flac"_s, u"Song"_s, u"Band"_s);
  desk->player.positionMs = 12000;
  desk->player.playing = true;
  bothRunning();

  const std::optional<CloudFields> row = desk->row(u"desk"_s);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->value(u"name"_s), u"desk"_s);
  EXPECT_EQ(row->value(u"platform"_s), u"linux"_s);
  EXPECT_EQ(row->value(u"trackKey"_s), u"local|a.flac"_s);
  EXPECT_EQ(row->value(u"positionMs"_s).toLongLong(), 12000);
  EXPECT_EQ(row->value(u"durationMs"_s).toLongLong(), 200000);
  EXPECT_TRUE(row->value(u"at"_s).toDateTime().isValid());
  EXPECT_GT(row->value(u"expireAt"_s).toDateTime(), QDateTime::currentDateTimeUtc().addDays(6));

  const PyloDevice seen = *laptop->other(u"desk"_s);
  EXPECT_EQ(seen.title, u"Song"_s);
  EXPECT_EQ(seen.artist, u"Band"_s);
  EXPECT_TRUE(seen.playing);
  EXPECT_FALSE(laptop->other(u"laptop"_s));
  EXPECT_EQ(laptop->devices->deviceName(), u"laptop"_s);

  // A new song is told at once, without waiting for a heartbeat.
  desk->player.current = song(u"local|b.flac"_s, u"Other"_s, u"Band"_s);
  desk->devices->notePlayerChanged();
  ASSERT_TRUE(spinUntil([&] { return laptop->other(u"desk"_s) && laptop->other(u"desk"_s)->title == u"Other"_s; }, kHearMs));
}

TEST_F(DevicesControllerTest, HeartbeatsWriteOnlyWhatIsNewOrAfterASkippedTick) {
  desk->player.current = song(u"local|a.flac"_s, u"Song"_s, u"Band"_s);
  desk->start();
  signIn(*desk);
  const auto written = [&] { return desk->devices->callsInFlight() > 0; };
  const auto answered = [&] { return spinUntil([&] { return !written(); }, kHearMs); };
  ASSERT_TRUE(written());  // the beat of the sign-in
  ASSERT_TRUE(answered());

  const auto tick = [&] {
    desk->clock = desk->clock.addSecs(45);
    ASSERT_TRUE(desk->timers.fireNext());
  };
  tick();
  EXPECT_FALSE(written());  // nothing new
  tick();
  EXPECT_TRUE(written());  // the tick after a skipped one
  ASSERT_TRUE(answered());

  // Paused in the background: no heartbeat, and none counted as skipped.
  desk->devices->noteForeground(false);
  tick();
  EXPECT_FALSE(written());
  desk->devices->noteForeground(true);
  EXPECT_TRUE(written());
  ASSERT_TRUE(answered());
  tick();
  EXPECT_FALSE(written());
}

TEST_F(DevicesControllerTest, PrivateListeningPublishesNoSong) {
  desk->player.current = song(u"local|a.flac"_s, u"Song"_s, u"Band"_s);
  desk->player.positionMs = 12000;
  desk->player.playing = true;
  bool hidden = true;
  desk->start();
  desk->devices->hideTrack = [&hidden] { return hidden; };
  signIn(*desk);
  ASSERT_TRUE(spinUntil([&] { return desk->row(u"desk"_s).has_value(); }, kHearMs));
  const CloudFields row = *desk->row(u"desk"_s);
  for (const char* key : {"title", "artist", "trackKey"}) EXPECT_EQ(row.value(QString::fromLatin1(key)), u""_s) << key;
  EXPECT_EQ(row.value(u"positionMs"_s).toLongLong(), 0);
  EXPECT_EQ(row.value(u"durationMs"_s).toLongLong(), 0);
  EXPECT_FALSE(row.value(u"playing"_s).toBool());

  hidden = false;
  desk->devices->refresh();
  ASSERT_TRUE(spinUntil([&] { return desk->row(u"desk"_s)->value(u"title"_s) == u"Song"_s; }, kHearMs));
}

TEST_F(DevicesControllerTest, ContinueHerePlaysTheSongFromWhereItIsAndTheOtherCopyPauses) {
  desk->player.current = song(u"local|a.flac"_s, u"Song"_s, u"Band"_s);
  desk->player.positionMs = 60000;
  desk->player.playing = true;
  const TrackPtr here = song(u"local|mine.mp3"_s, u"song"_s, u"BAND"_s, 201000);
  laptop->library = {song(u"local|x.mp3"_s, u"Else"_s, u"Band"_s), here};
  bothRunning();

  const PyloDevice from = *laptop->other(u"desk"_s);
  ASSERT_TRUE(await(laptop->devices->continueHere(from)));
  EXPECT_EQ(laptop->player.started, TrackList{here});
  ASSERT_EQ(laptop->player.seeks.size(), 1);
  EXPECT_GE(laptop->player.seeks.front(), 60000);
  EXPECT_LE(laptop->player.seeks.front(), 200000);

  // The hand-off reaches the desk, which pauses and clears the command from its row.
  ASSERT_TRUE(spinUntil([&] { return desk->player.toggles == 1; }, kHearMs));
  EXPECT_FALSE(desk->player.playing);
  ASSERT_TRUE(spinUntil([&] { return desk->row(u"desk"_s)->value(u"command"_s) == u""_s; }, kHearMs));
  const CloudFields row = *desk->row(u"desk"_s);
  EXPECT_EQ(row.value(u"commandBy"_s), u"laptop"_s);
  EXPECT_EQ(row.value(u"commandId"_s), u""_s);
}

TEST_F(DevicesControllerTest, ContinueHereWithASongNotInThisLibrarySendsNothing) {
  desk->player.current = song(u"local|a.flac"_s, u"Song"_s, u"Band"_s);
  desk->player.playing = true;
  laptop->library = {song(u"local|x.mp3"_s, u"Song"_s, u"Someone else"_s)};
  bothRunning();

  EXPECT_FALSE(await(laptop->devices->continueHere(*laptop->other(u"desk"_s))));
  EXPECT_TRUE(laptop->player.started.isEmpty());
  EXPECT_FALSE(desk->row(u"desk"_s)->contains(u"command"_s));
}

TEST_F(DevicesControllerTest, ACommandIsObeyedOnceAndTheSameIdRunsAgainOnlyAfterClearing) {
  desk->player.current = song(u"local|a.flac"_s, u"Song"_s, u"Band"_s);
  bothRunning();

  const auto command = [&](const QString& name, const QString& id) {
    const CloudFields fields{{u"command"_s, name}, {u"commandArg"_s, 0LL}, {u"commandBy"_s, u"laptop"_s},
                             {u"commandId"_s, id}};
    ASSERT_TRUE(await(laptop->cloud.db().update(DeviceRows::path(laptop->cloud.auth().currentUser()->uid, u"desk"_s), fields)));
  };
  const auto cleared = [&] { return desk->row(u"desk"_s)->value(u"command"_s) == u""_s; };

  command(u"next"_s, u"id-1"_s);
  ASSERT_TRUE(spinUntil([&] { return desk->player.nexts == 1 && cleared(); }, kHearMs));
  command(u"next"_s, u"id-1"_s);
  ASSERT_TRUE(spinUntil([&] { return desk->player.nexts == 2 && cleared(); }, kHearMs));

  // A sender that leaves the id out is known by the command's name; "play" starts a paused player.
  ASSERT_TRUE(await(laptop->cloud.db().update(DeviceRows::path(laptop->cloud.auth().currentUser()->uid, u"desk"_s),
                                              {{u"command"_s, u"next"_s}, {u"commandBy"_s, u"laptop"_s}})));
  ASSERT_TRUE(spinUntil([&] { return desk->player.nexts == 3 && cleared(); }, kHearMs));
  await(laptop->devices->send(*laptop->other(u"desk"_s), RemoteCommand::play));
  ASSERT_TRUE(spinUntil([&] { return desk->player.playing && cleared(); }, kHearMs));
  EXPECT_EQ(desk->player.nexts, 3);
  EXPECT_EQ(desk->player.toggles, 1);
}

TEST_F(DevicesControllerTest, SignOutRetiresTheRowAndTheOtherCopyDropsIt) {
  bothRunning();

  desk->devices->suspend();
  await(desk->devices->cleanUp());
  EXPECT_FALSE(desk->row(u"desk"_s));
  ASSERT_TRUE(spinUntil([&] { return !laptop->other(u"desk"_s); }, kHearMs));

  desk->cloud.auth().signOut();
  EXPECT_TRUE(desk->devices->devices().isEmpty());
  EXPECT_FALSE(desk->devices->signedIn());
  EXPECT_EQ(desk->timers.pending(), 0);
}

TEST_F(DevicesControllerTest, TheSweepRemovesTwentyUnstampedRowsInOneAccountStep) {
  signIn(*desk);
  const QString uid = desk->cloud.auth().currentUser()->uid;
  QList<CloudWrite> leftovers;
  for (int i = 0; i < 21; ++i)
    leftovers << CloudWrite::set(DeviceRows::path(uid, u"old%1"_s.arg(i, 2, 10, QChar(u'0'))), {{u"name"_s, u"Old"_s}});
  ASSERT_TRUE(await(desk->cloud.db().commit(leftovers)));
  desk->start();

  const auto remaining = [&] {
    const auto rows = await(desk->cloud.db().query(CloudQuery::of(DeviceRows::collection(uid))));
    return rows ? int(rows->size()) : -1;
  };
  // Its own row and the one row over the limit stay.
  int left = -1;
  ASSERT_TRUE(spinUntil([&] { return (left = remaining()) == 2; }, kHearMs))
      << "rows left " << left << ", listed " << desk->devices->devices().size();
  EXPECT_TRUE(desk->row(u"desk"_s));
  EXPECT_TRUE(desk->devices->others().isEmpty());
}

}  // namespace
}  // namespace pylo
