#include "ui/sheets/shortcut_editor_state.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/shortcuts/shortcuts_controller.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using C = ShortcutCommand;

class ShortcutEditorTest : public ::testing::Test {
 protected:
  std::unique_ptr<ShortcutEditorState> edit(C command) {
    auto state = std::make_unique<ShortcutEditorState>(shortcuts, command);
    finished = std::make_unique<QSignalSpy>(state.get(), &ShortcutEditorState::finished);
    return state;
  }
  const KeyBindings& keysOf(C command) const { return shortcuts.keys()[size_t(command)]; }

  Preferences prefs;
  SettingsStore settings{prefs};
  ShortcutsController shortcuts{settings};
  std::unique_ptr<QSignalSpy> finished;
};

TEST_F(ShortcutEditorTest, EscapeCancelsAndTabIsLeftToTheButtons) {
  auto editor = edit(C::exitFullScreen);
  EXPECT_FALSE(editor->press(Qt::Key_Tab, 0, false));
  EXPECT_TRUE(editor->press(Qt::Key_Control, Qt::ControlModifier, false));
  EXPECT_EQ(editor->captured(), QString()) << "a modifier alone waits";
  EXPECT_TRUE(editor->press(Qt::Key_Escape, 0, false));
  EXPECT_EQ(finished->size(), 1);
  EXPECT_TRUE(shortcuts.custom().isEmpty());
}

TEST_F(ShortcutEditorTest, QuitKeepsItsOnlyKey) {
  auto editor = edit(C::like);
  editor->press(Qt::Key_Q, Qt::ControlModifier, false);
  EXPECT_EQ(editor->refusal(), u"Those keys quit Pylo, and Quit needs a key."_s);
  EXPECT_FALSE(editor->conflict());
  EXPECT_EQ(finished->size(), 0);
  EXPECT_FALSE(edit(C::quit)->offersClear());
}

TEST_F(ShortcutEditorTest, AConflictIsReplacedOrLeftAlone) {
  auto editor = edit(C::search);
  editor->press(Qt::Key_Space, 0, false);
  ASSERT_TRUE(editor->conflict());
  EXPECT_EQ(editor->heading(), u"Search"_s);
  EXPECT_EQ(editor->body(), u"These keys already do Play or pause. Replace takes them from it."_s);
  EXPECT_FALSE(editor->press(Qt::Key_Return, 0, false)) << "Enter goes to the focused Replace";
  editor->replace();
  EXPECT_EQ(finished->size(), 1);
  EXPECT_TRUE(keysOf(C::playPause).isEmpty());
  EXPECT_EQ(keysOf(C::search), KeyBindings{{keyids::space}});
  EXPECT_EQ(settings.shortcutKeys(), uR"({"playPause":[],"search":[{"k":32,"m":""}]})"_s);
}

TEST_F(ShortcutEditorTest, TheOwnDefaultSavesAndDropsTheOverride) {
  shortcuts.setCustom(assignShortcut({}, C::fullScreen, {keyids::f10}));
  auto editor = edit(C::fullScreen);
  EXPECT_TRUE(editor->offersReset());
  editor->press(Qt::Key_F11, 0, false);
  EXPECT_EQ(finished->size(), 1);
  EXPECT_TRUE(shortcuts.custom().isEmpty());
  EXPECT_EQ(settings.shortcutKeys(), std::nullopt);
}

TEST_F(ShortcutEditorTest, RefusalsKeepCapturing) {
  auto editor = edit(C::like);
  editor->press(Qt::Key_A, 0, false);
  EXPECT_EQ(editor->refusal(), u"That key types text. Add a modifier, like Ctrl."_s);
  editor->press(Qt::Key_K, Qt::MetaModifier, false);
  EXPECT_TRUE(editor->refusal().endsWith(u" belongs to your computer\u2019s system."_s));
  editor->press(Qt::Key_K, Qt::ControlModifier, false);
  EXPECT_EQ(finished->size(), 1);
  EXPECT_EQ(keysOf(C::like), (KeyBindings{{'k', true}}));
}

TEST_F(ShortcutEditorTest, RemovingBothKeysOfBack) {
  auto editor = edit(C::back);
  ASSERT_TRUE(editor->offersClear());
  editor->removeKeys();
  EXPECT_TRUE(keysOf(C::back).isEmpty());
}

}  // namespace
}  // namespace pylo
