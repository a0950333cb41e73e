#include "data/cloud/cloud_error.h"

namespace pylo {

QString cloudCode(CloudFailure kind) {
  switch (kind) {
    case CloudFailure::notConfigured: return QStringLiteral("not-configured");
    case CloudFailure::signedOut: return QStringLiteral("no-current-user");
    case CloudFailure::network: return QStringLiteral("network-request-failed");
    case CloudFailure::timedOut: return QStringLiteral("deadline-exceeded");
    case CloudFailure::unavailable: return QStringLiteral("unavailable");
    case CloudFailure::permissionDenied: return QStringLiteral("permission-denied");
    case CloudFailure::unauthenticated: return QStringLiteral("unauthenticated");
    case CloudFailure::notFound: return QStringLiteral("not-found");
    case CloudFailure::alreadyExists: return QStringLiteral("already-exists");
    case CloudFailure::aborted: return QStringLiteral("aborted");
    case CloudFailure::failedPrecondition: return QStringLiteral("failed-precondition");
    case CloudFailure::invalidArgument: return QStringLiteral("invalid-argument");
    case CloudFailure::resourceExhausted: return QStringLiteral("resource-exhausted");
    case CloudFailure::requiresRecentLogin: return QStringLiteral("requires-recent-login");
    case CloudFailure::credentialInUse: return QStringLiteral("credential-already-in-use");
    case CloudFailure::accountExists: return QStringLiteral("account-exists-with-different-credential");
    case CloudFailure::userMismatch: return QStringLiteral("user-mismatch");
    case CloudFailure::userDisabled: return QStringLiteral("user-disabled");
    case CloudFailure::invalidCredential: return QStringLiteral("invalid-credential");
    case CloudFailure::internal: return QStringLiteral("internal");
  }
  return QStringLiteral("internal");
}

bool isTransient(CloudFailure kind) {
  return kind == CloudFailure::network || kind == CloudFailure::timedOut || kind == CloudFailure::unavailable ||
         kind == CloudFailure::aborted;
}

QString errorShape(const CloudError& error) {
  const QString code = cloudCode(error.kind);
  return error.message.isEmpty() ? code : code + QStringLiteral(": ") + error.message;
}

}  // namespace pylo
