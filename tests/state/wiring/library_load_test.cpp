#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/startup/startup_log.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/library_controller.h"
#include "state/library/song_marks_controller.h"
#include "state/library/tags_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/media_server_stand_ins.h"
#include "core/secrets/secret_store.h"
#include "state/servers/subsonic_controller.h"

#include "playback/player_controller.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// Long enough for a slow machine to read a few short files.
constexpr int loadLimitMs = 60000;

// A library folder of three short songs, made once for the whole suite.
class LibraryLoadTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    music = new QTemporaryDir;
    for (const char* name : {"one.wav", "two.flac", "three.mp3"}) {
      ASSERT_TRUE(test::makeTone(music->filePath(QString::fromLatin1(name)), test::ToneSpec{0.3}));
    }
  }
  static void TearDownTestSuite() {
    delete music;
    music = nullptr;
  }

  void SetUp() override {
    StartupLog::begin(u"test"_s, std::nullopt);
    test::await(preferences.setStringList(u"musicFolders"_s, {music->path()}));
  }

  std::unique_ptr<AppServices> bootstrap(bool onboardingDone) {
    test::await(preferences.setBool(u"onboardingDone"_s, onboardingDone));
    ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
    inputs.host = record;
    inputs.supportFolder = support.path();
    inputs.secrets = &secrets;
    return test::await(AppServices::bootstrap(std::move(inputs)));
  }

  // Every run ends its load before the container goes.
  static void awaitLoaded(const AppServices& services) {
    ASSERT_TRUE(test::spinUntil([&] { return services.libraryLoaded().isComplete(); }, loadLimitMs));
  }

  static inline QTemporaryDir* music = nullptr;
  const Host record = Host::linux(InstallKind::deb, u"Debian 12"_s);
  QTemporaryDir support;
  Preferences preferences;
  MemorySecretStore secrets;
};

TEST_F(LibraryLoadTest, BootstrapLoadsTheMusicFoldersAndTheLibraryIsReady) {
  const std::unique_ptr<AppServices> services = bootstrap(true);
  ASSERT_TRUE(services);
  EXPECT_TRUE(services->libraryInitStarted());
  ASSERT_TRUE(test::spinUntil([&] { return services->libraryReady().isComplete(); }, loadLimitMs));
  awaitLoaded(*services);
  EXPECT_EQ(services->library().tracks().size(), 3);
  EXPECT_EQ(services->library().status(), LibraryStatus::ready);
}

TEST_F(LibraryLoadTest, TheSourcesAreRegisteredOnce) {
  const std::unique_ptr<AppServices> services = bootstrap(false);
  ASSERT_TRUE(services);
  EXPECT_EQ(services->sources().ids(),
            (QStringList{u"local"_s, u"external"_s, u"deezer"_s, u"radio"_s, u"podcast"_s, u"subsonic"_s, u"jellyfin"_s}));
  ASSERT_TRUE(services->sources().of(u"local"_s));
}

TEST_F(LibraryLoadTest, ASavedServerAccountsSongsJoinTheLocalOnesAndLeaveOnDisconnect) {
  test::SubsonicStandIn stand(2);
  secrets.secrets.insert(SubsonicController::secretName,
                         u"{\"url\":\"%1\",\"user\":\"ann\",\"pass\":\"pw\"}"_s.arg(stand.server.baseUrl().toString()));
  const std::unique_ptr<AppServices> services = bootstrap(true);
  ASSERT_TRUE(services);
  awaitLoaded(*services);
  ASSERT_TRUE(test::spinUntil([&] { return services->library().tracks().size() == 7; }, loadLimitMs));
  EXPECT_TRUE(services->library().byId().contains(u"subsonic|al1s2"_s));
  EXPECT_EQ(services->trackFor(u"subsonic|al1s2"_s)->title, u"T2"_s);
  test::await(services->subsonic().disconnect());
  EXPECT_EQ(services->library().tracks().size(), 3);
  EXPECT_FALSE(services->trackFor(u"subsonic|al1s2"_s));
}

TEST_F(LibraryLoadTest, WithoutPickedFoldersTheLibraryIsReadyWithNoSongs) {
  test::await(preferences.setStringList(u"musicFolders"_s, {}));
  const std::unique_ptr<AppServices> services = bootstrap(true);
  ASSERT_TRUE(services);
  EXPECT_TRUE(services->libraryReady().isComplete());
  awaitLoaded(*services);
  EXPECT_EQ(services->library().status(), LibraryStatus::noFolders);
}

TEST_F(LibraryLoadTest, TheSettingsAreSettledAtStart) {
  test::await(preferences.setString(u"settingsSection"_s, u"Konto"_s));
  const std::unique_ptr<AppServices> services = bootstrap(false);
  ASSERT_TRUE(services);
  EXPECT_EQ(services->settingsStore()->settingsSection(), u"account"_s);
  EXPECT_EQ(services->settingsStore()->hideNonMusic(), true);
  EXPECT_EQ(&services->settings().store(), services->settingsStore());
}

TEST_F(LibraryLoadTest, TheRestoreIsTriedOnLibraryChangesAndOnceTheLoadEnds) {
  const std::unique_ptr<AppServices> services = bootstrap(false);
  ASSERT_TRUE(services);
  EXPECT_FALSE(services->libraryInitStarted());
  QList<qsizetype> seen;
  services->attemptRestore = [&]() -> QCoro::Task<> {
    seen.append(services->library().tracks().size());
    co_return;
  };
  services->startLibraryInit();
  services->startLibraryInit();
  awaitLoaded(*services);
  ASSERT_GE(seen.size(), 2);
  // The last try comes after the load, with every song there.
  EXPECT_EQ(seen.last(), 3);
  const qsizetype tries = seen.size();
  // A second start did nothing: no further load ran.
  test::spinUntil([] { return false; }, 50);
  EXPECT_EQ(seen.size(), tries);
}

TEST_F(LibraryLoadTest, ReadingNewSongsDuringOnboardingStartsTheFirstLoad) {
  const std::unique_ptr<AppServices> services = bootstrap(false);
  ASSERT_TRUE(services);
  EXPECT_TRUE(services->libraryReady().isComplete());
  test::await(services->readNewSongs());
  EXPECT_TRUE(services->libraryInitStarted());
  awaitLoaded(*services);
  EXPECT_EQ(services->library().tracks().size(), 3);
}

TEST_F(LibraryLoadTest, ReadingNewSongsLaterRescansTheFolders) {
  const std::unique_ptr<AppServices> services = bootstrap(true);
  ASSERT_TRUE(services);
  awaitLoaded(*services);
  QTemporaryDir more;
  ASSERT_TRUE(test::makeTone(more.filePath(u"four.ogg"_s), test::ToneSpec{0.3}));
  test::await(preferences.setStringList(u"musicFolders"_s, {music->path(), more.path()}));
  test::await(services->readNewSongs());
  EXPECT_EQ(services->library().tracks().size(), 4);
}

// What the container's library listener saw the first time the library showed songs.
struct FirstSongs {
  bool seen = false;
  bool ready = false;
  bool loaded = false;
};

TEST_F(LibraryLoadTest, ACachedLibraryIsReadyBeforeItsRescanEnds) {
  {
    const std::unique_ptr<AppServices> first = bootstrap(true);
    ASSERT_TRUE(first);
    awaitLoaded(*first);
  }
  test::await(preferences.setBool(u"onboardingDone"_s, true));
  // The restore attempt runs inside the container's library listener, right after the
  // readiness check: set before the load starts, it sees what that check left.
  auto first = std::make_shared<FirstSongs>();
  QList<WiringStep> steps = AppServices::wiringSteps();
  steps.insert(steps.size() - 1, WiringStep{u"probe"_s, [first](ServicesBuild& build) -> QCoro::Task<> {
                                              AppServices* services = build.services.get();
                                              services->attemptRestore = [first, services]() -> QCoro::Task<> {
                                                if (!first->seen && !services->library().tracks().isEmpty()) {
                                                  *first = {true, services->libraryReady().isComplete(),
                                                            services->libraryLoaded().isComplete()};
                                                }
                                                co_return;
                                              };
                                              co_return;
                                            }});
  ServicesInputs inputs{Completion<bool>(), &preferences, std::nullopt};
  inputs.host = record;
  inputs.supportFolder = support.path();
  const std::unique_ptr<AppServices> services = test::await(AppServices::build(std::move(inputs), steps, {}));
  ASSERT_TRUE(services);
  awaitLoaded(*services);
  ASSERT_TRUE(first->seen);
  EXPECT_TRUE(first->ready);
  EXPECT_FALSE(first->loaded);
  EXPECT_EQ(services->library().tracks().size(), 3);
}

// The library's hooks reach the listener's marks and tags once the container is built.
class LibraryAnswersTest : public LibraryLoadTest {
 protected:
  void SetUp() override {
    LibraryLoadTest::SetUp();
    services = bootstrap(true);
    ASSERT_TRUE(services);
    awaitLoaded(*services);
    ASSERT_EQ(library().tracks().size(), 3);
  }
  void TearDown() override { services.reset(); }

  LibraryController& library() const { return services->library(); }
  QStringList sortedIds() const {
    QStringList ids;
    for (const TrackPtr& track : library().sortedSongs()) ids.append(track->id);
    return ids;
  }

  std::unique_ptr<AppServices> services;
};

TEST_F(LibraryAnswersTest, ATagFilterNarrowsTheSongsView) {
  const QString tagged = library().tracks().at(1)->id;
  services->stores().tags->addCustomTag(tagged, u"campfire"_s);
  library().cycleFilter(library().libraryView().tag, u"campfire"_s);
  EXPECT_EQ(sortedIds(), QStringList{tagged});
}

TEST_F(LibraryAnswersTest, TheRatingSortOrdersByStars) {
  const QString low = library().tracks().at(0)->id;
  const QString high = library().tracks().at(2)->id;
  services->stores().songMarks->setStars(low, 2);
  services->stores().songMarks->setStars(high, 9);
  library().setSortKey(SortKey::rating);
  const QStringList ids = sortedIds();
  ASSERT_EQ(ids.size(), 3);
  EXPECT_LT(ids.indexOf(high), ids.indexOf(low));
  EXPECT_EQ(ids.first(), high);
}

TEST_F(LibraryAnswersTest, ANoteIsFoundBySearch) {
  const QString noted = library().tracks().at(2)->id;
  services->stores().songMarks->setNote(noted, u"learned at the lake"_s);
  QStringList found;
  for (const TrackPtr& track : library().searchSongs(u"lake"_s)) found.append(track->id);
  EXPECT_EQ(found, QStringList{noted});
}

TEST_F(LibraryAnswersTest, AutoplayAtTheQueuesEndLeavesOutANeverPlaySong) {
  const QString first = sortedIds().first();
  ASSERT_TRUE(services->player().autoplayCandidate);
  ASSERT_EQ(services->player().autoplayCandidate({})->id, first);
  services->stores().songMarks->setNeverPlay(first, true);
  const TrackPtr next = services->player().autoplayCandidate({});
  ASSERT_TRUE(next);
  EXPECT_NE(next->id, first);
  EXPECT_EQ(next->id, sortedIds().at(1));
}

TEST_F(LibraryAnswersTest, ATagChangeRaisesTheRevision) {
  const qint64 before = library().revision();
  services->stores().tags->toggleTag(library().tracks().at(0)->id, TagsController::genres().first());
  EXPECT_GT(library().revision(), before);
}

}  // namespace
}  // namespace pylo
