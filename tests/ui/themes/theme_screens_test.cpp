#include <QSignalSpy>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/theme/pylo_colors.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/theme_studio.h"
#include "state/settings/settings_controller.h"
#include "support/async.h"
#include "ui/themes/theme_editor_state.h"
#include "ui/themes/themes_screen_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class ThemeScreensTest : public testing::Test {
 protected:
  void SetUp() override {
    PyloColors::reset();
    settings.nowMicros = [this] { return micros; };
  }
  void TearDown() override { PyloColors::reset(); }

  std::unique_ptr<ThemeEditorState> editorOn(const QString& text) {
    ThemeEditorState::Ports ports{settings};
    ports.askFix = [this](std::function<void(std::optional<bool>)> done) {
      ++fixQuestions;
      done(fixAnswer);
    };
    ports.askName = [this](const QString& initial, std::function<void(std::optional<QString>)> done) {
      offeredName = initial;
      done(nameAnswer);
    };
    ports.pickColour = [this](ColourPickerState* picker) { pickers.append(picker); };
    ports.toast = [this](const QString& message) { toasts.append(message); };
    ports.askDiscard = [this](std::function<void(bool)> done) {
      ++discardQuestions;
      done(discardAnswer);
    };
    ports.close = [this] { ++closes; };
    return std::make_unique<ThemeEditorState>(std::move(ports), text);
  }

  QStringList ownIds() const {
    QStringList ids;
    for (const PyloTheme& theme : settings.customThemes()) ids.append(theme.id);
    return ids;
  }

  Preferences preferences;
  SettingsStore store{preferences};
  SettingsController settings{store};
  qint64 micros = 1000;
  int fixQuestions = 0;
  std::optional<bool> fixAnswer = false;
  std::optional<QString> nameAnswer = u"Dusk"_s;
  QString offeredName;
  QList<ColourPickerState*> pickers;
  QStringList toasts;
  int discardQuestions = 0;
  bool discardAnswer = false;
  int closes = 0;
};

TEST_F(ThemeScreensTest, NewIdsCountUpPastTheSavedOnes) {
  const QString first = settings.newCustomThemeId();
  EXPECT_EQ(first, u"my-"_s + QString::number(1000, 36));
  settings.saveCustomTheme(ThemeStudio::fresh(first));
  test::settle();
  EXPECT_EQ(settings.newCustomThemeId(), u"my-"_s + QString::number(1001, 36));
}

TEST_F(ThemeScreensTest, ANewThemeIsUnsavedAndItsFirstSaveAsksForAName) {
  std::unique_ptr<ThemeEditorState> editor = editorOn({});
  EXPECT_TRUE(editor->isNew());
  EXPECT_TRUE(editor->dirty());
  EXPECT_EQ(editor->title(), u"New theme"_s);
  editor->chooseAccent(u"amber"_s);
  editor->save(true);
  test::settle();
  EXPECT_EQ(offeredName, u"New theme"_s);
  EXPECT_FALSE(editor->dirty());
  EXPECT_EQ(editor->title(), u"Dusk"_s);
  ASSERT_EQ(settings.customThemes().size(), 1);
  EXPECT_EQ(settings.customThemes()[0].accent, std::optional<Argb>(0xFFE9B452));
  EXPECT_EQ(settings.appliedCustomThemeId(), settings.customThemes()[0].id);
  EXPECT_EQ(toasts, QStringList{u"“Dusk” saved"_s});
}

TEST_F(ThemeScreensTest, ADismissedNameSavesNothing) {
  nameAnswer.reset();
  std::unique_ptr<ThemeEditorState> editor = editorOn({});
  editor->save(false);
  test::settle();
  EXPECT_TRUE(settings.customThemes().isEmpty());
  EXPECT_TRUE(editor->dirty());
}

TEST_F(ThemeScreensTest, EditingBackToTheSavedValuesIsClean) {
  PyloTheme saved = ThemeStudio::withName(ThemeStudio::fresh(u"my-a"_s), u"Mine"_s);
  settings.saveCustomTheme(saved);
  test::settle();
  std::unique_ptr<ThemeEditorState> editor = editorOn(PyloThemeCodec::encode(saved));
  EXPECT_FALSE(editor->isNew());
  EXPECT_FALSE(editor->dirty());
  EXPECT_EQ(editor->title(), u"Mine"_s);
  editor->chooseAccent(u"teal"_s);
  EXPECT_TRUE(editor->dirty());
  editor->chooseAccent(u"own"_s);
  EXPECT_FALSE(editor->dirty());
}

// The shell's back keys and the mouse's back button reach the editor through `holdBack`, the
// page's back button through `leave`: each asks before unsaved changes go.
TEST_F(ThemeScreensTest, EveryWayBackAsksBeforeUnsavedChangesGo) {
  PyloTheme saved = ThemeStudio::withName(ThemeStudio::fresh(u"my-a"_s), u"Mine"_s);
  settings.saveCustomTheme(saved);
  test::settle();
  struct Case {
    bool edited;
    bool discard;
    bool held;
    int asked;
    int closed;
  };
  for (const Case& c : {Case{false, false, false, 0, 0}, Case{true, false, true, 1, 0}, Case{true, true, true, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "edited " << c.edited << ", discard " << c.discard);
    std::unique_ptr<ThemeEditorState> editor = editorOn(PyloThemeCodec::encode(saved));
    if (c.edited) editor->chooseAccent(u"teal"_s);
    discardAnswer = c.discard;
    discardQuestions = closes = 0;
    EXPECT_EQ(editor->holdBack(), c.held);
    EXPECT_EQ(discardQuestions, c.asked);
    EXPECT_EQ(closes, c.closed);
    discardQuestions = closes = 0;
    editor->leave();
    EXPECT_EQ(discardQuestions, c.asked);
    EXPECT_EQ(closes, c.held ? c.closed : 1);
  }
}

TEST_F(ThemeScreensTest, ANewThemeAsksBeforeItIsLeftUnsaved) {
  std::unique_ptr<ThemeEditorState> editor = editorOn({});
  EXPECT_TRUE(editor->holdBack());
  EXPECT_EQ(discardQuestions, 1);
  EXPECT_EQ(closes, 0);
}

TEST_F(ThemeScreensTest, AccentDotsMarkThePresetOrTheCustomColour) {
  std::unique_ptr<ThemeEditorState> editor = editorOn({});
  const auto selected = [&] {
    QStringList keys;
    for (const QVariant& v : editor->accents())
      if (v.toMap().value(u"selected"_s).toBool()) keys.append(v.toMap().value(u"key"_s).toString());
    return keys;
  };
  EXPECT_EQ(selected(), QStringList{u"own"_s});
  editor->chooseAccent(u"rose"_s);
  EXPECT_EQ(selected(), QStringList{u"rose"_s});
  editor->chooseAccent(u"custom"_s);
  ASSERT_EQ(pickers.size(), 1);
  pickers[0]->setHuePosition(0.5);
  pickers[0]->confirm();
  EXPECT_EQ(selected(), QStringList{u"custom"_s});
  EXPECT_EQ(colour::alpha(*editor->draftTheme().accent), 0xFF);
}

TEST_F(ThemeScreensTest, PageRowsFollowWhatTheThemeIsMadeFor) {
  std::unique_ptr<ThemeEditorState> editor = editorOn({});
  editor->chooseVariants(u"dark"_s);
  EXPECT_TRUE(editor->darkPageShown());
  EXPECT_FALSE(editor->lightPageShown());
  editor->chooseVariants(u"light"_s);
  EXPECT_FALSE(editor->darkPageShown());
  editor->chooseVariants(u"both"_s);
  EXPECT_TRUE(editor->darkPageShown() && editor->lightPageShown());
}

TEST_F(ThemeScreensTest, AThemeWithIssuesAsksAndFixAndSaveRepairsIt) {
  std::unique_ptr<ThemeEditorState> editor = editorOn({});
  editor->pickLightPage();
  ASSERT_EQ(pickers.size(), 1);
  pickers[0]->setSaturationPosition(0);
  pickers[0]->setBrightnessPosition(0.1);  // a dark "light" page: the dark words stop reading
  pickers[0]->confirm();
  ASSERT_GT(editor->issueCount(), 0);
  EXPECT_LE(editor->issues().size(), 6);
  fixAnswer = true;
  editor->save(false);
  test::settle();
  EXPECT_EQ(fixQuestions, 1);
  EXPECT_EQ(editor->issueCount(), 0);
  ASSERT_EQ(settings.customThemes().size(), 1);
  EXPECT_TRUE(ThemeStudio::issuesOf(settings.customThemes()[0]).isEmpty());
}

TEST_F(ThemeScreensTest, ThemesPageAppliesPresetsAndOwnThemes) {
  ThemesScreenState themes({settings});
  const auto inUse = [&](const QVariantList& rows) {
    QStringList keys;
    for (const QVariant& v : rows)
      if (v.toMap().value(u"inUse"_s).toBool()) keys.append(v.toMap().value(u"key"_s).toString());
    return keys;
  };
  EXPECT_EQ(inUse(themes.presets()), QStringList{u"slate"_s});
  themes.apply(u"ember"_s);
  test::settle();
  EXPECT_EQ(inUse(themes.presets()), QStringList{u"ember"_s});
  settings.saveCustomTheme(ThemeStudio::withName(ThemeStudio::fresh(u"my-x"_s, u"midnight"_s), u"Night"_s));
  test::settle();
  themes.apply(u"my-x"_s);
  test::settle();
  EXPECT_TRUE(inUse(themes.presets()).isEmpty());
  EXPECT_EQ(inUse(themes.own()), QStringList{u"my-x"_s});
  themes.duplicate(u"my-x"_s);
  test::settle();
  ASSERT_EQ(settings.customThemes().size(), 2);
  EXPECT_EQ(settings.customThemes()[1].name, u"Night copy"_s);
  themes.rename(u"my-x"_s, u"   "_s);
  test::settle();
  EXPECT_EQ(themes.nameOf(u"my-x"_s), u"Night"_s);
  EXPECT_EQ(themes.deleteBody(u"my-x"_s), u"It’s the theme in use, so Slate goes back on. This can’t be undone."_s);
  themes.remove(u"my-x"_s);
  test::settle();
  EXPECT_EQ(ownIds().size(), 1);
  EXPECT_EQ(inUse(themes.presets()), QStringList{u"slate"_s});
}

}  // namespace
}  // namespace pylo
