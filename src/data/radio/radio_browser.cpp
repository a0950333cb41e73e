#include "data/radio/radio_browser.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QUrlQuery>
#include <algorithm>

#include <qcoro/qcoronetworkreply.h>

#include <boost/json.hpp>

#include "core/net/timed_get.h"
#include "core/stores/stored_json.h"
#include "core/text/app_lines.h"
#include "core/text/app_words.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

enum class ErrorKind { tls, format, other };

// One GET of the directory that ends within `limit`, body included.
QCoro::Task<TimedReply> askDirectory(QNetworkAccessManager& network, QUrl url, std::chrono::milliseconds limit) {
  QNetworkRequest request(url);
  request.setRawHeader("User-Agent", radioUserAgent(QCoreApplication::applicationVersion()).toUtf8());
  co_return co_await getWithin(network, std::move(request), limit);
}

std::optional<json::value> decodeJson(const QByteArray& body, QString& error) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(body);
  if (decoder.hasError()) {
    error = u"not UTF-8"_s;
    return std::nullopt;
  }
  auto parsed = parseStoredJson(text);
  if (auto* e = std::get_if<StoredValueError>(&parsed)) {
    error = e->message;
    return std::nullopt;
  }
  return std::get<json::value>(std::move(parsed));
}

QString failureReason(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::tls: return appWords()->awStationDirectoryInsecure;
    case ErrorKind::format: return appWords()->awNonsenseAnswer;
    case ErrorKind::other: break;
  }
  return appWords()->awStationDirectoryUnreachable;
}

// An address for a log line: scheme, host and path, never the query.
QString loggable(const QUrl& url) { return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString(); }

}  // namespace

QStringList radioMirrorNames(const json::value& value, const QString& apiDomain) {
  QStringList names;
  const json::array* list = value.if_array();
  if (!list) return names;
  const QRegularExpression shape(u"^(?:[a-z0-9-]+\\.)+"_s + QRegularExpression::escape(apiDomain.toLower()) + u'$');
  for (const json::value& item : *list) {
    const json::object* o = item.if_object();
    if (!o) continue;
    const json::value* name = o->if_contains("name");
    if (!name || !name->is_string()) continue;
    const QString host = jsonText(name->get_string()).trimmed().toLower();
    if (shape.match(host).hasMatch() && !names.contains(host)) names << host;
  }
  return names;
}

QString radioUserAgent(const QString& version) {
  static const QRegularExpression unwanted(u"[^0-9A-Za-z.+-]"_s);
  const QString kept = QString(version).remove(unwanted);
  const QString maker = u"Corvane Works"_s;
  return kept.isEmpty() ? u"Pylo ("_s + maker + u')' : u"Pylo/"_s + kept + u" ("_s + maker + u')';
}

RadioResult mergeRadioResults(const RadioResult& a, const RadioResult& b, RadioOrder order) {
  if (a.error && b.error) return a;
  QList<Station> merged;
  QSet<QString> seen;
  for (qsizetype i = 0; i < std::max(a.stations.size(), b.stations.size()); ++i) {
    for (const QList<Station>* list : {&a.stations, &b.stations}) {
      if (i >= list->size()) continue;
      const Station& s = (*list)[i];
      if (seen.contains(s.key)) continue;
      seen.insert(s.key);
      merged.push_back(s);
    }
  }
  if (order == RadioOrder::name) {
    std::stable_sort(merged.begin(), merged.end(),
                     [](const Station& x, const Station& y) { return x.name.toLower() < y.name.toLower(); });
  } else if (order == RadioOrder::bitrate) {
    std::stable_sort(merged.begin(), merged.end(), [](const Station& x, const Station& y) { return x.bitrate > y.bitrate; });
  }
  if (merged.size() > RadioBrowser::kLimit) merged.resize(RadioBrowser::kLimit);
  return {merged, std::nullopt};
}

RadioBrowser::RadioBrowser(Options options, QNetworkAccessManager* network)
    : options_(std::move(options)),
      own_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : own_.get()),
      mirror_(options_.defaultMirror) {}

RadioBrowser::~RadioBrowser() {
  *alive_ = false;
  // Every waiter of this browser checks `alive_` once it hears the failure.
  if (own_) abortOpenReplies(*own_);
}

QUrl RadioBrowser::addressOf(const QString& host, const QString& path, const Query& query) const {
  QUrl url = options_.addressOf ? options_.addressOf(host) : QUrl(u"https://"_s + host);
  url.setPath(url.path() + path, QUrl::StrictMode);
  QUrlQuery q;
  for (const auto& [name, value] : query) {
    q.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)), QString::fromLatin1(QUrl::toPercentEncoding(value)));
  }
  if (!query.isEmpty()) url.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
  return url;
}

QCoro::Task<RadioBrowser::MirrorAnswer> RadioBrowser::askAt(QString host, QString path, Query query) {
  const QUrl url = addressOf(host, path, query);
  const TimedReply fetched = co_await askDirectory(*network_, url, options_.requestLimit);
  if (fetched.status == 0) {
    qDebug().noquote() << u"Pylo: radio %1 failed (%2)"_s.arg(loggable(url), fetched.error);
    co_return MirrorAnswer{{failureReason(fetched.tlsFailed ? ErrorKind::tls : ErrorKind::other), std::nullopt}, true};
  }
  if (fetched.status != 200) {
    qDebug().noquote() << u"Pylo: radio %1 for %2"_s.arg(fetched.status).arg(loggable(url));
    co_return MirrorAnswer{{appLines()->directoryAnswered(fetched.status), std::nullopt}, fetched.status >= 500};
  }
  QString error;
  std::optional<json::value> value = decodeJson(fetched.body, error);
  if (!value) {
    qDebug().noquote() << u"Pylo: radio %1 failed (%2)"_s.arg(loggable(url), error);
    co_return MirrorAnswer{{failureReason(ErrorKind::format), std::nullopt}, true};
  }
  co_return MirrorAnswer{{std::nullopt, std::move(value)}, false};
}

QCoro::Task<RadioBrowser::Answer> RadioBrowser::ask(QString path, Query query) {
  const std::shared_ptr<bool> alive = alive_;
  const QString first = mirror_;
  MirrorAnswer firstAnswer = co_await askAt(first, path, query);
  if (!firstAnswer.mirrorFailed || !*alive) co_return firstAnswer.answer;
  QStringList others = co_await otherMirrors(first);
  if (!*alive) co_return firstAnswer.answer;
  others = others.mid(0, 2);
  for (const QString& host : others) {
    MirrorAnswer answer = co_await askAt(host, path, query);
    if (!*alive) co_return firstAnswer.answer;
    if (answer.mirrorFailed || answer.answer.error) continue;
    qDebug().noquote() << u"Pylo: radio moved from %1 to %2"_s.arg(first, host);
    mirror_ = host;
    co_return answer.answer;
  }
  co_return firstAnswer.answer;
}

QCoro::Task<QStringList> RadioBrowser::otherMirrors(QString current) {
  const std::shared_ptr<bool> alive = alive_;
  const bool fresh = mirrorList_ && mirrorListAt_ &&
                     mirrorListAt_->msecsTo(QDateTime::currentDateTime()) <
                         std::chrono::duration_cast<std::chrono::milliseconds>(options_.mirrorListLife).count();
  if (!fresh) {
    if (!mirrorListRequest_) {
      Completion<std::optional<QStringList>> request;
      mirrorListRequest_ = request;
      [](RadioBrowser* self, Completion<std::optional<QStringList>> done) -> QCoro::Task<> {
        done.complete(co_await self->askForMirrors());
      }(this, request);
      request.whenComplete([this, request, alive] {
        if (*alive && mirrorListRequest_ && mirrorListRequest_->sameAs(request)) mirrorListRequest_.reset();
      });
    }
    const Completion<std::optional<QStringList>> pending = *mirrorListRequest_;
    co_await pending;
    if (!*alive) co_return QStringList();
  }
  QStringList others = mirrorList_ ? *mirrorList_ : QStringList();
  others.removeAll(current);
  co_return others;
}

QCoro::Task<std::optional<QStringList>> RadioBrowser::askForMirrors() {
  const std::shared_ptr<bool> alive = alive_;
  const QUrl url = addressOf(options_.mirrorListHost, u"/json/servers"_s, {});
  const TimedReply fetched = co_await askDirectory(*network_, url, options_.mirrorListLimit);
  if (!*alive) co_return std::nullopt;
  if (fetched.status == 0) {
    qDebug().noquote() << u"Pylo: radio mirror list failed (%1)"_s.arg(fetched.error);
    co_return std::nullopt;
  }
  if (fetched.status != 200) {
    qDebug().noquote() << u"Pylo: radio mirror list %1"_s.arg(fetched.status);
    co_return std::nullopt;
  }
  QString error;
  const std::optional<json::value> value = decodeJson(fetched.body, error);
  if (!value) {
    qDebug().noquote() << u"Pylo: radio mirror list failed (%1)"_s.arg(error);
    co_return std::nullopt;
  }
  QStringList names = radioMirrorNames(*value, options_.apiDomain);
  mirrorList_ = names;
  mirrorListAt_ = QDateTime::currentDateTime();
  co_return names;
}

RadioResult readRadioStations(const json::value& answer) {
  const json::array* items = answer.if_array();
  if (!items) return RadioResult{{}, appWords()->awNonsenseAnswer};
  RadioResult result;
  result.stations.reserve(qsizetype(items->size()));
  for (const json::value& item : *items) {
    std::optional<Station> station = stationFromJson(item);
    if (station && !station->stream.isEmpty() && !station->name.isEmpty()) result.stations.push_back(std::move(*station));
  }
  return result;
}

QCoro::Task<RadioResult> RadioBrowser::get(QString path, Query query) {
  const Answer answer = co_await ask(path, query);
  if (answer.error) co_return RadioResult{{}, answer.error};
  if (!answer.json) co_return RadioResult{{}, appWords()->awNonsenseAnswer};
  co_return readRadioStations(*answer.json);
}

QCoro::Task<RadioResult> RadioBrowser::top() {
  return get(u"/json/stations/topclick/60"_s, {{u"hidebroken"_s, u"true"_s}});
}

QCoro::Task<RadioResult> RadioBrowser::find(RadioFilter filter) {
  if (filter.isEmpty()) co_return co_await top();
  Query base{{u"hidebroken"_s, u"true"_s},
             {u"limit"_s, QString::number(kLimit)},
             {u"order"_s, radioOrderSortKey(filter.order)},
             {u"reverse"_s, filter.order == RadioOrder::name ? u"false"_s : u"true"_s}};
  if (!filter.country.isEmpty()) base.push_back({u"countrycode"_s, filter.country});
  if (!filter.language.isEmpty()) base.push_back({u"language"_s, filter.language});
  if (!filter.codec.isEmpty()) base.push_back({u"codec"_s, filter.codec});
  if (filter.minBitrate > 0) base.push_back({u"bitrateMin"_s, QString::number(filter.minBitrate)});
  Query first = base;
  if (!filter.query.isEmpty()) first.push_back({u"name"_s, filter.query});
  if (!filter.tag.isEmpty()) {
    first.push_back({u"tagExact"_s, u"true"_s});
    first.push_back({u"tag"_s, filter.tag});
  }
  const QString path = u"/json/stations/search"_s;
  if (filter.query.isEmpty() || !filter.tag.isEmpty()) co_return co_await get(path, first);
  Query second = base;
  second.push_back({u"tag"_s, filter.query});
  // Both searches go out at once.
  QCoro::Task<RadioResult> byName = get(path, first);
  QCoro::Task<RadioResult> byTag = get(path, second);
  const RadioResult a = co_await std::move(byName);
  const RadioResult b = co_await std::move(byTag);
  co_return mergeRadioResults(a, b, filter.order);
}

QCoro::Task<RadioPlaces> RadioBrowser::places(QString path) {
  const Answer answer = co_await ask(path, {{u"hidebroken"_s, u"true"_s}});
  if (answer.error) co_return RadioPlaces{{}, answer.error};
  if (!answer.json || !answer.json->is_array()) co_return RadioPlaces{{}, appWords()->awNonsenseAnswer};
  RadioPlaces result;
  for (const json::value& item : answer.json->get_array()) {
    const json::object* o = item.if_object();
    if (!o) continue;
    const json::value* name = o->if_contains("name");
    if (!name || !name->is_string()) continue;
    RadioPlace place;
    place.name = jsonText(name->get_string()).trimmed();
    if (place.name.isEmpty()) continue;
    const json::value* code = o->if_contains("iso_3166_1");
    place.code = (code && code->is_string() && !code->get_string().empty() ? jsonText(code->get_string()) : place.name).trimmed();
    if (const json::value* count = o->if_contains("stationcount")) place.stationCount = directoryNumber(*count);
    if (place.stationCount > 0) result.places.push_back(place);
  }
  std::stable_sort(result.places.begin(), result.places.end(),
                   [](const RadioPlace& x, const RadioPlace& y) { return x.stationCount > y.stationCount; });
  co_return result;
}

QCoro::Task<RadioPlaces> RadioBrowser::countries() { return places(u"/json/countries"_s); }
QCoro::Task<RadioPlaces> RadioBrowser::languages() { return places(u"/json/languages"_s); }

QCoro::Task<> RadioBrowser::noteClick(QString stationId) {
  if (stationId.isEmpty()) co_return;
  // The id is outside text: it is one encoded path segment, never more.
  const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(stationId));
  QUrl url = options_.addressOf ? options_.addressOf(mirror_) : QUrl(u"https://"_s + mirror_);
  url.setPath(url.path() + u"/json/url/"_s + segment, QUrl::StrictMode);
  const std::shared_ptr<int> clicks = clicks_;
  ++*clicks;
  co_await askDirectory(*network_, url, options_.clickLimit);
  --*clicks;
}

}  // namespace pylo
