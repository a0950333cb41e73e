#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "data/listening/listen_json.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
namespace json = boost::json;

std::string written(const json::object& object) { return writeJson(object); }

TEST(ListenJson, ABucketWritesOnlyWhatItHolds) {
  DayListening day;
  day.partMs = {1, 0, 0, 0, 0, 2};
  day.trackMs.set(u"z"_s, 2);
  day.trackMs.set(u"a"_s, 1);
  EXPECT_EQ(written(dayListeningToJson(day)), R"({"p":[1,0,0,0,0,2],"t":{"z":2,"a":1}})");
  day.audioMs = 4;
  day.completed = 1;
  day.skipped = 2;
  day.earlySkips.set(u"a"_s, 1);
  EXPECT_EQ(written(dayListeningToJson(day)),
            R"({"p":[1,0,0,0,0,2],"t":{"z":2,"a":1},"a":4,"c":1,"s":2,"sk":{"a":1}})");
}

TEST(ListenJson, PlaysAndSessionsKeepTheirKeyOrder) {
  EXPECT_EQ(written(playEventToJson({u"local:1"_s, 20, 3})), R"({"t":"local:1","e":20,"m":3})");
  EXPECT_EQ(written(listenSessionToJson({5, 9})), R"({"s":5,"e":9})");
}

DayListening readDay(const char* text) {
  auto day = dayListeningFromJson(json::parse(text));
  EXPECT_TRUE(day.has_value() && day->has_value()) << text;
  return day.has_value() && day->has_value() ? **day : DayListening{};
}

TEST(ListenJson, BucketsReadLeniently) {
  EXPECT_EQ(readDay(R"({"p":[1,2,3]})").partMs, (std::array<qint64, 6>{1, 2, 3, 0, 0, 0}));
  EXPECT_EQ(readDay(R"({"p":[1,2,3,4,5,6,7,8]})").partMs, (std::array<qint64, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(readDay(R"({"p":[1.9,null,3]})").partMs, (std::array<qint64, 6>{1, 0, 3, 0, 0, 0}));
  EXPECT_EQ(readDay(R"({"p":"x"})").totalMs(), 0);
  const DayListening songs = readDay(R"({"t":{"x":"5","y":7},"sk":[1]})");
  EXPECT_EQ(songs.trackMs.keys(), QStringList{u"y"_s});
  EXPECT_EQ(songs.trackMs.at(u"y"_s), 7);
  EXPECT_TRUE(songs.earlySkips.isEmpty());
  auto notAnObject = dayListeningFromJson(json::parse("[1]"));
  ASSERT_TRUE(notAnObject.has_value());
  EXPECT_FALSE(notAnObject->has_value());
}

class ListenJsonShape : public testing::TestWithParam<const char*> {};

TEST_P(ListenJsonShape, AWrongTypeRejectsTheWholeFile) {
  const auto read = readListenContent(json::parse(GetParam()).as_object());
  ASSERT_FALSE(read.has_value());
  EXPECT_TRUE(read.error().message.startsWith(u"unexpected shape ("_s)) << read.error().message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ListenJsonShape,
                         testing::Values(R"({"days":{"2024-01-01":{"c":"3"}}})", R"({"days":{"2024-01-01":{"p":["1"]}}})",
                                         R"({"days":[]})", R"({"plays":{}})", R"({"plays":[{"t":"a","e":"1","m":2}]})",
                                         R"({"sessions":[{"s":1,"e":true}]})", R"({"sessions":3})"));

TEST(ListenJson, BadElementsAreDroppedAndTheRestRead) {
  const auto read = readListenContent(json::parse(R"({"days":{"2024-01-01":{"p":[5]},"2024-01-02":3},
      "plays":[{"t":"a","e":1},{"t":"","e":1,"m":1},{"t":"b","e":2,"m":1},7],
      "sessions":[{"s":5,"e":4},{"s":1,"e":null},{"s":1,"e":2}]})")
                                              .as_object());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->days.keys(), QStringList{u"2024-01-01"_s});
  EXPECT_EQ(read->plays, (QList<PlayEvent>{{u"b"_s, 2, 1}}));
  EXPECT_EQ(read->sessions, (QList<ListenSession>{{1, 2}}));
}

TEST(ListenJson, MissingOrNullMembersReadAsEmpty) {
  const auto read = readListenContent(json::parse(R"({"v":2,"days":null})").as_object());
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->days.isEmpty());
  EXPECT_TRUE(read->plays.isEmpty());
}

TEST(ListenJson, VersionsAndTheIndex) {
  EXPECT_TRUE(isKnownListenVersion(json::parse(R"({"v":1})").as_object()));
  EXPECT_TRUE(isKnownListenVersion(json::parse(R"({"v":2})").as_object()));
  EXPECT_FALSE(isKnownListenVersion(json::parse(R"({"v":3})").as_object()));
  EXPECT_FALSE(isKnownListenVersion(json::parse(R"({"v":"2"})").as_object()));
  EXPECT_EQ(listenVersionText(json::parse(R"({})").as_object()), u"null"_s);
  EXPECT_EQ(listenVersionText(json::parse(R"({"v":3})").as_object()), u"3"_s);
  EXPECT_EQ(listenIndexText(true), uR"({"v":2,"playsTrimmed":true})"_s);
  EXPECT_EQ(listenIndexText(false), uR"({"v":2,"playsTrimmed":false})"_s);
}

}  // namespace
}  // namespace pylo
