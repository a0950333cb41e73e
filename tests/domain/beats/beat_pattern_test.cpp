#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "domain/beats/beat_pattern.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

BeatPattern parsed(const char* json) { return BeatPattern::fromJson(boost::json::parse(json)); }

TEST(BeatPattern, ReadsOnlyObjects) {
  for (const char* json : {"[1,0]", "3", "\"kick\"", "null"}) EXPECT_TRUE(parsed(json).steps().empty()) << json;
}

TEST(BeatPattern, RowsAreCutOrPaddedToSixteen) {
  const BeatPattern p = parsed(R"({"a":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],"b":[1,0,1],"c":[]})");
  ASSERT_EQ(p.steps().size(), 3u);
  EXPECT_EQ(p.stepsOn(u"a"_s), 16);
  EXPECT_TRUE(p.isOn(u"b"_s, 0));
  EXPECT_FALSE(p.isOn(u"b"_s, 1));
  EXPECT_TRUE(p.isOn(u"b"_s, 2));
  EXPECT_EQ(p.stepsOn(u"b"_s), 2);
  EXPECT_EQ(p.stepsOn(u"c"_s), 0);
}

TEST(BeatPattern, OnlyOneAndTrueCountAsOn) {
  const BeatPattern p = parsed(R"({"k":[true,1,1.0,false,0,2,"1",null,{}]})");
  for (int i = 0; i < 9; ++i) EXPECT_EQ(p.isOn(u"k"_s, i), i < 3) << i;
}

TEST(BeatPattern, EntriesThatAreNotArraysAreDropped) {
  const BeatPattern p = parsed(R"({"x":{"a":1},"y":[1]})");
  ASSERT_EQ(p.steps().size(), 1u);
  EXPECT_EQ(p.steps()[0].first, u"y"_s);
}

TEST(BeatPattern, ToggledOffRowStaysButCountsAsAbsent) {
  BeatPattern p;
  p.toggle(u"kick"_s, 3);
  EXPECT_EQ(p.liveRows(), 1);
  EXPECT_EQ(p.padsAt(3), QList<QString>{u"kick"_s});
  p.toggle(u"kick"_s, 3);
  EXPECT_TRUE(p.isEmpty());
  EXPECT_EQ(p.liveRows(), 0);
  EXPECT_TRUE(p.toJson().empty());
  EXPECT_EQ(p.steps().size(), 1u);
}

TEST(BeatPattern, StepsWrapModuloSixteen) {
  BeatPattern p;
  p.toggle(u"kick"_s, 16);
  EXPECT_TRUE(p.isOn(u"kick"_s, 0));
  p.toggle(u"hat"_s, -1);
  EXPECT_TRUE(p.isOn(u"hat"_s, 15));
  p.toggle(u"snare"_s, 1);
  EXPECT_EQ(p.padsAt(17), p.padsAt(1));
}

TEST(BeatPattern, PadsAtFollowTheOrderRowsWereAdded) {
  BeatPattern p;
  p.toggle(u"snare"_s, 0);
  p.toggle(u"kick"_s, 0);
  EXPECT_EQ(p.padsAt(0), (QList<QString>{u"snare"_s, u"kick"_s}));
}

TEST(BeatPattern, WritesZeroOneArraysInRowOrder) {
  BeatPattern p;
  for (int s : {0, 4, 8, 12}) p.toggle(u"kick"_s, s);
  p.toggle(u"hat"_s, 2);
  p.toggle(u"hat"_s, 2);
  EXPECT_EQ(boost::json::serialize(p.toJson()), R"({"kick":[1,0,0,0,1,0,0,0,1,0,0,0,1,0,0,0]})");
  EXPECT_EQ(BeatPattern::fromJson(p.toJson()).stepsOn(u"kick"_s), 4);
}

struct StepCase {
  int bpm;
  long long micros;
};

class StepDurationTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepDurationTest, IsAQuarterBeatRounded) {
  EXPECT_EQ(stepDuration(GetParam().bpm).count(), GetParam().micros);
}

INSTANTIATE_TEST_SUITE_P(Tempos, StepDurationTest,
                         ::testing::Values(StepCase{40, 375000}, StepCase{120, 125000}, StepCase{240, 62500},
                                           StepCase{130, 115385}, StepCase{20, 375000}, StepCase{300, 62500}));

}  // namespace
}  // namespace pylo
