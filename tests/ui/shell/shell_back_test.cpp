#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"
#include "ui/shell/shell_back.h"
#include "ui/shell/shell_lifecycle.h"

namespace pylo {
namespace {

class BackChain : public testing::Test {
 protected:
  ShellBackChain chain() {
    return ShellBackChain(nav, {.selectionShowing = [this] { return selectionShowing(nav, selection); },
                                .clearSelection = [this] { selection.clear(); },
                                .queueHasEntries = [this] { return queued; },
                                .leave = [this] { ++left; }});
  }

  NavController nav;
  SelectionController selection;
  bool queued = false;
  int left = 0;
};

TEST_F(BackChain, OnTheHomeRootTheKeysDoNothingAndThePlatformLeaves) {
  ShellBackChain back = chain();
  EXPECT_FALSE(back.keyboardBack());
  EXPECT_FALSE(back.keyboardClose());
  EXPECT_EQ(left, 0);
  back.handleSystemBack();
  EXPECT_EQ(left, 1);
}

TEST_F(BackChain, OnAnotherRootBackGoesHomeAndEscapeDoesNothing) {
  ShellBackChain back = chain();
  nav.chooseTab(NavTab::library);
  EXPECT_FALSE(back.keyboardClose());
  EXPECT_EQ(nav.tab(), NavTab::library);
  EXPECT_TRUE(back.keyboardBack());
  EXPECT_EQ(nav.tab(), NavTab::home);
}

TEST_F(BackChain, ASelectionOnTheSongsTabIsClearedFirst) {
  ShellBackChain back = chain();
  nav.chooseTab(NavTab::library);
  selection.enter(QStringLiteral("a"));
  EXPECT_TRUE(back.keyboardClose());
  EXPECT_FALSE(selection.active());
  EXPECT_EQ(nav.tab(), NavTab::library) << "the page stays";
}

TEST_F(BackChain, APlaylistsSelectionShowsOnlyOnItsOwnPage) {
  nav.openPlaylist(4);
  selection.enter(QStringLiteral("a"), SelectionController::playlistScope(4));
  EXPECT_TRUE(selectionShowing(nav, selection));
  EXPECT_TRUE(playlistBarShowing(nav, selection));
  nav.openPlaylist(5);
  EXPECT_FALSE(selectionShowing(nav, selection));
  nav.setTab(LibraryTab::albums);
  selection.enter(QStringLiteral("b"));
  nav.goLibrary();
  EXPECT_FALSE(selectionShowing(nav, selection)) << "the library's selection shows on its songs tab";
}

TEST_F(BackChain, TheQueueClosesWithThePlayerWhenItIsEmpty) {
  ShellBackChain back = chain();
  nav.openNow();
  nav.openQueue();
  EXPECT_TRUE(back.keyboardBack());
  EXPECT_EQ(nav.screen(), AppScreen::home);
}

struct KeyCase {
  int key;
  Qt::KeyboardModifiers modifiers;
  bool inText;
  BackCommand command;
};

class BackKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(BackKeys, MapToTheirCommand) {
  const KeyCase c = GetParam();
  EXPECT_EQ(backCommandFor(c.key, c.modifiers, c.inText), c.command);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BackKeys,
    testing::Values(KeyCase{Qt::Key_Escape, Qt::NoModifier, false, BackCommand::close},
                    KeyCase{Qt::Key_Escape, Qt::NoModifier, true, BackCommand::close},
                    KeyCase{Qt::Key_Left, Qt::AltModifier, false, BackCommand::back},
                    KeyCase{Qt::Key_Left, Qt::NoModifier, false, BackCommand::none},
                    KeyCase{Qt::Key_Backspace, Qt::NoModifier, false, BackCommand::back},
                    KeyCase{Qt::Key_Backspace, Qt::NoModifier, true, BackCommand::none},
                    KeyCase{Qt::Key_Backspace, Qt::ControlModifier, false, BackCommand::none}));

class WindowKeys : public testing::Test {
 protected:
  void SetUp() override { nav.openAlbum(QStringLiteral("A")); }
  bool send(QEvent&& event) {
    QCoreApplication::sendEvent(&window, &event);
    return event.isAccepted();
  }
  void press(int key) { send(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier)); }

  NavController nav;
  SelectionController selection;
  ShellBackChain chain{nav, {.selectionShowing = [this] { return selectionShowing(nav, selection); }}};
  bool panel = false;
  QQuickWindow window;
  ShellBackKeys keys{window, chain, [this] { return panel; }};
};

TEST_F(WindowKeys, BackspaceInATextFieldStaysWithTheField) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nTextInput { width: 100; height: 20 }", QUrl());
  std::unique_ptr<QObject> made(component.create());
  auto* field = qobject_cast<QQuickItem*>(made.get());
  ASSERT_NE(field, nullptr) << component.errorString().toStdString();
  field->setParentItem(window.contentItem());
  window.show();
  field->forceActiveFocus();
  ASSERT_TRUE(takesText(window.activeFocusItem()));
  press(Qt::Key_Backspace);
  EXPECT_EQ(nav.screen(), AppScreen::album);
  field->setProperty("readOnly", true);
  press(Qt::Key_Backspace);
  EXPECT_EQ(nav.screen(), AppScreen::home) << "a text that cannot be edited lets Backspace go back";
}

TEST_F(WindowKeys, TheMouseBackButtonGoesBackAndAPanelKeepsItsKeys) {
  panel = true;
  press(Qt::Key_Escape);
  EXPECT_EQ(nav.screen(), AppScreen::album);
  panel = false;
  send(QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::BackButton, Qt::BackButton,
                   Qt::NoModifier));
  EXPECT_EQ(nav.screen(), AppScreen::home);
}

TEST(ShellLifecycle, FlushesOnceEachTimeTheApplicationGoesAway) {
  int flushed = 0;
  ShellLifecycle lifecycle([&flushed] { ++flushed; });
  lifecycle.noteState(Qt::ApplicationActive);
  lifecycle.noteState(Qt::ApplicationInactive);
  EXPECT_EQ(flushed, 0) << "the focus elsewhere is not away";
  lifecycle.noteState(Qt::ApplicationHidden);
  lifecycle.noteState(Qt::ApplicationSuspended);
  EXPECT_EQ(flushed, 1);
  lifecycle.noteState(Qt::ApplicationActive);
  lifecycle.noteState(Qt::ApplicationHidden);
  EXPECT_EQ(flushed, 2);
}

TEST(ShellLifecycle, AMinimisedOrHiddenWindowIsAway) {
  int flushed = 0;
  ShellLifecycle lifecycle([&flushed] { ++flushed; });
  lifecycle.noteVisibility(QWindow::Minimized);
  lifecycle.noteVisibility(QWindow::Hidden);
  EXPECT_EQ(flushed, 1);
  lifecycle.noteVisibility(QWindow::Maximized);
  lifecycle.noteVisibility(QWindow::Minimized);
  EXPECT_EQ(flushed, 2);
}

}  // namespace
}  // namespace pylo
