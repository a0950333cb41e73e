#include "data/radio/radio_records.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <limits>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
namespace json = boost::json;

std::optional<Station> read(const char* text) { return stationFromJson(json::parse(text)); }

TEST(Station, ReadsDirectoryEntries) {
  const auto s = read(R"({"stationuuid":"u1","name":"  Jazz FM ","url_resolved":null,"url":"http://s/1",
                        "favicon":"https://i","country":"France","tags":"jazz,smooth","bitrate":128.9,"codec":"MP3"})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->key, u"u1"_s);
  EXPECT_EQ(s->name, u"Jazz FM"_s);
  EXPECT_EQ(s->stream, u"http://s/1"_s);
  EXPECT_EQ(s->bitrate, 128);
  EXPECT_EQ(s->codec, u"MP3"_s);
  EXPECT_FALSE(read(R"({"name":"x","url_resolved":"","url":"http://s/1"})"));
  EXPECT_FALSE(read(R"({"name":5,"url":"http://s/1"})"));
  EXPECT_FALSE(read("[]"));
  EXPECT_EQ(read(R"({"name":"x","url":"http://s/2"})")->key, u"http://s/2"_s);
  EXPECT_EQ(read(R"({"name":"x","url":"u","stationuuid":42})")->key, u"42"_s);
  EXPECT_EQ(read(R"({"name":"x","url":"u","bitrate":"128"})")->bitrate, 0);
  // A broken entry's bit rate is held to the range there is.
  EXPECT_EQ(read(R"({"name":"x","url":"u","bitrate":1e300})")->bitrate, std::numeric_limits<int>::max());
  EXPECT_EQ(read(R"({"name":"x","url":"u","bitrate":-1e300})")->bitrate, std::numeric_limits<int>::min());
  EXPECT_EQ(read(R"({"name":"x","url":"u","bitrate":99999999999})")->bitrate, std::numeric_limits<int>::max());
  // The parser reads this zero as NaN: no bit rate, never the integer limit.
  EXPECT_EQ(read(R"({"name":"x","url":"u","bitrate":0e355})")->bitrate, 0);
}

TEST(Station, ItsShortFormRoundTrips) {
  const Station s{u"custom:http://x"_s, u"Mine"_s, u"http://x"_s, {}, {}, u"custom"_s, 64, {}};
  EXPECT_EQ(json::serialize(stationToJson(s)), R"({"u":"custom:http://x","n":"Mine","l":"http://x","f":"","c":"","t":"custom","b":64,"x":""})");
  EXPECT_EQ(stationFromJson(stationToJson(s)), s);
  EXPECT_TRUE(isCustomStation(s));
}

TEST(Station, Subtitles) {
  EXPECT_EQ(stationSubtitle(Station{{}, u"Pop"_s, u"u"_s, {}, {}, u"pop,rock"_s}), QString());
  EXPECT_EQ(stationSubtitle(Station{{}, u"N"_s, u"u"_s, {}, {}, u"101.5"_s}), QString());
  EXPECT_EQ(stationSubtitle(Station{{}, u"N"_s, u"u"_s, {}, u"France"_s, u"jazz"_s, 128}), u"Jazz \u00B7 France \u00B7 128 kbps"_s);
  EXPECT_EQ(stationSubtitle(Station{{}, u"N"_s, u"u"_s}), QString());
}

TEST(RadioFilter, RulesAndMapForm) {
  RadioFilter f;
  EXPECT_TRUE(f.isEmpty());
  f.countryName = u"France"_s;
  EXPECT_TRUE(f.isEmpty());
  EXPECT_EQ(f, RadioFilter{});
  f.order = RadioOrder::name;
  EXPECT_EQ(f.narrowedBy(), 1);
  EXPECT_FALSE(f.isEmpty());
  f = {u"q"_s, u"t"_s, u"FR"_s, u"France"_s, u"french"_s, u"AAC"_s, 128, RadioOrder::bitrate};
  EXPECT_EQ(f.narrowedBy(), 5);
  EXPECT_EQ(RadioFilter::fromMap(f.toMap()), f);
  EXPECT_EQ(RadioFilter::fromMap(f.toMap()).countryName, u"France"_s);
  EXPECT_EQ(f.withoutNarrowing(), (RadioFilter{u"q"_s, u"t"_s}));
  const RadioFilter odd = RadioFilter::fromMap(json::parse(R"({"o":"loud","b":64.0})"));
  EXPECT_EQ(odd.order, RadioOrder::clicks);
  EXPECT_EQ(odd.minBitrate, 0);
  EXPECT_EQ(RadioFilter::fromMap(json::parse(R"({"b":4294967424})")).minBitrate, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace pylo
