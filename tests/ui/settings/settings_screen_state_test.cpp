#include "ui/settings/settings_screen_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/stores/recs_store.h"
#include "core/text/shared_words.h"
#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_themes.h"
#include "l10n/lookup.h"
#include "state/discover/recommendations_controller.h"
#include "state/shortcuts/shortcuts_controller.h"
#include "state/update/update_controller.h"
#include "state/wiring/language_wiring.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/podcast_stack.h"
#include "ui/folders/folders_fixture.h"
#include "ui/settings/listening_export.h"
#include "ui/settings/settings_rows.h"
#include "ui/sheets/shortcut_editor_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SettingsScreenTest : public test::FoldersLibrary {
 protected:
  void SetUp() override {
    FoldersLibrary::SetUp();
    PyloColors::reset();
    make(false);
  }
  void make(bool updatesFromSite, PodcastsController* podcasts = nullptr,
            RecommendationsController* recommendations = nullptr) {
    tester.reset();
    SettingsScreenState::Ports ports{settings, library, nullptr, false, [this] { ++exports; }};
    ports.podcasts = podcasts;
    ports.recommendations = recommendations;
    ports.openPodcasts = [this] { ++podcastPages; };
    ports.shortcuts = &shortcuts;
    ports.update = &update;
    ports.updatesFromSite = updatesFromSite;
    state = std::make_unique<SettingsScreenState>(std::move(ports));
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

  QStringList sectionKeys(const QString& id) const {
    QStringList keys;
    for (const SettingsElement& element : settingsSectionRows(state->catalogue(), id)) keys.append(element.key);
    return keys;
  }

  QStringList capsOf(const QString& key) const {
    QStringList caps;
    for (const QVariant& cap : element(key)->choices) caps.append(cap.toString());
    return caps;
  }

  ShortcutsController shortcuts{store};
  UpdateController update{UpdateControllerInputs{store, Host{}, UpdateSite{}, nullptr, 0, nullptr, {}}};
  std::unique_ptr<SettingsScreenState> state;
  std::unique_ptr<QAbstractItemModelTester> tester;
  int exports = 0;
  int podcastPages = 0;
};

TEST_F(SettingsScreenTest, EverySectionStartsClosedInOnePane) {
  EXPECT_EQ(shownKeys(), (QStringList{u"notifications"_s, u"appearance"_s, u"playback"_s, u"library"_s,
                                      u"accessibility"_s, u"listening"_s, u"tags"_s, u"shortcuts"_s, u"about"_s}));
  state->toggleSection(u"playback"_s);
  EXPECT_TRUE(shownKeys().contains(u"gapless"_s));
  EXPECT_FALSE(shownKeys().contains(u"rescan"_s));
  state->toggleSection(u"playback"_s);
  EXPECT_FALSE(shownKeys().contains(u"gapless"_s));
}

TEST_F(SettingsScreenTest, TwoPanesShowTheRememberedSection) {
  state->setTwoPane(true);
  EXPECT_EQ(state->selectedSection(), u"notifications"_s);
  state->chooseSection(u"library"_s);
  EXPECT_EQ(prefs.getString(u"settingsSection"_s), u"library"_s);
  EXPECT_EQ(shownKeys(),
            (QStringList{u"rescan"_s, u"neverPlay"_s, u"folderAsAlbum"_s, u"libraryTools"_s, u"toolsHistory"_s}));
}

TEST_F(SettingsScreenTest, TurnedDownSuggestionsAreClearedOnlyOnceConfirmed) {
  test::await(prefs.setStringList(u"recsDismissed"_s, {u"a|x"_s, u"b|y"_s}));
  RecsStore recs(prefs);
  RecommendationsController recommendations(recs, DeezerApiOptions{}, [] { return true; });
  make(false, nullptr, &recommendations);
  EXPECT_EQ(sectionKeys(u"library"_s).mid(0, 3), (QStringList{u"rescan"_s, u"neverPlay"_s, u"declinedSuggestions"_s}));
  EXPECT_EQ(element(u"declinedSuggestions"_s)->subtitle, u"2 songs hidden. Tap to clear."_s);
  QSignalSpy asked(state.get(), &SettingsScreenState::clearDeclinedAsked);
  state->activate(u"declinedSuggestions"_s);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(recommendations.turnedDown().size(), 2) << "nothing goes before the confirmation";
  state->clearDeclined();
  EXPECT_EQ(element(u"declinedSuggestions"_s)->subtitle, u"Nothing hidden from More like this yet"_s);
  test::settle();
  EXPECT_TRUE(recs.load().isEmpty());
  state->activate(u"declinedSuggestions"_s);
  EXPECT_EQ(asked.size(), 1) << "an empty list asks nothing";
  make(false);
}

TEST_F(SettingsScreenTest, ATabClearsTheSearchFirst) {
  state->setTwoPane(true);
  state->setQuery(u"gapless"_s);
  EXPECT_TRUE(state->searching());
  EXPECT_EQ(shownKeys(), (QStringList{u"playback"_s, u"gapless"_s}));
  state->chooseSection(u"listening"_s);
  EXPECT_FALSE(state->searching());
  EXPECT_EQ(shownKeys(),
            (QStringList{u"privateListening"_s, u"recapNotify"_s, u"streakReminder"_s, u"exportListening"_s}));
}

TEST_F(SettingsScreenTest, TheReminderTimeShowsWhileTheStreakReminderIsOnAndOpensItsSheet) {
  state->chooseSection(u"listening"_s);
  EXPECT_EQ(element(u"streakReminderAt"_s), nullptr);
  state->activate(u"streakReminder"_s);
  const SettingsElement* time = element(u"streakReminderAt"_s);
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->title, u"Reminder time"_s);
  EXPECT_EQ(time->subtitle, L::of().icuEveryDayAt(clockLabel(UiLocale{u"en"_s, {}, {}}, 1200)));
  QSignalSpy asked(state.get(), &SettingsScreenState::streakReminderSheetAsked);
  state->activate(u"streakReminderAt"_s);
  EXPECT_EQ(asked.size(), 1);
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

TEST_F(SettingsScreenTest, AppearanceSwatchesShowBothPagesAndTheSystemOneSplitBetweenThem) {
  const QVariantList choices = element(u"lightOrDark"_s)->choices;
  ASSERT_EQ(choices.size(), 3);
  const QVariantMap system = choices[0].toMap();
  const QVariantMap dark = choices[1].toMap();
  const QVariantMap light = choices[2].toMap();
  EXPECT_EQ(system.value(u"key"_s).toString(), u"system"_s);
  EXPECT_EQ(system.value(u"upper"_s).value<QColor>().rgba(), PyloThemes::slate().dark.page);
  EXPECT_EQ(system.value(u"lower"_s).value<QColor>().rgba(), PyloThemes::slate().light.page);
  EXPECT_FALSE(system.contains(u"dot"_s));
  EXPECT_FALSE(dark.contains(u"upper"_s));
  EXPECT_EQ(dark.value(u"fill"_s).value<QColor>().rgba(), PyloThemes::slate().dark.page);
  EXPECT_EQ(dark.value(u"dot"_s).value<QColor>().rgba(), PyloColors::raisedOf(Brightness::dark));
  EXPECT_EQ(light.value(u"fill"_s).value<QColor>().rgba(), PyloThemes::slate().light.page);
  EXPECT_EQ(light.value(u"dot"_s).value<QColor>().rgba(), PyloColors::raisedOf(Brightness::light));
  EXPECT_TRUE(system.value(u"selected"_s).toBool()) << "an unset appearance counts as system";
  EXPECT_EQ(system.value(u"centre"_s).value<QColor>().rgba(), PyloColors::text());
  EXPECT_EQ(system.value(u"check"_s).value<QColor>().rgba(), PyloColors::bg());
  EXPECT_DOUBLE_EQ(system.value(u"centreSize"_s).toDouble(), 16.72);
  EXPECT_DOUBLE_EQ(system.value(u"checkSize"_s).toDouble(), 0.32 * 38);
  EXPECT_DOUBLE_EQ(dark.value(u"dotSize"_s).toDouble(), 0.36 * 38);
}

TEST_F(SettingsScreenTest, AnUnknownStoredAppearanceSelectsTheSystemSwatch) {
  store.setAppearance(u"sepia"_s);
  state->catalogueReplaced();
  EXPECT_TRUE(element(u"lightOrDark"_s)->choices[0].toMap().value(u"selected"_s).toBool());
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

TEST_F(SettingsScreenTest, TheHomeRowOpensTheLayoutSheetAndSetupAgainRerunsOnboarding) {
  ASSERT_NE(element(u"homeLayout"_s), nullptr);
  EXPECT_EQ(element(u"homeLayout"_s)->title, u"Your home screen"_s);
  EXPECT_TRUE(sectionKeys(u"appearance"_s).contains(u"homeLayout"_s));
  QSignalSpy sheet(state.get(), &SettingsScreenState::homeLayoutSheetAsked);
  state->activate(u"homeLayout"_s);
  EXPECT_EQ(sheet.count(), 1);

  test::await(store.setOnboardingDone(true));
  ASSERT_NE(element(u"showSetupAgain"_s), nullptr);
  EXPECT_TRUE(sectionKeys(u"about"_s).contains(u"showSetupAgain"_s));
  state->activate(u"showSetupAgain"_s);
  EXPECT_FALSE(store.onboardingDone());
  EXPECT_TRUE(settings.setupAgain());
}

// The listening section's podcasts row over a real podcasts controller and a feed on a local server.
class SettingsPodcastsRowTest : public SettingsScreenTest {
 protected:
  void SetUp() override {
    SettingsScreenTest::SetUp();
    make(false, &shows.podcasts);
  }
  test::PodcastStack shows;
  test::FakeHttpServer server{[](const test::HttpRequest&) {
    return test::HttpResponse{200, "application/rss+xml", "<rss><channel><title>Show</title></channel></rss>"};
  }};
};

TEST_F(SettingsPodcastsRowTest, WithoutShowsItOpensThePodcastsPageAndWithThemTheirStorage) {
  ASSERT_NE(element(u"podcasts"_s), nullptr);
  EXPECT_TRUE(sectionKeys(u"listening"_s).endsWith(u"podcasts"_s));
  EXPECT_EQ(element(u"podcasts"_s)->subtitle, u"Follow a show to see this fill up"_s);
  QSignalSpy storage(state.get(), &SettingsScreenState::podcastStorageSheetAsked);
  state->activate(u"podcasts"_s);
  EXPECT_EQ(podcastPages, 1);
  EXPECT_EQ(storage.count(), 0);

  ASSERT_FALSE(test::await(shows.podcasts.subscribeByUrl(server.baseUrl().toString() + u"/feed.xml"_s)));
  EXPECT_EQ(element(u"podcasts"_s)->subtitle, u"1 show \u00b7 downloads and storage"_s);
  state->activate(u"podcasts"_s);
  EXPECT_EQ(storage.count(), 1);
  EXPECT_EQ(podcastPages, 1);
}

TEST_F(SettingsScreenTest, WithoutPodcastsThereIsNoPodcastsRow) {
  EXPECT_EQ(element(u"podcasts"_s), nullptr);
}

TEST_F(SettingsScreenTest, TheExportRowStartsTheExport) {
  state->activate(u"exportListening"_s);
  EXPECT_EQ(exports, 1);
}

TEST_F(SettingsScreenTest, TheShortcutsSectionListsEveryCommandInOrder) {
  EXPECT_EQ(sectionKeys(u"shortcuts"_s),
            (QStringList{u"shortcutsNote"_s, u"resetShortcuts"_s, u"shortcut.playPause"_s, u"shortcut.next"_s,
                         u"shortcut.previous"_s, u"shortcut.seekForward"_s, u"shortcut.seekBack"_s,
                         u"shortcut.seekForwardLong"_s, u"shortcut.seekBackLong"_s, u"shortcut.volumeUp"_s,
                         u"shortcut.volumeDown"_s, u"shortcut.search"_s, u"shortcut.settings"_s, u"shortcut.home"_s,
                         u"shortcut.library"_s, u"shortcut.searchTab"_s, u"shortcut.social"_s, u"shortcut.more"_s,
                         u"shortcut.like"_s, u"shortcut.shuffle"_s, u"shortcut.repeat"_s,
                         u"shortcut.exitFullScreen"_s, u"shortcut.close"_s, u"shortcut.back"_s,
                         u"shortcut.fullScreen"_s, u"shortcut.quit"_s, u"shortcut.contextMenu"_s}));
  const SettingsElement* note = element(u"shortcutsNote"_s);
  EXPECT_EQ(note->title, u"They work anywhere in Pylo, except while you type in a field."_s);
  EXPECT_EQ(note->subtitle, u"Click one to change it."_s);
  const SettingsElement* search = element(u"shortcut.search"_s);
  EXPECT_EQ(search->title, u"Search"_s);
  EXPECT_EQ(search->searchTitle, u"Search"_s);
  EXPECT_EQ(capsOf(u"shortcut.search"_s), QStringList{u"Ctrl+F"_s});
  EXPECT_EQ(search->spoken, u"Search: Ctrl+F"_s);
  EXPECT_FALSE(search->value) << "a default key is not drawn bold";
  EXPECT_EQ(capsOf(u"shortcut.back"_s).size(), 2);
  EXPECT_EQ(element(u"resetShortcuts"_s)->view, u"empty"_s) << "nothing to reset";
}

TEST_F(SettingsScreenTest, AKeyChangeIsShownAndResetAllUndoesIt) {
  shortcuts.setCustom(assignShortcut({}, ShortcutCommand::search, {'k', true}));
  EXPECT_EQ(capsOf(u"shortcut.search"_s), QStringList{u"Ctrl+K"_s});
  EXPECT_TRUE(element(u"shortcut.search"_s)->value);
  EXPECT_EQ(element(u"resetShortcuts"_s)->view, u"resetShortcuts"_s);
  EXPECT_EQ(element(u"resetShortcuts"_s)->title, u"Reset all"_s);

  shortcuts.setCustom(clearShortcut(shortcuts.custom(), ShortcutCommand::like));
  EXPECT_TRUE(capsOf(u"shortcut.like"_s).isEmpty());
  EXPECT_EQ(element(u"shortcut.like"_s)->subtitle, u"Not set"_s);
  EXPECT_EQ(element(u"shortcut.like"_s)->spoken, element(u"shortcut.like"_s)->title + u": Not set"_s);

  state->activate(u"resetShortcuts"_s);
  EXPECT_TRUE(shortcuts.custom().isEmpty());
  EXPECT_EQ(capsOf(u"shortcut.search"_s), QStringList{u"Ctrl+F"_s});
  EXPECT_EQ(capsOf(u"shortcut.like"_s), QStringList{u"Ctrl+L"_s});
  EXPECT_EQ(element(u"resetShortcuts"_s)->view, u"empty"_s);
}

TEST_F(SettingsScreenTest, ATapOnAShortcutRowOpensTheEditorForItsCommand) {
  QSignalSpy asked(state.get(), &SettingsScreenState::shortcutEditorAsked);
  state->activate(u"shortcut.like"_s);
  ASSERT_EQ(asked.size(), 1);
  auto* editor = asked.at(0).at(0).value<ShortcutEditorState*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->command(), ShortcutCommand::like);

  // What the editor saves shows on the row at once.
  editor->take({'j', true});
  EXPECT_EQ(capsOf(u"shortcut.like"_s), QStringList{u"Ctrl+J"_s});

  state->activate(u"shortcut.volumeUp"_s);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked.at(1).at(0).value<ShortcutEditorState*>()->command(), ShortcutCommand::volumeUp);
  state->activate(u"shortcut.nothing"_s);
  EXPECT_EQ(asked.size(), 2);
}

TEST_F(SettingsScreenTest, SearchFindsShortcutRowsButNeverTheNoteOrResetAll) {
  shortcuts.setCustom(assignShortcut({}, ShortcutCommand::search, {'k', true}));
  state->setQuery(u"volume"_s);
  EXPECT_EQ(shownKeys(), (QStringList{u"shortcuts"_s, u"shortcut.volumeUp"_s, u"shortcut.volumeDown"_s}));
  for (const QString& words : {u"anywhere"_s, u"Click one"_s, u"Reset all"_s}) {
    state->setQuery(words);
    EXPECT_TRUE(shownKeys().isEmpty()) << words.toStdString();
  }
}

TEST_F(SettingsScreenTest, TheUpdateSwitchIsThereOnlyForASiteBuild) {
  EXPECT_EQ(sectionKeys(u"tags"_s), QStringList{u"customTags"_s}) << "a store build's tags section has no switch";

  make(true);
  EXPECT_EQ(sectionKeys(u"tags"_s), (QStringList{u"customTags"_s, u"updateCheck"_s}));
  const SettingsElement* row = element(u"updateCheck"_s);
  EXPECT_EQ(row->kind, SettingsElement::Kind::toggle);
  EXPECT_EQ(row->title, u"Check for new builds"_s);
  EXPECT_TRUE(row->value) << "on until turned off";

  state->activate(u"updateCheck"_s);
  EXPECT_FALSE(update.enabled());
  EXPECT_FALSE(store.updateCheck());
  EXPECT_FALSE(element(u"updateCheck"_s)->value);
  update.setEnabled(true);
  EXPECT_TRUE(element(u"updateCheck"_s)->value) << "the row follows the controller";
}

TEST_F(SettingsScreenTest, TheHistorySwitchFollowsTheSettingAndToolsOpenTheirPage) {
  EXPECT_FALSE(element(u"toolsHistory"_s)->value);
  state->activate(u"toolsHistory"_s);
  EXPECT_TRUE(store.toolsHistoryOn());
  EXPECT_TRUE(element(u"toolsHistory"_s)->value);
  EXPECT_EQ(element(u"customTags"_s)->subtitle, u"None yet"_s);
}

TEST_F(SettingsScreenTest, TheAboutBlockShowsTheVersionOnceRead) {
  const auto block = [this] { return settingsSectionRows(state->catalogue(), u"about"_s).value(0); };
  EXPECT_EQ(block().title, u"Pylo"_s);
  EXPECT_EQ(block().subtitle, QString()) << "an empty line until the version is read";
  state->setVersion(u"0.12.18"_s);
  EXPECT_EQ(block().subtitle, u"By Tessaline \u00b7 Version 0.12.18"_s);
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

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST_F(SettingsScreenTest, TheBackgroundRowNamesTheSourceAndTurnsItOff) {
  tester.reset();
  state = std::make_unique<SettingsScreenState>(SettingsScreenState::Ports{settings, library});
  QSignalSpy editors(state.get(), &SettingsScreenState::backdropEditorAsked);
  EXPECT_EQ(element(u"background"_s)->subtitle, u"None"_s);
  EXPECT_FALSE(element(u"background"_s)->value);
  BackdropSpec spec;
  spec.source = BackdropSource::gradient;
  settings.setBackdrop(spec);
  test::settle();
  EXPECT_EQ(element(u"background"_s)->subtitle, u"Gradient"_s);
  EXPECT_TRUE(element(u"background"_s)->value);
  state->activate(u"background"_s);
  EXPECT_EQ(editors.count(), 1);
  state->activate(u"backgroundOff"_s);
  test::settle();
  EXPECT_EQ(element(u"background"_s)->subtitle, u"None"_s);
  EXPECT_EQ(settings.backdrop().gradient, spec.gradient);
  spec.source = BackdropSource::photo;  // a photo choice without a picture paints nothing
  settings.setBackdrop(spec);
  test::settle();
  EXPECT_EQ(element(u"background"_s)->subtitle, u"None"_s);
}

}  // namespace
}  // namespace pylo
