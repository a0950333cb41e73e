#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "data/cloud/cloud_fixture.h"
#include "data/cloud/functions_rest.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

// A stand-in for the functions' host, answering in the callable protocol's shapes.
class FunctionsRestTest : public ::testing::Test {
 protected:
  FunctionsRestTest() {
    options_.projectId = u"demo-pylo"_s;
    options_.functions = server_.baseUrl();
    // Room for a loaded machine; the late answer comes well after it.
    options_.callLimit = std::chrono::seconds(2);
  }

  test::FakeHttpServer server_;
  CloudOptions options_;
  test::AdminAuth auth_;
};

TEST_F(FunctionsRestTest, SendsTheDataWithTheTokenAndGivesTheResult) {
  server_.setHandler([](const test::HttpRequest&) {
    return test::HttpResponse{200, "application/json", R"({"result": {"items": [1, 2]}})"};
  });
  FunctionsRest functions(options_, &auth_);
  const auto result = await(functions.call(u"youtubePlaylist"_s, QJsonObject{{u"playlistId"_s, u"PL1"_s}}));
  ASSERT_TRUE(result) << result.error().message.toStdString();
  EXPECT_EQ(result->toObject().value(u"items"_s).toArray().size(), 2);

  ASSERT_EQ(server_.requests().size(), 1);
  const test::HttpRequest& sent = server_.requests().first();
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.path, "/youtubePlaylist");
  EXPECT_EQ(sent.headers.value("authorization"), "Bearer owner");
  EXPECT_EQ(QJsonDocument::fromJson(sent.body).object().value(u"data"_s).toObject().value(u"playlistId"_s), u"PL1"_s);
}

struct RefusalCase {
  const char* name;
  int status;
  QByteArray body;
  int delayMs;
  CloudFailure kind;
};

class FunctionsRefusalTest : public FunctionsRestTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FunctionsRefusalTest, RefusalsBecomeKinds) {
  const RefusalCase& c = GetParam();
  server_.setHandler([&c](const test::HttpRequest&) {
    test::HttpResponse response{c.status, "application/json", c.body};
    response.delayMs = c.delayMs;
    return response;
  });
  FunctionsRest functions(options_, &auth_);
  const auto result = await(functions.call(u"podcastIndex"_s, QJsonValue()));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FunctionsRefusalTest,
    ::testing::Values(
        RefusalCase{"unauthenticated", 401, R"({"error": {"status": "UNAUTHENTICATED", "message": "no"}})", 0,
                    CloudFailure::unauthenticated},
        RefusalCase{"exhausted", 429, R"({"error": {"status": "RESOURCE_EXHAUSTED", "message": "busy"}})", 0,
                    CloudFailure::resourceExhausted},
        RefusalCase{"unavailable", 503, "", 0, CloudFailure::unavailable},
        RefusalCase{"noResult", 200, R"({"data": 1})", 0, CloudFailure::internal},
        RefusalCase{"unreadable", 200, "<html>", 0, CloudFailure::internal},
        RefusalCase{"late", 200, R"({"result": 1})", 8000, CloudFailure::timedOut}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FunctionsRestTest, NothingIsSentWithoutAUserOrWithAStrangeName) {
  FunctionsRest signedOut(options_, nullptr);
  EXPECT_EQ(await(signedOut.call(u"youtubePlaylist"_s, {})).error().kind, CloudFailure::signedOut);
  FunctionsRest functions(options_, &auth_);
  EXPECT_EQ(await(functions.call(u"../admin"_s, {})).error().kind, CloudFailure::invalidArgument);
  EXPECT_TRUE(server_.requests().isEmpty());
}

}  // namespace
}  // namespace pylo
