#include "core/net/companion_proxy.h"

#include <gtest/gtest.h>

#include "support/async.h"

namespace pylo {
namespace {

HostingProxy::IdToken token(std::optional<QString> value) {
  return [value]() -> QCoro::Task<std::optional<QString>> { co_return value; };
}

TEST(CompanionProxy, DirectRoutesAreInUseAndOfferNoRoute) {
  const std::unique_ptr<CompanionProxy> made =
      companionProxyForHost(false, QUrl("https://pylo.example"), token("t"), [] { return true; });
  ASSERT_TRUE(made);
  CompanionProxy& proxy = *made;
  EXPECT_FALSE(proxy.isHosting());
  EXPECT_EQ(test::await(proxy.deezer("/chart/0/tracks?limit=25")), std::nullopt);
  EXPECT_EQ(test::await(proxy.image(QUrl("https://img.example/a.jpg"))), std::nullopt);
  EXPECT_EQ(test::await(proxy.deezerShortLink(QUrl("https://l.example/x"))), std::nullopt);
  EXPECT_EQ(test::await(proxy.chapters(QUrl("https://c.example/ch.json"))), std::nullopt);
}

struct SignedOutCase {
  const char* name;
  std::optional<QString> token;
};

class HostingProxySignedOut : public ::testing::TestWithParam<SignedOutCase> {};

TEST_P(HostingProxySignedOut, EveryOperationYieldsTheEmptyRoute) {
  HostingProxy proxy(QUrl("https://pylo.example"), token(GetParam().token), [] { return false; });
  const ProxyRoute empty;
  EXPECT_EQ(test::await(proxy.deezer("/search?q=a")), empty);
  EXPECT_EQ(test::await(proxy.deezerShortLink(QUrl("https://l.example/x"))), empty);
  EXPECT_EQ(test::await(proxy.image(QUrl("https://img.example/a.jpg"))), empty);
  EXPECT_EQ(test::await(proxy.chapters(QUrl("https://c.example/c.json"))), empty);
}

INSTANTIATE_TEST_SUITE_P(Tokens, HostingProxySignedOut,
                         ::testing::Values(SignedOutCase{"none", std::nullopt},
                                           SignedOutCase{"empty", QString()}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RouteCase {
  const char* name;
  std::function<QCoro::Task<std::optional<ProxyRoute>>(HostingProxy&)> call;
  const char* url;
};

class HostingProxyRoutes : public ::testing::TestWithParam<RouteCase> {};

TEST_P(HostingProxyRoutes, RouteGoesToThePageOriginWithTheToken) {
  HostingProxy proxy(QUrl("https://pylo.example:8443/app/index.html?lang=de#top"), token("tok"),
                     [] { return true; });
  const std::optional<ProxyRoute> route = test::await(GetParam().call(proxy));
  ASSERT_TRUE(route.has_value());
  EXPECT_EQ(route->url.toString(QUrl::FullyEncoded), QString(GetParam().url));
  EXPECT_EQ(route->headers, (QMap<QString, QString>{{"Authorization", "Bearer tok"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, HostingProxyRoutes,
    ::testing::Values(
        RouteCase{"chart", [](HostingProxy& p) { return p.deezer("/chart/0/tracks?limit=25"); },
                  "https://pylo.example:8443/api/deezer/chart/0/tracks?limit=25"},
        RouteCase{"search", [](HostingProxy& p) { return p.deezer("/search?q=abba%20gold&limit=5"); },
                  "https://pylo.example:8443/api/deezer/search?q=abba%20gold&limit=5"},
        RouteCase{"noQuery", [](HostingProxy& p) { return p.deezer("/album/302127"); },
                  "https://pylo.example:8443/api/deezer/album/302127"},
        RouteCase{"shortLink",
                  [](HostingProxy& p) { return p.deezerShortLink(QUrl("https://l.example/a?b=1&c=2")); },
                  "https://pylo.example:8443/api/deezer/short-link?url=https%3A%2F%2Fl.example%2Fa%3Fb%3D1%26c%3D2"},
        RouteCase{"image", [](HostingProxy& p) { return p.image(QUrl("https://img.example/a b.jpg")); },
                  "https://pylo.example:8443/api/img?url=https%3A%2F%2Fimg.example%2Fa%2520b.jpg"},
        RouteCase{"chapters", [](HostingProxy& p) { return p.chapters(QUrl("https://c.example/c.json")); },
                  "https://pylo.example:8443/api/chapters?url=https%3A%2F%2Fc.example%2Fc.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostingProxy, APathThatClimbsOutOfTheApiGetsNoRequest) {
  HostingProxy proxy(QUrl("https://pylo.example"), token("tok"), [] { return true; });
  EXPECT_EQ(test::await(proxy.deezer("/../../admin?x=1")), ProxyRoute{});
}

TEST(HostingProxy, TheBrowserGetsItForThePagesOrigin) {
  const std::unique_ptr<CompanionProxy> made =
      companionProxyForHost(true, QUrl("http://localhost:5000/app?x=1"), token("t"), [] { return true; });
  ASSERT_TRUE(made && made->isHosting());
  EXPECT_EQ(static_cast<HostingProxy&>(*made).origin(), QUrl("http://localhost:5000"));
}

}  // namespace
}  // namespace pylo
