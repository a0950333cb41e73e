#include "data/cloud/apple_desktop_auth.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/util/timer_source.h"
#include "data/cloud/google_desktop_auth.h"

namespace pylo {

using namespace Qt::StringLiterals;

QUrl appleAuthorizeUrl(const AppleOptions& apple, const QString& nonceHash, const QString& state) {
  QUrlQuery query;
  const auto add = [&query](const QString& name, const QString& value) {
    query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
  };
  add(u"client_id"_s, apple.servicesId);
  add(u"redirect_uri"_s, apple.relay.toString(QUrl::FullyEncoded));
  add(u"response_type"_s, u"code id_token"_s);
  add(u"response_mode"_s, u"form_post"_s);
  add(u"scope"_s, u"name email"_s);
  add(u"state"_s, state);
  add(u"nonce"_s, nonceHash);
  QUrl url = apple.authorize;
  url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
  return url;
}

QString appleNonceHash(const QString& rawNonce) {
  return QString::fromLatin1(QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString appleState(quint16 port, const QString& token) { return QString::number(port) + u'.' + token; }

std::optional<QString> appleUserName(const QString& user) {
  if (user.isEmpty()) return std::nullopt;
  const QJsonDocument json = QJsonDocument::fromJson(user.toUtf8());
  const QJsonValue name = json.object().value(u"name"_s);
  if (!json.isObject() || !name.isObject()) return std::nullopt;
  QStringList parts;
  for (const QString& key : {u"firstName"_s, u"lastName"_s}) {
    const QJsonValue part = name.toObject().value(key);
    if (part.isString() && !part.toString().isEmpty()) parts << part.toString();
  }
  if (parts.isEmpty()) return std::nullopt;
  return parts.join(u' ');
}

Expected<AppleDesktopProof, AppleAuthError> parseAppleRedirect(const QUrlQuery& query, const QString& expectedState,
                                                               const QString& rawNonce) {
  const auto value = [&query](const QString& name) { return query.queryItemValue(name, QUrl::FullyDecoded); };
  if (query.hasQueryItem(u"error"_s)) {
    const QString error = value(u"error"_s);
    return Unexpected{AppleAuthError{
        error == u"user_cancelled_authorize"_s ? AppleAuthProblem::cancelled : AppleAuthProblem::refused, error, {}}};
  }
  if (!query.hasQueryItem(u"state"_s) || value(u"state"_s) != expectedState)
    return Unexpected{AppleAuthError{AppleAuthProblem::mismatch, {}, {}}};
  const QString idToken = value(u"id_token"_s);
  if (idToken.isEmpty()) return Unexpected{AppleAuthError{AppleAuthProblem::noProof, {}, {}}};
  const QString code = value(u"code"_s);
  return AppleDesktopProof{idToken, rawNonce, code.isEmpty() ? std::nullopt : std::optional<QString>(code),
                           appleUserName(value(u"user"_s))};
}

QCoro::Task<Expected<AppleDesktopProof, AppleAuthError>> AppleDesktopAuth::signIn() {
  if (!usable()) co_return Unexpected{AppleAuthError{AppleAuthProblem::notConfigured, {}, {}}};
  const QString rawNonce = randomUrlToken();
  LoopbackRedirect listener;
  if (!listener.listen()) co_return Unexpected{AppleAuthError{AppleAuthProblem::noListener, {}, listener.errorString()}};
  const QString state = appleState(listener.port(), randomUrlToken());
  if (!hooks_.openBrowser || !hooks_.openBrowser(appleAuthorizeUrl(options_, appleNonceHash(rawNonce), state)))
    co_return Unexpected{AppleAuthError{AppleAuthProblem::noBrowser, {}, {}}};
  TimerSource& timers = hooks_.timers ? *hooks_.timers : TimerSource::system();
  const std::optional<QByteArray> target = co_await listener.firstRequest(kBrowserWait, timers);
  if (!target) co_return Unexpected{AppleAuthError{AppleAuthProblem::timedOut, {}, {}}};
  if (hooks_.returned) hooks_.returned();
  auto proof = parseAppleRedirect(QUrlQuery(QUrl(QString::fromLatin1(*target)).query()), state, rawNonce);
  const QStringList words = hooks_.pageWords ? hooks_.pageWords() : QStringList();
  listener.answer(proof ? 200 : 400, proof ? signInResultPage(words.value(0), words.value(1))
                                           : signInResultPage(words.value(2), words.value(3)));
  listener.close();
  co_return proof;
}

}  // namespace pylo
