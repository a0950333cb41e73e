#include "data/cloud/google_desktop_auth.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRandomGenerator>

#include "core/net/timed_get.h"
#include "core/secrets/secret_store.h"
#include "core/util/timer_source.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr auto kUrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
const QString kDriveFileScope = u"https://www.googleapis.com/auth/drive.file"_s;

QString textOf(const QJsonObject& object, const QString& key) {
  const QJsonValue value = object.value(key);
  return value.isString() ? value.toString() : QString();
}

}  // namespace

std::optional<QString> GoogleDesktopTokens::email() const {
  const QList<QString> parts = idToken.split(u'.');
  if (parts.size() < 2) return std::nullopt;
  const auto decoded = QByteArray::fromBase64Encoding(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding |
                                                                                   QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  const QJsonDocument claims = QJsonDocument::fromJson(*decoded);
  const QString email = textOf(claims.object(), u"email"_s);
  if (!claims.isObject() || email.isEmpty()) return std::nullopt;
  return email;
}

QByteArray GoogleDesktopTokens::toJson() const {
  return QJsonDocument(QJsonObject{{u"id"_s, idToken},
                                   {u"access"_s, accessToken},
                                   {u"refresh"_s, refreshToken},
                                   {u"exp"_s, double(expiry)}})
      .toJson(QJsonDocument::Compact);
}

std::optional<GoogleDesktopTokens> GoogleDesktopTokens::fromJson(const QByteArray& json) {
  const QJsonDocument document = QJsonDocument::fromJson(json);
  if (!document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  const QJsonValue id = object.value(u"id"_s);
  if (!id.isString() || id.toString().isEmpty() || !object.value(u"access"_s).isString()) return std::nullopt;
  const QJsonValue exp = object.value(u"exp"_s);
  return GoogleDesktopTokens{id.toString(), object.value(u"access"_s).toString(), textOf(object, u"refresh"_s),
                             exp.isDouble() ? qint64(exp.toDouble()) : 0};
}

QString randomUrlToken() {
  QByteArray bytes(32, Qt::Uninitialized);
  QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
  return QString::fromLatin1(bytes.toBase64(kUrlSafe));
}

QString pkceChallenge(const QString& verifier) {
  return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256).toBase64(kUrlSafe));
}

QUrl googleAuthorizeUrl(const GoogleOptions& google, const QString& challenge, const QString& redirect,
                        const QString& state) {
  QUrlQuery query;
  const auto add = [&query](const QString& name, const QString& value) {
    query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
  };
  add(u"client_id"_s, google.clientId);
  add(u"redirect_uri"_s, redirect);
  add(u"response_type"_s, u"code"_s);
  add(u"scope"_s, u"openid email profile "_s + kDriveFileScope);
  add(u"state"_s, state);
  add(u"code_challenge"_s, challenge);
  add(u"code_challenge_method"_s, u"S256"_s);
  add(u"access_type"_s, u"offline"_s);
  add(u"prompt"_s, u"consent"_s);
  QUrl url = google.authorize;
  url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
  return url;
}

Expected<QString, GoogleAuthError> parseRedirect(const QUrlQuery& query, const QString& expectedState) {
  const auto value = [&query](const QString& name) { return query.queryItemValue(name, QUrl::FullyDecoded); };
  if (query.hasQueryItem(u"error"_s)) {
    const QString error = value(u"error"_s);
    return Unexpected{GoogleAuthError{
        error == u"access_denied"_s ? GoogleAuthProblem::cancelled : GoogleAuthProblem::refused, error, 0, {}}};
  }
  if (!query.hasQueryItem(u"state"_s) || value(u"state"_s) != expectedState)
    return Unexpected{GoogleAuthError{GoogleAuthProblem::mismatch, {}, 0, {}}};
  const QString code = value(u"code"_s);
  if (code.isEmpty()) return Unexpected{GoogleAuthError{GoogleAuthProblem::noCode, {}, 0, {}}};
  return code;
}

GoogleDesktopAuth::GoogleDesktopAuth(GoogleOptions options, QNetworkAccessManager& network, SecretStore& secrets,
                                     Hooks hooks)
    : options_(std::move(options)), network_(network), secrets_(secrets), hooks_(std::move(hooks)) {}

qint64 GoogleDesktopAuth::now() const {
  return hooks_.nowMs ? hooks_.nowMs() : QDateTime::currentMSecsSinceEpoch();
}

TimerSource& GoogleDesktopAuth::timers() const { return hooks_.timers ? *hooks_.timers : TimerSource::system(); }

QCoro::Task<Expected<GoogleDesktopTokens, GoogleAuthError>> GoogleDesktopAuth::signIn() {
  if (!usable()) co_return Unexpected{GoogleAuthError{GoogleAuthProblem::notConfigured, {}, 0, {}}};
  const QString verifier = randomUrlToken();
  const QString state = randomUrlToken();
  // The listener, and every connection it took, ends with this call.
  LoopbackRedirect listener;
  if (!listener.listen())
    co_return Unexpected{GoogleAuthError{GoogleAuthProblem::noListener, {}, 0, listener.errorString()}};
  const QString redirect = u"http://127.0.0.1:"_s + QString::number(listener.port());
  const QUrl url = googleAuthorizeUrl(options_, pkceChallenge(verifier), redirect, state);
  if (!hooks_.openBrowser || !hooks_.openBrowser(url))
    co_return Unexpected{GoogleAuthError{GoogleAuthProblem::noBrowser, {}, 0, {}}};
  const std::optional<QByteArray> target = co_await listener.firstRequest(kBrowserWait, timers());
  if (!target) co_return Unexpected{GoogleAuthError{GoogleAuthProblem::timedOut, {}, 0, {}}};
  if (hooks_.returned) hooks_.returned();
  const Expected<QString, GoogleAuthError> code = parseRedirect(QUrlQuery(QUrl(QString::fromLatin1(*target)).query()), state);
  const QStringList words = hooks_.pageWords ? hooks_.pageWords() : QStringList();
  if (!code) {
    listener.answer(400, signInResultPage(words.value(2), words.value(3)));
    co_return Unexpected{code.error()};
  }
  listener.answer(200, signInResultPage(words.value(0), words.value(1)));
  listener.close();
  QUrlQuery form;
  form.addQueryItem(u"client_id"_s, options_.clientId);
  form.addQueryItem(u"client_secret"_s, options_.clientSecret);
  form.addQueryItem(u"code"_s, *code);
  form.addQueryItem(u"code_verifier"_s, verifier);
  form.addQueryItem(u"grant_type"_s, u"authorization_code"_s);
  form.addQueryItem(u"redirect_uri"_s, redirect);
  auto tokens = co_await exchange(std::move(form), std::nullopt);
  if (!tokens) co_return Unexpected{tokens.error()};
  co_await save(*tokens);
  co_return *tokens;
}

QCoro::Task<Expected<GoogleDesktopTokens, GoogleAuthError>> GoogleDesktopAuth::exchange(
    QUrlQuery form, std::optional<GoogleDesktopTokens> refreshOf) {
  // Form-encoded by hand: QUrlQuery leaves "+" as it is, which a form reads as a space.
  QByteArray body;
  for (const auto& [name, value] : form.queryItems(QUrl::FullyDecoded)) {
    if (!body.isEmpty()) body += '&';
    body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
  }
  QNetworkRequest request(options_.token);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
  const TimedReply reply = co_await sendWithin(network_, request, kTokenLimit, TimedSend{"POST", body, false});
  if (reply.timedOut) co_return Unexpected{GoogleAuthError{GoogleAuthProblem::noAnswer, {}, 0, {}}};
  if (reply.status == 0) co_return Unexpected{GoogleAuthError{GoogleAuthProblem::network, {}, 0, reply.error}};
  QJsonParseError parsed;
  const QJsonDocument json = QJsonDocument::fromJson(reply.body, &parsed);
  if (parsed.error != QJsonParseError::NoError)
    co_return Unexpected{GoogleAuthError{GoogleAuthProblem::unreadable, {}, reply.status, {}}};
  const QJsonObject answer = json.object();
  if (reply.status == 200 && json.isObject()) {
    const QString access = textOf(answer, u"access_token"_s);
    if (access.isEmpty()) co_return Unexpected{GoogleAuthError{GoogleAuthProblem::noAccessToken, {}, 200, {}}};
    const auto kept = [&](const QString& key, QString GoogleDesktopTokens::*field) {
      const QString given = textOf(answer, key);
      if (!given.isEmpty()) return given;
      return refreshOf ? (*refreshOf).*field : QString();
    };
    const QJsonValue expiresIn = answer.value(u"expires_in"_s);
    const qint64 seconds = expiresIn.isDouble() ? qint64(expiresIn.toDouble()) : 3600;
    co_return GoogleDesktopTokens{kept(u"id_token"_s, &GoogleDesktopTokens::idToken), access,
                                  kept(u"refresh_token"_s, &GoogleDesktopTokens::refreshToken), now() + seconds * 1000};
  }
  co_return Unexpected{GoogleAuthError{GoogleAuthProblem::exchangeFailed, textOf(answer, u"error"_s), reply.status, {}}};
}

QCoro::Task<Expected<std::optional<GoogleDesktopTokens>, GoogleAuthError>> GoogleDesktopAuth::current() {
  if (!loaded_) {
    cached_ = co_await load();
    loaded_ = true;
  }
  if (!cached_) co_return std::optional<GoogleDesktopTokens>();
  if (!cached_->expired(now())) co_return cached_;
  if (cached_->refreshToken.isEmpty()) co_return std::optional<GoogleDesktopTokens>();
  QUrlQuery form;
  form.addQueryItem(u"client_id"_s, options_.clientId);
  form.addQueryItem(u"client_secret"_s, options_.clientSecret);
  form.addQueryItem(u"refresh_token"_s, cached_->refreshToken);
  form.addQueryItem(u"grant_type"_s, u"refresh_token"_s);
  auto fresh = co_await exchange(std::move(form), cached_);
  if (!fresh) {
    qDebug().noquote() << u"Pylo: Google token refresh failed (problem "_s + QString::number(int(fresh.error().problem)) +
                              u", status "_s + QString::number(fresh.error().status) + u')';
    if (fresh.error().error == u"invalid_grant"_s) {
      co_await signOut(false);
      co_return std::optional<GoogleDesktopTokens>();
    }
    co_return Unexpected{fresh.error()};
  }
  co_await save(*fresh);
  co_return std::optional<GoogleDesktopTokens>(*fresh);
}

QCoro::Task<> GoogleDesktopAuth::signOut(bool revoke) {
  std::optional<GoogleDesktopTokens> held = loaded_ ? cached_ : co_await load();
  cached_.reset();
  loaded_ = true;
  const SecretDone removed = co_await secrets_.remove(QString::fromLatin1(kSecretName));
  if (!removed) qWarning().noquote() << u"Pylo: could not remove Google tokens ("_s + nameOf(removed.error()) + u')';
  if (!revoke || !held) co_return;
  const QString token = held->refreshToken.isEmpty() ? held->accessToken : held->refreshToken;
  QNetworkRequest request(options_.revoke);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
  const TimedReply reply =
      co_await sendWithin(network_, request, kRevokeLimit, TimedSend{"POST", "token=" + QUrl::toPercentEncoding(token), false});
  if (reply.status != 200)
    qDebug().noquote() << u"Pylo: Google token revoke failed ("_s +
                              (reply.status ? u"status "_s + QString::number(reply.status) : reply.error) + u')';
}

QCoro::Task<std::optional<GoogleDesktopTokens>> GoogleDesktopAuth::load() {
  const SecretRead read = co_await secrets_.read(QString::fromLatin1(kSecretName));
  if (!read) {
    qDebug().noquote() << u"Pylo: could not load Google tokens ("_s + nameOf(read.error()) + u')';
    co_return std::nullopt;
  }
  if (!*read) co_return std::nullopt;
  co_return GoogleDesktopTokens::fromJson((**read).toUtf8());
}

QCoro::Task<> GoogleDesktopAuth::save(GoogleDesktopTokens tokens) {
  cached_ = tokens;
  loaded_ = true;
  const SecretDone written = co_await secrets_.write(QString::fromLatin1(kSecretName), QString::fromUtf8(tokens.toJson()));
  if (!written) qDebug().noquote() << u"Pylo: could not store Google tokens ("_s + nameOf(written.error()) + u')';
}

}  // namespace pylo
