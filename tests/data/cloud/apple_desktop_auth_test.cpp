#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "data/cloud/apple_desktop_auth.h"
#include "data/cloud/cloud_fixture.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "support/sign_in_browser.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::await;

TEST(AppleAuthorizeUrlTest, PostsTheAnswerToTheRelayWithTheNoncesHash) {
  AppleOptions apple;
  apple.authorize = QUrl(u"https://appleid.apple.com/auth/authorize"_s);
  apple.servicesId = u"org.pylo.signin"_s;
  apple.relay = QUrl(u"https://fn.example/appleAuthRelay"_s);
  const QUrl url = appleAuthorizeUrl(apple, u"ab12"_s, u"5000.tok"_s);
  EXPECT_EQ(url.host(), u"appleid.apple.com"_s);
  EXPECT_EQ(url.path(), u"/auth/authorize"_s);
  EXPECT_EQ(url.query(QUrl::FullyEncoded),
            u"client_id=org.pylo.signin&redirect_uri=https%3A%2F%2Ffn.example%2FappleAuthRelay"
            "&response_type=code%20id_token&response_mode=form_post&scope=name%20email&state=5000.tok&nonce=ab12"_s);
}

TEST(AppleAuthorizeUrlTest, TheNonceIsSentAsItsHexadecimalHashAndTheStateLeadsWithThePort) {
  // SHA-256 of "abc".
  EXPECT_EQ(appleNonceHash(u"abc"_s), u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
  EXPECT_EQ(appleState(51234, u"tok"_s), u"51234.tok"_s);
}

TEST(ParseAppleRedirectTest, TellsEachReplyApart) {
  struct Case {
    const char* query;
    std::optional<AppleAuthProblem> problem;
    const char* error;
  };
  const Case cases[] = {
      {"state=s&id_token=t&code=c", std::nullopt, ""},
      {"state=s&error=user_cancelled_authorize", AppleAuthProblem::cancelled, "user_cancelled_authorize"},
      {"state=s&error=invalid_request", AppleAuthProblem::refused, "invalid_request"},
      {"id_token=t", AppleAuthProblem::mismatch, ""},
      {"state=other&id_token=t", AppleAuthProblem::mismatch, ""},
      {"state=s&id_token=", AppleAuthProblem::noProof, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const auto proof = parseAppleRedirect(QUrlQuery(QString::fromLatin1(c.query)), u"s"_s, u"raw"_s);
    ASSERT_EQ(proof.has_value(), !c.problem);
    if (proof) {
      EXPECT_EQ(proof->idToken, u"t"_s);
      // The proof carries the raw nonce, never its hash.
      EXPECT_EQ(proof->rawNonce, u"raw"_s);
      EXPECT_EQ(proof->code, u"c"_s);
    } else {
      EXPECT_EQ(proof.error().problem, *c.problem);
      EXPECT_EQ(proof.error().error, QLatin1String(c.error));
    }
  }
  EXPECT_FALSE(parseAppleRedirect(QUrlQuery(u"state=s&id_token=t&code="_s), u"s"_s, u"raw"_s)->code);
}

TEST(AppleUserNameTest, JoinsTheNamesThatAreThere) {
  struct Case {
    const char* user;
    std::optional<QString> name;
  };
  const Case cases[] = {
      {R"({"name":{"firstName":"Ada","lastName":"Lovelace"}})", u"Ada Lovelace"_s},
      {R"({"name":{"firstName":"Ada","lastName":""}})", u"Ada"_s},
      {R"({"name":{"firstName":"","lastName":""}})", std::nullopt},
      {R"({"name":"Ada"})", std::nullopt},
      {"not json", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(appleUserName(QString::fromUtf8(c.user)), c.name) << c.user;
}

// The browser flow against the stand-ins' Apple page and relay.
class AppleDesktopAuthTest : public test::CloudTest {
 protected:
  void SetUp() override {
    test::CloudTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    apple_.authorize = QUrl(emulators_->standins().toString() + u"/auth/authorize"_s);
    apple_.relay = QUrl(emulators_->standins().toString() + u"/appleAuthRelay"_s);
    apple_.servicesId = u"org.pylo.signin"_s;
  }

  AppleDesktopAuth makeAuth() {
    AppleDesktopAuth::Hooks hooks;
    hooks.openBrowser = [this](const QUrl& url) { return browser_.open(url); };
    hooks.returned = [this] { ++returned_; };
    hooks.pageWords = [] { return QStringList{u"Signed in"_s, u"Close this tab"_s, u"Sign-in failed"_s, u"Go back"_s}; };
    hooks.timers = &timers_;
    return AppleDesktopAuth(apple_, std::move(hooks));
  }

  AppleOptions apple_;
  test::ManualTimers timers_;
  test::SignInBrowser browser_;
  int returned_ = 0;
};

TEST_F(AppleDesktopAuthTest, ApplesAnswerComesBackThroughTheRelayWithTheNameAndTheRawNonce) {
  browser_.name = u"Ada Lovelace"_s;
  AppleDesktopAuth auth = makeAuth();
  const auto proof = await(auth.signIn());
  ASSERT_TRUE(proof) << int(proof.error().problem);
  EXPECT_EQ(proof->userName, u"Ada Lovelace"_s);
  EXPECT_TRUE(proof->code);
  EXPECT_EQ(returned_, 1);
  // The ID token names the hash of the nonce that the proof carries raw.
  const QByteArray claims = QByteArray::fromBase64(proof->idToken.section(u'.', 1, 1).toLatin1(), QByteArray::Base64UrlEncoding);
  EXPECT_EQ(QJsonDocument::fromJson(claims).object().value(u"nonce"_s).toString(), appleNonceHash(proof->rawNonce));
  const QString state = QUrlQuery(browser_.opened.value(0)).queryItemValue(u"state"_s, QUrl::FullyDecoded);
  // The listener's port, then a random token: the relay found the listener by it.
  EXPECT_GT(state.section(u'.', 0, 0).toInt(), 0);
  EXPECT_EQ(state.section(u'.', 1).size(), 43);
  ASSERT_TRUE(test::spinUntil([&] { return browser_.status != 0; }));
  EXPECT_EQ(browser_.status, 200);
  EXPECT_TRUE(browser_.page.contains("Signed in"));
}

TEST_F(AppleDesktopAuthTest, ACancelAtAppleIsCancelledWithTheFailedPage) {
  browser_.extraFields.addQueryItem(u"cancel"_s, u"1"_s);
  AppleDesktopAuth auth = makeAuth();
  const auto proof = await(auth.signIn());
  ASSERT_FALSE(proof);
  EXPECT_EQ(proof.error().problem, AppleAuthProblem::cancelled);
  EXPECT_EQ(proof.error().error, u"user_cancelled_authorize"_s);
  ASSERT_TRUE(test::spinUntil([&] { return browser_.status != 0; }));
  EXPECT_EQ(browser_.status, 400);
  EXPECT_TRUE(browser_.page.contains("Sign-in failed"));
}

TEST_F(AppleDesktopAuthTest, NoBrowserAndNoAnswerEachEndTheFlow) {
  browser_.opens = false;
  AppleDesktopAuth closed = makeAuth();
  EXPECT_EQ(await(closed.signIn()).error().problem, AppleAuthProblem::noBrowser);
  AppleDesktopAuth::Hooks hooks;
  hooks.openBrowser = [](const QUrl&) { return true; };
  hooks.timers = &timers_;
  AppleDesktopAuth silent(apple_, std::move(hooks));
  auto running = silent.signIn();
  ASSERT_TRUE(test::spinUntil([&] { return timers_.pending() == 1; }));
  EXPECT_EQ(timers_.started().back(), std::chrono::milliseconds(AppleDesktopAuth::kBrowserWait));
  timers_.fireNext();
  EXPECT_EQ(await(std::move(running)).error().problem, AppleAuthProblem::timedOut);
}

}  // namespace
}  // namespace pylo
