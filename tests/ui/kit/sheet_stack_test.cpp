#include "ui/kit/sheet_stack.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace pylo {
namespace {

class SheetStackTest : public ::testing::Test {
 protected:
  SheetStack::Completion record(std::vector<std::optional<QVariant>>& into) {
    return [&into](std::optional<QVariant> result) { into.push_back(std::move(result)); };
  }
  QVariant role(int row, SheetStack::Role r) { return stack.data(stack.index(row), r); }

  SheetStack stack{nullptr};
  QAbstractItemModelTester tester{&stack, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

struct FormCase {
  qreal width;
  bool dialog;
};
class SheetFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(SheetFormTest, ChosenByTheWindowWidth) {
  EXPECT_EQ(sheetFormFor(GetParam().width) == SheetForm::dialog, GetParam().dialog);
}
INSTANTIATE_TEST_SUITE_P(Widths, SheetFormTest,
                         ::testing::Values(FormCase{700, true}, FormCase{699, false}, FormCase{1400, true},
                                           FormCase{320, false}));

TEST_F(SheetStackTest, TheFormIsKeptWhenTheWindowResizes) {
  stack.setWindowWidth(1000);
  stack.showSheet(nullptr, {}, {});
  stack.setWindowWidth(500);
  EXPECT_TRUE(role(0, SheetStack::DialogFormRole).toBool());
  stack.showSheet(nullptr, {}, {});
  EXPECT_FALSE(role(1, SheetStack::DialogFormRole).toBool());
}

TEST_F(SheetStackTest, OpenAndCloseWithAValue) {
  std::vector<std::optional<QVariant>> results;
  const int id = stack.showSheet(nullptr, record(results), {});
  EXPECT_EQ(stack.top(), id);
  EXPECT_TRUE(role(0, SheetStack::DimsRole).toBool());
  stack.close(id, 42);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], QVariant(42));
  EXPECT_EQ(stack.top(), 0);
  EXPECT_EQ(stack.rowCount(), 1) << "listed until its closing motion ends";
  stack.released(id);
  EXPECT_EQ(stack.rowCount(), 0);
}

TEST_F(SheetStackTest, ADismissedSheetCompletesWithNone) {
  std::vector<std::optional<QVariant>> results;
  const int id = stack.showSheet(nullptr, record(results), {});
  stack.dismiss(id);
  stack.dismiss(id);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].has_value());
}

TEST_F(SheetStackTest, ASubSheetAddsNoDimmingAndClosingItLeavesTheOuterOne) {
  const int outer = stack.showSheet(nullptr, {}, {});
  const int inner = stack.showSubSheet(nullptr, {}, {});
  EXPECT_EQ(stack.parentOf(inner), outer);
  EXPECT_FALSE(role(1, SheetStack::DimsRole).toBool());
  stack.dismiss(inner);
  EXPECT_EQ(stack.top(), outer);
  EXPECT_TRUE(stack.isActive(outer));
}

TEST_F(SheetStackTest, ASubSheetOverAPlainDialogIsAFirstLevelSheet) {
  stack.showSheet(nullptr, {}, {});
  stack.showDialog(nullptr, {});
  const int sheet = stack.showSubSheet(nullptr, {}, {});
  EXPECT_EQ(stack.parentOf(sheet), 0);
  EXPECT_TRUE(role(2, SheetStack::DimsRole).toBool());
}

TEST_F(SheetStackTest, ClosingAChainGivesTheResultToItsOwnSheetOnly) {
  std::vector<std::optional<QVariant>> outerResults, innerResults, dialogResults;
  const int outer = stack.showSheet(nullptr, record(outerResults), {});
  const int inner = stack.showSubSheet(nullptr, record(innerResults), {});
  stack.showDialog(nullptr, record(dialogResults));
  stack.closeChain(inner, QStringLiteral("picked"));
  EXPECT_EQ(stack.top(), 0);
  ASSERT_EQ(innerResults.size(), 1u);
  EXPECT_EQ(innerResults[0], QVariant(QStringLiteral("picked")));
  ASSERT_EQ(dialogResults.size(), 1u);
  EXPECT_FALSE(dialogResults[0].has_value());
  ASSERT_EQ(outerResults.size(), 1u);
  EXPECT_FALSE(outerResults[0].has_value());
  EXPECT_FALSE(stack.isActive(outer));
}

TEST_F(SheetStackTest, ClosingAChainFromTheTopSheetPassesItsResult) {
  std::vector<std::optional<QVariant>> outerResults, innerResults;
  stack.showSheet(nullptr, record(outerResults), {});
  const int inner = stack.showSubSheet(nullptr, record(innerResults), {});
  stack.closeChain(inner, QStringLiteral("picked"));
  ASSERT_EQ(innerResults.size(), 1u);
  EXPECT_EQ(innerResults[0], QVariant(QStringLiteral("picked")));
  ASSERT_EQ(outerResults.size(), 1u);
  EXPECT_FALSE(outerResults[0].has_value());
}

TEST_F(SheetStackTest, ClosingAChainOutsideASheetDoesNothing) {
  const int sheet = stack.showSheet(nullptr, {}, {});
  const int dialog = stack.showDialog(nullptr, {});
  stack.closeChain(dialog);
  stack.closeChain(0);
  stack.closeChain(999);
  EXPECT_TRUE(stack.isActive(sheet));
  EXPECT_TRUE(stack.isActive(dialog));
}

TEST_F(SheetStackTest, AClosedPanelMayOpenAnotherFromItsCompletion) {
  int opened = 0;
  const int first = stack.showSheet(nullptr, [&](std::optional<QVariant>) { opened = stack.showSheet(nullptr, {}, {}); }, {});
  stack.close(first, 1);
  EXPECT_EQ(stack.top(), opened);
}

TEST(SheetHeight, CappedAboveTheKeyboard) {
  EXPECT_DOUBLE_EQ(sheetHeightCap(600, 0, 0.9), 540);
  EXPECT_DOUBLE_EQ(sheetHeightCap(600, 300, 0.9), 270);
}

}  // namespace
}  // namespace pylo
