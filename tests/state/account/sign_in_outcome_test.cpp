#include <gtest/gtest.h>

#include "l10n/lookup.h"
#include "state/account/sign_in_outcome.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(SignInOutcomeTest, EachFailureKindHasItsOutcome) {
  struct Case {
    SignInFailure failure;
    SignInOutcome outcome;
  };
  const Case cases[] = {
      {CloudError{CloudFailure::network, {}}, SignInOutcome::didNotFinish},
      {CloudError{CloudFailure::timedOut, {}}, SignInOutcome::timedOut},
      {CloudError{CloudFailure::invalidCredential, {}}, SignInOutcome::setupProblem},
      {StepTimedOut{std::chrono::seconds(30)}, SignInOutcome::timedOut},
      {GoogleAuthError{GoogleAuthProblem::cancelled, u"access_denied"_s, 0, {}}, SignInOutcome::backedOut},
      {GoogleAuthError{GoogleAuthProblem::timedOut, {}, 0, {}}, SignInOutcome::browserTimedOut},
      {GoogleAuthError{GoogleAuthProblem::noAnswer, {}, 0, {}}, SignInOutcome::timedOut},
      {GoogleAuthError{GoogleAuthProblem::mismatch, {}, 0, {}}, SignInOutcome::didNotFinish},
      {GoogleAuthError{GoogleAuthProblem::exchangeFailed, u"invalid_grant"_s, 400, {}}, SignInOutcome::didNotFinish},
      {AppleAuthError{AppleAuthProblem::cancelled, u"user_cancelled_authorize"_s, {}}, SignInOutcome::backedOut},
      {AppleAuthError{AppleAuthProblem::timedOut, {}, {}}, SignInOutcome::browserTimedOut},
      {AppleAuthError{AppleAuthProblem::refused, u"invalid_request"_s, {}}, SignInOutcome::didNotFinish},
      {AppleAuthError{AppleAuthProblem::noProof, {}, {}}, SignInOutcome::didNotFinish},
  };
  for (const Case& c : cases) EXPECT_EQ(signInFailureOutcome(c.failure), c.outcome) << valueName(c.outcome).toStdString();
}

TEST(SignInOutcomeTest, OnlyTheFailuresWorthRepeatingOfferARetry) {
  for (SignInOutcome outcome : {SignInOutcome::didNotFinish, SignInOutcome::timedOut, SignInOutcome::browserTimedOut,
                                SignInOutcome::popupBlocked, SignInOutcome::setupProblem})
    EXPECT_TRUE(canRetry(outcome)) << valueName(outcome).toStdString();
  for (SignInOutcome outcome : {SignInOutcome::succeeded, SignInOutcome::backedOut, SignInOutcome::unsupported,
                                SignInOutcome::alreadyRunning})
    EXPECT_FALSE(canRetry(outcome)) << valueName(outcome).toStdString();
}

TEST(SignInFailureLineTest, MasksEveryAddressAndKeepsWhatIsAroundIt) {
  struct Case {
    const char* detail;
    const char* masked;
  };
  const Case cases[] = {
      {"ada@example.org (primary)", "<email> (primary)"},
      {"taken by (ada@example.org)", "taken by (<email>)"},
      {"  ada@example.org  ", "<email>"},
      {"code:ada@example.org", "code:<email>"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(maskedEmails(QString::fromUtf8(c.detail)), QString::fromUtf8(c.masked)) << c.detail;
}

TEST(SignInFailureLineTest, NamesTheProviderStepOutcomeAndCode) {
  EXPECT_EQ(signInFailureLine(u"Firebase sign-in"_s, CloudError{CloudFailure::network, u"for ada@example.org"_s},
                              SignInOutcome::didNotFinish),
            u"Pylo: Google Firebase sign-in ended didNotFinish (code network-request-failed: for <email>)"_s);
  EXPECT_EQ(signInFailureLine(u"Firebase sign-in"_s, StepTimedOut{std::chrono::seconds(30)}, SignInOutcome::timedOut),
            u"Pylo: Google Firebase sign-in ended timedOut (code timeout: 0:00:30.000000)"_s);
  EXPECT_EQ(signInFailureLine(u"link"_s, CloudError{CloudFailure::internal, {}}, SignInOutcome::didNotFinish),
            u"Pylo: link ended didNotFinish (code internal)"_s);
  EXPECT_TRUE(signInFailureLine(u"browser sign-in"_s, GoogleAuthError{GoogleAuthProblem::timedOut, {}, 0, {}},
                                SignInOutcome::browserTimedOut)
                  .startsWith(u"Pylo: Google browser sign-in ended browserTimedOut (code timed out: "_s));
}

TEST(SignInFailureLineTest, AnAppleStepNamesApplesCodeOrApple) {
  EXPECT_EQ(signInFailureLine(u"Apple sign-in"_s, AppleAuthError{AppleAuthProblem::refused, u"invalid_request"_s, {}},
                              SignInOutcome::didNotFinish),
            u"Pylo: Apple sign-in ended didNotFinish (code invalid_request: "_s + L::of().awSignInFailed() + u')');
  EXPECT_EQ(signInFailureLine(u"Apple sign-in"_s, AppleAuthError{AppleAuthProblem::noProof, {}, {}},
                              SignInOutcome::didNotFinish),
            u"Pylo: Apple sign-in ended didNotFinish (code apple: "_s + L::of().awSignInFailed() + u')');
  EXPECT_TRUE(isAppleCancel(AppleAuthError{AppleAuthProblem::cancelled, u"user_cancelled_authorize"_s, {}}));
  EXPECT_FALSE(isAppleCancel(AppleAuthError{AppleAuthProblem::refused, u"invalid_request"_s, {}}));
  EXPECT_FALSE(isAppleCancel(GoogleAuthError{GoogleAuthProblem::cancelled, u"access_denied"_s, 0, {}}));
}

TEST(SignInOutcomeMessageTest, OnlyFailuresHaveWords) {
  const L& words = L::of();
  EXPECT_EQ(signInOutcomeMessage(words, SignInOutcome::didNotOpen), words.siDidNotFinish());
  EXPECT_EQ(signInOutcomeMessage(words, SignInOutcome::browserTimedOut), words.awDesktopSignInTimedOut());
  EXPECT_EQ(signInOutcomeMessage(words, SignInOutcome::unsupported), words.siUnsupported());
  for (SignInOutcome quiet : {SignInOutcome::succeeded, SignInOutcome::linked, SignInOutcome::backedOut,
                              SignInOutcome::alreadyRunning, SignInOutcome::needsOtherProvider})
    EXPECT_FALSE(signInOutcomeMessage(words, quiet)) << valueName(quiet).toStdString();
}

}  // namespace
}  // namespace pylo
