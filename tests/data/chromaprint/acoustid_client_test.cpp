#include <gtest/gtest.h>

#include <QUrlQuery>

#include <boost/json/parse.hpp>

#include "data/chromaprint/acoustid_client.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/instant_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QList<AcoustIdMatch> parsed(const char* json) { return AcoustIdClient::parseResults(boost::json::parse(json)); }

TEST(AcoustIdParse, SortsByScoreKeepingTheOrderOfEqualScores) {
  const auto matches = parsed(R"({"status":"ok","results":[
    {"score":0.6,"recordings":[{"id":"low","title":"Low"}]},
    {"score":0.93,"recordings":[
      {"id":"a","title":"Song","artists":[{"name":"One"},{"name":"Two"}],
       "releasegroups":[{"title":"Album"}],"date":{"year":1999}},
      {"id":"b","title":"Song B"},
      {"id":"","title":"dropped"}, 5]},
    {"score":0.8}]})");
  ASSERT_EQ(matches.size(), 3);
  EXPECT_EQ(matches[0], (AcoustIdMatch{u"One, Two"_s, u"a"_s, u"Album"_s, 0.93, u"Song"_s, 1999}));
  EXPECT_EQ(matches[1].recordingId, u"b"_s);
  EXPECT_EQ(matches[1].artist, QString());
  EXPECT_EQ(matches[1].releaseTitle, std::nullopt);
  EXPECT_EQ(matches[2].recordingId, u"low"_s);
  EXPECT_TRUE(parsed(R"({"status":"ok","results":[]})").isEmpty());
  EXPECT_TRUE(parsed(R"({"status":"ok"})").isEmpty());
}

class AcoustIdLookup : public testing::Test {
 protected:
  AcoustIdClient client(std::chrono::milliseconds limit = 15000ms) {
    AcoustIdOptions options;
    options.base = server.baseUrl();
    options.clientKey = u"ABCDE12345"_s;
    options.timers = &timers;
    options.now = timers.now();
    options.requestLimit = limit;
    return AcoustIdClient(options);
  }

  test::FakeHttpServer server{[](const test::HttpRequest&) {
    return test::HttpResponse{200, "application/json",
                              R"({"status":"ok","results":[{"score":0.9,"recordings":[{"id":"r1","title":"T"}]}]})"};
  }};
  test::InstantTimers timers;
};

TEST_F(AcoustIdLookup, PostsTheFiveFormFieldsInOrder) {
  AcoustIdClient c = client();
  const auto matches = test::await(c.lookup(185, u"AQAA-x_y"_s));
  ASSERT_EQ(matches.size(), 1);
  EXPECT_EQ(matches[0].recordingId, u"r1"_s);
  ASSERT_EQ(server.requests().size(), 1);
  const test::HttpRequest& sent = server.requests().front();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.path, "/v2/lookup");
  EXPECT_EQ(sent.body,
            "client=ABCDE12345&duration=185&fingerprint=AQAA-x_y&meta=recordings%20releasegroups%20compress&format=json");
}

TEST_F(AcoustIdLookup, SendsNothingWithoutAFingerprintADurationOrAKey) {
  AcoustIdClient c = client();
  EXPECT_TRUE(test::await(c.lookup(0, u"AQAA"_s)).isEmpty());
  EXPECT_TRUE(test::await(c.lookup(100, QString())).isEmpty());
  AcoustIdClient keyless{AcoustIdOptions{server.baseUrl(), QString()}};
  EXPECT_TRUE(test::await(keyless.lookup(100, u"AQAA"_s)).isEmpty());
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AcoustIdLookup, LookupsIssuedTogetherLeaveOneAfterAnotherApart) {
  AcoustIdClient c = client();
  int done = 0;
  for (int i = 0; i < 3; ++i) c.lookup(100 + i, u"AQAA"_s).then([&](const QList<AcoustIdMatch>&) { ++done; });
  ASSERT_TRUE(test::spinUntil([&] { return done == 3; }, 20000));
  ASSERT_EQ(server.requests().size(), 3);
  // The first leaves at once; each later one waits the whole gap after the one before.
  EXPECT_EQ(timers.waits, (std::vector<std::chrono::milliseconds>{340ms, 340ms}));
  EXPECT_TRUE(server.requests()[0].body.contains("duration=100"));
  EXPECT_TRUE(server.requests()[2].body.contains("duration=102"));
}

struct FailingAnswer {
  const char* name;
  test::HttpResponse response;
};

class AcoustIdFailures : public AcoustIdLookup, public testing::WithParamInterface<FailingAnswer> {};

TEST_P(AcoustIdFailures, GiveAnEmptyList) {
  server.setHandler([](const test::HttpRequest&) { return GetParam().response; });
  AcoustIdClient c = client(1000ms);
  EXPECT_TRUE(test::await(c.lookup(100, u"AQAA"_s)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AcoustIdFailures,
    testing::Values(FailingAnswer{"ErrorStatus", {400, "application/json", R"({"status":"error"})"}},
                    FailingAnswer{"NotOk", {200, "application/json", R"({"status":"error","results":[]})"}},
                    FailingAnswer{"Malformed", {200, "application/json", R"({"status":"ok","results":[)"}},
                    FailingAnswer{"Busy", {503, "text/plain", "busy"}},
                    FailingAnswer{"TooSlow", {200, "application/json", R"({"status":"ok","results":[]})", {}, 5000}}),
    [](const testing::TestParamInfo<FailingAnswer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
