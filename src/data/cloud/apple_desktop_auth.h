#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_options.h"
#include "data/cloud/loopback_redirect.h"

namespace pylo {

// Where a browser sign-in with Apple stopped. None carries a token or a code.
enum class AppleAuthProblem {
  notConfigured,  // no services id or relay in the services file
  noListener,
  noBrowser,
  timedOut,   // the browser did not come back within the wait
  cancelled,  // "user_cancelled_authorize"
  refused,    // Apple or the relay answered another error code
  mismatch,   // the reply's state is not ours
  noProof,    // no ID token came back
};

struct AppleAuthError {
  AppleAuthProblem problem = AppleAuthProblem::refused;
  QString error;   // Apple's error code, when it sent one
  QString detail;  // the listener's failure
};

// What Apple's answer proves: its ID token carries the SHA-256 of `rawNonce`.
struct AppleDesktopProof {
  QString idToken;
  QString rawNonce;
  std::optional<QString> code;
  std::optional<QString> userName;
};

// The pure steps of the flow.
QUrl appleAuthorizeUrl(const AppleOptions& apple, const QString& nonceHash, const QString& state);
// SHA-256 of the raw nonce as 64 lowercase hexadecimal digits.
QString appleNonceHash(const QString& rawNonce);
// The listener's port, ".", and a random token: the relay finds the listener by the port.
QString appleState(quint16 port, const QString& token);
Expected<AppleDesktopProof, AppleAuthError> parseAppleRedirect(const QUrlQuery& query, const QString& expectedState,
                                                               const QString& rawNonce);
// "First Last" from the "user" field Apple sends on the first sign-in only; none without a name.
std::optional<QString> appleUserName(const QString& user);

// Sign in with Apple through the system browser: Apple posts its answer to the relay, which
// sends the browser on to a listener on 127.0.0.1 with the same fields in the query. Nothing
// is kept between calls.
class AppleDesktopAuth {
 public:
  using Hooks = BrowserSignInHooks;
  static constexpr std::chrono::seconds kBrowserWait{300};

  AppleDesktopAuth(AppleOptions options, Hooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {}

  bool usable() const { return options_.configured(); }
  QCoro::Task<Expected<AppleDesktopProof, AppleAuthError>> signIn();

 private:
  AppleOptions options_;
  Hooks hooks_;
};

}  // namespace pylo
