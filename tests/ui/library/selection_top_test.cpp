#include "ui/library/selection_top.h"

#include <gtest/gtest.h>

#include "l10n/messages.h"
#include "ui/shell/bottom_chrome.h"

namespace pylo {
namespace {

// Widths in round numbers: count 100, select-all 80, done 50; 20 px count lines, 16 px links.
SelectionTopTexts texts(double count = 100) {
  SelectionTopTexts t;
  t.count = count;
  t.selectAll = 80;
  t.done = 50;
  t.countLine = 20;
  t.linkLine = 16;
  t.countLines = [count](double width) { return int((count + width - 1) / width); };
  return t;
}

struct TopCase {
  const char* name;
  double width;
  bool selectAll;
  SelectionTop top;
  double height;
};

class SelectionTopCases : public ::testing::TestWithParam<TopCase> {};

TEST_P(SelectionTopCases, LaysOutAndMeasures) {
  const TopCase& c = GetParam();
  const SelectionTop top = SelectionTop::of(texts(), c.selectAll, c.width);
  EXPECT_EQ(top, c.top);
  EXPECT_DOUBLE_EQ(top.height(texts()), c.height);
}

// One line needs 100 + 80 + 6 + 50 = 236 px plus the 24 px of insets; without select-all 174.
INSTANTIATE_TEST_SUITE_P(
    Widths, SelectionTopCases,
    ::testing::Values(TopCase{"OneLineWhenAllFits", 260, true, {false, 1, 1}, 46},
                      TopCase{"StackedLinksOnOneRow", 259, true, {true, 1, 1}, 20 + 8 + 44},
                      TopCase{"CountAboveTheLinksRow", 170, true, {true, 1, 1}, 20 + 8 + 44},
                      TopCase{"LinksStackWhenTheirRowDoesNotFit", 100, true, {true, 2, 2}, 2 * 20 + 8 + 2 * 44},
                      TopCase{"WithoutSelectAllDoneAloneFits", 174, false, {false, 1, 1}, 46},
                      TopCase{"DoneAloneNeverStacksItsRow", 30, false, {true, 17, 1}, 17 * 20 + 8 + 44},
                      TopCase{"NoWidthAtAll", 0, true, {true, 100, 2}, 100 * 20 + 8 + 2 * 44}),
    [](const ::testing::TestParamInfo<TopCase>& info) { return std::string(info.param.name); });

TEST(SelectionTop, TallLinksSetTheLineHeight) {
  SelectionTopTexts t = texts();
  t.linkLine = 50;
  t.countLine = 60;
  EXPECT_DOUBLE_EQ(SelectionTop::of(t, true, 1000).height(t), 62);
  EXPECT_DOUBLE_EQ(SelectionTop::of(t, true, 100).height(t), 2 * 60 + 8 + 2 * 50);
}

TEST(SelectionTop, MeasuredTextsGrowWithTheTextScale) {
  PyloTextContext plain;
  PyloTextContext large;
  large.textScale = 2;
  const L& words = L::of();
  const double wide = selectionTopHeight(plain, 3, 1000);
  EXPECT_GE(wide, 46);
  EXPECT_LT(wide, 50) << "one line: the link's hit height and 2 px";
  EXPECT_GT(selectionTopHeight(plain, 3, 200), wide) << "a narrow bar stacks";
  EXPECT_GT(selectionTopHeight(large, 3, 300), selectionTopHeight(plain, 3, 300));
  const SelectionTopTexts measured =
      measureSelectionTop(plain, words.icuSongsSelected(3), words.sbSelectAll(), words.sbSelectNone(), words.tfDone());
  EXPECT_GT(measured.selectAll, 16);
  EXPECT_EQ(measured.countLines(1e6), 1);
  EXPECT_GE(measured.countLines(40), 2);
}

TEST(SelectionTop, TheBottomChromeKeepsRoomForAStackedTopLine) {
  BottomChrome chrome;
  chrome.setSelectionCount(12);
  chrome.setWindowWidth(1000);
  const double wide = chrome.clearSelection();
  chrome.setWindowWidth(200);
  PyloTextContext plain;
  EXPECT_DOUBLE_EQ(chrome.clearSelection() - wide,
                   selectionTopHeight(plain, 12, 200 - 28) - selectionTopHeight(plain, 12, 1000 - 28))
      << "the bar spans the window less 14 px on each side";
  EXPECT_GT(chrome.clearSelection(), wide);
}

}  // namespace
}  // namespace pylo
