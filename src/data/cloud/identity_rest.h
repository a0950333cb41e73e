#pragma once

#include <QJsonObject>
#include <functional>
#include <memory>
#include <optional>

#include "data/cloud/cloud_auth.h"
#include "data/cloud/cloud_options.h"

class QNetworkAccessManager;

namespace pylo {

// The cloud accounts over the accounts (Identity Toolkit) and token (Secure Token) REST APIs.
// The ID token is refreshed when less than `kRefreshAhead` of its life is left.
class IdentityRest final : public CloudAuth {
  Q_OBJECT

 public:
  static constexpr qint64 kRefreshAheadMs = 5 * 60 * 1000;

  IdentityRest(CloudOptions options, QNetworkAccessManager* network = nullptr,
               std::function<qint64()> nowMs = {}, QObject* parent = nullptr);
  ~IdentityRest() override;

  std::optional<CloudUser> currentUser() const override;
  QCoro::Task<Expected<CloudUser, CloudError>> signInWithCredential(IdpCredential credential) override;
  QCoro::Task<Expected<CloudUser, CloudError>> linkWithCredential(IdpCredential credential) override;
  QCoro::Task<Expected<void, CloudError>> reauthenticate(IdpCredential credential) override;
  QCoro::Task<Expected<QString, CloudError>> idToken(bool forceRefresh = false) override;
  QCoro::Task<Expected<CloudUser, CloudError>> reload() override;
  QCoro::Task<Expected<void, CloudError>> setDisplayName(QString name) override;
  QCoro::Task<Expected<void, CloudError>> deleteUser() override;
  void signOut() override;
  QString sessionToken() const override;
  QCoro::Task<Expected<CloudUser, CloudError>> resumeSession(QString token) override;

  // When the held ID token expires (ms since the epoch); 0 when signed out.
  qint64 tokenExpiresAtMs() const;

 private:
  struct Session {
    CloudUser user;
    QString idToken;
    QString refreshToken;
    qint64 expiresAtMs = 0;
  };

  QCoro::Task<Expected<QJsonObject, CloudError>> accounts(QString method, QJsonObject body);
  QCoro::Task<Expected<QJsonObject, CloudError>> withIdp(const IdpCredential& credential, QString linkTo);
  QCoro::Task<Expected<CloudUser, CloudError>> lookUp(QString idToken);
  // The token service's answer for a refresh token.
  QCoro::Task<Expected<QJsonObject, CloudError>> tokensFor(QString refreshToken);
  QCoro::Task<Expected<void, CloudError>> refresh();
  void takeTokens(const QString& idToken, const QString& refreshToken, const QJsonValue& expiresIn);
  void endSession();

  CloudOptions options_;
  std::unique_ptr<QNetworkAccessManager> ownNetwork_;
  QNetworkAccessManager* network_;
  std::function<qint64()> nowMs_;
  std::optional<Session> session_;
};

}  // namespace pylo
