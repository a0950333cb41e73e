#include "data/catalogue/youtube_import.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>
#include <cmath>

#include <qcoro/qcoronetworkreply.h>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString problemName(YoutubeProblem problem) {
  switch (problem) {
    case YoutubeProblem::signedOut: return u"signedOut"_s;
    case YoutubeProblem::unconfigured: return u"unconfigured"_s;
    case YoutubeProblem::notFound: return u"notFound"_s;
    case YoutubeProblem::isPrivate: return u"private"_s;
    case YoutubeProblem::quota: return u"quota"_s;
    case YoutubeProblem::busy: return u"busy"_s;
    case YoutubeProblem::unreachable: return u"unreachable"_s;
    case YoutubeProblem::failed: return u"failed"_s;
  }
  return {};
}

YoutubeImportError problem(YoutubeProblem kind, QString message = {}) { return {kind, std::move(message)}; }

QString tidy(const QString& text) { return text.simplified(); }

bool holdsTailWord(const QString& text) {
  static const QRegularExpression tail(
      uR"(official|video|audio|lyric|visuali[sz]er|\bmv\b|\bhd\b|\bhq\b|\b4k\b|clip officiel|videoclip|music video|full song|color coded)"_s,
      QRegularExpression::CaseInsensitiveOption);
  return tail.match(text).hasMatch();
}

QString stripTails(const QString& text) {
  static const QRegularExpression bracket(uR"(\s*[(\[【]([^)\]】]*)[)\]】])"_s);
  static const QRegularExpression lastSegment(uR"(^(.*?)\s+[|/]\s+([^|/]*)$)"_s);
  QString result;
  qsizetype from = 0;
  for (auto it = bracket.globalMatch(text); it.hasNext();) {
    const auto match = it.next();
    result += text.mid(from, match.capturedStart() - from);
    if (!holdsTailWord(match.captured(1))) result += match.captured(0);
    from = match.capturedEnd();
  }
  result += text.mid(from);
  const auto segment = lastSegment.match(result);
  if (segment.hasMatch() && holdsTailWord(segment.captured(2))) result = segment.captured(1);
  return tidy(result);
}

const QRegularExpression& dash() {
  static const QRegularExpression pattern(uR"(^(.+?)\s+[-–—]\s+(.+)$)"_s);
  return pattern;
}

QString textOf(const QJsonValue& value) { return value.isString() ? value.toString() : QString(); }
// A member missing from an object reads as "null", as the back end's errors are written.
QString memberText(const QJsonValue& parent, const QString& key) {
  if (!parent.isObject()) return {};
  const QJsonValue value = parent.toObject().value(key);
  if (value.isUndefined() || value.isNull()) return u"null"_s;
  return value.isString() ? value.toString() : value.toVariant().toString();
}

}  // namespace

QString YoutubeImportError::toString() const {
  return u"YoutubeImportException("_s + problemName(problem) + (message.isEmpty() ? QString() : u": "_s + message) +
         u")"_s;
}

std::optional<YoutubeVideo> YoutubeVideo::fromJson(const QJsonValue& json) {
  static const QRegularExpression videoId(uR"(^[A-Za-z0-9_-]{11}$)"_s);
  if (!json.isObject()) return std::nullopt;
  const QJsonObject object = json.toObject();
  const QString id = textOf(object.value(u"id"_s));
  if (!videoId.match(id).hasMatch()) return std::nullopt;
  const QJsonValue seconds = object.value(u"seconds"_s);
  const qint64 ms = seconds.isDouble() && seconds.toDouble() > 0 ? qint64(std::llround(seconds.toDouble() * 1000)) : 0;
  return YoutubeVideo{id, textOf(object.value(u"title"_s)), textOf(object.value(u"channel"_s)), ms};
}

VideoTitle readVideoTitle(const QString& rawTitle, const QString& rawChannel) {
  static const QRegularExpression topic(uR"(^(.*\S)\s+-\s+Topic$)"_s);
  static const QRegularExpression bar(uR"(^(.+?)\s+\|\s+(.+)$)"_s);
  static const QRegularExpression vevo(uR"(\s*VEVO$)"_s, QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression label(uR"(\s+(Official|Music)$)"_s, QRegularExpression::CaseInsensitiveOption);
  const QString title = tidy(rawTitle);
  const QString channel = tidy(rawChannel);
  QString cleaned = stripTails(title);
  if (const auto automatic = topic.match(channel); automatic.hasMatch()) {
    const QString artist = automatic.captured(1);
    const auto split = dash().match(cleaned);
    if (split.hasMatch() && split.captured(1).compare(artist, Qt::CaseInsensitive) == 0)
      cleaned = split.captured(2).trimmed();
    return {artist, cleaned.isEmpty() ? title : cleaned};
  }
  if (const auto split = dash().match(cleaned); split.hasMatch())
    return {split.captured(1).trimmed(), split.captured(2).trimmed()};
  if (const auto split = bar.match(cleaned); split.hasMatch())
    return {split.captured(2).trimmed(), split.captured(1).trimmed()};
  QString artist = channel;
  artist.remove(vevo);
  artist.remove(label);
  return {artist.trimmed(), cleaned.isEmpty() ? title : cleaned};
}

ImportedSong songFromVideo(const YoutubeVideo& video, qint64 atMs, bool music) {
  const VideoTitle names = readVideoTitle(video.title, video.channel);
  QUrl watch;
  watch.setScheme(u"https"_s);
  watch.setHost(music ? u"music.youtube.com"_s : u"www.youtube.com"_s);
  watch.setPath(u"/watch"_s);
  watch.setQuery(QUrlQuery{{u"v"_s, video.id}});
  ImportedSong song;
  song.title = names.title;
  song.artist = names.artist;
  song.durationMs = video.durationMs;
  song.source = ImportSource::youtube;
  song.sourceId = video.id;
  song.url = watch.toString();
  song.raw = video.title;
  song.at = atMs;
  return song;
}

YoutubeImportClient::YoutubeImportClient(Options options, QNetworkAccessManager* network)
    : options_(std::move(options)),
      own_(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      network_(network ? network : own_.get()) {
  if (!options_.nowMs) options_.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

YoutubeImportClient::~YoutubeImportClient() = default;

void YoutubeImportClient::close() {
  closed_ = true;
  network_->clearConnectionCache();
}

QUrl YoutubeImportClient::endpoint(const QString& project) const {
  QUrl base = options_.functionsBase ? options_.functionsBase(project)
                                     : QUrl(u"https://us-central1-"_s + project + u".cloudfunctions.net"_s);
  base.setPath(u"/youtubePlaylist"_s);
  return base;
}

YoutubeProblem YoutubeImportClient::problemFor(const QString& status, const QString& reason) {
  static const QList<std::pair<QString, YoutubeProblem>> reasons = {
      {u"unconfigured"_s, YoutubeProblem::unconfigured}, {u"notFound"_s, YoutubeProblem::notFound},
      {u"private"_s, YoutubeProblem::isPrivate},         {u"quota"_s, YoutubeProblem::quota},
      {u"busy"_s, YoutubeProblem::busy},                 {u"unreachable"_s, YoutubeProblem::unreachable}};
  for (const auto& [word, kind] : reasons)
    if (reason == word) return kind;
  if (status == u"UNAUTHENTICATED"_s) return YoutubeProblem::signedOut;
  if (status == u"FAILED_PRECONDITION"_s) return YoutubeProblem::unconfigured;
  if (status == u"NOT_FOUND"_s) return YoutubeProblem::notFound;
  if (status == u"RESOURCE_EXHAUSTED"_s) return YoutubeProblem::busy;
  if (status == u"UNAVAILABLE"_s || status == u"DEADLINE_EXCEEDED"_s) return YoutubeProblem::unreachable;
  return status.isEmpty() ? YoutubeProblem::unconfigured : YoutubeProblem::failed;
}

QCoro::Task<Expected<QJsonObject, YoutubeImportError>> YoutubeImportClient::call(QJsonObject arguments) {
  std::optional<QString> token;
  if (options_.idToken) token = co_await options_.idToken();
  if (!token || token->isEmpty()) co_return Unexpected{problem(YoutubeProblem::signedOut)};
  const std::optional<QString> project = options_.project ? options_.project() : std::nullopt;
  if (!project || project->isEmpty()) co_return Unexpected{problem(YoutubeProblem::unconfigured, u"no Firebase project"_s)};
  if (closed_) co_return Unexpected{problem(YoutubeProblem::unreachable, u"client closed"_s)};

  QNetworkRequest request(endpoint(*project));
  request.setTransferTimeout(int(options_.limit.count()));
  request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
  request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
  const QByteArray body = QJsonDocument(QJsonObject{{u"data"_s, arguments}}).toJson(QJsonDocument::Compact);
  std::unique_ptr<QNetworkReply> reply(network_->post(request, body));
  QNetworkReply* pending = reply.get();
  co_await pending;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == 0) {
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    co_return Unexpected{problem(YoutubeProblem::unreachable, name ? QString::fromLatin1(name) : u"network error"_s)};
  }
  const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
  if (status == 200) {
    const QJsonValue result = answer.value(u"result"_s);
    if (result.isObject()) co_return result.toObject();
    co_return Unexpected{problem(YoutubeProblem::failed, u"no result"_s)};
  }
  const QJsonValue error = answer.value(u"error"_s);
  const QString statusText = memberText(error, u"status"_s);
  const QString reason = error.isObject() ? memberText(error.toObject().value(u"details"_s), u"reason"_s) : QString();
  co_return Unexpected{problem(problemFor(statusText, reason),
                               QString::number(status) + u' ' + statusText + u' ' + reason)};
}

QCoro::Task<Expected<YoutubePage, YoutubeImportError>> YoutubeImportClient::page(QString listId, QString pageToken) {
  QJsonObject arguments{{u"playlistId"_s, listId}};
  if (!pageToken.isEmpty()) arguments.insert(u"pageToken"_s, pageToken);
  const auto result = co_await call(arguments);
  if (!result) co_return Unexpected{result.error()};
  YoutubePage page;
  page.title = textOf(result->value(u"title"_s));
  const QJsonValue total = result->value(u"total"_s);
  page.total = total.isDouble() ? int(std::trunc(total.toDouble())) : 0;
  for (const QJsonValue& item : result->value(u"items"_s).toArray())
    if (auto video = YoutubeVideo::fromJson(item)) page.videos.append(std::move(*video));
  page.next = textOf(result->value(u"next"_s));
  co_return page;
}

QCoro::Task<Expected<QHash<QString, YoutubeVideo>, YoutubeImportError>> YoutubeImportClient::videos(QStringList ids) {
  const auto result = co_await call(QJsonObject{{u"videoIds"_s, QJsonArray::fromStringList(ids)}});
  if (!result) co_return Unexpected{result.error()};
  QHash<QString, YoutubeVideo> found;
  for (const QJsonValue& item : result->value(u"items"_s).toArray())
    if (auto video = YoutubeVideo::fromJson(item)) found.insert(video->id, *video);
  co_return found;
}

QCoro::Task<Expected<ImportedPlaylist, YoutubeImportError>> YoutubeImportClient::playlist(QString listId, bool music) {
  auto first = co_await page(listId);
  if (!first) co_return Unexpected{first.error()};
  QList<YoutubeVideo> held = first->videos;
  QString next = first->next;
  while (!next.isEmpty() && held.size() < kMaxVideos) {
    auto more = co_await page(listId, next);
    if (!more) co_return Unexpected{more.error()};
    held.append(more->videos);
    next = more->next;
  }
  const qint64 at = options_.nowMs();
  ImportedPlaylist playlist;
  playlist.name = first->title;
  for (const YoutubeVideo& video : held.mid(0, kMaxVideos)) playlist.songs.append(songFromVideo(video, at, music));
  const int songs = int(playlist.songs.size());
  playlist.rows = songs;
  if (held.size() > kMaxVideos || !next.isEmpty()) playlist.rows = first->total > songs ? first->total : songs + 1;
  co_return playlist;
}

}  // namespace pylo
