#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

#include "core/secrets/secret_store.h"
#include "data/cloud/cloud_fixture.h"
#include "data/cloud/google_desktop_auth.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "support/sign_in_browser.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

TEST(PkceTest, TheChallengeOfTheStandardsVectorMatches) {
  // RFC 7636, appendix B.
  EXPECT_EQ(pkceChallenge(u"dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"_s),
            u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
}

TEST(PkceTest, RandomTokensAreFortyThreeUrlSafeCharactersEachTimeNew) {
  const QString first = randomUrlToken();
  EXPECT_EQ(first.size(), 43);
  EXPECT_FALSE(first.contains(u'=') || first.contains(u'+') || first.contains(u'/'));
  EXPECT_NE(first, randomUrlToken());
}

TEST(GoogleAuthorizeUrlTest, CarriesTheParametersInTheirOrderEncoded) {
  GoogleOptions google;
  google.clientId = u"id 1"_s;
  const QUrl url = googleAuthorizeUrl(google, u"ch"_s, u"http://127.0.0.1:5000"_s, u"st"_s);
  EXPECT_EQ(url.host(), u"accounts.google.com"_s);
  EXPECT_EQ(url.path(), u"/o/oauth2/v2/auth"_s);
  EXPECT_EQ(url.query(QUrl::FullyEncoded),
            u"client_id=id%201&redirect_uri=http%3A%2F%2F127.0.0.1%3A5000&response_type=code"
            "&scope=openid%20email%20profile%20https%3A%2F%2Fwww.googleapis.com%2Fauth%2Fdrive.file"
            "&state=st&code_challenge=ch&code_challenge_method=S256&access_type=offline&prompt=consent"_s);
}

TEST(ParseRedirectTest, TellsEachReplyApart) {
  struct Case {
    const char* query;
    std::optional<GoogleAuthProblem> problem;
    const char* code;
  };
  const Case cases[] = {
      {"code=c1&state=s", std::nullopt, "c1"},
      {"error=access_denied&state=s", GoogleAuthProblem::cancelled, "access_denied"},
      {"error=server_error&state=s", GoogleAuthProblem::refused, "server_error"},
      {"code=c1", GoogleAuthProblem::mismatch, ""},
      {"code=c1&state=other", GoogleAuthProblem::mismatch, ""},
      {"state=s", GoogleAuthProblem::noCode, ""},
      {"state=s&code=", GoogleAuthProblem::noCode, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const auto code = parseRedirect(QUrlQuery(QString::fromLatin1(c.query)), u"s"_s);
    ASSERT_EQ(code.has_value(), !c.problem);
    if (code) {
      EXPECT_EQ(*code, QLatin1String(c.code));
    } else {
      EXPECT_EQ(code.error().problem, *c.problem);
      EXPECT_EQ(code.error().error, QLatin1String(c.code));
    }
  }
}

TEST(GoogleDesktopTokensTest, ReadsOnlyAnObjectWithAnIdAndAnAccessText) {
  const GoogleDesktopTokens tokens{u"a.b.c"_s, u"acc"_s, u"ref"_s, 1234};
  EXPECT_EQ(GoogleDesktopTokens::fromJson(tokens.toJson())->refreshToken, u"ref"_s);
  EXPECT_EQ(GoogleDesktopTokens::fromJson(tokens.toJson())->expiry, 1234);
  for (const char* stored : {R"({"id":"","access":"a"})", R"(["id"])", R"({"id":"x"})", "not json"})
    EXPECT_FALSE(GoogleDesktopTokens::fromJson(stored)) << stored;
  const auto lean = GoogleDesktopTokens::fromJson(R"({"id":"x","access":"a"})");
  ASSERT_TRUE(lean);
  EXPECT_EQ(lean->refreshToken, QString());
  EXPECT_EQ(lean->expiry, 0);
}

TEST(GoogleDesktopTokensTest, CountAsExpiredTwoMinutesEarly) {
  const GoogleDesktopTokens tokens{u"x"_s, u"a"_s, {}, 3599000};
  EXPECT_FALSE(tokens.expired(3479000));
  EXPECT_TRUE(tokens.expired(3479001));
}

TEST(GoogleDesktopTokensTest, TheEmailComesFromTheIdTokensClaims) {
  const QByteArray claims = QByteArray(R"({"email":"ada@example.org"})").toBase64(QByteArray::Base64UrlEncoding |
                                                                                  QByteArray::OmitTrailingEquals);
  const GoogleDesktopTokens tokens{u"h."_s + QString::fromLatin1(claims) + u".s"_s, {}, {}, 0};
  EXPECT_EQ(tokens.email(), u"ada@example.org"_s);
  EXPECT_FALSE((GoogleDesktopTokens{u"onepart"_s, {}, {}, 0}.email()));
  EXPECT_FALSE((GoogleDesktopTokens{u"h.%%%.s"_s, {}, {}, 0}.email()));
}

TEST(SignInResultPageTest, EscapesItsTexts) {
  const QByteArray page = signInResultPage(u"<b>Signed in</b>"_s, u"a & b"_s);
  EXPECT_TRUE(page.startsWith("<!doctype html>"));
  EXPECT_TRUE(page.contains("&lt;b&gt;Signed in&lt;/b&gt;"));
  EXPECT_TRUE(page.contains("a &amp; b"));
}

// The browser flow against the local sign-in page of the stand-ins.
class GoogleDesktopAuthTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    google_.authorize = QUrl(emulators_->standins().toString() + u"/o/oauth2/v2/auth"_s);
    google_.token = QUrl(emulators_->standins().toString() + u"/token"_s);
    google_.revoke = QUrl(emulators_->standins().toString() + u"/revoke"_s);
    google_.clientId = u"local"_s;
    google_.clientSecret = u"from-the-services-file"_s;
    auth_ = makeAuth();
  }

  std::unique_ptr<GoogleDesktopAuth> makeAuth() {
    GoogleDesktopAuth::Hooks hooks;
    hooks.openBrowser = [this](const QUrl& url) { return browser_.open(url); };
    hooks.returned = [this] { ++returned_; };
    hooks.pageWords = [] { return QStringList{u"Signed in"_s, u"Close this tab"_s, u"Sign-in failed"_s, u"Go back"_s}; };
    hooks.nowMs = [this] { return now_; };
    hooks.timers = &timers_;
    return std::make_unique<GoogleDesktopAuth>(google_, network_, secrets_, std::move(hooks));
  }

  QStringList revoked() {
    std::unique_ptr<QNetworkReply> reply(network_.get(QNetworkRequest(QUrl(emulators_->standins().toString() + u"/revoked"_s))));
    EXPECT_TRUE(test::spinUntil([&] { return reply->isFinished(); }));
    QStringList tokens;
    for (const QJsonValue& token : QJsonDocument::fromJson(reply->readAll()).array()) tokens << token.toString();
    return tokens;
  }

  GoogleOptions google_;
  QNetworkAccessManager network_;
  MemorySecretStore secrets_;
  test::ManualTimers timers_;
  test::SignInBrowser browser_;
  qint64 now_ = 1'700'000'000'000;
  int returned_ = 0;
  std::unique_ptr<GoogleDesktopAuth> auth_;
};

TEST_F(GoogleDesktopAuthTest, TheFormOfTheSignInPageGivesStoredTokens) {
  const auto tokens = await(auth_->signIn());
  ASSERT_TRUE(tokens) << int(tokens.error().problem);
  EXPECT_EQ(tokens->email(), u"ada@example.org"_s);
  EXPECT_FALSE(tokens->refreshToken.isEmpty());
  EXPECT_EQ(tokens->expiry, now_ + 3600 * 1000);
  EXPECT_EQ(returned_, 1);
  ASSERT_TRUE(test::spinUntil([&] { return browser_.status != 0; }));
  EXPECT_EQ(browser_.status, 200);
  EXPECT_TRUE(browser_.page.contains("Signed in"));
  // The redirect is the loopback address with a port and no path.
  const QUrl redirect(QUrlQuery(browser_.opened.value(0)).queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded));
  EXPECT_EQ(redirect.host(), u"127.0.0.1"_s);
  EXPECT_GT(redirect.port(), 0);
  EXPECT_TRUE(redirect.path().isEmpty());
  EXPECT_EQ(GoogleDesktopTokens::fromJson(secrets_.secrets.value(u"googleDesktopTokens"_s).toUtf8())->accessToken,
            tokens->accessToken);
}

TEST_F(GoogleDesktopAuthTest, ARefusalInTheBrowserAnswersTheFailedPageAndStoresNothing) {
  struct Case {
    const char* query;
    GoogleAuthProblem problem;
  };
  for (const Case& c : {Case{"error=access_denied", GoogleAuthProblem::cancelled},
                        Case{"code=c&state=not-ours", GoogleAuthProblem::mismatch}}) {
    SCOPED_TRACE(c.query);
    browser_.status = 0;
    browser_.answerWith = QUrlQuery(QString::fromLatin1(c.query));
    const auto tokens = await(auth_->signIn());
    ASSERT_FALSE(tokens);
    EXPECT_EQ(tokens.error().problem, c.problem);
    ASSERT_TRUE(test::spinUntil([&] { return browser_.status != 0; }));
    EXPECT_EQ(browser_.status, 400);
    EXPECT_TRUE(browser_.page.contains("Sign-in failed"));
  }
  EXPECT_TRUE(secrets_.secrets.isEmpty());
}

TEST_F(GoogleDesktopAuthTest, TheWaitForTheBrowserEndsTheFlowAtItsLimit) {
  browser_.answerWith = QUrlQuery();
  browser_.opens = true;
  // A browser that never comes back: nothing is sent to the listener.
  GoogleDesktopAuth::Hooks hooks;
  hooks.openBrowser = [](const QUrl&) { return true; };
  hooks.timers = &timers_;
  GoogleDesktopAuth silent(google_, network_, secrets_, std::move(hooks));
  auto running = silent.signIn();
  ASSERT_TRUE(test::spinUntil([&] { return timers_.pending() == 1; }));
  EXPECT_EQ(timers_.started().back(), std::chrono::milliseconds(GoogleDesktopAuth::kBrowserWait));
  timers_.fireNext();
  const auto tokens = await(std::move(running));
  ASSERT_FALSE(tokens);
  EXPECT_EQ(tokens.error().problem, GoogleAuthProblem::timedOut);
}

TEST_F(GoogleDesktopAuthTest, NoBrowserEndsAtOnce) {
  browser_.opens = false;
  const auto tokens = await(auth_->signIn());
  ASSERT_FALSE(tokens);
  EXPECT_EQ(tokens.error().problem, GoogleAuthProblem::noBrowser);
}

TEST_F(GoogleDesktopAuthTest, ExpiredTokensAreRefreshedKeepingTheIdAndRefreshTokens) {
  const auto first = await(auth_->signIn());
  ASSERT_TRUE(first);
  now_ += 3600 * 1000;
  // A new run reads them from the secret store.
  auth_ = makeAuth();
  const auto current = await(auth_->current());
  ASSERT_TRUE(current && *current);
  EXPECT_NE((*current)->accessToken, first->accessToken);
  EXPECT_EQ((*current)->idToken, first->idToken);
  EXPECT_EQ((*current)->refreshToken, first->refreshToken);
}

TEST_F(GoogleDesktopAuthTest, ARefusedRefreshForgetsTheTokensWithoutRevoking) {
  secrets_.secrets.insert(u"googleDesktopTokens"_s,
                          QString::fromUtf8(GoogleDesktopTokens{u"x"_s, u"local-a"_s, u"unknown"_s, 0}.toJson()));
  const auto current = await(auth_->current());
  ASSERT_TRUE(current);
  EXPECT_FALSE(*current);
  EXPECT_TRUE(secrets_.secrets.isEmpty());
  EXPECT_TRUE(revoked().isEmpty());
}

TEST_F(GoogleDesktopAuthTest, ExpiredTokensWithoutARefreshTokenGiveNone) {
  secrets_.secrets.insert(u"googleDesktopTokens"_s, QString::fromUtf8(GoogleDesktopTokens{u"x"_s, u"a"_s, {}, 0}.toJson()));
  const auto current = await(auth_->current());
  ASSERT_TRUE(current);
  EXPECT_FALSE(*current);
  EXPECT_FALSE(secrets_.secrets.isEmpty());
}

TEST_F(GoogleDesktopAuthTest, SignOutForgetsTheTokensAndRevokesTheRefreshToken) {
  const auto tokens = await(auth_->signIn());
  ASSERT_TRUE(tokens);
  await(auth_->signOut());
  EXPECT_TRUE(secrets_.secrets.isEmpty());
  EXPECT_EQ(revoked(), QStringList{tokens->refreshToken});
  const auto after = await(auth_->current());
  ASSERT_TRUE(after);
  EXPECT_FALSE(*after);
}

}  // namespace
}  // namespace pylo
