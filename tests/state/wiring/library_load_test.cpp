#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "core/startup/startup_log.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/library_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "support/async.h"
#include "support/audio_fixtures.h"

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
    inputs.host = &record;
    inputs.supportFolder = support.path();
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
  EXPECT_EQ(services->sources().ids(), (QStringList{u"local"_s, u"external"_s}));
  ASSERT_TRUE(services->sources().of(u"local"_s));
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

TEST_F(LibraryLoadTest, ACachedLibraryIsReadyBeforeItsRescanEnds) {
  {
    const std::unique_ptr<AppServices> first = bootstrap(true);
    ASSERT_TRUE(first);
    awaitLoaded(*first);
  }
  const std::unique_ptr<AppServices> services = bootstrap(true);
  ASSERT_TRUE(services);
  ASSERT_TRUE(test::spinUntil([&] { return services->libraryReady().isComplete(); }, loadLimitMs));
  EXPECT_EQ(services->library().tracks().size(), 3);
  EXPECT_FALSE(services->libraryLoaded().isComplete());
  awaitLoaded(*services);
}

}  // namespace
}  // namespace pylo
