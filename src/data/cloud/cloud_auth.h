#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/cloud/cloud_error.h"

namespace pylo {

struct CloudUser {
  QString uid;
  QString email;
  QString displayName;
  QString photoUrl;
  QStringList providers;  // "google.com", "apple.com"
  QStringList providerEmails;  // each provider's own e-mail, in the same order

  bool operator==(const CloudUser&) const = default;
};

// A proof from an identity provider, turned into a cloud account by a sign-in.
struct IdpCredential {
  QString providerId;  // "google.com" or "apple.com"
  QString idToken;
  QString accessToken;
  QString rawNonce;  // Apple's, when the ID token carries its hash
};

// The cloud accounts as every cloud controller sees them. `userChanged` is the user stream: it
// fires after every sign-in, sign-out, deletion and change of the signed-in user's record.
class CloudAuth : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual std::optional<CloudUser> currentUser() const = 0;
  virtual QCoro::Task<Expected<CloudUser, CloudError>> signInWithCredential(IdpCredential credential) = 0;
  // Adds the provider to the signed-in account.
  virtual QCoro::Task<Expected<CloudUser, CloudError>> linkWithCredential(IdpCredential credential) = 0;
  // Proves again that the signed-in user holds the account (before a deletion); another
  // account's credential fails as `userMismatch`.
  virtual QCoro::Task<Expected<void, CloudError>> reauthenticate(IdpCredential credential) = 0;
  // The signed-in user's ID token, refreshed when it is near its expiry or when forced.
  virtual QCoro::Task<Expected<QString, CloudError>> idToken(bool forceRefresh = false) = 0;
  virtual QCoro::Task<Expected<CloudUser, CloudError>> reload() = 0;
  virtual QCoro::Task<Expected<void, CloudError>> setDisplayName(QString name) = 0;
  virtual QCoro::Task<Expected<void, CloudError>> deleteUser() = 0;
  virtual void signOut() = 0;

  // The session's long-lived token, so that a later run can take it up again (kept in the
  // secret store by the caller); empty when signed out or where sessions are not kept.
  virtual QString sessionToken() const { return {}; }
  // Takes up a session kept from an earlier run: the token is exchanged for a fresh ID token
  // and the account read again. A token the service no longer takes fails as `unauthenticated`.
  virtual QCoro::Task<Expected<CloudUser, CloudError>> resumeSession(QString token) {
    Q_UNUSED(token);
    co_return Unexpected{CloudError{CloudFailure::notConfigured, QStringLiteral("sessions are not kept")}};
  }

 signals:
  void userChanged();
};

}  // namespace pylo
