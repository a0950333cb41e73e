#include <gtest/gtest.h>

#include <QJsonArray>
#include <QTemporaryDir>

#include <unistd.h>
#include <map>

#include "core/storage/preferences.h"
#include "core/stores/social_settings.h"
#include "core/util/timer_source.h"
#include "data/discord/discord_link.h"
#include "state/discord/discord_controller.h"
#include "support/async.h"
#include "support/discord_ipc_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Timers on a clock moved by hand: `advance` fires what falls due, in order of deadline, and
// lets the event loop carry the socket's bytes in between.
class SteppedTimers : public TimerSource {
 public:
  std::unique_ptr<PendingTimer> start(std::chrono::milliseconds wait, std::function<void()> fire) override {
    auto live = std::make_shared<bool>(true);
    due_.emplace(std::make_pair(clock + wait.count(), serial_++), Entry{std::move(fire), live});
    return std::make_unique<Handle>(live);
  }

  void advance(qint64 ms) {
    const qint64 until = clock + ms;
    while (true) {
      test::settle();
      auto next = due_.begin();
      if (next == due_.end() || next->first.first > until) break;
      clock = next->first.first;
      Entry entry = std::move(next->second);
      due_.erase(next);
      if (*entry.live) entry.fire();
    }
    clock = until;
    test::settle();
  }

  qint64 clock = 1700000000000;

 private:
  struct Entry {
    std::function<void()> fire;
    std::shared_ptr<bool> live;
  };
  struct Handle : PendingTimer {
    explicit Handle(std::shared_ptr<bool> l) : live(std::move(l)) {}
    ~Handle() override { *live = false; }
    std::shared_ptr<bool> live;
  };
  std::map<std::pair<qint64, int>, Entry> due_;
  int serial_ = 0;
};

const QString kAppId = u"1234567890123456789"_s;

TrackPtr song(QString id, qint64 durationMs = 200000) {
  Track track;
  track.id = id;
  track.title = u"Title "_s + id;
  track.artist = u"Band"_s;
  track.album = u"Album"_s;
  track.durationMs = durationMs;
  return makeTrack(track);
}

class DiscordPresence : public testing::Test {
 protected:
  void SetUp() override {
    server.expectedClientId = kAppId;
    test::await(settings.setDiscordOn(true));
  }

  std::unique_ptr<DiscordController> controller(uid_t owner = ::geteuid()) {
    DiscordController::Options options;
    options.builtInAppId = kAppId;
    options.siteAddress = u"https://p.example"_s;
    options.timers = &timers;
    options.nowMs = [this] { return timers.clock; };
    options.pid = 4242;
    const DiscordSocketPlaces places{folder.path(), QString(), QString(), QString()};
    options.openLink = [places, owner, this] {
      ++opened;
      return DiscordSocket::open(places, owner);
    };
    return std::make_unique<DiscordController>(settings, options);
  }

  // Starts and waits for the handshake's answer.
  std::unique_ptr<DiscordController> linkedController() {
    auto presence = controller();
    presence->start();
    for (int i = 0; i < 10 && !presence->linked(); ++i) timers.advance(500);
    EXPECT_TRUE(presence->linked());
    return presence;
  }

  QList<QJsonObject> activities() const { return server.activities(); }
  QJsonObject activity(qsizetype i) const {
    return activities().value(i < 0 ? activities().size() + i : i).value("args").toObject().value("activity").toObject();
  }
  qint64 startOf(qsizetype i) const {
    return qint64(activity(i).value("timestamps").toObject().value("start").toDouble());
  }

  QTemporaryDir folder;
  test::DiscordIpcServer server{folder.path() + u"/discord-ipc-0"_s};
  Preferences preferences;
  SocialSettings settings{preferences};
  SteppedTimers timers;
  int opened = 0;
};

TEST_F(DiscordPresence, HandshakesThenSendsThePlayingSongOnceAfterTheDelay) {
  auto presence = linkedController();
  ASSERT_FALSE(server.frames().isEmpty());
  EXPECT_EQ(server.frames()[0].op, 0u);
  EXPECT_EQ(server.frames()[0].data, (QJsonObject{{"v", 1}, {"client_id", kAppId}}));

  const TrackPtr track = song(u"a"_s);
  for (int i = 0; i < 15; ++i) {
    presence->update(track, true, i * 200);
    timers.advance(200);
  }
  timers.advance(1000);
  ASSERT_EQ(activities().size(), 1);
  const QJsonObject command = activities()[0];
  EXPECT_EQ(command.value("args").toObject().value("pid").toInt(), 4242);
  EXPECT_TRUE(command.value("nonce").toString().startsWith(u"1-"_s));
  const QJsonObject activity = command.value("args").toObject().value("activity").toObject();
  EXPECT_EQ(activity.value("details").toString(), u"Title a"_s);
  EXPECT_EQ(activity.value("state").toString(), u"Band · Album"_s);
}

TEST_F(DiscordPresence, ASeekOfMoreThanThreeSecondsIsSentAgain) {
  auto presence = linkedController();
  const TrackPtr track = song(u"a"_s);
  presence->update(track, true, 0);
  timers.advance(2000);
  ASSERT_EQ(activities().size(), 1);
  const qint64 start = startOf(0);
  presence->update(track, true, 2000 + 2000);  // 2 s ahead
  presence->noteSeek();
  timers.advance(2000);
  EXPECT_EQ(activities().size(), 1);
  presence->update(track, true, 4000 + 30000);
  presence->noteSeek();
  timers.advance(2000);
  ASSERT_EQ(activities().size(), 2);
  const qint64 seeked = startOf(1);
  EXPECT_EQ(start - seeked, 30000);
}

TEST_F(DiscordPresence, AtMostFiveSendsInTwentySeconds) {
  auto presence = linkedController();
  const qint64 begin = timers.clock;
  for (int i = 0; i < 10; ++i) {
    presence->update(song(QString::number(i)), true, 0);
    timers.advance(2000);
  }
  // Five went out within the first 20 s of sending; the rest waited.
  const QList<QJsonObject> sent = activities();
  ASSERT_GE(sent.size(), 5);
  EXPECT_EQ(activity(4).value("details").toString(), u"Title 4"_s);
  timers.advance(20000);
  EXPECT_EQ(activity(-1).value("details").toString(), u"Title 9"_s);
  EXPECT_LE(activities().size(), 7);
  EXPECT_GT(timers.clock - begin, 20000);
}

TEST_F(DiscordPresence, PausingClearsTheActivityAndResumingSendsItAgain) {
  auto presence = linkedController();
  const TrackPtr track = song(u"a"_s);
  presence->update(track, true, 0);
  timers.advance(2000);
  presence->update(track, false, 2000);
  timers.advance(2000);
  ASSERT_EQ(activities().size(), 2);
  EXPECT_FALSE(activities()[1].value("args").toObject().contains("activity"));
  presence->update(nullptr, false, 0);  // private listening gives no track: nothing new to clear
  timers.advance(2000);
  EXPECT_EQ(activities().size(), 2);
  presence->update(track, true, 2000);
  timers.advance(2000);
  EXPECT_EQ(activities().size(), 3);
}

TEST_F(DiscordPresence, ADroppedLinkIsOpenedAgainAfterAMinute) {
  auto presence = linkedController();
  EXPECT_EQ(server.connections(), 1);
  server.drop();
  timers.advance(1000);
  EXPECT_FALSE(presence->linked());
  timers.advance(59000);
  EXPECT_EQ(server.connections(), 1);
  for (int i = 0; i < 6 && !presence->linked(); ++i) timers.advance(500);
  EXPECT_TRUE(presence->linked());
  EXPECT_EQ(server.connections(), 2);
}

TEST_F(DiscordPresence, PingsAreAnsweredWithTheirData) {
  auto presence = linkedController();
  server.send(3, QJsonObject{{"nonce", "p1"}});
  timers.advance(1000);
  ASSERT_EQ(server.frames().back().op, 4u);
  EXPECT_EQ(server.frames().back().data, (QJsonObject{{"nonce", "p1"}}));
}

TEST_F(DiscordPresence, ARefusalStopsTryingUntilTheUserChangesSomething) {
  server.refuseWith = u"Invalid Client ID"_s;
  auto presence = controller();
  presence->start();
  timers.advance(1500);
  EXPECT_EQ(presence->refusal(), u"Invalid Client ID"_s);
  EXPECT_FALSE(presence->linked());
  timers.advance(180000);
  EXPECT_EQ(server.connections(), 1);
  EXPECT_EQ(discordRefusalLine(presence->refusal()),
            u"Discord refused this: Invalid Client ID. Check the application ID."_s);
  EXPECT_EQ(discordRefusalLine(u"   "_s), u"Discord refused the connection. Check the application ID."_s);

  server.refuseWith.reset();
  test::await(presence->setEnabled(true));
  for (int i = 0; i < 6 && !presence->linked(); ++i) timers.advance(500);
  EXPECT_TRUE(presence->linked());
}

TEST_F(DiscordPresence, AnotherUsersSocketIsNeverSpokenTo) {
  auto presence = controller(::geteuid() + 1);
  presence->start();
  timers.advance(121000);
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(server.connections(), 0);
  EXPECT_FALSE(presence->linked());
}

TEST_F(DiscordPresence, SwitchingOffClearsBeforeTheLinkCloses) {
  auto presence = linkedController();
  presence->update(song(u"a"_s), true, 0);
  timers.advance(2000);
  test::await(presence->setEnabled(false));
  timers.advance(1000);
  ASSERT_EQ(activities().size(), 2);
  EXPECT_FALSE(activities()[1].value("args").toObject().contains("activity"));
  EXPECT_FALSE(presence->linked());
}

TEST_F(DiscordPresence, ApplicationIdsAreSeventeenToTwentyDigits) {
  EXPECT_FALSE(DiscordController::validAppId(QString(16, u'1')));
  EXPECT_TRUE(DiscordController::validAppId(u" "_s + QString(17, u'1') + u" "_s));
  EXPECT_TRUE(DiscordController::validAppId(QString(20, u'9')));
  EXPECT_FALSE(DiscordController::validAppId(QString(21, u'9')));
  EXPECT_FALSE(DiscordController::validAppId(u"12345678901234567a"_s));
  auto presence = controller();
  EXPECT_EQ(presence->applicationId(), kAppId);
  test::await(presence->setApplicationId(u"  11111111111111111 "_s));
  EXPECT_TRUE(presence->usingOwnAppId());
  EXPECT_EQ(presence->applicationId(), u"11111111111111111"_s);
}

}  // namespace
}  // namespace pylo
