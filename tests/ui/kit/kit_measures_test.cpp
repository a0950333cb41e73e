#include "ui/kit/kit_measures.h"

#include <gtest/gtest.h>

#include "core/theme/pylo_type.h"

namespace pylo {
namespace {

struct FractionCase {
  qint64 done;
  qint64 total;
  std::optional<qreal> expected;
};

class BusyFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(BusyFraction, IsTheShareReadClampedOrNoneWithoutATotal) {
  const FractionCase c = GetParam();
  EXPECT_EQ(busyFractionOf(c.done, c.total), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Progress, BusyFraction,
                         ::testing::Values(FractionCase{5, 0, std::nullopt}, FractionCase{5, -1, std::nullopt},
                                           FractionCase{12, 10, 1.0}, FractionCase{0, 10, 0.0},
                                           FractionCase{5, 20, 0.25}));

TEST(KitMeasures, TheStripIsTheChipLineHeightPlusTwenty) {
  PyloTextStyle label;
  label.size = 12;
  label.weight = 600;
  const double line = PyloType::lineHeight(PyloTextContext{}, label);
  EXPECT_GT(line, 0);
  EXPECT_DOUBLE_EQ(chipHeightOf(), line + 16);
  EXPECT_DOUBLE_EQ(chipStripHeightOf(), line + 20);
  EXPECT_GT(chipHeightOf(2), chipHeightOf(1)) << "the chip grows with the text scale";
}

TEST(KitMeasures, TheBusyLineCountsSongsOnceThereAreAny) {
  EXPECT_EQ(busyLineOf(true, 1), QStringLiteral("1 song found so far"));
  EXPECT_EQ(busyLineOf(true, 3), QStringLiteral("3 songs found so far"));
  const QString reading = QStringLiteral("Reading the songs on this device. This takes longest the first time.");
  EXPECT_EQ(busyLineOf(true, 0), reading);
  EXPECT_EQ(busyLineOf(false, 7), reading);
}

TEST(KitMeasures, QmlReadsAnUnknownFractionAsUndefined) {
  EXPECT_FALSE(KitMeasures::busyFraction(3, 0).isValid());
  EXPECT_DOUBLE_EQ(KitMeasures::busyFraction(3, 4).toDouble(), 0.75);
}

}  // namespace
}  // namespace pylo
