#include "state/account/sign_in_outcome.h"

#include <QDebug>
#include <QRegularExpression>

#include "l10n/lookup.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

struct OutcomeFacts {
  SignInOutcome outcome;
  const char* name;
  bool retry;
};

constexpr OutcomeFacts kOutcomes[] = {
    {SignInOutcome::succeeded, "succeeded", false},
    {SignInOutcome::linked, "linked", false},
    {SignInOutcome::backedOut, "backedOut", false},
    {SignInOutcome::didNotFinish, "didNotFinish", true},
    {SignInOutcome::didNotOpen, "didNotOpen", true},
    {SignInOutcome::timedOut, "timedOut", true},
    {SignInOutcome::browserTimedOut, "browserTimedOut", true},
    {SignInOutcome::popupBlocked, "popupBlocked", true},
    {SignInOutcome::alreadyRunning, "alreadyRunning", false},
    {SignInOutcome::needsOtherProvider, "needsOtherProvider", false},
    {SignInOutcome::setupProblem, "setupProblem", true},
    {SignInOutcome::unsupported, "unsupported", false},
};

const OutcomeFacts& factsOf(SignInOutcome outcome) {
  for (const OutcomeFacts& facts : kOutcomes)
    if (facts.outcome == outcome) return facts;
  return kOutcomes[3];
}

// "0:00:30.000000" for 30 s.
QString limitText(std::chrono::milliseconds limit) {
  const qint64 ms = limit.count();
  const qint64 seconds = ms / 1000;
  return QString::asprintf("%lld:%02lld:%02lld.%06lld", seconds / 3600, (seconds / 60) % 60, seconds % 60,
                           (ms % 1000) * 1000);
}

struct CodeAndDetail {
  QString code;
  QString detail;
};

CodeAndDetail codeAndDetail(const SignInFailure& failure) {
  if (const auto* cloud = std::get_if<CloudError>(&failure)) return {cloudCode(cloud->kind), cloud->message};
  if (const auto* step = std::get_if<StepTimedOut>(&failure))
    return {u"timeout"_s, step->limit.count() > 0 ? limitText(step->limit) : QString()};
  if (const auto* apple = std::get_if<AppleAuthError>(&failure))
    return {apple->error.isEmpty() ? u"apple"_s : apple->error, appleAuthMessage(L::of(), *apple)};
  const auto& google = std::get<GoogleAuthError>(failure);
  const QString code = google.problem == GoogleAuthProblem::cancelled  ? u"cancelled"_s
                       : google.problem == GoogleAuthProblem::timedOut ? u"timed out"_s
                                                                       : u"refused"_s;
  return {code, googleAuthMessage(L::of(), google)};
}

}  // namespace

QString valueName(SignInOutcome outcome) { return QLatin1String(factsOf(outcome).name); }

bool canRetry(SignInOutcome outcome) { return factsOf(outcome).retry; }

SignInOutcome cloudFailureOutcome(const CloudError& error) {
  switch (error.kind) {
    case CloudFailure::timedOut:
      return SignInOutcome::timedOut;
    case CloudFailure::invalidCredential:
    case CloudFailure::notConfigured:
      return SignInOutcome::setupProblem;
    default:
      return SignInOutcome::didNotFinish;
  }
}

SignInOutcome signInFailureOutcome(const SignInFailure& failure) {
  if (const auto* cloud = std::get_if<CloudError>(&failure)) return cloudFailureOutcome(*cloud);
  if (std::holds_alternative<StepTimedOut>(failure)) return SignInOutcome::timedOut;
  if (const auto* apple = std::get_if<AppleAuthError>(&failure)) {
    switch (apple->problem) {
      case AppleAuthProblem::cancelled:
        return SignInOutcome::backedOut;
      case AppleAuthProblem::timedOut:
        return SignInOutcome::browserTimedOut;
      case AppleAuthProblem::notConfigured:
        return SignInOutcome::unsupported;
      default:
        return SignInOutcome::didNotFinish;
    }
  }
  switch (std::get<GoogleAuthError>(failure).problem) {
    case GoogleAuthProblem::cancelled:
      return SignInOutcome::backedOut;
    case GoogleAuthProblem::timedOut:
      return SignInOutcome::browserTimedOut;
    case GoogleAuthProblem::noAnswer:
      return SignInOutcome::timedOut;
    case GoogleAuthProblem::notConfigured:
      return SignInOutcome::unsupported;
    default:
      return SignInOutcome::didNotFinish;
  }
}

QString googleAuthMessage(const L& words, const GoogleAuthError& error) {
  switch (error.problem) {
    case GoogleAuthProblem::notConfigured:
      return words.awDesktopSignInNotConfigured();
    case GoogleAuthProblem::noListener:
    case GoogleAuthProblem::network:
      return words.siDidNotFinish();
    case GoogleAuthProblem::noBrowser:
      return words.awDesktopNoBrowser();
    case GoogleAuthProblem::timedOut:
      return words.awDesktopSignInTimedOut();
    case GoogleAuthProblem::cancelled:
      return words.awDesktopSignInCancelled();
    case GoogleAuthProblem::refused:
      return words.alGoogleRefusedSignIn(error.error);
    case GoogleAuthProblem::mismatch:
      return words.awDesktopSignInMismatch();
    case GoogleAuthProblem::noCode:
      return words.awDesktopNoSignInCode();
    case GoogleAuthProblem::unreadable:
      return words.alGoogleAnsweredUnreadably(error.status);
    case GoogleAuthProblem::noAccessToken:
      return words.awDesktopNoAccessToken();
    case GoogleAuthProblem::noAnswer:
      return words.siTimedOut();
    case GoogleAuthProblem::exchangeFailed:
      return words.alSignInExchangeFailed(error.error.isEmpty() ? QString::number(error.status) : error.error);
  }
  return words.siDidNotFinish();
}

QString appleAuthMessage(const L& words, const AppleAuthError& error) {
  switch (error.problem) {
    case AppleAuthProblem::notConfigured:
      return words.awDesktopSignInNotConfigured();
    case AppleAuthProblem::noListener:
      return words.siDidNotFinish();
    case AppleAuthProblem::noBrowser:
      return words.awDesktopNoBrowser();
    case AppleAuthProblem::timedOut:
      return words.awDesktopSignInTimedOut();
    case AppleAuthProblem::cancelled:
      return words.awDesktopSignInCancelled();
    case AppleAuthProblem::refused:
      return words.awSignInFailed();
    case AppleAuthProblem::mismatch:
      return words.awDesktopSignInMismatch();
    case AppleAuthProblem::noProof:
      return words.awSignInFailed();
  }
  return words.siDidNotFinish();
}

bool isAppleCancel(const SignInFailure& failure) {
  const auto* apple = std::get_if<AppleAuthError>(&failure);
  return apple && apple->problem == AppleAuthProblem::cancelled;
}

QString maskedEmails(const QString& text) {
  static const QRegularExpression address(uR"([^\s@:(]+@[^\s@)]+)"_s);
  QString masked = text;
  masked.replace(address, u"<email>"_s);
  return masked.trimmed();
}

QString signInFailureLine(const QString& step, const SignInFailure& failure, SignInOutcome outcome) {
  const CodeAndDetail parts = codeAndDetail(failure);
  const QString detail = maskedEmails(parts.detail);
  const bool google = !step.startsWith(u"Apple"_s) && step != u"link"_s;
  QString line = u"Pylo: "_s + (google ? u"Google "_s : QString()) + step + u" ended "_s + valueName(outcome) +
                 u" (code "_s + parts.code;
  if (!detail.isEmpty()) line += u": "_s + detail;
  return line + u')';
}

void logSignInFailure(const QString& step, const SignInFailure& failure, SignInOutcome outcome) {
  qDebug().noquote() << signInFailureLine(step, failure, outcome);
}

std::optional<QString> signInOutcomeMessage(const L& words, SignInOutcome outcome) {
  switch (outcome) {
    case SignInOutcome::didNotFinish:
    case SignInOutcome::didNotOpen:
      return words.siDidNotFinish();
    case SignInOutcome::setupProblem:
      return words.siSetupProblem();
    case SignInOutcome::timedOut:
      return words.siTimedOut();
    case SignInOutcome::popupBlocked:
      return words.siPopupBlocked();
    case SignInOutcome::browserTimedOut:
      return words.awDesktopSignInTimedOut();
    case SignInOutcome::unsupported:
      return words.siUnsupported();
    default:
      return std::nullopt;
  }
}

}  // namespace pylo
