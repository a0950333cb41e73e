#include "state/library/selection_controller.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const QStringList rows{u"r0"_s, u"r1"_s, u"r2"_s, u"r3"_s, u"r4"_s, u"r5"_s, u"r6"_s, u"r7"_s};

TEST(SelectionController, PlainClickOpensOrToggles) {
  SelectionController selection;
  int opened = 0;
  const auto open = [&] { ++opened; };
  selection.click(u"r1"_s, open, rows, u"library"_s, {});
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(selection.active());
  selection.enter(u"r1"_s);
  selection.click(u"r2"_s, open, rows, u"library"_s, {});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(selection.ids(), (QStringList{u"r1"_s, u"r2"_s}));
  selection.click(u"r3"_s, open, rows, SelectionController::playlistScope(12), {});
  EXPECT_EQ(opened, 2);
}

TEST(SelectionController, EachOpeningRunsTheEnteredHookOnce) {
  SelectionController selection;
  int entered = 0;
  selection.entered = [&] { ++entered; };
  selection.enter(u"r1"_s);
  selection.toggle(u"r2"_s);
  selection.click(u"r3"_s, [] {}, rows, u"library"_s, {});
  EXPECT_EQ(entered, 1);
  selection.clear();
  selection.controlClick(u"r4"_s, u"library"_s);
  EXPECT_EQ(entered, 2);
}

TEST(SelectionController, ControlClickOnAnotherPageStartsThere) {
  SelectionController selection;
  const QString playlist = SelectionController::playlistScope(12);
  EXPECT_EQ(playlist, u"playlist:12"_s);
  selection.enter(u"p1"_s, playlist);
  selection.click(u"r1"_s, {}, rows, u"library"_s, ClickKeys{true, false});
  EXPECT_TRUE(selection.ownedBy(u"library"_s));
  EXPECT_EQ(selection.ids(), QStringList{u"r1"_s});
}

TEST(SelectionController, ShiftRangesOnlyAdd) {
  SelectionController selection;
  selection.enter(u"r2"_s);
  selection.shiftClick(u"r7"_s, rows, u"library"_s);
  EXPECT_EQ(selection.ids().size(), 6);
  EXPECT_EQ(selection.anchor(), u"r2"_s);
  selection.shiftClick(u"r4"_s, rows, u"library"_s);
  EXPECT_EQ(selection.ids().size(), 6);
}

TEST(SelectionController, ShiftWithoutUsableAnchorActsAsControl) {
  SelectionController selection;
  selection.shiftClick(u"r3"_s, rows, u"library"_s);
  EXPECT_EQ(selection.ids(), QStringList{u"r3"_s});
  selection.enter(u"gone"_s);
  selection.shiftClick(u"r5"_s, rows, u"library"_s);
  EXPECT_EQ(selection.ids(), (QStringList{u"gone"_s, u"r5"_s}));
}

TEST(SelectionController, EmptyingClosesUnlessOpenedEmpty) {
  SelectionController selection;
  QSignalSpy changes(&selection, &SelectionController::changed);
  selection.enter(u"r1"_s);
  selection.toggle(u"r1"_s);
  EXPECT_FALSE(selection.active());
  selection.enter(std::nullopt);
  selection.toggle(u"r1"_s);
  selection.toggle(u"r1"_s);
  EXPECT_TRUE(selection.active());
  EXPECT_TRUE(selection.ids().isEmpty());
  selection.selectAll({});
  EXPECT_TRUE(selection.active());
  selection.clear();
  EXPECT_FALSE(selection.active());
  EXPECT_FALSE(selection.anchor());
  EXPECT_EQ(changes.count(), 7);
}

}  // namespace
}  // namespace pylo
