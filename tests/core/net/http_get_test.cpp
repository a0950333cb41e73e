#include "core/net/http_get.h"

#include <gtest/gtest.h>

#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using test::await;

TEST(HttpGet, AnswersTheBodyOfStatus200AndRefusesOtherStatusesAndLargeBodies) {
  test::FakeHttpServer server([](const test::HttpRequest& request) {
    if (request.path == "/ok") return test::HttpResponse{200, "text/plain", "body"};
    if (request.path == "/big") return test::HttpResponse{200, "text/plain", QByteArray(2048, 'x')};
    return test::HttpResponse{404, "text/plain", "no"};
  });
  EXPECT_EQ(*await(httpGet(server.baseUrl().resolved(QUrl("/ok")))), "body");
  const auto missing = await(httpGet(server.baseUrl().resolved(QUrl("/gone"))));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, HttpGetFailure::status);
  EXPECT_EQ(missing.error().status, 404);
  const auto big = await(httpGet(server.baseUrl().resolved(QUrl("/big")), HttpGetLimits{std::chrono::seconds(5), 1024}));
  ASSERT_FALSE(big);
  EXPECT_EQ(big.error().kind, HttpGetFailure::tooLarge);
}

TEST(HttpGet, ALateAnswerTimesOut) {
  test::FakeHttpServer server([](const test::HttpRequest&) { return test::HttpResponse{200, "text/plain", "late", {}, 3000}; });
  const auto late = await(httpGet(server.baseUrl(), HttpGetLimits{std::chrono::milliseconds(200), 1024}));
  ASSERT_FALSE(late);
  EXPECT_EQ(late.error().kind, HttpGetFailure::network);
}

}  // namespace
}  // namespace pylo
