#include "desktop/mpris_service.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>

#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/needs.h"

namespace pylo {
namespace {

struct TrackPathCase {
  const char* id;
};

class MprisTrackPathTest : public ::testing::TestWithParam<TrackPathCase> {};

TEST_P(MprisTrackPathTest, TrackIdsBecomeValidObjectPathsAndBack) {
  const QString id = QString::fromUtf8(GetParam().id);
  const QDBusObjectPath path = MprisService::trackPathOf(id);
  EXPECT_FALSE(path.path().isEmpty());
  EXPECT_TRUE(QDBusObjectPath(path.path()).path() == path.path()) << path.path().toStdString();
  EXPECT_EQ(MprisService::trackIdOf(path), id);
}

INSTANTIATE_TEST_SUITE_P(Cases, MprisTrackPathTest,
                         ::testing::Values(TrackPathCase{"local:/music/a b.flac"},
                                           TrackPathCase{"radio|https://x.example/s?y=1"},
                                           TrackPathCase{"cloudstream|K-9_é"},
                                           TrackPathCase{"missing:0123456789abcdef0123456789abcdef"}));

TEST(MprisTrackPath, ForeignPathsNameNoTrack) {
  EXPECT_EQ(MprisService::trackIdOf(QDBusObjectPath("/org/mpris/MediaPlayer2/TrackList/NoTrack")), std::nullopt);
  EXPECT_EQ(MprisService::trackIdOf(QDBusObjectPath("/org/pylo/Pylo/track/abc")), std::nullopt);
}

// Collects the Seeked signals that reach a second connection on the bus.
class SeekedReceiver : public QObject {
  Q_OBJECT
 public:
  QList<qlonglong> seen;
 public slots:
  void seeked(qlonglong us) { seen.append(us); }
};

// The media controls checked from outside: playerctl on a private session bus.
class MprisOnBus : public ::testing::Test {
 protected:
  void SetUp() override {
    PYLO_NEED_PRIVATE_BUS();
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(handler.player().isAvailable());
    ASSERT_TRUE(service.publishOn(QDBusConnection::sessionBus()));
    QList<MediaItem> items;
    QList<PlayableSource> sources;
    for (const char* name : {"a", "b", "c"}) {
      const QString path = dir.filePath(QString("%1.wav").arg(name));
      test::ToneSpec spec;
      spec.seconds = 20;
      ASSERT_TRUE(test::makeTone(path, spec));
      MediaItem item;
      item.id = "local:" + path;
      item.title = QString("Song %1").arg(QChar(name[0]).toUpper());
      item.artist = "The Tones";
      item.album = "Sines";
      item.durationMs = 20000;
      items.append(item);
      sources.append(PlayableSource{QUrl::fromLocalFile(path), {}});
    }
    ASSERT_TRUE(test::await(handler.setQueueSources(items, sources, 0, 0)).has_value());
    ASSERT_TRUE(test::spinUntil([this] { return handler.player().processingState() == ProcessingState::ready; }));
  }

  // Runs playerctl without blocking the event loop that answers it.
  QString playerctl(const QStringList& args) {
    QProcess process;
    process.start("playerctl", QStringList{"--player=pylo"} + args);
    EXPECT_TRUE(test::spinUntil([&] { return process.state() == QProcess::NotRunning; }, 10000))
        << args.join(' ').toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  }

  QTemporaryDir dir;
  PyloAudioHandler handler{MediaPlayerOptions{"null", true}};
  MprisService service{handler};
};

TEST_F(MprisOnBus, MetadataNamesTheCurrentSong) {
  const QString path = MprisService::trackPathOf(handler.publishedItem()->id).path();
  EXPECT_EQ(playerctl({"metadata", "--format", "{{title}}|{{artist}}|{{album}}|{{mpris:length}}"}).toStdString(),
            "Song A|The Tones|Sines|20000000");
  // playerctl prints an object path (not a string) in quotes.
  EXPECT_EQ(playerctl({"metadata", "mpris:trackid"}).toStdString(), "'" + path.toStdString() + "'");
  EXPECT_EQ(playerctl({"status"}), "Paused");
}

TEST_F(MprisOnBus, PlayPauseNextAndPreviousDriveThePlayer) {
  playerctl({"play-pause"});
  ASSERT_TRUE(test::spinUntil([this] { return handler.playingNow(); }));
  EXPECT_EQ(playerctl({"status"}), "Playing");
  playerctl({"next"});
  ASSERT_TRUE(test::spinUntil([this] { return handler.playerIndex() == 1; }));
  EXPECT_EQ(playerctl({"metadata", "title"}), "Song B");
  playerctl({"previous"});
  ASSERT_TRUE(test::spinUntil([this] { return handler.playerIndex() == 0; }));
  EXPECT_EQ(playerctl({"metadata", "title"}), "Song A");
  playerctl({"play-pause"});
  ASSERT_TRUE(test::spinUntil([this] { return !handler.playingNow(); }));
  EXPECT_EQ(playerctl({"status"}), "Paused");
}

TEST_F(MprisOnBus, PositionIsSetFromOutsideAndAnnouncedAsSeeked) {
  QDBusConnection watcher = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "mpris-watcher");
  ASSERT_TRUE(watcher.isConnected());
  SeekedReceiver receiver;
  ASSERT_TRUE(watcher.connect(MprisService::serviceName, MprisService::objectPath, "org.mpris.MediaPlayer2.Player",
                              "Seeked", &receiver, SLOT(seeked(qlonglong))));
  playerctl({"position", "7"});
  ASSERT_TRUE(test::spinUntil([&] { return !receiver.seen.isEmpty(); }));
  EXPECT_NEAR(double(receiver.seen.last()), 7e6, 1e5);
  EXPECT_NEAR(playerctl({"position"}).toDouble(), 7.0, 0.2);
  playerctl({"position", "2-"});
  ASSERT_TRUE(test::spinUntil([&] { return receiver.seen.size() >= 2; }));
  EXPECT_NEAR(playerctl({"position"}).toDouble(), 5.0, 0.3);
  QDBusConnection::disconnectFromBus("mpris-watcher");
}

}  // namespace
}  // namespace pylo

#include "mpris_service_test.moc"
