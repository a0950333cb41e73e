#include "core/json/json_writer.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cmath>
#include <limits>

namespace pylo {
namespace {

namespace json = boost::json;

struct RealCase {
  double value;
  const char* text;
};

class JsonReal : public ::testing::TestWithParam<RealCase> {};

TEST_P(JsonReal, PrintsLikeTheStoredFiles) {
  EXPECT_EQ(formatJsonReal(GetParam().value), GetParam().text);
  const json::value back = json::parse(GetParam().text);
  ASSERT_TRUE(back.is_double()) << GetParam().text;
  EXPECT_EQ(back.get_double(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonReal,
                         ::testing::Values(RealCase{24.0, "24.0"}, RealCase{2.0, "2.0"}, RealCase{0.0, "0.0"},
                                           RealCase{-0.0, "-0.0"}, RealCase{0.1, "0.1"}, RealCase{-1.5, "-1.5"},
                                           RealCase{1.0 / 3.0, "0.3333333333333333"},
                                           RealCase{123456.789, "123456.789"}, RealCase{1e20, "100000000000000000000.0"},
                                           RealCase{1e21, "1e+21"}, RealCase{1.5e300, "1.5e+300"},
                                           RealCase{0.000001, "0.000001"}, RealCase{1e-7, "1e-7"},
                                           RealCase{1.25e-10, "1.25e-10"},
                                           RealCase{std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                                           RealCase{5e-324, "5e-324"}));

TEST(JsonWriter, NonFiniteRealsBecomeNull) {
  EXPECT_EQ(writeJson(json::value(std::nan(""))), "null");
  EXPECT_EQ(writeJson(json::value(std::numeric_limits<double>::infinity())), "null");
}

TEST(JsonWriter, CompactKeepsMemberOrderAndNumberKinds) {
  json::object o;
  o["zeta"] = 1;
  o["alpha"] = 2.0;
  o["mid"] = json::array{true, nullptr, "x", std::uint64_t(18446744073709551615ull), -7};
  o["empty"] = json::object();
  EXPECT_EQ(writeJson(o), R"({"zeta":1,"alpha":2.0,"mid":[true,null,"x",18446744073709551615,-7],"empty":{}})");
}

TEST(JsonWriter, IndentedUsesTwoSpacesAndColonSpace) {
  json::object inner;
  inner["k"] = "v";
  json::object o;
  o["list"] = json::array{1, inner};
  o["none"] = json::array();
  o["obj"] = json::object();
  EXPECT_EQ(writeJson(o, JsonLayout::indented),
            "{\n"
            "  \"list\": [\n"
            "    1,\n"
            "    {\n"
            "      \"k\": \"v\"\n"
            "    }\n"
            "  ],\n"
            "  \"none\": [],\n"
            "  \"obj\": {}\n"
            "}");
}

struct EscapeCase {
  const char* name;
  std::string input;
  std::string expected;
};

class JsonEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscape, EscapesLikeAStandardEncoder) {
  EXPECT_EQ(writeJson(json::value(json::string(GetParam().input))), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonEscape,
    ::testing::Values(EscapeCase{"quote", "a\"b", R"("a\"b")"}, EscapeCase{"backslash", "a\\b", R"("a\\b")"},
                      EscapeCase{"shortForms", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
                      EscapeCase{"otherControls", std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
                      EscapeCase{"slashAndDelKept", "/\x7f", "\"/\x7f\""},
                      EscapeCase{"nonAsciiAsUtf8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5",
                                 "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonWriter, WhatItWritesParsesBackToTheSameValue) {
  const json::value original = json::parse(
      R"({"b":[1,2.5,-0.0,1e+21,"\u0001",{"x":null}],"a":{"deep":[[],{}]},"n":-9223372036854775808,)"
      R"("u":18446744073709551615,"r":24.0,"t":"caf\u00e9 \"q\" \\"})");
  for (const JsonLayout layout : {JsonLayout::compact, JsonLayout::indented}) {
    const std::string text = writeJson(original, layout);
    const json::value back = json::parse(text);
    EXPECT_EQ(back, original) << text;
    EXPECT_EQ(writeJson(back, layout), text);
    EXPECT_TRUE(back.at("r").is_double());
    EXPECT_TRUE(back.at("b").at(1).is_double());
    EXPECT_TRUE(std::signbit(back.at("b").at(2).get_double()));
  }
}

TEST(JsonWriter, QStringConversionRoundTrips) {
  const QString text = QStringLiteral("Bj\u00f6rk \U0001F3B5 \"x\"");
  const json::string converted = toJsonString(text);
  EXPECT_EQ(fromJsonString(converted), text);
  EXPECT_EQ(std::string(converted.data(), converted.size()), text.toStdString());
}

}  // namespace
}  // namespace pylo
