#include "data/podcasts/podcast_directories.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <algorithm>
#include <limits>

#include <boost/json.hpp>
#include <qcoro/qcoronetworkreply.h>

#include "core/net/timed_get.h"
#include "core/stores/stored_json.h"
#include "core/text/app_lines.h"
#include "core/text/app_words.h"
#include "core/text/formatting.h"
#include "data/podcasts/podcast_rss.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

QString text(const json::object& o, std::string_view key) {
  const json::value* v = o.if_contains(key);
  if (!v || v->is_null()) return {};
  if (v->is_string()) return jsonText(v->get_string());
  return QString::fromStdString(json::serialize(*v));
}

// The first present of the keys, as text.
QString firstText(const json::object& o, std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) {
    if (o.contains(key)) return text(o, key);
  }
  return {};
}

int count(const json::object& o, std::string_view key) {
  const json::value* v = o.if_contains(key);
  if (!v) return 0;
  return int(std::clamp<qint64>(jsonTruncatedInt(*v).value_or(0), 0, std::numeric_limits<int>::max()));
}

QUrl withPath(QUrl base, const QString& path, const QList<std::pair<QString, QString>>& query) {
  base.setPath(base.path() + path);
  QUrlQuery q;
  for (const auto& [name, value] : query) {
    q.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)), QString::fromLatin1(QUrl::toPercentEncoding(value)));
  }
  if (!query.isEmpty()) base.setQuery(q.query(QUrl::FullyEncoded), QUrl::StrictMode);
  return base;
}

}  // namespace

QString ShowResult::subtitle() const {
  QStringList parts;
  if (!author.isEmpty()) parts << author;
  if (episodeCount > 0) parts << counts()->episodes(episodeCount);
  return parts.join(u" \u00B7 "_s);
}

QList<std::pair<QByteArray, QByteArray>> podcastIndexHeaders(const QString& userAgent, const QString& key,
                                                            const QString& secret, qint64 epochSeconds) {
  const QByteArray date = QByteArray::number(epochSeconds);
  const QByteArray signature =
      QCryptographicHash::hash(key.toUtf8() + secret.toUtf8() + date, QCryptographicHash::Sha1).toHex();
  return {{"User-Agent", userAgent.toUtf8()}, {"X-Auth-Date", date}, {"X-Auth-Key", key.toUtf8()}, {"Authorization", signature}};
}

QList<ShowResult> parseFeeds(const json::value& answer) {
  QList<ShowResult> shows;
  const json::object* root = answer.if_object();
  const json::value* feeds = root ? root->if_contains("feeds") : nullptr;
  if (!feeds || !feeds->is_array()) return shows;
  for (const json::value& item : feeds->get_array()) {
    const json::object* o = item.if_object();
    if (!o) continue;
    ShowResult show;
    show.feedUrl = text(*o, "url");
    show.title = text(*o, "title").trimmed();
    show.author = o->contains("author") ? text(*o, "author") : text(*o, "ownerName");
    show.artwork = o->contains("artwork") ? text(*o, "artwork") : text(*o, "image");
    show.description = text(*o, "description");
    show.episodeCount = count(*o, "episodeCount");
    if (const json::value* categories = o->if_contains("categories");
        categories && categories->is_object() && !categories->get_object().empty()) {
      const json::value& first = categories->get_object().begin()->value();
      show.genre = first.is_string() ? jsonText(first.get_string()) : QString::fromStdString(json::serialize(first));
    }
    if (!show.feedUrl.isEmpty() && !show.title.trimmed().isEmpty()) shows.push_back(show);
  }
  return shows;
}

QList<ShowResult> parseItunes(const QByteArray& body) {
  QList<ShowResult> shows;
  auto decoded = parseStoredJson(QString::fromUtf8(body));
  const json::value* value = std::get_if<json::value>(&decoded);
  const json::object* root = value ? value->if_object() : nullptr;
  const json::value* results = root ? root->if_contains("results") : nullptr;
  if (!results || !results->is_array()) return shows;
  for (const json::value& item : results->get_array()) {
    const json::object* o = item.if_object();
    if (!o) continue;
    ShowResult show;
    show.feedUrl = text(*o, "feedUrl");
    show.title = firstText(*o, {"collectionName", "trackName"});
    show.author = text(*o, "artistName");
    show.artwork = firstText(*o, {"artworkUrl600", "artworkUrl100", "artworkUrl60"});
    show.episodeCount = count(*o, "trackCount");
    show.genre = text(*o, "primaryGenreName");
    if (!show.feedUrl.isEmpty() && !show.title.trimmed().isEmpty()) shows.push_back(show);
  }
  return shows;
}

PodcastDirectories::PodcastDirectories(Options options, QNetworkAccessManager* network)
    : options_(std::move(options)),
      own_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : own_.get()) {}

PodcastDirectories::~PodcastDirectories() = default;

QCoro::Task<std::optional<json::value>> PodcastDirectories::indexGet(QString path, QList<std::pair<QString, QString>> query) {
  if (!keyed()) co_return std::nullopt;
  QNetworkRequest request(withPath(options_.podcastIndex, path, query));
  const QString agent = podcastUserAgent(QCoreApplication::applicationVersion(), PodcastRssOptions{}.siteAddress);
  for (const auto& [name, value] :
       podcastIndexHeaders(agent, options_.apiKey, options_.apiSecret, QDateTime::currentSecsSinceEpoch())) {
    request.setRawHeader(name, value);
  }
  const TimedReply reply = co_await getWithin(*network_, request, options_.requestLimit);
  // The path alone is logged: never the query, the key or the signature.
  if (reply.status == 0) {
    qDebug().noquote() << u"Pylo: podcastindex %1 failed (%2)"_s.arg(path, reply.error);
    co_return std::nullopt;
  }
  if (reply.status != 200) {
    qDebug().noquote() << u"Pylo: podcastindex %1 -> %2"_s.arg(path).arg(reply.status);
    co_return std::nullopt;
  }
  auto decoded = parseStoredJson(QString::fromUtf8(reply.body));
  json::value* value = std::get_if<json::value>(&decoded);
  if (!value || !value->is_object()) {
    qDebug().noquote() << u"Pylo: podcastindex %1 failed (not an object)"_s.arg(path);
    co_return std::nullopt;
  }
  co_return std::move(*value);
}

QCoro::Task<DirectoryResult> PodcastDirectories::searchIndex(QString term) {
  const QString trimmed = term.trimmed();
  if (trimmed.isEmpty()) co_return DirectoryResult{};
  const auto answer = co_await indexGet(u"/api/1.0/search/byterm"_s, {{u"q"_s, trimmed}, {u"max"_s, u"25"_s}});
  if (!answer) co_return DirectoryResult{{}, appWords()->awDirectoryUnreachable};
  co_return DirectoryResult{parseFeeds(*answer), {}};
}

QCoro::Task<DirectoryResult> PodcastDirectories::trending(QString category) {
  QList<std::pair<QString, QString>> query{{u"max"_s, u"25"_s}};
  if (!category.isEmpty()) query.push_back({u"cat"_s, category});
  const auto answer = co_await indexGet(u"/api/1.0/podcasts/trending"_s, query);
  if (!answer) co_return DirectoryResult{{}, appWords()->awDirectoryUnreachable};
  co_return DirectoryResult{parseFeeds(*answer), {}};
}

QCoro::Task<QStringList> PodcastDirectories::categories() {
  const auto answer = co_await indexGet(u"/api/1.0/categories/list"_s, {});
  QStringList names;
  const json::object* root = answer ? answer->if_object() : nullptr;
  const json::value* feeds = root ? root->if_contains("feeds") : nullptr;
  if (!feeds || !feeds->is_array()) co_return names;
  for (const json::value& item : feeds->get_array()) {
    const json::object* o = item.if_object();
    const json::value* name = o ? o->if_contains("name") : nullptr;
    if (name && name->is_string()) names << jsonText(name->get_string());
  }
  co_return names;
}

QCoro::Task<DirectoryResult> PodcastDirectories::searchItunes(QString term) {
  const QString trimmed = term.trimmed();
  if (trimmed.isEmpty()) co_return DirectoryResult{};
  QNetworkRequest request(withPath(options_.itunes, u"/search"_s,
                                   {{u"media"_s, u"podcast"_s}, {u"entity"_s, u"podcast"_s}, {u"term"_s, trimmed}, {u"limit"_s, u"25"_s}}));
  const TimedReply reply = co_await getWithin(*network_, request, options_.requestLimit);
  if (reply.status == 0) co_return DirectoryResult{{}, appWords()->awDirectoryUnreachable};
  if (reply.status == 403 || reply.status == 429) co_return DirectoryResult{{}, appWords()->awTooManySearches};
  if (reply.status != 200) co_return DirectoryResult{{}, appLines()->searchAnswered(reply.status)};
  co_return DirectoryResult{parseItunes(reply.body), {}};
}

QCoro::Task<DirectoryResult> PodcastDirectories::search(QString term) {
  if (keyed()) {
    DirectoryResult first = co_await searchIndex(term);
    if (first.error.isEmpty() && !first.shows.isEmpty()) co_return first;
  }
  co_return co_await searchItunes(term);
}

}  // namespace pylo
