#include "domain/audio/eq_presets.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(EqPresets, HoldsTheEighteenPresetsInTheirOrder) {
  ASSERT_EQ(eqPresets().size(), 18);
  EXPECT_EQ(eqPresets().first().id, u"Flat"_s);
  EXPECT_EQ(eqPresets().last().id, u"Treble Booster"_s);
  EXPECT_EQ(eqPresetBands(u"R&B"_s), (EqBands{3, 7, 6, 2, -3, -2, 2, 3, 3, 4}));
  EXPECT_FALSE(eqPresetBands(u"Custom"_s).has_value());
}

struct InForceCase {
  const char* stored;
  EqBands bands;
  const char* inForce;
};

class EqPresetInForce : public testing::TestWithParam<InForceCase> {};

TEST_P(EqPresetInForce, OneRuleForEveryStoredPair) {
  const InForceCase& c = GetParam();
  EXPECT_EQ(eqPresetInForce(QString::fromUtf8(c.stored), c.bands), QString::fromUtf8(c.inForce));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EqPresetInForce,
    testing::Values(InForceCase{"Rock", {5, 4, 3, 2, -1, -1, 1, 3, 4, 5}, "Rock"},
                    // Bands moved by hand under a preset's name are not that preset.
                    InForceCase{"Rock", {5, 4, 3, 2, -1, -1, 1, 3, 4, 6}, "Custom"},
                    InForceCase{"Custom", {}, "Custom"},
                    InForceCase{"Custom", {5, 4, 3, 2, -1, -1, 1, 3, 4, 5}, "Custom"},
                    InForceCase{"Flat", {}, "Flat"},
                    InForceCase{"Unknown", {}, "Flat"},
                    InForceCase{"Unknown", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Custom"},
                    // Ids are compared exactly.
                    InForceCase{"rock", {5, 4, 3, 2, -1, -1, 1, 3, 4, 5}, "Custom"}));

}  // namespace
}  // namespace pylo
