#include "data/cloud/identity_rest.h"

#include <QDateTime>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QUrlQuery>

#include "data/cloud/cloud_http.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

std::optional<CloudFailure> failureOfCode(const QString& code) {
  static const QList<std::pair<QString, CloudFailure>> kinds = {
      {u"CREDENTIAL_TOO_OLD_LOGIN_AGAIN"_s, CloudFailure::requiresRecentLogin},
      {u"FEDERATED_USER_ID_ALREADY_LINKED"_s, CloudFailure::credentialInUse},
      {u"CREDENTIAL_ALREADY_IN_USE"_s, CloudFailure::credentialInUse},
      {u"EMAIL_EXISTS"_s, CloudFailure::credentialInUse},
      {u"USER_DISABLED"_s, CloudFailure::userDisabled},
      {u"INVALID_IDP_RESPONSE"_s, CloudFailure::invalidCredential},
      {u"INVALID_CREDENTIAL_OR_PROVIDER_ID"_s, CloudFailure::invalidCredential},
      {u"MISSING_OR_INVALID_NONCE"_s, CloudFailure::invalidCredential},
      {u"TOKEN_EXPIRED"_s, CloudFailure::unauthenticated},
      {u"INVALID_ID_TOKEN"_s, CloudFailure::unauthenticated},
      {u"INVALID_REFRESH_TOKEN"_s, CloudFailure::unauthenticated},
      {u"USER_NOT_FOUND"_s, CloudFailure::unauthenticated},
  };
  const QString first = code.section(u' ', 0, 0);
  for (const auto& [name, kind] : kinds)
    if (first == name) return kind;
  return std::nullopt;
}

CloudFailure accountsFailure(const CloudRefusal& refusal) {
  return failureOfCode(refusal.message).value_or(failureOfRefusal(refusal));
}

QString textOf(const QJsonObject& object, const QString& key) { return object.value(key).toString(); }

}  // namespace

IdentityRest::IdentityRest(CloudOptions options, QNetworkAccessManager* network, std::function<qint64()> nowMs,
                           QObject* parent)
    : CloudAuth(parent),
      options_(std::move(options)),
      ownNetwork_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : ownNetwork_.get()),
      nowMs_(nowMs ? std::move(nowMs) : [] { return QDateTime::currentMSecsSinceEpoch(); }) {}

IdentityRest::~IdentityRest() = default;

std::optional<CloudUser> IdentityRest::currentUser() const {
  if (!session_) return std::nullopt;
  return session_->user;
}

qint64 IdentityRest::tokenExpiresAtMs() const { return session_ ? session_->expiresAtMs : 0; }

QCoro::Task<Expected<QJsonObject, CloudError>> IdentityRest::accounts(QString method, QJsonObject body) {
  if (!options_.configured()) co_return Unexpected{CloudError{CloudFailure::notConfigured, u"no cloud project"_s}};
  CloudCall call;
  call.url = options_.identityToolkit;
  call.url.setPath(call.url.path() + u"/v1/accounts:"_s + method);
  call.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
  call.apiKey = options_.apiKey;
  call.limit = options_.callLimit;
  auto answer = co_await sendCloudCall(*network_, std::move(call), accountsFailure);
  if (!answer) co_return Unexpected{answer.error()};
  const QJsonObject object = answer->object();
  // Asked to return the provider's proof, the service reports some refusals inside a success.
  const QString refused = textOf(object, u"errorMessage"_s);
  if (!refused.isEmpty())
    co_return Unexpected{CloudError{failureOfCode(refused).value_or(CloudFailure::invalidCredential), refused.section(u' ', 0, 0)}};
  co_return object;
}

void IdentityRest::takeTokens(const QString& idToken, const QString& refreshToken, const QJsonValue& expiresIn) {
  const qint64 seconds = expiresIn.isString() ? expiresIn.toString().toLongLong() : qint64(expiresIn.toDouble());
  session_->idToken = idToken;
  if (!refreshToken.isEmpty()) session_->refreshToken = refreshToken;
  session_->expiresAtMs = nowMs_() + seconds * 1000;
}

void IdentityRest::endSession() {
  const bool had = session_.has_value();
  session_.reset();
  if (had) emit userChanged();
}

QCoro::Task<Expected<QJsonObject, CloudError>> IdentityRest::withIdp(const IdpCredential& credential, QString linkTo) {
  QUrlQuery proof;
  if (!credential.idToken.isEmpty()) proof.addQueryItem(u"id_token"_s, credential.idToken);
  if (!credential.accessToken.isEmpty()) proof.addQueryItem(u"access_token"_s, credential.accessToken);
  if (!credential.rawNonce.isEmpty()) proof.addQueryItem(u"nonce"_s, credential.rawNonce);
  proof.addQueryItem(u"providerId"_s, credential.providerId);
  QJsonObject body{{u"postBody"_s, proof.toString(QUrl::FullyEncoded)},
                   {u"requestUri"_s, u"http://localhost"_s},
                   {u"returnSecureToken"_s, true},
                   {u"returnIdpCredential"_s, true}};
  if (!linkTo.isEmpty()) body.insert(u"idToken"_s, linkTo);
  co_return co_await accounts(u"signInWithIdp"_s, body);
}

QCoro::Task<Expected<CloudUser, CloudError>> IdentityRest::lookUp(QString idToken) {
  auto answer = co_await accounts(u"lookup"_s, QJsonObject{{u"idToken"_s, idToken}});
  if (!answer) co_return Unexpected{answer.error()};
  const QJsonObject record = answer->value(u"users"_s).toArray().at(0).toObject();
  if (record.isEmpty()) co_return Unexpected{CloudError{CloudFailure::unauthenticated, u"no such account"_s}};
  CloudUser user{textOf(record, u"localId"_s), textOf(record, u"email"_s), textOf(record, u"displayName"_s),
                 textOf(record, u"photoUrl"_s), {}};
  for (const QJsonValue& provider : record.value(u"providerUserInfo"_s).toArray()) {
    user.providers.append(textOf(provider.toObject(), u"providerId"_s));
    user.providerEmails.append(textOf(provider.toObject(), u"email"_s));
  }
  co_return user;
}

QCoro::Task<Expected<CloudUser, CloudError>> IdentityRest::signInWithCredential(IdpCredential credential) {
  auto signedIn = co_await withIdp(credential, {});
  if (!signedIn) co_return Unexpected{signedIn.error()};
  // An unverified e-mail of an account that signs in another way: nothing is signed in.
  if (signedIn->value(u"needConfirmation"_s).toBool())
    co_return Unexpected{CloudError{CloudFailure::accountExists, u"the e-mail signs in another way"_s}};
  const QString idToken = textOf(*signedIn, u"idToken"_s);
  auto user = co_await lookUp(idToken);
  if (!user) co_return Unexpected{user.error()};
  session_ = Session{*user, {}, {}, 0};
  takeTokens(idToken, textOf(*signedIn, u"refreshToken"_s), signedIn->value(u"expiresIn"_s));
  emit userChanged();
  co_return *user;
}

QCoro::Task<Expected<CloudUser, CloudError>> IdentityRest::linkWithCredential(IdpCredential credential) {
  auto token = co_await idToken();
  if (!token) co_return Unexpected{token.error()};
  auto linked = co_await withIdp(credential, *token);
  if (!linked) co_return Unexpected{linked.error()};
  if (!session_) co_return Unexpected{CloudError{CloudFailure::signedOut, u"signed out meanwhile"_s}};
  takeTokens(textOf(*linked, u"idToken"_s), textOf(*linked, u"refreshToken"_s), linked->value(u"expiresIn"_s));
  co_return co_await reload();
}

QCoro::Task<Expected<void, CloudError>> IdentityRest::reauthenticate(IdpCredential credential) {
  if (!session_) co_return Unexpected{CloudError{CloudFailure::signedOut, u"nobody is signed in"_s}};
  auto proved = co_await withIdp(credential, {});
  if (!proved) co_return Unexpected{proved.error()};
  if (!session_ || textOf(*proved, u"localId"_s) != session_->user.uid)
    co_return Unexpected{CloudError{CloudFailure::userMismatch, u"the credential is another account's"_s}};
  takeTokens(textOf(*proved, u"idToken"_s), textOf(*proved, u"refreshToken"_s), proved->value(u"expiresIn"_s));
  co_return {};
}

QCoro::Task<Expected<QJsonObject, CloudError>> IdentityRest::tokensFor(QString refreshToken) {
  CloudCall call;
  call.url = options_.secureToken;
  call.url.setPath(call.url.path() + u"/v1/token"_s);
  QUrlQuery form;
  form.addQueryItem(u"grant_type"_s, u"refresh_token"_s);
  form.addQueryItem(u"refresh_token"_s, refreshToken);
  call.body = form.toString(QUrl::FullyEncoded).toUtf8();
  call.contentType = "application/x-www-form-urlencoded";
  call.apiKey = options_.apiKey;
  call.limit = options_.callLimit;
  auto answer = co_await sendCloudCall(*network_, std::move(call), accountsFailure);
  if (!answer) co_return Unexpected{answer.error()};
  co_return answer->object();
}

QCoro::Task<Expected<void, CloudError>> IdentityRest::refresh() {
  const QString uid = session_->user.uid;
  auto answer = co_await tokensFor(session_->refreshToken);
  if (!session_ || session_->user.uid != uid)
    co_return Unexpected{CloudError{CloudFailure::signedOut, u"signed out meanwhile"_s}};
  if (!answer) {
    // A refresh token the service no longer takes ends the session; an unreachable one does not.
    const CloudFailure kind = answer.error().kind;
    if (kind == CloudFailure::unauthenticated || kind == CloudFailure::userDisabled) endSession();
    co_return Unexpected{answer.error()};
  }
  const QJsonObject& tokens = *answer;
  takeTokens(textOf(tokens, u"id_token"_s), textOf(tokens, u"refresh_token"_s), tokens.value(u"expires_in"_s));
  co_return {};
}

QCoro::Task<Expected<QString, CloudError>> IdentityRest::idToken(bool forceRefresh) {
  if (!session_) co_return Unexpected{CloudError{CloudFailure::signedOut, u"nobody is signed in"_s}};
  if (forceRefresh || nowMs_() >= session_->expiresAtMs - kRefreshAheadMs) {
    const auto refreshed = co_await refresh();
    if (!refreshed) co_return Unexpected{refreshed.error()};
  }
  // A copy: the coroutine library moves from a returned lvalue of another type than the task's.
  co_return QString(session_->idToken);
}

QCoro::Task<Expected<CloudUser, CloudError>> IdentityRest::reload() {
  auto token = co_await idToken();
  if (!token) co_return Unexpected{token.error()};
  auto user = co_await lookUp(*token);
  if (!user) co_return Unexpected{user.error()};
  if (!session_ || session_->user.uid != user->uid)
    co_return Unexpected{CloudError{CloudFailure::signedOut, u"signed out meanwhile"_s}};
  if (session_->user != *user) {
    session_->user = *user;
    emit userChanged();
  }
  co_return *user;
}

QCoro::Task<Expected<void, CloudError>> IdentityRest::setDisplayName(QString name) {
  auto token = co_await idToken();
  if (!token) co_return Unexpected{token.error()};
  auto answer = co_await accounts(u"update"_s, QJsonObject{{u"idToken"_s, *token}, {u"displayName"_s, name}});
  if (!answer) co_return Unexpected{answer.error()};
  auto user = co_await reload();
  if (!user) co_return Unexpected{user.error()};
  co_return {};
}

QCoro::Task<Expected<void, CloudError>> IdentityRest::deleteUser() {
  auto token = co_await idToken();
  if (!token) co_return Unexpected{token.error()};
  auto answer = co_await accounts(u"delete"_s, QJsonObject{{u"idToken"_s, *token}});
  if (!answer) co_return Unexpected{answer.error()};
  endSession();
  co_return {};
}

void IdentityRest::signOut() { endSession(); }

QString IdentityRest::sessionToken() const { return session_ ? session_->refreshToken : QString(); }

QCoro::Task<Expected<CloudUser, CloudError>> IdentityRest::resumeSession(QString token) {
  if (!options_.configured()) co_return Unexpected{CloudError{CloudFailure::notConfigured, u"no cloud project"_s}};
  if (token.isEmpty()) co_return Unexpected{CloudError{CloudFailure::unauthenticated, u"no session kept"_s}};
  auto tokens = co_await tokensFor(token);
  if (!tokens) co_return Unexpected{tokens.error()};
  const QString idToken = textOf(*tokens, u"id_token"_s);
  auto user = co_await lookUp(idToken);
  if (!user) co_return Unexpected{user.error()};
  // A sign-in that finished meanwhile is newer than the kept session.
  if (session_) co_return session_->user;
  session_ = Session{*user, {}, token, 0};
  takeTokens(idToken, textOf(*tokens, u"refresh_token"_s), tokens->value(u"expires_in"_s));
  emit userChanged();
  co_return *user;
}

}  // namespace pylo
