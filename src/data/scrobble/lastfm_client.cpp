#include "data/scrobble/lastfm_client.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QNetworkRequest>
#include <algorithm>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "core/net/timed_get.h"
#include "core/text/app_lines.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

std::optional<boost::json::object> objectOf(const QByteArray& body) {
  boost::system::error_code error;
  boost::json::value json = boost::json::parse(std::string_view(body.constData(), size_t(body.size())), error);
  if (error || !json.is_object()) return std::nullopt;
  return std::move(json.as_object());
}

std::optional<QString> textMember(const boost::json::object& object, const char* key) {
  const auto* value = object.if_contains(key);
  if (!value || !value->is_string()) return std::nullopt;
  return fromJsonString(value->get_string());
}

QByteArray encoded(const QString& text) { return QUrl::toPercentEncoding(text); }

QByteArray formOf(const LastFmParams& params) {
  QByteArray form;
  for (const auto& [name, value] : params) {
    if (!form.isEmpty()) form += '&';
    form += encoded(name) + '=' + encoded(value);
  }
  return form;
}

// An approval-flow call: the parameters signed, "format" after them, sent as the query.
QNetworkRequest signedGet(const ScrobbleAddresses& addresses, LastFmParams params) {
  params << qMakePair(u"api_sig"_s, LastFm::signature(params, addresses.lastFmSecret));
  params << qMakePair(u"format"_s, u"json"_s);
  QUrl url = addresses.lastFmApi.resolved(QUrl(u"/2.0/"_s));
  url.setQuery(QString::fromLatin1(formOf(params)), QUrl::StrictMode);
  return QNetworkRequest(url);
}

// Last.fm's codes for a key or session it will not take.
bool refusesCredentials(qint64 code) { return code == 4 || code == 9 || code == 26; }

}  // namespace

LastFm::LastFm(QString session, ScrobbleAddresses addresses, QNetworkAccessManager& network)
    : session_(std::move(session)), addresses_(std::move(addresses)), network_(network) {}

QString LastFm::signature(const LastFmParams& params, const QString& secret) {
  LastFmParams sorted = params;
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QString text;
  for (const auto& [name, value] : sorted) text += name + value;
  text += secret;
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

LastFmParams LastFm::batchParams(const QList<Listen>& listens) {
  LastFmParams params{{u"method"_s, u"track.scrobble"_s}};
  for (int i = 0; i < listens.size(); ++i) {
    const QString index = u"["_s + QString::number(i) + u"]"_s;
    params << qMakePair(u"artist"_s + index, listens[i].artist);
    params << qMakePair(u"track"_s + index, listens[i].title);
    params << qMakePair(u"timestamp"_s + index, QString::number(listens[i].unix));
    if (!listens[i].album.isEmpty()) params << qMakePair(u"album"_s + index, listens[i].album);
  }
  return params;
}

LastFmParams LastFm::signedParams(LastFmParams params) const {
  params << qMakePair(u"api_key"_s, addresses_.lastFmKey) << qMakePair(u"sk"_s, session_);
  params << qMakePair(u"api_sig"_s, signature(params, addresses_.lastFmSecret));
  params << qMakePair(u"format"_s, u"json"_s);
  return params;
}

QCoro::Task<SubmitResult> LastFm::submit(QList<Listen> listens) {
  if (listens.isEmpty()) co_return SubmitResult{};
  const auto lines = appLines();
  if (session_.isEmpty()) co_return SubmitResult{lines->lastFmRejected, true};
  QNetworkRequest request(addresses_.lastFmApi.resolved(QUrl(u"/2.0/"_s)));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
  const TimedReply reply = co_await sendWithin(network_, request, 20s, TimedSend{"POST", formOf(signedParams(batchParams(listens))), false});
  if (reply.status == 401 || reply.status == 403) co_return SubmitResult{lines->lastFmRejected, true};
  if (reply.status == 0) co_return SubmitResult{lines->lastFmUnreachable, false};
  if (reply.status != 200) co_return SubmitResult{lines->lastFmSaid(reply.status), false};
  boost::system::error_code error;
  const boost::json::value json =
      boost::json::parse(std::string_view(reply.body.constData(), size_t(reply.body.size())), error);
  if (error) co_return SubmitResult{lines->lastFmUnreachable, false};
  const auto* object = json.if_object();
  const auto* code = object ? object->if_contains("error") : nullptr;
  if (!code || code->is_null()) co_return SubmitResult{};
  const qint64 number = code->is_number() ? code->to_number<qint64>() : 0;
  if (refusesCredentials(number)) co_return SubmitResult{lines->lastFmRejected, true};
  co_return SubmitResult{textMember(*object, "message").value_or(lines->lastFmSaid(200)), false};
}

QCoro::Task<std::optional<QString>> LastFm::requestToken(ScrobbleAddresses addresses, QNetworkAccessManager& network) {
  const LastFmParams params{{u"method"_s, u"auth.getToken"_s}, {u"api_key"_s, addresses.lastFmKey}};
  const TimedReply reply = co_await getWithin(network, signedGet(addresses, params), 15s);
  if (reply.status == 0) {
    qDebug().noquote() << u"Pylo: last.fm token request failed ("_s + reply.error + u")"_s;
    co_return std::nullopt;
  }
  if (reply.status != 200) co_return std::nullopt;
  const auto object = objectOf(reply.body);
  const auto token = object ? textMember(*object, "token") : std::nullopt;
  if (!token || token->isEmpty()) co_return std::nullopt;
  co_return token;
}

QUrl LastFm::authorizeUrl(const ScrobbleAddresses& addresses, const QString& token) {
  QUrl url = addresses.lastFmSite.resolved(QUrl(u"/api/auth/"_s));
  url.setQuery(QString::fromLatin1(formOf({{u"api_key"_s, addresses.lastFmKey}, {u"token"_s, token}})), QUrl::StrictMode);
  return url;
}

QCoro::Task<std::optional<LastFmSession>> LastFm::exchangeToken(ScrobbleAddresses addresses, QString token,
                                                                QNetworkAccessManager& network) {
  const LastFmParams params{
      {u"method"_s, u"auth.getSession"_s}, {u"api_key"_s, addresses.lastFmKey}, {u"token"_s, token}};
  const TimedReply reply = co_await getWithin(network, signedGet(addresses, params), 15s);
  if (reply.status == 0) {
    qDebug().noquote() << u"Pylo: last.fm session exchange failed ("_s + reply.error + u")"_s;
    co_return std::nullopt;
  }
  if (reply.status != 200) co_return std::nullopt;
  const auto object = objectOf(reply.body);
  const auto* session = object ? object->if_contains("session") : nullptr;
  if (!session || !session->is_object()) co_return std::nullopt;
  const auto key = textMember(session->as_object(), "key");
  if (!key || key->isEmpty()) co_return std::nullopt;
  co_return LastFmSession{*key, textMember(session->as_object(), "name").value_or(QString())};
}

}  // namespace pylo
