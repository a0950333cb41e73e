#include "ui/settings/settings_screen_state.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

#include "core/text/shared_words.h"
#include "core/theme/pylo_colors.h"
#include "l10n/lookup.h"
#include "state/wiring/language_wiring.h"
#include "ui/folders/folders_fixture.h"
#include "ui/settings/listening_export.h"
#include "ui/settings/settings_rows.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SettingsScreenTest : public test::FoldersLibrary {
 protected:
  void SetUp() override {
    FoldersLibrary::SetUp();
    PyloColors::reset();
    state = std::make_unique<SettingsScreenState>(
        SettingsScreenState::Ports{settings, library, nullptr, false, u"1.2.3"_s, [this] { ++exports; }});
    tester = std::make_unique<QAbstractItemModelTester>(state->rows(),
                                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  }
  void TearDown() override {
    tester.reset();
    state.reset();
    PyloColors::reset();
  }

  QStringList shownKeys() const {
    QStringList keys;
    for (const SettingsLine& line : state->rows()->lines()) keys.append(line.element.key);
    return keys;
  }

  const SettingsElement* element(const QString& key) const {
    for (const SettingsElement& element : state->catalogue())
      if (element.key == key) return &element;
    return nullptr;
  }

  std::unique_ptr<SettingsScreenState> state;
  std::unique_ptr<QAbstractItemModelTester> tester;
  int exports = 0;
};

TEST_F(SettingsScreenTest, EverySectionStartsClosedInOnePane) {
  EXPECT_EQ(shownKeys(), (QStringList{u"appearance"_s, u"playback"_s, u"library"_s, u"accessibility"_s,
                                      u"listening"_s, u"about"_s}));
  state->toggleSection(u"playback"_s);
  EXPECT_TRUE(shownKeys().contains(u"gapless"_s));
  EXPECT_FALSE(shownKeys().contains(u"rescan"_s));
  state->toggleSection(u"playback"_s);
  EXPECT_FALSE(shownKeys().contains(u"gapless"_s));
}

TEST_F(SettingsScreenTest, TwoPanesShowTheRememberedSection) {
  state->setTwoPane(true);
  EXPECT_EQ(state->selectedSection(), u"appearance"_s);
  state->chooseSection(u"library"_s);
  EXPECT_EQ(prefs.getString(u"settingsSection"_s), u"library"_s);
  EXPECT_EQ(shownKeys(), (QStringList{u"rescan"_s, u"neverPlay"_s, u"folderAsAlbum"_s}));
}

TEST_F(SettingsScreenTest, ATabClearsTheSearchFirst) {
  state->setTwoPane(true);
  state->setQuery(u"gapless"_s);
  EXPECT_TRUE(state->searching());
  EXPECT_EQ(shownKeys(), (QStringList{u"playback"_s, u"gapless"_s}));
  state->chooseSection(u"listening"_s);
  EXPECT_FALSE(state->searching());
  EXPECT_EQ(shownKeys(), (QStringList{u"privateListening"_s, u"exportListening"_s}));
}

TEST_F(SettingsScreenTest, ASwitchIsStoredAndShown) {
  ASSERT_FALSE(element(u"gapless"_s)->value);
  state->activate(u"gapless"_s);
  EXPECT_EQ(prefs.getBool(u"gapless"_s), true);
  EXPECT_TRUE(element(u"gapless"_s)->value);
  state->activate(u"privateListening"_s);
  EXPECT_TRUE(settings.privateListening());
}

TEST_F(SettingsScreenTest, TheCrossfadeStepperReachesWhatThePlayerReads) {
  state->stepCrossfade(-1);
  EXPECT_EQ(store.crossfadeSec(), 0);
  EXPECT_EQ(element(u"trueCrossfade"_s)->view, u"empty"_s);
  state->stepCrossfade(1);
  EXPECT_EQ(store.crossfadeSec(), 1);
  EXPECT_EQ(element(u"crossfade"_s)->subtitle, u"Fade out and in over 1 second"_s);
  EXPECT_EQ(element(u"trueCrossfade"_s)->view, u"toggle"_s);
}

TEST_F(SettingsScreenTest, ThePickersMarkWhatIsInForce) {
  const auto selected = [this](const QString& key) {
    QStringList marked;
    for (const QVariant& choice : element(key)->choices)
      if (choice.toMap().value(u"selected"_s).toBool()) marked.append(choice.toMap().value(u"key"_s).toString());
    return marked;
  };
  EXPECT_EQ(selected(u"accent"_s), QStringList{u"pylo"_s});
  state->choose(u"accent"_s, u"lime"_s);
  EXPECT_EQ(selected(u"accent"_s), QStringList{u"lime"_s});
  state->choose(u"theme"_s, u"ember"_s);
  EXPECT_EQ(selected(u"theme"_s), QStringList{u"ember"_s});
  state->choose(u"lightOrDark"_s, u"light"_s);
  EXPECT_EQ(selected(u"lightOrDark"_s), QStringList{u"light"_s});
  EXPECT_EQ(PyloColors::brightness(), Brightness::light);
}

TEST_F(SettingsScreenTest, TheLanguageRowChangesTheCatalogue) {
  const std::unique_ptr<LanguageWiring> language =
      LanguageWiring::wire(settings, [] { return QList<LocaleTag>{{u"en"_s, {}, {}}}; });
  state->chooseLanguage(u"de"_s);
  EXPECT_EQ(language->language().locale().language, u"de"_s);
  state->catalogueReplaced();
  EXPECT_EQ(element(u"language"_s)->subtitle, u"Deutsch"_s);
  EXPECT_EQ(element(u"playback"_s)->title, lookupL(u"de"_s).sectionPlayback());
  state->chooseLanguage(QString());
}

TEST_F(SettingsScreenTest, TheExportRowStartsTheExport) {
  state->activate(u"exportListening"_s);
  EXPECT_EQ(exports, 1);
}

TEST(CrossfadeWordsTest, DimsTheStepAtEachEnd) {
  const L words = lookupL(u"en"_s);
  const CrossfadeWords off = crossfadeWords(words, 0);
  EXPECT_EQ(off.subtitle, u"Off. One song stops, the next starts."_s);
  EXPECT_TRUE(off.shorterDim);
  EXPECT_FALSE(off.longerDim);
  const CrossfadeWords longest = crossfadeWords(words, 12);
  EXPECT_EQ(longest.value, u"12s"_s);
  EXPECT_TRUE(longest.longerDim);
}

TEST(PlaysTableRowsTest, NewestPlayFirstAndUnknownSongsKeepTheirIds) {
  ListenLogData log;
  log.plays = {{u"local|/a.mp3"_s, 1000, 30000}, {u"local|/gone.mp3"_s, 2000, 40000}};
  auto known = std::make_shared<Track>();
  known->title = u"A"_s;
  known->artist = u"Artist"_s;
  known->album = u"Album"_s;
  const QList<PlaysTableRow> rows = playsTableRows(log, [known](const QString& id) -> TrackPtr {
    return id == u"local|/a.mp3"_s ? known : nullptr;
  });
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows.at(0).trackId, u"local|/gone.mp3"_s);
  EXPECT_TRUE(rows.at(0).title.isEmpty());
  EXPECT_EQ(rows.at(0).ms, 40000);
  EXPECT_EQ(rows.at(1).title, u"A"_s);
  EXPECT_EQ(rows.at(1).album, u"Album"_s);
  EXPECT_EQ(rows.at(1).endedAt.toMSecsSinceEpoch(), 1000);
}

}  // namespace
}  // namespace pylo
