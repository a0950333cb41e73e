#include "data/jellyfin/jellyfin_client.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <boost/json/serialize.hpp>

#include "core/async/workers.h"
#include "core/json/json_writer.h"
#include "core/net/timed_get.h"
#include "data/servers/json_fields.h"
#include "data/servers/server_address.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

// An item id as one path segment.
QString segment(const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

QString withoutQuotesAndCommas(QString text) {
  text.remove(u'"');
  text.remove(u',');
  return text;
}

const char* kindPath(JellyfinReportKind kind) {
  switch (kind) {
    case JellyfinReportKind::start: return "/Sessions/Playing";
    case JellyfinReportKind::progress: return "/Sessions/Playing/Progress";
    case JellyfinReportKind::stopped: return "/Sessions/Playing/Stopped";
  }
  return "/Sessions/Playing";
}

struct Attempt {
  Expected<JellyfinAccount, JellyfinFailure> result = Unexpected(JellyfinFailure::unreachable);
  bool tryNext = false;
};

Attempt readSignIn(const TimedReply& reply, const QString& base, const JellyfinClient::SignIn& in) {
  if (reply.status == 401 || reply.status == 403) return {Unexpected(JellyfinFailure::credentials), false};
  if (reply.status != 200) {
    qDebug().noquote() << u"Pylo: jellyfin sign-in at %1 -> %2"_s.arg(base).arg(reply.status);
    return {Unexpected(JellyfinFailure::notJellyfin), reply.status >= 300 && reply.status <= 399};
  }
  const auto body = parseJsonBody(reply.body);
  const json::object* object = body ? body->if_object() : nullptr;
  const json::object* user = object ? jsonObject(*object, "User") : nullptr;
  const auto token = object ? jsonText(*object, "AccessToken") : std::nullopt;
  const auto uid = user ? jsonText(*user, "Id") : std::nullopt;
  if (!token || !uid) return {Unexpected(JellyfinFailure::notJellyfin), false};
  const QString name = jsonTextOr(*user, "Name");
  JellyfinAccount account{base, name.isEmpty() ? in.user : name, *uid, *token, in.deviceId};
  if (!account.configured()) return {Unexpected(JellyfinFailure::notJellyfin), false};
  return {account, false};
}

}  // namespace

QString randomHex(int bytes) {
  QByteArray raw(bytes, '\0');
  for (char& byte : raw) byte = char(QRandomGenerator::system()->bounded(256));
  return QString::fromLatin1(raw.toHex());
}

json::value JellyfinAccount::toJson() const {
  return json::object{{"url", toJsonString(url)},
                      {"user", toJsonString(user)},
                      {"uid", toJsonString(uid)},
                      {"token", toJsonString(token)},
                      {"device", toJsonString(device)}};
}

std::optional<JellyfinAccount> JellyfinAccount::fromJson(const json::value& value) {
  const json::object* object = value.if_object();
  if (!object) return std::nullopt;
  const auto url = jsonText(*object, "url");
  const auto uid = jsonText(*object, "uid");
  const auto token = jsonText(*object, "token");
  if (!url || !uid || !token) return std::nullopt;
  JellyfinAccount account{*url, jsonTextOr(*object, "user"), *uid, *token, jsonTextOr(*object, "device")};
  if (!account.configured()) return std::nullopt;
  return account;
}

Expected<std::optional<JellyfinSong>, QString> jellyfinSongFrom(const json::object& item) {
  const auto runTime = jsonNumber(item, "RunTimeTicks");
  const auto year = jsonNumber(item, "ProductionYear");
  const auto index = jsonNumber(item, "IndexNumber");
  for (const auto* number : {&runTime, &year, &index}) {
    if (!*number) return Unexpected(number->error());
  }
  const auto id = jsonText(item, "Id");
  if (!id || id->isEmpty()) return std::optional<JellyfinSong>();
  JellyfinSong song;
  song.id = *id;
  const QString name = jsonTextOr(item, "Name");
  song.title = name.isEmpty() ? *id : name;
  if (const json::value* artists = item.if_contains("Artists"); artists && artists->is_array()) {
    QStringList names;
    for (const json::value& artist : artists->get_array()) {
      if (artist.is_string()) names << fromJsonString(artist.get_string());
    }
    song.artist = names.join(u", "_s);
  }
  song.album = jsonTextOr(item, "Album");
  song.albumArtist = jsonTextOr(item, "AlbumArtist");
  song.durationMs = runTime->value_or(0) / 10000;
  if (*year) song.year = int(**year);
  if (*index) song.trackNumber = int(**index);
  song.container = jsonTextOr(item, "Container").toLower();
  if (const json::value* streams = item.if_contains("MediaStreams"); streams && streams->is_array()) {
    for (const json::value& stream : streams->get_array()) {
      const json::object* s = stream.if_object();
      if (!s || jsonTextOr(*s, "Type") != u"Audio"_s) continue;
      if (const auto codec = jsonText(*s, "Codec")) {
        song.codec = codec->toLower();
        break;
      }
    }
  }
  const json::object* tags = jsonObject(item, "ImageTags");
  if (tags && jsonText(*tags, "Primary")) {
    song.imageItemId = *id;
  } else if (jsonText(item, "AlbumPrimaryImageTag") && jsonText(item, "AlbumId")) {
    song.imageItemId = jsonText(item, "AlbumId");
  }
  return std::optional<JellyfinSong>(std::move(song));
}

Expected<std::optional<JellyfinPage>, QString> parseJellyfinPage(const QByteArray& body) {
  const auto value = parseJsonBody(body);
  if (!value || !value->is_object()) return std::optional<JellyfinPage>();
  const json::object& object = value->get_object();
  JellyfinPage page;
  if (const json::value* items = object.if_contains("Items"); items && items->is_array()) {
    page.count = int(items->get_array().size());
    for (const json::value& item : items->get_array()) {
      if (!item.is_object()) continue;
      auto song = jellyfinSongFrom(item.get_object());
      if (!song) return Unexpected(song.error());
      if (*song) page.songs.append(std::move(**song));
    }
  }
  const auto total = jsonNumber(object, "TotalRecordCount");
  if (!total) return Unexpected(total.error());
  page.total = *total;
  return std::optional<JellyfinPage>(std::move(page));
}

JellyfinClient::JellyfinClient(JellyfinAccount account, QNetworkAccessManager& network, QString osName,
                               JellyfinLimits limits)
    : account_(std::move(account)), network_(&network), osName_(std::move(osName)), limits_(limits) {}

QString JellyfinClient::authorization(const QString& osName, const QString& deviceId, const QString& version,
                                      const QString& token) {
  QString out = u"MediaBrowser Client=\"Pylo\", Device=\"%1\", DeviceId=\"%2\", Version=\"%3\""_s.arg(
      withoutQuotesAndCommas(osName), withoutQuotesAndCommas(deviceId),
      version.isEmpty() ? u"0"_s : withoutQuotesAndCommas(version));
  if (!token.isEmpty()) out += u", Token=\"%1\""_s.arg(withoutQuotesAndCommas(token));
  return out;
}

QString JellyfinClient::newDeviceId() { return randomHex(16); }

QStringList JellyfinClient::addressCandidates(const QString& address) {
  static const QRegularExpression webClient(u"/web(/.*)?$"_s);
  ServerAddressRules rules;
  rules.trimPath = [](const QString& path) {
    QString trimmed = path;
    const auto match = webClient.match(trimmed);
    if (match.hasMatch()) trimmed.remove(match.capturedStart(), match.capturedLength());
    return trimmed;
  };
  rules.httpsPorts = {443, 8920};
  return serverAddressCandidates(address, rules);
}

QCoro::Task<Expected<JellyfinAccount, JellyfinFailure>> JellyfinClient::signIn(QNetworkAccessManager& network,
                                                                               SignIn in, JellyfinLimits limits) {
  const QStringList candidates = addressCandidates(in.address);
  Expected<JellyfinAccount, JellyfinFailure> result = Unexpected(JellyfinFailure::unreachable);
  const QByteArray body = QByteArray::fromStdString(json::serialize(
      json::object{{"Username", toJsonString(in.user)}, {"Pw", toJsonString(in.password)}}));
  for (const QString& base : candidates) {
    QNetworkRequest request(QUrl(base + u"/Users/AuthenticateByName"_s));
    request.setRawHeader("Authorization", authorization(in.osName, in.deviceId, in.version).toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Accept", "application/json");
    const TimedReply reply = co_await sendWithin(network, request, limits.request, {"POST", body, false});
    if (reply.status == 0) {
      qDebug().noquote() << u"Pylo: jellyfin sign-in at %1 failed: %2"_s.arg(base, reply.error);
      result = Unexpected(JellyfinFailure::unreachable);
      if (reply.tlsFailed) break;
      continue;
    }
    Attempt attempt = readSignIn(reply, base, in);
    result = std::move(attempt.result);
    if (!attempt.tryNext) break;
  }
  co_return result;
}

QUrl JellyfinClient::uri(const QString& path, const QUrlQuery& query) const {
  QUrl url(account_.url);
  url.setPath(url.path(QUrl::FullyEncoded) + path, QUrl::TolerantMode);
  if (!query.isEmpty()) url.setQuery(query);
  return url;
}

void JellyfinClient::authorise(QNetworkRequest& request, const QString& version) const {
  request.setRawHeader("Authorization", authorization(osName_, account_.device, version, account_.token).toUtf8());
  request.setRawHeader("Accept", "application/json");
}

QCoro::Task<bool> JellyfinClient::signOut(QString version) {
  if (!account_.configured()) co_return false;
  QNetworkRequest request(uri(u"/Sessions/Logout"_s));
  authorise(request, version);
  const TimedReply reply = co_await sendWithin(*network_, request, limits_.report, {"POST", {}, false});
  if (reply.status == 0) {
    qDebug().noquote() << u"Pylo: jellyfin sign-out failed: %1"_s.arg(reply.error);
    co_return false;
  }
  co_return reply.status == 204 || reply.status == 200;
}

QUrl JellyfinClient::streamUri(const QString& itemId) const {
  QUrlQuery query;
  query.addQueryItem(u"static"_s, u"true"_s);
  query.addQueryItem(u"DeviceId"_s, account_.device);
  query.addQueryItem(u"ApiKey"_s, QString::fromLatin1(QUrl::toPercentEncoding(account_.token)));
  return uri(u"/Audio/%1/stream"_s.arg(segment(itemId)), query);
}

QUrl JellyfinClient::transcodeUri(const QString& itemId) const {
  QUrlQuery query;
  query.addQueryItem(u"AudioCodec"_s, u"aac"_s);
  query.addQueryItem(u"AudioBitRate"_s, u"256000"_s);
  query.addQueryItem(u"TranscodingMaxAudioChannels"_s, u"2"_s);
  query.addQueryItem(u"SegmentContainer"_s, u"ts"_s);
  query.addQueryItem(u"MediaSourceId"_s, QString::fromLatin1(QUrl::toPercentEncoding(itemId)));
  query.addQueryItem(u"DeviceId"_s, account_.device);
  query.addQueryItem(u"PlaySessionId"_s, randomHex(8));
  query.addQueryItem(u"ApiKey"_s, QString::fromLatin1(QUrl::toPercentEncoding(account_.token)));
  return uri(u"/Audio/%1/main.m3u8"_s.arg(segment(itemId)), query);
}

QUrl JellyfinClient::coverUri(const QString& itemId) const {
  QUrlQuery query;
  query.addQueryItem(u"maxWidth"_s, u"512"_s);
  query.addQueryItem(u"maxHeight"_s, u"512"_s);
  query.addQueryItem(u"quality"_s, u"90"_s);
  return uri(u"/Items/%1/Images/Primary"_s.arg(segment(itemId)), query);
}

QCoro::Task<Expected<QByteArray, JellyfinListingError>> JellyfinClient::getItems(QUrlQuery query) {
  if (!account_.configured()) co_return Unexpected(JellyfinListingError{JellyfinProblem::unauthorized, {}});
  QNetworkRequest request(uri(u"/Items"_s, query));
  authorise(request, {});
  TimedReply reply = co_await sendWithin(*network_, request, limits_.request, {});
  if (reply.status == 0) co_return Unexpected(JellyfinListingError{JellyfinProblem::unreachable, reply.error});
  if (reply.status == 401 || reply.status == 403) {
    co_return Unexpected(JellyfinListingError{JellyfinProblem::unauthorized, {}});
  }
  if (reply.status != 200) {
    co_return Unexpected(JellyfinListingError{JellyfinProblem::unreachable, u"HTTP %1"_s.arg(reply.status)});
  }
  co_return std::move(reply.body);
}

QCoro::Task<Expected<QList<JellyfinSong>, JellyfinListingError>> JellyfinClient::songs() {
  capped_ = false;
  QList<JellyfinSong> all;
  int start = 0;
  qint64 total = 0;
  while (start < kSongCap) {
    const int size = std::min(kPageSize, kSongCap - start);
    QUrlQuery query;
    query.addQueryItem(u"userId"_s, account_.uid);
    query.addQueryItem(u"IncludeItemTypes"_s, u"Audio"_s);
    query.addQueryItem(u"Recursive"_s, u"true"_s);
    query.addQueryItem(u"SortBy"_s, u"Album,ParentIndexNumber,IndexNumber,SortName"_s);
    query.addQueryItem(u"SortOrder"_s, u"Ascending"_s);
    query.addQueryItem(u"Fields"_s, u"MediaStreams"_s);
    query.addQueryItem(u"EnableImageTypes"_s, u"Primary"_s);
    query.addQueryItem(u"ImageTypeLimit"_s, u"1"_s);
    query.addQueryItem(u"EnableUserData"_s, u"false"_s);
    query.addQueryItem(u"EnableTotalRecordCount"_s, u"true"_s);
    query.addQueryItem(u"StartIndex"_s, QString::number(start));
    query.addQueryItem(u"Limit"_s, QString::number(size));
    auto body = co_await getItems(std::move(query));
    if (!body) co_return Unexpected(body.error());
    Expected<std::optional<JellyfinPage>, QString> read = std::optional<JellyfinPage>();
    if (body->size() >= kWorkerPageBytes) {
      auto off = co_await runOffUi([bytes = std::move(*body)] { return parseJellyfinPage(bytes); },
                                   u"jellyfin page"_s);
      if (!off) co_return Unexpected(JellyfinListingError{JellyfinProblem::unreachable, off.error().message});
      read = std::move(*off);
    } else {
      read = parseJellyfinPage(*body);
    }
    if (!read) co_return Unexpected(JellyfinListingError{JellyfinProblem::unreachable, read.error()});
    if (!*read) co_return Unexpected(JellyfinListingError{JellyfinProblem::unreachable, u"not JSON"_s});
    JellyfinPage& page = **read;
    all.append(std::move(page.songs));
    const int next = start + page.count;
    if (page.count < size) co_return all;
    total = page.total.value_or(next + 1);
    if (next >= total) co_return all;
    start = next;
  }
  capped_ = kSongCap < total;
  co_return all;
}

QCoro::Task<bool> JellyfinClient::reportPlayback(JellyfinReport report, QString version) {
  if (!account_.configured()) co_return false;
  QNetworkRequest request(uri(QString::fromLatin1(kindPath(report.kind))));
  authorise(request, version);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  json::object body{{"ItemId", toJsonString(report.itemId)},
                    {"MediaSourceId", toJsonString(report.itemId)},
                    {"PlaySessionId", toJsonString(report.sessionId)},
                    {"PositionTicks", report.positionMs * 10000},
                    {"IsPaused", report.paused},
                    {"CanSeek", true},
                    {"PlayMethod", toJsonString(report.playMethod)}};
  if (report.event) body["EventName"] = toJsonString(*report.event);
  const TimedReply reply = co_await sendWithin(*network_, request, limits_.report,
                                               {"POST", QByteArray::fromStdString(json::serialize(body)), true});
  if (reply.status == 0) {
    qDebug().noquote() << u"Pylo: jellyfin report failed (%1)"_s.arg(reply.error);
    co_return false;
  }
  co_return reply.status == 200 || reply.status == 204;
}

}  // namespace pylo
