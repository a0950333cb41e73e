#include "state/settings/settings_controller.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/settings/settings_sections.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct SectionCase {
  const char* name;
  const char* text;
  const char* id;
};

class SectionIdTest : public testing::TestWithParam<SectionCase> {};

TEST_P(SectionIdTest, GivesTheSectionOfAnIdOrATitle) {
  EXPECT_EQ(settingsSectionIdFor(QString::fromUtf8(GetParam().text)), QString::fromLatin1(GetParam().id));
}

INSTANTIATE_TEST_SUITE_P(Texts, SectionIdTest,
                         testing::Values(SectionCase{"id", "playback", "playback"},
                                         SectionCase{"englishTitle", "Song details", "songDetails"},
                                         SectionCase{"germanTitle", "Konto", "account"},
                                         SectionCase{"libraryTitle", "Bibliothek", "library"},
                                         SectionCase{"otherCapitals", "PLAYBACK", ""},
                                         SectionCase{"surroundingSpaces", " Konto ", ""},
                                         SectionCase{"unknown", "somewhere", ""},
                                         SectionCase{"empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

class SettingsControllerTest : public testing::Test {
 protected:
  Preferences preferences;
  SettingsStore store{preferences};
};

struct NonMusicCase {
  const char* name;
  std::optional<bool> stored;
  bool scanned;
  std::optional<bool> settled;
};

class NonMusicDefaultTest : public SettingsControllerTest, public testing::WithParamInterface<NonMusicCase> {};

TEST_P(NonMusicDefaultTest, HidesNonMusicOnlyOnAFreshInstall) {
  if (GetParam().stored) test::await(store.setHideNonMusic(*GetParam().stored));
  if (GetParam().scanned) test::await(preferences.setInt(u"lastScanAt"_s, 1700000000000));
  SettingsController controller(store);
  controller.settleNonMusicDefault();
  EXPECT_EQ(store.hideNonMusic(), GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(Installs, NonMusicDefaultTest,
                         testing::Values(NonMusicCase{"fresh", std::nullopt, false, true},
                                         NonMusicCase{"scannedBefore", std::nullopt, true, std::nullopt},
                                         NonMusicCase{"answeredNo", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsControllerTest, KeepsTheRememberedSectionByItsId) {
  test::await(store.setSettingsSection(u"Konto"_s));
  SettingsController controller(store);
  controller.settleSettingsSection();
  EXPECT_EQ(store.settingsSection(), u"account"_s);
}

TEST_F(SettingsControllerTest, ASectionThatNamesNoneIsForgotten) {
  test::await(store.setSettingsSection(u"gone"_s));
  SettingsController controller(store);
  controller.settleSettingsSection();
  EXPECT_EQ(preferences.getString(u"settingsSection"_s), QString());
}

TEST_F(SettingsControllerTest, NothingIsWrittenWhenNoSectionIsRemembered) {
  SettingsController controller(store);
  controller.settleSettingsSection();
  EXPECT_FALSE(preferences.contains(u"settingsSection"_s));
}

TEST_F(SettingsControllerTest, TellsEveryChangeOfASetting) {
  SettingsController controller(store);
  QSignalSpy changes(&controller, &SettingsController::changed);
  test::await(store.setLanguageCode(u"de"_s));
  EXPECT_EQ(changes.count(), 1);
}

}  // namespace
}  // namespace pylo
