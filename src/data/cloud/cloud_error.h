#pragma once

#include <QString>

namespace pylo {

// Why a cloud call gave no value. The kinds are the back end's own error codes, so a caller
// tells a refusal from an unreachable server without reading messages.
enum class CloudFailure {
  notConfigured,       // no cloud options: the app runs signed out
  signedOut,           // the call needs a signed-in user
  network,             // no answer: refused, reset, no route
  timedOut,            // no answer within the call's limit
  unavailable,         // the server answered that it cannot serve now
  permissionDenied,    // the rules refused it
  unauthenticated,     // the token was refused
  notFound,            // the document, object or account does not exist
  alreadyExists,       // a create met an existing document
  aborted,             // a transaction lost to another writer
  failedPrecondition,  // an update of a missing document, a missing index
  invalidArgument,     // refused before sending or by the server as malformed
  resourceExhausted,   // quota or size
  requiresRecentLogin, // the account must prove itself again first
  credentialInUse,     // the credential belongs to another account
  accountExists,       // the e-mail's account signs in another way: sign in so, then link
  userMismatch,        // re-authentication with another account's credential
  userDisabled,
  invalidCredential,
  internal,            // an answer we could not read
};

struct CloudError {
  CloudFailure kind = CloudFailure::internal;
  // The shape of what went wrong for a "Pylo: " line: a status and the server's code, never a
  // token, a key or an address's query.
  QString message;
};

// The back end's name for a kind ("permission-denied", "requires-recent-login", …).
QString cloudCode(CloudFailure kind);
// The error for a "Pylo: " line: the code, then the message when there is one.
QString errorShape(const CloudError& error);
// Whether trying the same call again later may succeed.
bool isTransient(CloudFailure kind);

}  // namespace pylo
