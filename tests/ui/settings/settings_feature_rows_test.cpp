#include <QTemporaryDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "data/library/audio_file_discovery.h"
#include "data/library/local_media_source.h"
#include "data/lyrics/lyrics_store.h"
#include "l10n/lookup.h"
#include "state/library/library_controller.h"
#include "state/library/marks_controller.h"
#include "state/lyrics/lyrics_controller.h"
#include "state/settings/settings_controller.h"
#include "state/tagfill/tag_fill_controller.h"
#include "support/async.h"
#include "ui/settings/settings_rows.h"
#include "ui/settings/settings_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// One run of the program over the preferences file of the folder: the settings screen with the
// lyrics, tag filling and levelling it shows.
struct SettingsRun {
  explicit SettingsRun(const QString& folder)
      : prefs(folder + u"/preferences.json"_s),
        storage([folder]() -> QCoro::Task<QString> { co_return folder; }),
        local(std::make_shared<PickedFoldersDiscovery>(store), folder) {
    EXPECT_TRUE(test::await(prefs.load()));
    SettingsScreenState::Ports ports{settings, library};
    ports.lyrics = &lyrics;
    ports.tagFill = &tagFill;
    ports.loudness = &marks;
    ports.fillLibrary = [this] { ++fills; };
    state = std::make_unique<SettingsScreenState>(std::move(ports));
  }
  ~SettingsRun() {
    state.reset();
    marks.dispose();
  }
  // Waits until every write asked so far is on disk.
  void flush() { test::await(prefs.setBool(u"flushed"_s, true)); }

  const SettingsElement* element(const QString& key) const {
    for (const SettingsElement& element : state->catalogue())
      if (element.key == key) return &element;
    return nullptr;
  }
  QStringList sectionKeys(const QString& id) const {
    QStringList keys;
    for (const SettingsElement& element : settingsSectionRows(state->catalogue(), id)) keys.append(element.key);
    return keys;
  }

  Preferences prefs;
  SettingsStore store{prefs};
  SettingsController settings{store};
  FileAppStorage storage;
  LocalMediaSource local;
  LibraryController library{store, local, true};
  LyricsStore lyricsStore{storage};
  LyricsController lyrics{LyricsSources{}, store, lyricsStore};
  TagFillController tagFill{TagFillParts{.settings = &store}};
  MarksController marks{prefs};
  std::unique_ptr<SettingsScreenState> state;
  int fills = 0;
};

class SettingsFeatureRowsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home.isValid()); }
  std::unique_ptr<SettingsRun> start() { return std::make_unique<SettingsRun>(home.path()); }
  std::unique_ptr<SettingsRun> restart(std::unique_ptr<SettingsRun>& run) {
    run->flush();
    run.reset();
    return start();
  }
  QTemporaryDir home;
};

TEST_F(SettingsFeatureRowsTest, TheFeatureSectionsStandInTheirOrder) {
  auto run = start();
  QStringList ids;
  for (const SettingsElement& label : settingsSections(run->state->catalogue())) ids.append(label.key);
  EXPECT_EQ(ids, (QStringList{u"notifications"_s, u"appearance"_s, u"playback"_s, u"lyrics"_s, u"songDetails"_s,
                              u"library"_s, u"accessibility"_s, u"listening"_s, u"tags"_s, u"shortcuts"_s, u"about"_s}));
  EXPECT_EQ(run->sectionKeys(u"lyrics"_s), (QStringList{u"autoLyrics"_s, u"replaceLyrics"_s, u"romanizeLyrics"_s}));
  EXPECT_EQ(run->sectionKeys(u"songDetails"_s), (QStringList{u"fillDetails"_s, u"fillComposer"_s, u"fillLibrary"_s}));
  EXPECT_EQ(run->sectionKeys(u"notifications"_s), QStringList{u"notifPodcasts"_s});
}

TEST_F(SettingsFeatureRowsTest, TheLyricsSwitchesAreStoredKeptAndReachTheLookups) {
  auto run = start();
  ASSERT_TRUE(run->element(u"autoLyrics"_s)->value);
  EXPECT_EQ(run->element(u"replaceLyrics"_s)->subtitle, L::of().setOverwriteLyrics());
  run->state->activate(u"replaceLyrics"_s);
  EXPECT_TRUE(run->lyrics.overwriteManual());
  run->state->activate(u"autoLyrics"_s);
  EXPECT_FALSE(run->lyrics.autoImportOn());
  EXPECT_FALSE(run->element(u"autoLyrics"_s)->value);
  EXPECT_EQ(run->element(u"replaceLyrics"_s)->subtitle, L::of().setNeedAutoLyrics());
  run->state->activate(u"romanizeLyrics"_s);
  const bool romanize = run->settings.lyricsRomanize();

  run = restart(run);
  EXPECT_FALSE(run->lyrics.autoImportOn());
  EXPECT_TRUE(run->lyrics.overwriteManual());
  EXPECT_EQ(run->settings.lyricsRomanize(), romanize);
  EXPECT_EQ(test::await(run->lyrics.autoImport(Track{})), LyricsLookup::skipped);
}

TEST_F(SettingsFeatureRowsTest, ReplacingTypedLyricsWaitsForAutomaticLookups) {
  auto run = start();
  run->state->activate(u"autoLyrics"_s);
  QSignalSpy toasts(run->state.get(), &SettingsScreenState::toastAsked);
  run->state->activate(u"replaceLyrics"_s);
  EXPECT_FALSE(run->lyrics.overwriteManual());
  ASSERT_EQ(toasts.size(), 1);
  EXPECT_EQ(toasts.front().front().toString(), L::of().toastTurnOnAutoLyrics());
}

TEST_F(SettingsFeatureRowsTest, TheTagFillSwitchesAreStoredAndKept) {
  auto run = start();
  ASSERT_FALSE(run->element(u"fillDetails"_s)->value);
  ASSERT_TRUE(run->element(u"fillComposer"_s)->value);
  run->state->activate(u"fillDetails"_s);
  run->state->activate(u"fillComposer"_s);
  ASSERT_TRUE(test::spinUntil([&] { return run->tagFill.autoFillOn() && !run->tagFill.composerOn(); }));
  EXPECT_TRUE(run->element(u"fillDetails"_s)->value);
  EXPECT_FALSE(run->element(u"fillComposer"_s)->value);
  run->state->activate(u"fillLibrary"_s);
  EXPECT_EQ(run->fills, 1);

  run = restart(run);
  EXPECT_TRUE(run->tagFill.autoFillOn());
  EXPECT_FALSE(run->tagFill.composerOn());
}

TEST_F(SettingsFeatureRowsTest, LevellingShowsItsWayAndPreampOnlyWhileOn) {
  auto run = start();
  const auto views = [&] {
    return QStringList{run->element(u"levelBy"_s)->view, run->element(u"preamp"_s)->view};
  };
  EXPECT_EQ(views(), (QStringList{u"empty"_s, u"empty"_s}));
  run->state->activate(u"normalize"_s);
  EXPECT_TRUE(run->marks.normalize());
  EXPECT_EQ(views(), (QStringList{u"nav"_s, u"preamp"_s}));
  EXPECT_EQ(run->element(u"levelBy"_s)->subtitle, L::of().setNormaliseBySong());

  QSignalSpy asked(run->state.get(), &SettingsScreenState::levelModeSheetAsked);
  run->state->activate(u"levelBy"_s);
  EXPECT_EQ(asked.size(), 1);
  run->state->chooseLevelMode(u"album"_s);
  EXPECT_EQ(run->marks.mode(), NormalizeMode::album);
  EXPECT_EQ(run->element(u"levelBy"_s)->subtitle, L::of().setNormaliseByAlbum());
  const QVariantList modes = run->state->levelModes();
  ASSERT_EQ(modes.size(), 2);
  EXPECT_FALSE(modes[0].toMap().value(u"selected"_s).toBool());
  EXPECT_TRUE(modes[1].toMap().value(u"selected"_s).toBool());

  run = restart(run);
  EXPECT_TRUE(run->marks.normalize());
  EXPECT_EQ(run->marks.mode(), NormalizeMode::album);
  run->state->activate(u"normalize"_s);
  EXPECT_EQ(views(), (QStringList{u"empty"_s, u"empty"_s}));
}

TEST_F(SettingsFeatureRowsTest, LevellingRowsAreFoundEvenWhileHidden) {
  auto run = start();
  run->state->setQuery(L::of().setNormaliseByAlbum());
  QStringList keys;
  for (const SettingsLine& line : run->state->rows()->lines()) keys.append(line.element.key);
  EXPECT_EQ(keys, (QStringList{u"library"_s, u"levelBy"_s}));
}

struct SwitchCase {
  const char* key;
  const char* preference;
  bool initially;
};

class SettingsSwitchRowTest : public SettingsFeatureRowsTest, public testing::WithParamInterface<SwitchCase> {};

// A plain switch of the settings controller: a tap stores the opposite, which a restart keeps
// and the row shows.
TEST_P(SettingsSwitchRowTest, ATapIsStoredAndKept) {
  const QString key = QString::fromUtf8(GetParam().key);
  const QString preference = QString::fromUtf8(GetParam().preference);
  auto run = start();
  ASSERT_NE(run->element(key), nullptr);
  EXPECT_EQ(run->element(key)->value, GetParam().initially);
  run->state->activate(key);
  EXPECT_EQ(run->prefs.getBool(preference), !GetParam().initially);
  EXPECT_EQ(run->element(key)->value, !GetParam().initially);
  run = restart(run);
  EXPECT_EQ(run->element(key)->value, !GetParam().initially);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsSwitchRowTest,
    testing::Values(SwitchCase{"notifPodcasts", "notifPodcasts", true},
                    SwitchCase{"recapNotify", "monthlyRecapNotify", false},
                    SwitchCase{"streakReminder", "streakReminder", false},
                    SwitchCase{"reduceEffects", "reduceEffects", false},
                    SwitchCase{"transparentWindow", "transparentWindow", false}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.key); });

TEST_F(SettingsFeatureRowsTest, ThePinnedPlayerRowIsOnlyWords) {
  auto run = start();
  const SettingsElement* pin = run->element(u"pinWidget"_s);
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->view, u"empty"_s);
  run->state->setQuery(L::of().setPinWidgetSub());
  QStringList keys;
  for (const SettingsLine& line : run->state->rows()->lines()) keys.append(line.element.key);
  EXPECT_EQ(keys, (QStringList{u"appearance"_s, u"pinWidget"_s}));
}

TEST_F(SettingsFeatureRowsTest, TheTransparentWindowLineFollowsTheHost) {
  auto run = start();
  EXPECT_EQ(run->element(u"transparentWindow"_s)->subtitle, L::of().setTransparentWindowSub());
  run->state->setGlassMaterial(u"alpha"_s);
  run->state->setGlassHold(u"none"_s);
  EXPECT_EQ(run->element(u"transparentWindow"_s)->subtitle, L::of().setGlassAlpha());
  run->state->setGlassHold(u"reduceEffects"_s);
  EXPECT_EQ(run->element(u"transparentWindow"_s)->subtitle, L::of().setGlassReduced());
}

struct GlassCase {
  const char* hold;
  const char* material;
  QString (L::*words)() const;
};

class GlassStatusLineTest : public testing::TestWithParam<GlassCase> {};

TEST_P(GlassStatusLineTest, AHoldWinsOverTheMaterial) {
  const L& words = L::of();
  EXPECT_EQ(glassStatusLine(words, QString::fromUtf8(GetParam().hold), QString::fromUtf8(GetParam().material)),
            (words.*GetParam().words)());
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, GlassStatusLineTest,
    testing::Values(GlassCase{"unsupported", "alpha", &L::setGlassUnsupported},
                    GlassCase{"reduceEffects", "mica", &L::setGlassReduced},
                    GlassCase{"noCompositor", "none", &L::setGlassNoCompositor},
                    GlassCase{"restart", "alpha", &L::setGlassRestart},
                    GlassCase{"highContrast", "acrylic", &L::setGlassContrast},
                    GlassCase{"none", "vibrancy", &L::setGlassVibrancy},
                    GlassCase{"none", "alpha", &L::setGlassAlpha},
                    GlassCase{"none", "acrylic", &L::setGlassAcrylic},
                    GlassCase{"none", "mica", &L::setGlassMica},
                    GlassCase{"none", "none", &L::setTransparentWindowSub},
                    GlassCase{"off", "alpha", &L::setTransparentWindowSub},
                    GlassCase{"unknown", "alpha", &L::setTransparentWindowSub}));

}  // namespace
}  // namespace pylo
