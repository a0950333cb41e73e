#include "ui/motion/pressable_state.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "support/async.h"

namespace pylo {
namespace {

class PressableStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // A control at (10, 10) of 100 x 40 in the window.
  PressableState* make(QQuickItem* parent = nullptr) {
    auto* p = new PressableState(parent ? parent : window.contentItem());
    p->setPosition({10, 10});
    p->setSize({100, 40});
    p->setPressedScale(0.97);
    auto* status = static_cast<QQmlParserStatus*>(p);
    status->classBegin();
    status->componentComplete();
    return p;
  }
  QPoint inside(PressableState* p) const { return p->mapToScene({50, 20}).toPoint(); }

  QQuickWindow window;
};

TEST_F(PressableStateTest, WithoutHandlersItIsInert) {
  auto* p = make();
  EXPECT_FALSE(p->interactive());
  EXPECT_EQ(p->acceptedMouseButtons(), Qt::NoButton);
  EXPECT_FALSE(p->acceptHoverEvents());
  EXPECT_NE(p->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(p->accessibleRole(), int(QAccessible::NoRole));
  QTest::mousePress(&window, Qt::LeftButton, {}, inside(p));
  EXPECT_FALSE(p->pressed());
  EXPECT_DOUBLE_EQ(p->contentScale(), 1.0);
}

TEST_F(PressableStateTest, AHandlerMakesItAButtonWithAHandCursor) {
  auto* p = make();
  QSignalSpy interactive(p, &PressableState::interactiveChanged);
  QObject::connect(p, &PressableState::tapped, [] {});
  EXPECT_TRUE(p->interactive());
  EXPECT_EQ(interactive.count(), 1);
  EXPECT_EQ(p->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(p->accessibleRole(), int(QAccessible::Button));
  p->setSemanticButton(false);
  EXPECT_EQ(p->accessibleRole(), int(QAccessible::NoRole));
}

TEST_F(PressableStateTest, DroppingAHandlerMakesItInertAgainWithoutWaitingOnTheConnectionLock) {
  auto* p = make();
  // Watchers of other signals come and go (a theme scope following reparenting, say).
  const QMetaObject::Connection watcher = QObject::connect(p, &QQuickItem::parentChanged, [] {});
  QObject::disconnect(watcher);
  const QMetaObject::Connection tap = QObject::connect(p, &PressableState::tapped, [] {});
  EXPECT_TRUE(p->interactive());
  QObject::disconnect(tap);
  EXPECT_TRUE(test::spinUntil([&] { return !p->interactive(); }));
}

TEST_F(PressableStateTest, PressShrinksAndReleaseTaps) {
  auto* p = make();
  QSignalSpy taps(p, &PressableState::tapped);
  QTest::mousePress(&window, Qt::LeftButton, {}, inside(p));
  EXPECT_TRUE(p->pressed());
  EXPECT_DOUBLE_EQ(p->contentScale(), 0.97);
  QTest::mouseRelease(&window, Qt::LeftButton, {}, inside(p));
  EXPECT_FALSE(p->pressed());
  EXPECT_EQ(taps.count(), 1);
}

TEST_F(PressableStateTest, ReleasingOutsideDoesNotTap) {
  auto* p = make();
  QSignalSpy taps(p, &PressableState::tapped);
  QTest::mousePress(&window, Qt::LeftButton, {}, inside(p));
  QTest::mouseMove(&window, {150, 150});
  QTest::mouseRelease(&window, Qt::LeftButton, {}, {150, 150});
  EXPECT_FALSE(p->pressed());
  EXPECT_EQ(taps.count(), 0);
}

TEST_F(PressableStateTest, ATouchPressShowsTheFillOnlyWhenAsked) {
  auto* p = make();
  QObject::connect(p, &PressableState::tapped, [] {});
  p->setFill(QColor(10, 20, 30, 40));
  EXPECT_EQ(p->shownFill(), QColor(10, 20, 30, 0));
  static QPointingDevice* const touch = QTest::createTouchDevice();  // lives for the process
  QTest::touchEvent(&window, touch).press(0, inside(p));
  ASSERT_TRUE(p->pressed());
  EXPECT_FALSE(p->hovered());
  EXPECT_EQ(p->shownFill().alpha(), 0);
  p->setFillWhilePressed(true);
  EXPECT_EQ(p->shownFill(), QColor(10, 20, 30, 40));
  QTest::touchEvent(&window, touch).release(0, inside(p));
  EXPECT_EQ(p->shownFill().alpha(), 0);
}

TEST_F(PressableStateTest, HoverShowsTheFillOrElseTheThemeFill) {
  auto* p = make();
  QObject::connect(p, &PressableState::tapped, [] {});
  p->setThemeFill(QColor(1, 2, 3, 4));
  QTest::mouseMove(&window, {190, 190});
  QTest::mouseMove(&window, inside(p));
  ASSERT_TRUE(p->hovered());
  EXPECT_EQ(p->shownFill(), QColor(1, 2, 3, 4));
  p->setFill(QColor(10, 20, 30, 40));
  EXPECT_EQ(p->shownFill(), QColor(10, 20, 30, 40));
  QTest::mouseMove(&window, {190, 190});
  EXPECT_FALSE(p->hovered());
}

TEST_F(PressableStateTest, EnterAndSpaceActivate) {
  auto* p = make();
  QSignalSpy taps(p, &PressableState::tapped);
  p->forceActiveFocus();
  QTest::keyClick(&window, Qt::Key_Return);
  QTest::keyClick(&window, Qt::Key_Space);
  QTest::keyClick(&window, Qt::Key_A);
  EXPECT_EQ(taps.count(), 2);
  EXPECT_FALSE(p->pressed());
}

TEST_F(PressableStateTest, RightClickOpensTheMenuAtThePointer) {
  auto* p = make();
  QSignalSpy menus(p, &PressableState::menuRequested);
  QTest::mouseClick(&window, Qt::RightButton, {}, inside(p));
  ASSERT_EQ(menus.count(), 1);
  EXPECT_EQ(menus[0][0].toPointF(), window.mapToGlobal(QPointF(inside(p))));
}

TEST_F(PressableStateTest, TheMenuCommandOpensItAtTheCentre) {
  auto* p = make();
  QSignalSpy menus(p, &PressableState::menuRequested);
  p->openMenuHere();
  ASSERT_EQ(menus.count(), 1);
  EXPECT_EQ(menus[0][0].toPointF(), p->mapToGlobal(QPointF(50, 20)));
}

TEST_F(PressableStateTest, AMousePressFocusesWithoutARingAndTabShowsIt) {
  auto* p = make();
  QObject::connect(p, &PressableState::menuRequested, [](QPointF) {});
  auto* other = make();
  other->setY(100);
  QObject::connect(other, &PressableState::tapped, [] {});
  QTest::mouseClick(&window, Qt::LeftButton, {}, inside(p));
  ASSERT_TRUE(test::spinUntil([&] { return p->hasActiveFocus(); }));
  EXPECT_TRUE(p->fromPointer());
  EXPECT_TRUE(p->focusHighlight());
  EXPECT_EQ(p->shownRing().alpha(), 0);
  other->forceActiveFocus(Qt::TabFocusReason);
  p->forceActiveFocus(Qt::TabFocusReason);
  EXPECT_FALSE(p->fromPointer());
  EXPECT_EQ(p->shownRing().alpha(), 255);
}

TEST_F(PressableStateTest, NestedMenusFocusOnlyTheInnerControl) {
  auto* outer = make();
  QObject::connect(outer, &PressableState::menuRequested, [](QPointF) {});
  auto* inner = make(outer);
  inner->setPosition({0, 0});
  inner->setSize({50, 40});
  QObject::connect(inner, &PressableState::menuRequested, [](QPointF) {});
  QTest::mouseClick(&window, Qt::LeftButton, {}, outer->mapToScene({10, 10}).toPoint());
  ASSERT_TRUE(test::spinUntil([&] { return inner->hasActiveFocus(); }));
  EXPECT_FALSE(outer->fromPointer());
}

TEST_F(PressableStateTest, APressOnAPlainButtonInsideARowFocusesTheRow) {
  auto* row = make();
  QObject::connect(row, &PressableState::menuRequested, [](QPointF) {});
  auto* button = make(row);
  button->setPosition({0, 0});
  button->setSize({50, 40});
  QSignalSpy buttonTaps(button, &PressableState::tapped);
  QTest::mouseClick(&window, Qt::LeftButton, {}, row->mapToScene({10, 10}).toPoint());
  ASSERT_TRUE(test::spinUntil([&] { return row->hasActiveFocus(); }));
  EXPECT_EQ(buttonTaps.count(), 1);
}

}  // namespace
}  // namespace pylo
