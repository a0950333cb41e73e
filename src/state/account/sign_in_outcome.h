#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <variant>

#include "data/cloud/apple_desktop_auth.h"
#include "data/cloud/cloud_error.h"
#include "data/cloud/google_desktop_auth.h"

namespace pylo {

class L;

// How a sign-in, link or re-proof ended. The value names appear in the diagnostic line.
enum class SignInOutcome {
  succeeded,
  linked,
  backedOut,
  didNotFinish,
  didNotOpen,
  timedOut,
  browserTimedOut,
  popupBlocked,
  alreadyRunning,
  needsOtherProvider,
  setupProblem,
  unsupported,
};

QString valueName(SignInOutcome outcome);
// Whether the result dialog offers to try again.
bool canRetry(SignInOutcome outcome);

// A step's own time limit passed.
struct StepTimedOut {
  std::chrono::milliseconds limit{0};
};

// What stopped a step of a sign-in.
using SignInFailure = std::variant<CloudError, GoogleAuthError, AppleAuthError, StepTimedOut>;

SignInOutcome cloudFailureOutcome(const CloudError& error);
SignInOutcome signInFailureOutcome(const SignInFailure& failure);

// The user's sentence for a failed browser step, in the catalogue's language.
QString googleAuthMessage(const L& words, const GoogleAuthError& error);
QString appleAuthMessage(const L& words, const AppleAuthError& error);
// The user backed out of Apple's page.
bool isAppleCancel(const SignInFailure& failure);

// One line for the debug log: "Pylo: Google browser sign-in ended timedOut (code timeout: …)",
// with every e-mail address in the detail masked.
QString signInFailureLine(const QString& step, const SignInFailure& failure, SignInOutcome outcome);
// Replaces every e-mail address in `text` by "<email>" and trims it.
QString maskedEmails(const QString& text);
void logSignInFailure(const QString& step, const SignInFailure& failure, SignInOutcome outcome);

// The words a screen shows for an outcome; none for the outcomes that show nothing as an error.
std::optional<QString> signInOutcomeMessage(const L& words, SignInOutcome outcome);

}  // namespace pylo
