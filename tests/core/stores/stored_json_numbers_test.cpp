#include "core/stores/stored_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pylo {
namespace {

namespace json = boost::json;

json::value parsed(const char* text) {
  auto value = parseStoredJson(QString::fromUtf8(text));
  EXPECT_TRUE(std::holds_alternative<json::value>(value)) << text;
  return std::get<json::value>(value);
}

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

struct NumberCase {
  const char* text;
  std::optional<qint64> expected;
};

class JsonTruncatedIntTest : public ::testing::TestWithParam<NumberCase> {};

// Under the sanitizer build a NaN reaching the integer cast stops the test.
TEST_P(JsonTruncatedIntTest, ConvertsOrRefuses) {
  EXPECT_EQ(jsonTruncatedInt(parsed(GetParam().text)), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Numbers, JsonTruncatedIntTest,
                         ::testing::Values(NumberCase{"42", 42}, NumberCase{"-7.9", -7},
                                           NumberCase{"18446744073709551615", kMax}, NumberCase{"1e300", kMax},
                                           NumberCase{"-1e300", kMin}, NumberCase{"0e355", std::nullopt},
                                           NumberCase{"\"12\"", std::nullopt}, NumberCase{"null", std::nullopt}));

TEST(TruncatedInt, RefusesNaNAndClampsInfinity) {
  EXPECT_EQ(truncatedInt(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(truncatedInt(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(truncatedInt(-std::numeric_limits<double>::infinity()), kMin);
  EXPECT_EQ(truncatedInt(2.5), 2);
}

}  // namespace
}  // namespace pylo
