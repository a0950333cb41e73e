#include "data/catalogue/deezer_api.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrlQuery>
#include <algorithm>

#include <boost/json/parse.hpp>
#include <qcoro/qcoronetworkreply.h>

#include "core/async/timer_wait.h"
#include "core/config/services_file.h"
#include "core/net/companion_proxy.h"
#include "core/net/timed_get.h"
#include "core/util/timer_source.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

void logFailure(const QString& what, const QString& error) {
  qDebug().noquote() << u"Pylo: "_s + what + u" ("_s + error + u")"_s;
}

// The body in the character set the answer declares; UTF-8 when it names none.
QString decodeBody(const QByteArray& body, const QByteArray& contentType) {
  const qsizetype at = contentType.toLower().indexOf("charset=");
  if (at >= 0) {
    QStringDecoder decoder(contentType.mid(at + 8).trimmed().replace('"', "").constData());
    if (decoder.isValid()) return decoder.decode(body);
  }
  return QString::fromUtf8(body);
}

std::optional<boost::json::value> parseJson(const QString& text) {
  boost::system::error_code error;
  const QByteArray utf8 = text.toUtf8();
  boost::json::value value = boost::json::parse(std::string_view(utf8.constData(), size_t(utf8.size())), error);
  if (error) return std::nullopt;
  return value;
}

const boost::json::value* member(const boost::json::value& json, const char* key) {
  return json.is_object() ? json.as_object().if_contains(key) : nullptr;
}

QList<DeezerTrack> tracksOf(const boost::json::value* list, const QString& fallbackAlbum = {},
                            const QString& fallbackArt = {}) {
  QList<DeezerTrack> tracks;
  const auto* data = list ? member(*list, "data") : nullptr;
  if (!data || !data->is_array()) return tracks;
  for (const auto& item : data->as_array())
    if (auto track = DeezerTrack::fromJson(item, fallbackAlbum, fallbackArt)) tracks.append(std::move(*track));
  return tracks;
}

int rawLength(const boost::json::value* list) {
  const auto* data = list ? member(*list, "data") : nullptr;
  return data && data->is_array() ? int(data->as_array().size()) : 0;
}

std::optional<DeezerFailure> apiErrorOf(const boost::json::value& json) {
  const auto* error = member(json, "error");
  if (!error || !error->is_object()) return std::nullopt;
  const auto* code = member(*error, "code");
  if (!code || !code->is_number()) return DeezerFailure::unreachable;
  const qint64 number = deezerInt(*error, "code");
  if (number == 4 || number == 700) return DeezerFailure::busy;
  if (number == 200 || number == 300 || number == 800) return DeezerFailure::notFound;
  return DeezerFailure::unreachable;
}

QString encodedQuery(const QString& text) {
  QByteArray bytes = QUrl::toPercentEncoding(text, " ");
  bytes.replace(' ', '+');
  return QString::fromLatin1(bytes);
}

}  // namespace

QUrl CatalogueAddresses::trackPage(qint64 id) const {
  QUrl url;
  url.setScheme(u"https"_s);
  url.setHost(u"www."_s + siteDomain);
  url.setPath(u"/track/"_s + QString::number(id));
  return url;
}

bool CatalogueAddresses::isSiteHost(const QString& host) const {
  return host == siteDomain || host == u"www."_s + siteDomain;
}

bool CatalogueAddresses::isImageAddress(const QUrl& address) const {
  if (address.scheme() == api.scheme() && address.host() == api.host() && address.port() == api.port()) return true;
  if (address.scheme() != u"https"_s) return false;
  const QString host = address.host();
  const auto within = [&host](const QString& domain) { return host == domain || host.endsWith(u'.' + domain); };
  return within(siteDomain) || within(pictureDomain) || host == api.host();
}

QString deezerFailureName(DeezerFailure failure) {
  switch (failure) {
    case DeezerFailure::unreachable: return u"DeezerFailure.unreachable"_s;
    case DeezerFailure::notFound: return u"DeezerFailure.notFound"_s;
    case DeezerFailure::busy: return u"DeezerFailure.busy"_s;
  }
  return {};
}

DeezerApiOptions catalogueOptions(const ServicesFile& services) {
  DeezerApiOptions options;
  if (const QUrl base = services.entry(service::catalogue).base; !base.isEmpty()) options.addresses.api = base;
  return options;
}

DeezerApi::DeezerApi(Options options, QNetworkAccessManager* network)
    : options_(std::move(options)),
      own_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : own_.get()) {
  if (!options_.timers) options_.timers = &TimerSource::system();
}

DeezerApi::~DeezerApi() { close(); }

void DeezerApi::close() {
  closed_ = true;
  abortReplies(pending_.values());
  network_->clearConnectionCache();
}

QCoro::Task<DeezerApi::Answer> DeezerApi::send(QUrl url, QMap<QString, QString> headers,
                                               std::chrono::milliseconds limit, bool followRedirects,
                                               bool asText) {
  if (closed_) co_return Answer{0, {}, {}, u"client closed"_s};
  QNetworkRequest request(url);
  request.setTransferTimeout(int(limit.count()));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy : QNetworkRequest::ManualRedirectPolicy);
  for (auto it = headers.cbegin(); it != headers.cend(); ++it) request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
  std::unique_ptr<QNetworkReply> reply(network_->get(request));
  QNetworkReply* pending = reply.get();
  pending_.insert(pending);
  co_await pending;
  pending_.remove(pending);
  Answer answer;
  answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (answer.status == 0) {
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    answer.error = name ? QString::fromLatin1(name) : u"network error"_s;
    co_return answer;
  }
  answer.body = reply->readAll();
  answer.location = reply->rawHeader("Location");
  const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
  if (answer.status == 200 && asText) answer.body = decodeBody(answer.body, type).toUtf8();
  co_return answer;
}

QCoro::Task<DeezerApi::Fetched> DeezerApi::fetch(QString pathAndQuery, DeezerFailureNote* note) {
  Fetched fetched = co_await fetchOnce(std::move(pathAndQuery));
  if (note && fetched.failure) note->add(*fetched.failure);
  co_return fetched;
}

QCoro::Task<DeezerApi::Fetched> DeezerApi::fetchOnce(QString pathAndQuery) {
  QUrl url = options_.addresses.api.resolved(QUrl(pathAndQuery));
  QMap<QString, QString> headers;
  if (options_.proxy) {
    const std::optional<ProxyRoute> route = co_await options_.proxy->deezer(pathAndQuery);
    if (route) {
      if (route->empty()) co_return Fetched{DeezerFailure::unreachable, std::nullopt};
      url = route->url;
      headers = route->headers;
    }
  }
  const Answer answer = co_await send(url, headers, options_.requestLimit, true);
  if (answer.status == 0) {
    logFailure(u"deezer "_s + url.path() + u" failed"_s, answer.error);
    co_return Fetched{DeezerFailure::unreachable, std::nullopt};
  }
  if (answer.status == 404) co_return Fetched{DeezerFailure::notFound, std::nullopt};
  if (answer.status == 429) co_return Fetched{DeezerFailure::busy, std::nullopt};
  if (answer.status != 200) co_return Fetched{DeezerFailure::unreachable, std::nullopt};
  std::optional<boost::json::value> json = parseJson(QString::fromUtf8(answer.body));
  if (!json) {
    logFailure(u"deezer "_s + url.path() + u" failed"_s, u"not JSON"_s);
    co_return Fetched{DeezerFailure::unreachable, std::nullopt};
  }
  if (const auto failure = apiErrorOf(*json)) co_return Fetched{failure, std::nullopt};
  co_return Fetched{std::nullopt, std::move(json)};
}

QCoro::Task<std::optional<boost::json::value>> DeezerApi::get(QString pathAndQuery, DeezerFailureNote* note) {
  Fetched fetched = co_await fetch(pathAndQuery, note);
  if (!fetched.json) co_return std::nullopt;
  const auto* error = member(*fetched.json, "error");
  if (error && !error->is_null()) {
    if (note) note->add(DeezerFailure::unreachable);
    co_return std::nullopt;
  }
  co_return std::move(fetched.json);
}

template <typename Record>
QCoro::Task<QList<Record>> DeezerApi::listOf(QString pathAndQuery, DeezerFailureNote* note) {
  const auto json = co_await get(std::move(pathAndQuery), note);
  QList<Record> records;
  const auto* data = json ? member(*json, "data") : nullptr;
  if (!data || !data->is_array()) co_return records;
  for (const auto& item : data->as_array())
    if (auto record = Record::fromJson(item)) records.append(std::move(*record));
  co_return records;
}

QCoro::Task<std::optional<DeezerTrack>> DeezerApi::track(qint64 id, DeezerFailureNote* note) {
  if (id <= 0) co_return std::nullopt;
  const auto json = co_await get(u"/track/"_s + QString::number(id), note);
  if (!json) co_return std::nullopt;
  co_return DeezerTrack::fromJson(*json);
}

QCoro::Task<QList<DeezerTrack>> DeezerApi::chartTracks(DeezerFailureNote* note) {
  return listOf<DeezerTrack>(u"/chart/0/tracks?limit=25"_s, note);
}

QCoro::Task<QList<DeezerArtist>> DeezerApi::chartArtists(DeezerFailureNote* note) {
  return listOf<DeezerArtist>(u"/chart/0/artists?limit=15"_s, note);
}

QCoro::Task<QList<DeezerAlbum>> DeezerApi::chartAlbums(DeezerFailureNote* note) {
  return listOf<DeezerAlbum>(u"/chart/0/albums?limit=15"_s, note);
}

QCoro::Task<std::optional<DeezerArtist>> DeezerApi::artist(qint64 id, DeezerFailureNote* note) {
  if (id <= 0) co_return std::nullopt;
  const auto json = co_await get(u"/artist/"_s + QString::number(id), note);
  if (!json) co_return std::nullopt;
  co_return DeezerArtist::fromJson(*json);
}

QCoro::Task<QList<DeezerTrack>> DeezerApi::artistTop(qint64 id, int limit, DeezerFailureNote* note) {
  if (id <= 0) co_return QList<DeezerTrack>{};
  co_return co_await listOf<DeezerTrack>(
      u"/artist/"_s + QString::number(id) + u"/top?limit="_s + QString::number(limit), note);
}

QCoro::Task<QList<DeezerAlbum>> DeezerApi::artistAlbums(qint64 id, DeezerFailureNote* note) {
  if (id <= 0) co_return QList<DeezerAlbum>{};
  co_return co_await listOf<DeezerAlbum>(u"/artist/"_s + QString::number(id) + u"/albums?limit=20"_s, note);
}

QCoro::Task<QList<DeezerArtist>> DeezerApi::artistRelated(qint64 id, int limit, DeezerFailureNote* note) {
  if (id <= 0) co_return QList<DeezerArtist>{};
  co_return co_await listOf<DeezerArtist>(
      u"/artist/"_s + QString::number(id) + u"/related?limit="_s + QString::number(limit), note);
}

QCoro::Task<DeezerAlbumRead> DeezerApi::album(qint64 id, DeezerFailureNote* note) {
  DeezerAlbumRead read;
  if (id <= 0) co_return read;
  const auto json = co_await get(u"/album/"_s + QString::number(id), note);
  if (!json || !json->is_object()) co_return read;
  read.album = DeezerAlbum::fromJson(*json);
  read.tracks = tracksOf(member(*json, "tracks"), deezerText(*json, "title"), deezerArt(*json, "cover"));
  co_return read;
}

QCoro::Task<std::optional<QList<DeezerTrack>>> DeezerApi::searchTracks(QString query, int limit,
                                                                       DeezerFailureNote* note) {
  const auto json =
      co_await get(u"/search?limit="_s + QString::number(limit) + u"&q="_s + encodedQuery(query), note);
  if (!json) co_return std::nullopt;
  co_return tracksOf(&*json);
}

QCoro::Task<QList<DeezerArtist>> DeezerApi::searchArtists(QString query, DeezerFailureNote* note) {
  return listOf<DeezerArtist>(u"/search/artist?limit=1&q="_s + encodedQuery(query), note);
}

QCoro::Task<std::optional<QList<CoverHit>>> DeezerApi::searchCovers(QString query) {
  const auto json = co_await get(u"/search?limit=8&q="_s + encodedQuery(query), nullptr);
  if (!json) co_return std::nullopt;
  QList<CoverHit> hits;
  const auto* data = member(*json, "data");
  if (!data || !data->is_array()) co_return hits;
  for (const auto& item : data->as_array()) {
    if (!item.is_object()) continue;
    CoverHit hit;
    hit.title = deezerText(item, "title");
    if (const auto* album = member(item, "album"); album && album->is_object()) {
      hit.album = deezerText(*album, "title");
      for (const char* size : {"cover_big", "cover_xl", "cover_medium", "cover"}) {
        hit.cover = deezerText(*album, size);
        if (!hit.cover.isEmpty()) break;
      }
    }
    if (const auto* artist = member(item, "artist"); artist && artist->is_object()) hit.artist = deezerText(*artist, "name");
    hits.append(hit);
  }
  co_return hits;
}

QCoro::Task<std::optional<QByteArray>> DeezerApi::imageBytes(QUrl address) {
  if (!options_.addresses.isImageAddress(address)) co_return std::nullopt;
  const Answer answer = co_await send(address, {}, std::chrono::seconds(20), true, false);
  if (answer.status == 0) {
    logFailure(u"deezer cover download failed"_s, answer.error);
    co_return std::nullopt;
  }
  if (answer.status != 200 || answer.body.size() < 512 || answer.body.size() > 4194304) co_return std::nullopt;
  co_return answer.body;
}

QCoro::Task<DeezerPlaylistRead> DeezerApi::playlist(qint64 id) {
  const Fetched fetched = co_await fetch(u"/playlist/"_s + QString::number(id));
  DeezerPlaylistRead read;
  if (!fetched.json || !fetched.json->is_object()) {
    read.failure = fetched.failure.value_or(DeezerFailure::notFound);
    co_return read;
  }
  const boost::json::value& json = *fetched.json;
  read.title = deezerText(json, "title");
  read.trackCount = int(deezerInt(json, "nb_tracks"));
  read.checksum = deezerText(json, "checksum");
  read.tracks = tracksOf(member(json, "tracks"));
  read.rawCount = rawLength(member(json, "tracks"));
  co_return read;
}

QCoro::Task<DeezerPage> DeezerApi::playlistTracks(qint64 id, int index) {
  const Fetched fetched = co_await fetch(u"/playlist/"_s + QString::number(id) + u"/tracks?index="_s +
                                         QString::number(index) + u"&limit="_s + QString::number(kPageSize));
  if (!fetched.json || !fetched.json->is_object())
    co_return DeezerPage{{}, 0, fetched.failure.value_or(DeezerFailure::unreachable)};
  co_return DeezerPage{tracksOf(&*fetched.json), rawLength(&*fetched.json), std::nullopt};
}

QCoro::Task<DeezerPlaylistRead> DeezerApi::readPlaylist(qint64 id) {
  DeezerPlaylistRead read = co_await playlist(id);
  if (read.failure) co_return read;
  const int expected = read.trackCount >= 1 ? read.trackCount : int(read.tracks.size());
  int offset = std::max(read.rawCount, int(read.tracks.size()));
  while (offset < expected && read.tracks.size() < kMaxTracks) {
    co_await restFor(*options_.timers, options_.pageGap);
    const DeezerPage page = co_await playlistTracks(id, offset);
    if (page.failure || page.rawCount == 0) break;
    read.tracks.append(page.tracks);
    offset += page.rawCount;
  }
  if (read.tracks.size() > kMaxTracks) read.tracks.resize(kMaxTracks);
  read.trackCount = expected;
  read.rawCount = 0;
  co_return read;
}

QCoro::Task<DeezerPlaylistRead> DeezerApi::readAlbum(qint64 id) {
  const Fetched fetched = co_await fetch(u"/album/"_s + QString::number(id));
  DeezerPlaylistRead read;
  if (!fetched.json || !fetched.json->is_object()) {
    read.failure = fetched.failure.value_or(DeezerFailure::notFound);
    co_return read;
  }
  const boost::json::value& json = *fetched.json;
  read.title = deezerText(json, "title");
  read.tracks = tracksOf(member(json, "tracks"), read.title, deezerArt(json, "cover"));
  read.trackCount = member(json, "nb_tracks") ? int(deezerInt(json, "nb_tracks")) : int(read.tracks.size());
  co_return read;
}

QCoro::Task<ShortLinkResult> DeezerApi::resolveShortLink(QUrl link) {
  if (options_.proxy) {
    const std::optional<ProxyRoute> route = co_await options_.proxy->deezerShortLink(link);
    if (route) co_return co_await resolveThrough(route->url, route->headers);
  }
  const Answer answer = co_await send(link, {}, options_.shortLinkLimit, false);
  if (answer.status == 0) {
    logFailure(u"deezer short link failed"_s, answer.error);
    co_return ShortLinkResult{false, std::nullopt};
  }
  if (answer.status < 300 || answer.status > 399 || answer.location.isEmpty()) co_return ShortLinkResult{true, std::nullopt};
  const QUrl to = link.resolved(QUrl::fromEncoded(answer.location));
  if (to.scheme() == u"https"_s && options_.addresses.isSiteHost(to.host())) co_return ShortLinkResult{true, to};
  co_return ShortLinkResult{true, std::nullopt};
}

QCoro::Task<ShortLinkResult> DeezerApi::resolveThrough(QUrl url, QMap<QString, QString> headers) {
  if (url.isEmpty()) co_return ShortLinkResult{false, std::nullopt};
  const Answer answer = co_await send(url, headers, options_.proxiedShortLinkLimit, true);
  if (answer.status == 400 || answer.status == 403) co_return ShortLinkResult{true, std::nullopt};
  if (answer.status != 200) {
    if (answer.status == 0) logFailure(u"deezer short link through the proxy failed"_s, answer.error);
    co_return ShortLinkResult{false, std::nullopt};
  }
  const auto json = parseJson(QString::fromUtf8(answer.body));
  if (!json) {
    logFailure(u"deezer short link through the proxy failed"_s, u"not JSON"_s);
    co_return ShortLinkResult{false, std::nullopt};
  }
  const QUrl to(deezerText(*json, "to"), QUrl::StrictMode);
  if (to.isValid() && to.scheme() == u"https"_s && options_.addresses.isSiteHost(to.host()))
    co_return ShortLinkResult{true, to};
  co_return ShortLinkResult{true, std::nullopt};
}

}  // namespace pylo
