#include "playback/ab_loop.h"

#include <gtest/gtest.h>

namespace pylo {
namespace {

struct PressCase {
  const char* name;
  AbLoop before;
  qint64 at;
  AbLoop after;
};

class AbLoopPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(AbLoopPressTest, OnePressMovesTheLoopOn) { EXPECT_EQ(GetParam().before.next(GetParam().at), GetParam().after); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AbLoopPressTest,
    ::testing::Values(PressCase{"emptySetsA", {}, 10000, {10000, std::nullopt}},
                      PressCase{"laterPointIsB", {4000, std::nullopt}, 10000, {4000, 10000}},
                      PressCase{"earlierPointSwaps", {10000, std::nullopt}, 4000, {4000, 10000}},
                      PressCase{"samePointGivesZeroLength", {7000, std::nullopt}, 7000, {7000, 7000}},
                      PressCase{"completeClears", {4000, 10000}, 12000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
  const char* name;
  AbLoop loop;
  qint64 at;
  std::optional<qint64> wrap;
};

class AbLoopWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(AbLoopWrapTest, WrapsOnlyAtOrPastB) { EXPECT_EQ(GetParam().loop.wrapFor(GetParam().at), GetParam().wrap); }

INSTANTIATE_TEST_SUITE_P(Cases, AbLoopWrapTest,
                         ::testing::Values(WrapCase{"empty", {}, 50000, std::nullopt},
                                           WrapCase{"onlyA", {4000, std::nullopt}, 50000, std::nullopt},
                                           WrapCase{"beforeB", {4000, 10000}, 9999, std::nullopt},
                                           WrapCase{"atB", {4000, 10000}, 10000, 4000},
                                           WrapCase{"pastB", {4000, 10000}, 60000, 4000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
