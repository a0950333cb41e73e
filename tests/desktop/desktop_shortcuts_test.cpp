#include "desktop/desktop_shortcuts.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace pylo {
namespace {

using C = ShortcutCommand;

struct DispatchCase {
  const char* name;
  ShortcutPress press;
  ShortcutFocus focus;
  bool handled;
  std::optional<C> run;
  bool fullScreen = false;
};

class ShortcutDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(ShortcutDispatch, Decides) {
  const DispatchCase& c = GetParam();
  const bool fullScreen = c.fullScreen;
  const auto isEnabled = [fullScreen](C command) { return command != C::exitFullScreen || fullScreen; };
  const ShortcutDecision decision = decideShortcut(defaultShortcutKeys(), c.press, c.focus, isEnabled);
  EXPECT_EQ(decision.handled, c.handled);
  EXPECT_EQ(decision.run, c.run);
}

constexpr auto ctrl = Qt::ControlModifier;
constexpr auto shift = Qt::ShiftModifier;
const ShortcutFocus none{};
const ShortcutFocus field{true, true};
const ShortcutFocus button{true, false, false, true};
const ShortcutFocus menu{true, false, true};
const ShortcutFocus row{true, false, false, true, true};
const ShortcutFocus fieldInARow{true, true, false, false, true};

const DispatchCase kCases[] = {
    {"SpacePlays", {Qt::Key_Space, {}}, none, true, C::playPause},
    {"SpaceInAFieldTypes", {Qt::Key_Space, {}}, field, false, std::nullopt},
    {"CtrlLInAFieldLikes", {Qt::Key_L, ctrl}, field, true, C::like},
    {"CtrlFInAFieldSearches", {Qt::Key_F, ctrl}, field, true, C::search},
    {"LeftInAFieldMovesTheCursor", {Qt::Key_Left, {}}, field, false, std::nullopt},
    {"SpaceOnAButtonPressesIt", {Qt::Key_Space, {}}, button, false, std::nullopt},
    {"HeldRightSeeksAgain", {Qt::Key_Right, {}, true}, none, true, C::seekForward},
    {"HeldCtrlRightSkipsOnce", {Qt::Key_Right, ctrl, true}, none, true, std::nullopt},
    {"ShiftRightSeeksLong", {Qt::Key_Right, shift}, none, true, C::seekForwardLong},
    {"EscInFullScreenLeavesIt", {Qt::Key_Escape, {}}, none, true, C::exitFullScreen, true},
    {"EscOtherwiseCloses", {Qt::Key_Escape, {}}, none, true, C::close},
    {"EscInAMenuIsTheMenus", {Qt::Key_Escape, {}}, menu, false, std::nullopt},
    {"AltLeftGoesBack", {Qt::Key_Left, Qt::AltModifier}, none, true, C::back},
    {"ExtraModifierMatchesNothing", {Qt::Key_L, ctrl | Qt::AltModifier}, none, false, std::nullopt},
    {"NumLockDoesNotMatter", {Qt::Key_Right, Qt::KeypadModifier}, none, true, C::seekForward},
    {"MenuKeyOnAButtonWithoutMenuTravelsOn", {Qt::Key_Menu, {}}, button, false, std::nullopt},
    {"MenuKeyOpensTheRowsMenu", {Qt::Key_Menu, {}}, row, true, C::contextMenu},
    {"ShiftF10OpensTheRowsMenu", {Qt::Key_F10, shift}, row, true, C::contextMenu},
    {"MenuKeyWithNothingFocusedTravelsOn", {Qt::Key_Menu, {}}, none, false, std::nullopt},
    {"MenuKeyInAFieldIsTheFields", {Qt::Key_Menu, {}}, fieldInARow, false, std::nullopt},
    {"UnboundKeyTravelsOn", {Qt::Key_K, ctrl}, none, false, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Keys, ShortcutDispatch, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShortcutDispatchMaps, TwoCommandsOnOneKeyRunOnlyTheFirst) {
  ShortcutKeyMap keys = effectiveShortcutKeys(assignShortcut({}, C::like, {'f', true}));
  const ShortcutDecision decision = decideShortcut(keys, {Qt::Key_F, Qt::ControlModifier}, {}, nullptr);
  EXPECT_EQ(decision.run, C::search);
  keys = effectiveShortcutKeys(clearShortcut({}, C::playPause));
  EXPECT_FALSE(decideShortcut(keys, {Qt::Key_Space, {}}, {}, nullptr).handled);
}

TEST(ShortcutDispatchMaps, SeeksAndVolumeRepeatOthersDoNot) {
  for (C command : allShortcutCommands()) {
    const bool repeats = command == C::seekForward || command == C::seekBack || command == C::seekForwardLong ||
                         command == C::seekBackLong || command == C::volumeUp || command == C::volumeDown;
    EXPECT_EQ(actsOnRepeat(command), repeats) << nameOf(command).toStdString();
  }
}

// The focus facts read from real Qt Quick items.
TEST(ShortcutFocusFacts, FieldsButtonsAndPopupsAreTold) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import QtQuick.Controls
    Item {
      property alias field: field
      property alias button: button
      property alias shown: shown
      TextField { id: field }
      TextField { id: shown; readOnly: true }
      Button { id: button }
    })", QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  const auto item = [&root](const char* name) { return root->property(name).value<QQuickItem*>(); };
  EXPECT_TRUE(shortcutFocusOf(item("field")).typing);
  EXPECT_FALSE(shortcutFocusOf(item("shown")).typing);
  EXPECT_TRUE(shortcutFocusOf(item("button")).activates);
  EXPECT_FALSE(shortcutFocusOf(nullptr).any);
}

// The Menu key and Shift+F10 reach the focused row through the window, as a user presses them.
TEST(ShortcutContextMenu, TheKeysOpenTheFocusedRowsMenuAndOnlyItsMenu) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    Item {
      width: 200; height: 200
      property alias row: row
      property alias plain: plain
      property alias menuless: menuless
      property alias asked: asked
      Item { id: row; property int opened: 0; activeFocusOnTab: true; function openMenuHere() { ++opened } }
      Item { id: menuless; property int opened: 0; function hasMenu() { return false } function openMenuHere() { ++opened } }
      Item { id: asked; property int opened: 0; function hasMenu() { return true } function openMenuHere() { ++opened } }
      Item { id: plain; activeFocusOnTab: true }
    })", QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  QQuickWindow window;
  auto* content = qobject_cast<QQuickItem*>(root.get());
  content->setParentItem(window.contentItem());
  window.show();
  int commands = 0;
  const ShortcutKeyMap keys = defaultShortcutKeys();
  DesktopShortcuts shortcuts(window, [&keys]() -> const ShortcutKeyMap& { return keys; }, nullptr,
                             [&commands](C) { ++commands; });
  const auto press = [&window](int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&window, &event);
    return event.isAccepted();
  };
  const auto item = [&root](const char* name) { return root->property(name).value<QQuickItem*>(); };

  item("row")->forceActiveFocus();
  ASSERT_EQ(window.activeFocusItem(), item("row"));
  EXPECT_TRUE(press(Qt::Key_Menu, {}));
  EXPECT_TRUE(press(Qt::Key_F10, Qt::ShiftModifier));
  EXPECT_EQ(item("row")->property("opened").toInt(), 2);

  item("menuless")->forceActiveFocus();
  press(Qt::Key_Menu, {});
  EXPECT_EQ(item("menuless")->property("opened").toInt(), 0) << "an item that says it has no menu opens none";
  item("asked")->setProperty("activeFocusOnTab", true);
  item("asked")->forceActiveFocus();
  EXPECT_TRUE(press(Qt::Key_Menu, {}));
  EXPECT_EQ(item("asked")->property("opened").toInt(), 1) << "one that says it has one opens it";
  item("plain")->forceActiveFocus();
  EXPECT_FALSE(shortcutFocusOf(item("plain")).hasMenu);
  EXPECT_EQ(commands, 0) << "the menu command never reaches the command runner";
}

}  // namespace
}  // namespace pylo
