#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_options.h"
#include "data/cloud/loopback_redirect.h"

class QNetworkAccessManager;

namespace pylo {

class SecretStore;
class TimerSource;

// Where a browser sign-in with Google stopped. The controller words them; none carries a
// token or a code.
enum class GoogleAuthProblem {
  notConfigured,  // no client id in the services file
  noListener,     // the loopback port could not be opened
  noBrowser,
  timedOut,       // the browser did not come back within the wait
  cancelled,      // the user declined ("access_denied")
  refused,        // Google answered another error code
  mismatch,       // the reply's state is not ours
  noCode,
  unreadable,     // the token answer is not JSON
  noAccessToken,
  exchangeFailed,
  noAnswer,       // the token request got no answer within its limit
  network,        // the token request failed on the way
};

struct GoogleAuthError {
  GoogleAuthProblem problem = GoogleAuthProblem::exchangeFailed;
  QString error;   // Google's error code, when it sent one
  int status = 0;  // the token answer's HTTP status
  QString detail;  // the network failure's shape
};

// Google's tokens for this computer. `expiry` is ms since the epoch.
struct GoogleDesktopTokens {
  QString idToken;
  QString accessToken;
  QString refreshToken;
  qint64 expiry = 0;

  // Counted as expired two minutes early, so that a request never carries a dying token.
  bool expired(qint64 nowMs) const { return nowMs > expiry - 120000; }
  // The ID token's "email" claim; its signature is not checked.
  std::optional<QString> email() const;
  QByteArray toJson() const;
  static std::optional<GoogleDesktopTokens> fromJson(const QByteArray& json);
};

// The pure steps of the flow.
// 32 random bytes from the system's secure source, base64url without padding (43 characters).
QString randomUrlToken();
// RFC 7636 S256: base64url(SHA-256(verifier)) without padding.
QString pkceChallenge(const QString& verifier);
QUrl googleAuthorizeUrl(const GoogleOptions& google, const QString& challenge, const QString& redirect,
                        const QString& state);
// The code of the browser's redirect, or why there is none.
Expected<QString, GoogleAuthError> parseRedirect(const QUrlQuery& query, const QString& expectedState);

// Google sign-in through the system browser: an authorization-code flow with PKCE whose redirect
// comes back to a listener on 127.0.0.1 on a port the system picks. The tokens are kept in the
// secret store under "googleDesktopTokens", never in the preferences or a log.
class GoogleDesktopAuth {
 public:
  using Hooks = BrowserSignInHooks;

  static constexpr std::chrono::seconds kBrowserWait{300};
  static constexpr std::chrono::seconds kTokenLimit{20};
  static constexpr std::chrono::seconds kRevokeLimit{10};
  static constexpr const char* kSecretName = "googleDesktopTokens";

  GoogleDesktopAuth(GoogleOptions options, QNetworkAccessManager& network, SecretStore& secrets, Hooks hooks);

  bool usable() const { return options_.configured(); }
  // The whole browser flow; the tokens are stored before they are given.
  QCoro::Task<Expected<GoogleDesktopTokens, GoogleAuthError>> signIn();
  // The stored tokens, refreshed first when expired; none when nothing usable is kept.
  // "invalid_grant" forgets them; any other failed refresh is an error and keeps them.
  QCoro::Task<Expected<std::optional<GoogleDesktopTokens>, GoogleAuthError>> current();
  // Forgets the tokens here and in the secret store, then asks Google to revoke them.
  QCoro::Task<> signOut(bool revoke = true);

 private:
  QCoro::Task<Expected<GoogleDesktopTokens, GoogleAuthError>> exchange(QUrlQuery form,
                                                                       std::optional<GoogleDesktopTokens> refreshOf);
  QCoro::Task<std::optional<GoogleDesktopTokens>> load();
  QCoro::Task<> save(GoogleDesktopTokens tokens);
  qint64 now() const;
  TimerSource& timers() const;

  GoogleOptions options_;
  QNetworkAccessManager& network_;
  SecretStore& secrets_;
  Hooks hooks_;
  std::optional<GoogleDesktopTokens> cached_;
  bool loaded_ = false;
};

}  // namespace pylo
