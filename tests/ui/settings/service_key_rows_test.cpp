#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/secrets/secret_store.h"
#include "data/podcasts/podcast_directories.h"
#include "l10n/lookup.h"
#include "state/settings/service_keys.h"
#include "state/wiring/service_keys_wiring.h"
#include "support/async.h"
#include "support/podcast_stack.h"
#include "ui/folders/folders_fixture.h"
#include "ui/settings/service_key_sheet_state.h"
#include "ui/settings/settings_rows.h"
#include "ui/settings/settings_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const SettingsElement* find(const SettingsCatalogue& catalogue, const QString& key) {
  for (const SettingsElement& element : catalogue)
    if (element.key == key) return &element;
  return nullptr;
}

struct RowCase {
  const char* name;
  bool fingerprintRow;
  bool fingerprintReady;
  bool podcasts;
  bool podcastReady;
};

class ServiceKeyRowsShown : public test::FoldersLibrary, public testing::WithParamInterface<RowCase> {};

// A feature that is there has its key row; without its key the row says what is missing and
// how to turn it on, with it that the feature is on.
TEST_P(ServiceKeyRowsShown, EachRowSaysWhetherItsFeatureHasAKey) {
  const RowCase& c = GetParam();
  SettingsFacts facts;
  facts.tagFill = true;
  facts.fingerprintKeyRow = c.fingerprintRow;
  facts.fingerprintReady = c.fingerprintReady;
  facts.podcasts = c.podcasts;
  facts.podcastKeyRow = c.podcasts;
  facts.podcastKeyReady = c.podcastReady;
  const L& words = L::of();
  const SettingsCatalogue catalogue = settingsCatalogue(words, settings, facts);

  const SettingsElement* print = find(catalogue, u"fingerprintKey"_s);
  ASSERT_EQ(print != nullptr, c.fingerprintRow);
  if (print) {
    EXPECT_EQ(print->title, words.setFingerprintKey());
    EXPECT_EQ(print->subtitle, c.fingerprintReady ? words.setFingerprintKeyOn() : words.setFingerprintKeyOff());
    EXPECT_TRUE(settingsSectionRows(catalogue, u"songDetails"_s).contains(*print));
  }
  const SettingsElement* directory = find(catalogue, u"podcastKey"_s);
  ASSERT_EQ(directory != nullptr, c.podcasts);
  if (directory) {
    EXPECT_EQ(directory->subtitle, c.podcastReady ? words.setPodcastKeyOn() : words.setPodcastKeyOff());
    EXPECT_TRUE(settingsSectionRows(catalogue, u"listening"_s).contains(*directory));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ServiceKeyRowsShown,
                         testing::Values(RowCase{"noFeatures", false, false, false, false},
                                         RowCase{"bothMissing", true, false, true, false},
                                         RowCase{"bothReady", true, true, true, true},
                                         RowCase{"onlyPodcastsReady", false, false, true, true}),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// The settings screen over real service keys in a memory store and a real directory client.
class ServiceKeySheetTest : public test::FoldersLibrary {
 protected:
  void SetUp() override {
    FoldersLibrary::SetUp();
    shows.podcasts.directories = &directories;
    wireServiceKeys(keys, nullptr, &directories, &shows.podcasts);
    SettingsScreenState::Ports ports{settings, library};
    ports.podcasts = &shows.podcasts;
    ports.serviceKeys = &keys;
    state = std::make_unique<SettingsScreenState>(std::move(ports));
  }
  // The trending shows asked when the key arrived answer before the controller goes.
  void TearDown() override {
    EXPECT_TRUE(test::spinUntil([&] { return !shows.podcasts.trendingLoading(); }));
    state.reset();
  }

  ServiceKeySheetState* openSheet() {
    QSignalSpy asked(state.get(), &SettingsScreenState::serviceKeySheetAsked);
    state->activate(u"podcastKey"_s);
    if (asked.count() != 1) return nullptr;
    return asked.at(0).at(0).value<ServiceKeySheetState*>();
  }
  QString rowLine() const { return find(state->catalogue(), u"podcastKey"_s)->subtitle; }

  test::PodcastStack shows;
  // A closed local port: the trending shows asked once a key arrives find nobody.
  PodcastDirectories directories{DirectoryOptions{QUrl(u"http://127.0.0.1:9"_s), QUrl(u"http://127.0.0.1:9"_s)}};
  MemorySecretStore store;
  ServiceKeys keys{ServicesFile{}, &store};
  std::unique_ptr<SettingsScreenState> state;
};

TEST_F(ServiceKeySheetTest, AKeyAndSecretSavedInTheSheetReachTheKeyringTheRowAndTheDirectory) {
  EXPECT_EQ(rowLine(), L::of().setPodcastKeyOff());
  ServiceKeySheetState* sheet = openSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->needsSecret());
  EXPECT_FALSE(sheet->offersRemove());
  EXPECT_FALSE(sheet->canSave(u"key"_s, u" "_s));
  ASSERT_TRUE(sheet->canSave(u"key"_s, u"secret"_s));

  QSignalSpy finished(sheet, &ServiceKeySheetState::finished);
  sheet->save(u"key"_s, u"secret"_s);
  ASSERT_TRUE(test::spinUntil([&] { return finished.count() == 1; }));
  EXPECT_EQ(store.secrets.value(u"serviceSecret.podcastIndex"_s), u"secret"_s);
  EXPECT_TRUE(directories.keyed());
  EXPECT_EQ(rowLine(), L::of().setPodcastKeyOn());

  ServiceKeySheetState* again = openSheet();
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(again->offersRemove());
  again->remove();
  ASSERT_TRUE(test::spinUntil([&] { return !directories.keyed(); }));
  EXPECT_TRUE(store.secrets.isEmpty());
  EXPECT_EQ(rowLine(), L::of().setPodcastKeyOff());
}

TEST_F(ServiceKeySheetTest, AKeyringThatCannotKeepItSaysSoAndKeepsTheSheetOpen) {
  store.failing = SecretFailure::unavailable;
  ServiceKeySheetState* sheet = openSheet();
  ASSERT_NE(sheet, nullptr);
  QSignalSpy finished(sheet, &ServiceKeySheetState::finished);
  sheet->save(u"key"_s, u"secret"_s);
  ASSERT_TRUE(test::spinUntil([&] { return !sheet->busy(); }));
  EXPECT_EQ(sheet->error(), L::of().skUnavailable());
  EXPECT_EQ(finished.count(), 0);
  EXPECT_FALSE(directories.keyed());
  EXPECT_EQ(rowLine(), L::of().setPodcastKeyOff());
}

}  // namespace
}  // namespace pylo
