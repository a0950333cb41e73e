#include "domain/backdrop/glass_look.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

struct GlassCase {
  bool highContrast;
  bool reduceEffects;
  bool wanted;
  bool granted;
  GlassLook look;
};

class GlassRule : public testing::TestWithParam<GlassCase> {};

TEST_P(GlassRule, FrostAndSeeThroughFollowTheirInputs) {
  const GlassCase& c = GetParam();
  EXPECT_EQ(glassLookOf(c.highContrast, c.reduceEffects, c.wanted, c.granted), c.look);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlassRule,
                         testing::Values(GlassCase{true, false, true, true, {false, false}},
                                         GlassCase{false, false, false, true, {false, false}},
                                         GlassCase{false, true, true, true, {false, true}},
                                         GlassCase{false, false, true, false, {true, false}},
                                         GlassCase{false, false, true, true, {true, true}}));

}  // namespace
}  // namespace pylo
