// The listening log as the program feeds it: the real player on mpv without audio output,
// its sampler and track ends reaching the container's log, written to this month's file.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <boost/json/parse.hpp>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/startup/startup_log.h"
#include "data/listening/listen_log.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr outsideSong(const QString& path, const QString& title, qint64 durationMs) {
  Track track;
  track.id = u"external|"_s + QUrl::fromLocalFile(path).toString();
  track.sourceId = u"external"_s;
  track.ref = QUrl::fromLocalFile(path).toString();
  track.title = title;
  track.durationMs = durationMs;
  return makeTrack(std::move(track));
}

class ListenLogWiringTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support.isValid());
    StartupLog::begin(u"test"_s, std::nullopt);
    const int seconds[] = {2, 10, 10};
    for (int i = 0; i < 3; ++i) {
      const QString path = support.filePath(u"song%1.wav"_s.arg(i));
      test::ToneSpec spec;
      spec.seconds = seconds[i];
      ASSERT_TRUE(test::makeTone(path, spec));
      songs.append(outsideSong(path, u"Song %1"_s.arg(i), seconds[i] * 1000));
    }
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.host = Host::linux(InstallKind::deb, u"Debian 12"_s);
    inputs.supportFolder = support.path();
    inputs.audioOutput = u"null"_s;
    services = test::await(AppServices::bootstrap(std::move(inputs)));
    ASSERT_TRUE(services);
    ASSERT_TRUE(test::spinUntil([this] { return services->listenLog().firstLoad().isComplete(); }));
  }

  // Plays the short first song to its end, skips the second after a moment, then writes the
  // log as a quit does.
  void playOneAndSkipOne() {
    PlayerController& player = services->player();
    test::await(player.playFromTracks(songs, 0));
    ASSERT_TRUE(test::spinUntil([&] { return player.currentIndex() == 1 && player.position() >= 1500; }, 15000));
    test::await(player.next());
    ASSERT_TRUE(test::spinUntil([&] { return player.currentIndex() == 2; }, 15000));
    test::await(services->flushBeforeExit());
  }

  QByteArray monthFile(const QString& dayKey) const {
    QFile file(support.filePath(u"listen_log/"_s + listen_days::monthOfDay(dayKey) + u".json"_s));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir support;
  Preferences preferences;
  TrackList songs;
  std::unique_ptr<AppServices> services;
};

TEST_F(ListenLogWiringTest, ASongPlayedToItsEndAndASkippedOneReachThisMonthsFile) {
  playOneAndSkipOne();
  const ListenLogData& data = services->listenLog().data();
  ASSERT_EQ(data.days.size(), 1);
  const QString today = data.days.keys().first();
  const DayListening& day = data.days.at(today);
  EXPECT_EQ(day.completed, 1);
  EXPECT_EQ(day.skipped, 1);
  EXPECT_EQ(day.earlySkips.keys(), QStringList{songs[1]->id});
  ASSERT_TRUE(day.trackMs.contains(songs[0]->id));
  EXPECT_GE(day.trackMs.at(songs[0]->id), 1000);
  EXPECT_GE(day.trackMs.at(songs[1]->id), 1000);

  const QByteArray text = monthFile(today);
  ASSERT_FALSE(text.isEmpty());
  const boost::json::object file = boost::json::parse(text.toStdString()).as_object();
  const boost::json::object& bucket = file.at("days").at(today.toStdString()).as_object();
  EXPECT_EQ(bucket.at("c").as_int64(), 1);
  EXPECT_EQ(bucket.at("s").as_int64(), 1);
  EXPECT_EQ(bucket.at("sk").as_object().size(), 1u);
  EXPECT_GE(file.at("plays").as_array().size(), 2u);
}

TEST_F(ListenLogWiringTest, PrivateListeningRecordsNothing) {
  test::await(services->settingsStore()->setPrivateListening(true));
  playOneAndSkipOne();
  EXPECT_TRUE(services->listenLog().data().days.isEmpty());
  EXPECT_FALSE(QFile::exists(support.filePath(u"listen_log"_s)));
}

}  // namespace
}  // namespace pylo
