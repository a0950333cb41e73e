#include "state/wiring/playback_wiring.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/channels/channel_registry.h"
#include "core/channels/method_channel.h"
#include "core/startup/host.h"
#include "core/startup/startup_log.h"
#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "core/stores/settings_store.h"
#include "core/text/shared_words.h"
#include "core/theme/pylo_colors.h"
#include "l10n/lookup.h"
#include "playback/position_file.h"
#include "playback/pylo_audio_handler.h"
#include "state/listening/stats_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TrackPtr outsideSong(const QString& path, const QString& title) {
  Track track;
  track.id = u"external|"_s + QUrl::fromLocalFile(path).toString();
  track.sourceId = u"external"_s;
  track.ref = QUrl::fromLocalFile(path).toString();
  track.title = title;
  track.durationMs = 10000;
  return makeTrack(std::move(track));
}

QStringList idsOf(const TrackList& tracks) {
  QStringList out;
  for (const TrackPtr& track : tracks) out << track->id;
  return out;
}

bool logged(const QString& line) { return StartupLog::lines().contains(line); }

class PlaybackWiringTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(support.isValid());
    StartupLog::begin(u"test"_s, std::nullopt);
  }
  void TearDown() override {
    installSharedWords(lookupL(u"en"));
    PyloColors::reset();
  }

  ServicesInputs inputs() {
    ServicesInputs made{Completion<bool>(), &preferences, std::nullopt};
    made.host = record;
    made.supportFolder = support.path();
    made.audioOutput = u"null"_s;
    return made;
  }

  std::unique_ptr<AppServices> bootstrap(ServicesInputs made) {
    return test::await(AppServices::bootstrap(std::move(made)));
  }

  std::unique_ptr<AppServices> bootstrap() { return bootstrap(inputs()); }

  // Two songs from outside the library, remembered as the track memory keeps them.
  TrackList rememberedSongs() {
    TrackList songs;
    OrderedMap<TrackPtr> kept;
    for (int i = 0; i < 2; ++i) {
      const QString path = support.filePath(QString("song%1.wav").arg(i));
      test::ToneSpec spec;
      spec.seconds = 10;
      EXPECT_TRUE(test::makeTone(path, spec));
      TrackPtr song = outsideSong(path, QString("Song %1").arg(i));
      kept.set(song->id, song);
      songs.append(song);
    }
    TrackMemoryStore(preferences).save(kept);
    return songs;
  }

  const Host record = Host::linux(InstallKind::deb, u"Debian 12"_s);
  QTemporaryDir support;
  Preferences preferences;
};

TEST_F(PlaybackWiringTest, ThePlayerFollowsTheHostRecordItIsGiven) {
  const std::unique_ptr<AppServices> desktop = bootstrap();
  ASSERT_TRUE(desktop);
  EXPECT_TRUE(desktop->player().fadeInWithoutLength);
  ServicesInputs bare = inputs();
  bare.host = Host::bare(u"test"_s);
  const std::unique_ptr<AppServices> other = bootstrap(std::move(bare));
  ASSERT_TRUE(other);
  EXPECT_FALSE(other->player().fadeInWithoutLength);
}

struct AudioServiceCase {
  const char* name;
  std::optional<bool> publishes;  // none: no media controls are offered
  bool failed;
};

class AudioServiceTest : public PlaybackWiringTest, public testing::WithParamInterface<AudioServiceCase> {};

TEST_P(AudioServiceTest, TheMediaSessionStepsRunBesideTheStartAndReleaseThePlayer) {
  ServicesInputs made = inputs();
  PyloAudioHandler* startedOn = nullptr;
  if (GetParam().publishes) {
    made.startAudioService = [&](PyloAudioHandler& handler, PlayerController&) {
      startedOn = &handler;
      return *GetParam().publishes;
    };
  }
  const std::unique_ptr<AppServices> services = bootstrap(std::move(made));
  ASSERT_TRUE(services);
  EXPECT_TRUE(services->mediaSession().isComplete());
  EXPECT_EQ(startedOn, GetParam().publishes ? &services->audioHandler() : nullptr);
  EXPECT_TRUE(logged(u"-> audio service (in the background)"_s));
  EXPECT_TRUE(logged(u"-> audio session (in the background)"_s));
  EXPECT_EQ(logged(u"   FAILED: audio service (in the background): the desktop refused the media controls"_s),
            GetParam().failed);
  EXPECT_FALSE(services->player().hasQueue());
  EXPECT_NE(services->playbackState(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Desktop, AudioServiceTest,
                         testing::Values(AudioServiceCase{"none", std::nullopt, false},
                                         AudioServiceCase{"published", true, false},
                                         AudioServiceCase{"refused", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RestoreCase {
  const char* name;
  bool resumeOn;
  bool exactPosition;
};

class SavedSessionTest : public PlaybackWiringTest, public testing::WithParamInterface<RestoreCase> {};

TEST_P(SavedSessionTest, ComesBackAfterBootstrapWhenResumeIsOn) {
  const TrackList songs = rememberedSongs();
  test::await(preferences.setBool(u"onboardingDone"_s, true));
  SettingsStore settings(preferences);
  test::await(settings.setResumeOn(GetParam().resumeOn));
  PlaybackStateStore(preferences).save(PlaybackSnapshot{idsOf(songs), 1, 3000, false, RepeatSetting::off});
  if (GetParam().exactPosition) {
    QFile file(support.filePath(PositionFile::key));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PositionFile::textOf(songs.at(1)->id, 4321).toUtf8());
  }

  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  PlayerController& player = services->player();
  if (!GetParam().resumeOn) {
    ASSERT_TRUE(test::spinUntil([&] { return services->libraryLoaded().isComplete(); }));
    EXPECT_FALSE(player.hasQueue());
    return;
  }
  // The restore may still be reading the position file when the load has ended.
  ASSERT_TRUE(test::spinUntil([&] { return player.hasQueue(); }));
  EXPECT_EQ(idsOf(player.queue()), idsOf(songs));
  EXPECT_EQ(player.currentIndex(), 1);
  EXPECT_EQ(player.position(), GetParam().exactPosition ? 4321 : 3000);
  EXPECT_FALSE(player.playing());
}

INSTANTIATE_TEST_SUITE_P(Resume, SavedSessionTest,
                         testing::Values(RestoreCase{"fromTheSnapshot", true, false},
                                         RestoreCase{"fromThePositionFile", true, true},
                                         RestoreCase{"switchedOff", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TrackEndCase {
  const char* name;
  bool completed;
  qint64 resumeAfter;
};

class TrackEndTest : public PlaybackWiringTest, public testing::WithParamInterface<TrackEndCase> {};

TEST_P(TrackEndTest, OnlyASongPlayedToItsEndLosesItsResumePoint) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  MarksController& marks = *services->stores().marks;
  marks.noteResume(u"external|a"_s, 5000);
  ASSERT_TRUE(services->player().noteTrackEnd);
  services->player().noteTrackEnd(GetParam().completed, u"external|a"_s, false);
  EXPECT_EQ(marks.forTrack(u"external|a"_s).resumeMs, GetParam().resumeAfter);
}

INSTANTIATE_TEST_SUITE_P(Ends, TrackEndTest,
                         testing::Values(TrackEndCase{"completed", true, 0}, TrackEndCase{"skipped", false, 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
  const char* name;
  qint64 trimStartMs;
  qint64 resumeMs;
  bool fromStart;
  qint64 startsAt;
};

class StartMarksTest : public PlaybackWiringTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartMarksTest, ASongStartsAtTheMarksItsLengthAllows) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  const TrackPtr song = outsideSong(u"/music/a.wav"_s, u"A"_s);
  // Trims are kept only for songs the container knows the length of.
  services->stores().trackMemory->remember(song);
  MarksController& marks = *services->stores().marks;
  if (GetParam().trimStartMs) marks.setTrim(song->id, GetParam().trimStartMs, std::nullopt);
  if (GetParam().resumeMs) marks.noteResume(song->id, GetParam().resumeMs);
  EXPECT_EQ(services->player().startMsFor(*song, GetParam().fromStart), GetParam().startsAt);
}

INSTANTIATE_TEST_SUITE_P(Marks, StartMarksTest,
                         testing::Values(StartCase{"unmarked", 0, 0, false, 0}, StartCase{"trimmed", 2000, 0, true, 2000},
                                         StartCase{"trimPastTheEnd", 20000, 0, true, 0},
                                         StartCase{"resumed", 2000, 6000, false, 6000},
                                         StartCase{"fromTheStartDespiteResume", 2000, 6000, true, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

class PrivateListeningTest : public PlaybackWiringTest, public testing::WithParamInterface<bool> {};

TEST_P(PrivateListeningTest, ASongThatBecomesCurrentIsCountedUnlessListeningPrivately) {
  const bool privately = GetParam();
  test::await(SettingsStore(preferences).setPrivateListening(privately));
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  ASSERT_TRUE(services->player().noteListen);
  services->player().noteListen(u"external|a"_s);
  EXPECT_EQ(services->stats().playCounts().contains(u"external|a"_s), !privately);
  EXPECT_EQ(services->stats().recents(), privately ? QStringList() : QStringList{u"external|a"_s});
}

INSTANTIATE_TEST_SUITE_P(Privacy, PrivateListeningTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "private" : "shared"; });

TEST_F(PlaybackWiringTest, NeverPlaySongsAreNotPlayableAndDefaultArtIsDrawn) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  PlayerController& player = services->player();
  services->stores().songMarks->setNeverPlay(u"local|a"_s, true);
  EXPECT_FALSE(player.playable(u"local|a"_s));
  EXPECT_TRUE(player.playable(u"local|b"_s));
  EXPECT_EQ(player.defaultArtUri(), QUrl::fromLocalFile(support.filePath(u"default_art.png"_s)));
  EXPECT_TRUE(QFileInfo::exists(support.filePath(u"default_art.png"_s)));
}

TEST_F(PlaybackWiringTest, QueuedSongsFromOutsideTheLibraryAreRemembered) {
  const QString path = support.filePath(u"outside.wav"_s);
  ASSERT_TRUE(test::makeTone(path));
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  Track local;
  local.id = u"local|"_s + path;
  local.sourceId = u"local"_s;
  local.ref = path;
  const TrackPtr outside = outsideSong(path, u"Outside"_s);
  test::await(services->player().playFromTracks({makeTrack(local), outside}, 1));
  TrackMemory& memory = *services->stores().trackMemory;
  EXPECT_EQ(memory.ids(), QStringList{outside->id});
  EXPECT_EQ(services->trackFor(outside->id)->title, u"Outside"_s);
}

TEST_F(PlaybackWiringTest, ThePlayerReadsEndMarksResumePointsAndTheCrossfadeSettingsAtEachUse) {
  const std::unique_ptr<AppServices> services = bootstrap();
  ASSERT_TRUE(services);
  PlayerController& player = services->player();
  MarksController& marks = *services->stores().marks;
  const TrackPtr song = outsideSong(u"/music/a.wav"_s, u"A"_s);
  services->stores().trackMemory->remember(song);
  marks.setTrim(song->id, std::nullopt, 8000);
  EXPECT_EQ(player.marksFor(song->id).endMs, 8000);
  player.noteResume(song->id, 6000);
  EXPECT_EQ(marks.forTrack(song->id).resumeMs, 6000);

  SettingsStore settings(preferences);
  EXPECT_EQ(player.crossfadeSeconds(), int(settings.crossfadeSec()));
  test::await(settings.setCrossfadeSec(7));
  test::await(settings.setTrueCrossfade(!settings.trueCrossfade()));
  EXPECT_EQ(player.crossfadeSeconds(), 7);
  EXPECT_EQ(player.trueCrossfade(), settings.trueCrossfade());
}

TEST_F(PlaybackWiringTest, TheSpeedStoreKeepsTheUsersSpeedInTheSettings) {
  SettingsStore settings(preferences);
  const SpeedStore speeds = speedStoreOver(settings);
  EXPECT_EQ(speeds.speed(), 1.0);
  speeds.saveSpeed(1.25);
  EXPECT_EQ(settings.playbackSpeed(), 1.25);
  EXPECT_EQ(speeds.speed(), 1.25);
}

// The host's side of the open channel: it hands over what was opened when asked.
class HostOpenChannel {
 public:
  HostOpenChannel(ChannelRegistry& registry, const QStringList& paths)
      : channel_(registry.host(), u"pylo/open"_s) {
    ChannelList items;
    for (const QString& path : paths) {
      ChannelMap item;
      item.insert(ChannelValue("uri"), ChannelValue(QUrl::fromLocalFile(path).toString()));
      item.insert(ChannelValue("name"), ChannelValue(QFileInfo(path).fileName()));
      item.insert(ChannelValue("path"), ChannelValue(path));
      items.items.push_back(ChannelValue(std::move(item)));
    }
    channel_.setMethodCallHandler([items](const MethodCall& call, MethodResult result) {
      if (call.method != u"take"_s) {
        result.notImplemented();
        return;
      }
      result.success(ChannelValue(items));
    });
  }

 private:
  MethodChannel channel_;
};

TEST_F(PlaybackWiringTest, FilesOpenedAtLaunchPlay) {
  const QString path = support.filePath(u"opened.wav"_s);
  ASSERT_TRUE(test::makeTone(path));
  test::await(preferences.setBool(u"onboardingDone"_s, true));
  ChannelRegistry registry;
  HostOpenChannel host(registry, {path});
  ServicesInputs made = inputs();
  made.channels = &registry.app();
  const std::unique_ptr<AppServices> services = bootstrap(std::move(made));
  ASSERT_TRUE(services);
  PlayerController& player = services->player();
  ASSERT_TRUE(test::spinUntil([&] { return player.hasQueue(); }));
  EXPECT_EQ(idsOf(player.queue()), QStringList{u"external|"_s + QUrl::fromLocalFile(path).toString()});
  EXPECT_EQ(player.currentIndex(), 0);
}

}  // namespace
}  // namespace pylo
