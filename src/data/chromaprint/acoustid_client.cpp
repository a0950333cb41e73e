#include "data/chromaprint/acoustid_client.h"

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <algorithm>

#include <boost/json/parse.hpp>
#include <qcoro/qcoronetworkreply.h>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const boost::json::value* member(const boost::json::value& json, const char* key) {
  return json.is_object() ? json.as_object().if_contains(key) : nullptr;
}

std::optional<QString> textOf(const boost::json::value* value) {
  if (!value || !value->is_string()) return std::nullopt;
  const boost::json::string& s = value->as_string();
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::optional<double> numberOf(const boost::json::value* value) {
  if (!value) return std::nullopt;
  if (value->is_double()) return value->as_double();
  if (value->is_int64()) return double(value->as_int64());
  if (value->is_uint64()) return double(value->as_uint64());
  return std::nullopt;
}

QString artistsOf(const boost::json::value* artists) {
  QStringList names;
  if (!artists || !artists->is_array()) return {};
  for (const boost::json::value& artist : artists->as_array()) {
    if (const auto name = textOf(member(artist, "name"))) names << *name;
  }
  return names.join(u", "_s);
}

std::optional<QString> releaseTitleOf(const boost::json::value* groups) {
  if (!groups || !groups->is_array() || groups->as_array().empty()) return std::nullopt;
  return textOf(member(groups->as_array().front(), "title"));
}

std::optional<int> yearOf(const boost::json::value* date) {
  const auto year = date ? numberOf(member(*date, "year")) : std::nullopt;
  return year ? std::optional<int>(int(*year)) : std::nullopt;
}

QByteArray formField(const char* name, const QString& value) {
  return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

}  // namespace

AcoustIdClient::AcoustIdClient(Options options, QNetworkAccessManager* network)
    : options_(std::move(options)),
      own_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : own_.get()),
      pacer_(options_.gap, options_.timers, options_.now) {}

AcoustIdClient::~AcoustIdClient() = default;

void AcoustIdClient::close() {
  closed_ = true;
  network_->clearConnectionCache();
}

QCoro::Task<QList<AcoustIdMatch>> AcoustIdClient::lookup(int durationSeconds, QString fingerprint) {
  if (fingerprint.isEmpty() || durationSeconds <= 0) co_return {};
  if (options_.clientKey.isEmpty()) {
    qDebug().noquote() << u"Pylo: acoustid lookup failed: no client key in this build"_s;
    co_return {};
  }
  co_await pacer_.take();
  if (closed_) co_return {};

  QNetworkRequest request(options_.base.resolved(QUrl(u"/v2/lookup"_s)));
  request.setTransferTimeout(int(options_.requestLimit.count()));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
  const QByteArray body = formField("client", options_.clientKey) + '&' +
                          formField("duration", QString::number(durationSeconds)) + '&' +
                          formField("fingerprint", fingerprint) + '&' +
                          formField("meta", u"recordings releasegroups compress"_s) + '&' + formField("format", u"json"_s);
  std::unique_ptr<QNetworkReply> reply(network_->post(request, body));
  QNetworkReply* pending = reply.get();
  co_await pending;

  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == 0) {
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    qDebug().noquote() << u"Pylo: acoustid lookup failed: "_s + (name ? QString::fromLatin1(name) : u"network error"_s);
    co_return {};
  }
  if (status != 200) {
    qDebug().noquote() << u"Pylo: acoustid -> "_s + QString::number(status);
    co_return {};
  }
  const QByteArray answer = reply->readAll();
  boost::system::error_code error;
  const boost::json::value json = boost::json::parse(std::string_view(answer.constData(), size_t(answer.size())), error);
  if (error) {
    qDebug().noquote() << u"Pylo: acoustid lookup failed: "_s + QString::fromStdString(error.message());
    co_return {};
  }
  if (textOf(member(json, "status")) != u"ok"_s) co_return {};
  co_return parseResults(json);
}

QList<AcoustIdMatch> AcoustIdClient::parseResults(const boost::json::value& json) {
  QList<AcoustIdMatch> matches;
  const auto* results = member(json, "results");
  if (!results || !results->is_array()) return matches;
  for (const boost::json::value& result : results->as_array()) {
    if (!result.is_object()) continue;
    const double score = numberOf(member(result, "score")).value_or(0);
    const auto* recordings = member(result, "recordings");
    if (!recordings || !recordings->is_array()) continue;
    for (const boost::json::value& recording : recordings->as_array()) {
      const auto id = textOf(member(recording, "id"));
      if (!recording.is_object() || !id || id->isEmpty()) continue;
      AcoustIdMatch match;
      match.recordingId = *id;
      match.title = textOf(member(recording, "title")).value_or(QString());
      match.artist = artistsOf(member(recording, "artists"));
      match.releaseTitle = releaseTitleOf(member(recording, "releasegroups"));
      match.year = yearOf(member(recording, "date"));
      match.score = score;
      matches << match;
    }
  }
  std::stable_sort(matches.begin(), matches.end(),
                   [](const AcoustIdMatch& a, const AcoustIdMatch& b) { return a.score > b.score; });
  return matches;
}

}  // namespace pylo
