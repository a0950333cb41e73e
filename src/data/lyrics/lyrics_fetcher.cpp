#include "data/lyrics/lyrics_fetcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QUrlQuery>
#include <boost/json.hpp>
#include <cmath>

#include <qcoro/qcoronetworkreply.h>
#include <taglib/tpropertymap.h>

#include "core/async/workers.h"
#include "core/json/json_writer.h"
#include "data/library/local_media_source.h"
#include "data/library/taglib_text.h"
#include "domain/library/tag_agreement.h"
#include "domain/lyrics/lyrics_parse.h"
#include "core/stores/stored_json.h"

namespace pylo {

using namespace Qt::StringLiterals;
namespace json = boost::json;

namespace {

constexpr int kSearchLooks = 8;
constexpr qint64 kCloseGapMs = 5000;
constexpr qint64 kFarGapMs = 30000;

std::optional<LyricsHit> hitOf(std::optional<LyricLines> lines, LyricsOrigin origin) {
  if (!lines || lines->isEmpty()) return std::nullopt;
  return LyricsHit{false, std::move(*lines), origin};
}

// The record rule of the service: instrumental, else its timed text, else its plain text.
std::optional<LyricsHit> fromLrclib(const json::object& record) {
  if (const json::value* instrumental = record.if_contains("instrumental");
      instrumental && instrumental->is_bool() && instrumental->get_bool()) {
    return LyricsHit{true, {}, LyricsOrigin::online};
  }
  if (const json::value* synced = record.if_contains("syncedLyrics"); synced && synced->is_string()) {
    const QString text = fromJsonString(synced->get_string());
    if (!text.trimmed().isEmpty()) {
      if (auto hit = hitOf(lyrics_text::parseLrc(text), LyricsOrigin::online)) return hit;
    }
  }
  if (const json::value* plain = record.if_contains("plainLyrics"); plain && plain->is_string()) {
    return hitOf(lyrics_text::fromRawText(fromJsonString(plain->get_string())), LyricsOrigin::online);
  }
  return std::nullopt;
}

std::optional<json::value> parsed(const QByteArray& body) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(body);
  if (utf8.hasError()) {
    qWarning("Pylo: lyrics lookup failed (FormatException: not UTF-8)");
    return std::nullopt;
  }
  boost::system::error_code error;
  json::value value = json::parse(text.toStdString(), error);
  if (error) {
    qWarning("Pylo: lyrics lookup failed (FormatException: %s)", error.message().c_str());
    return std::nullopt;
  }
  return value;
}

std::optional<qint64> durationGap(const Track& track, const json::object& record) {
  const json::value* duration = record.if_contains("duration");
  if (track.durationMs <= 0 || !duration || !duration->is_number()) return std::nullopt;
  const double seconds = duration->to_number<double>();
  if (seconds <= 0) return std::nullopt;
  return truncatedInt(std::round(std::abs(seconds * 1000 - double(track.durationMs))));
}

QString embeddedLyricsOf(const QString& path) {
  const TagFile file = openTagFileReadOnly(path, false);
  if (!file) throw std::runtime_error("FileSystemException: tags unreadable");
  const TagLib::PropertyMap properties = file->properties();
  const auto it = properties.find("LYRICS");
  if (it == properties.end()) return {};
  return qtText(it->second.toString("\n"));
}

}  // namespace

QString lyricsUserAgent(const QString& version, const QString& contact) {
  QString kept;
  for (QChar c : version) {
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' || u == '+' ||
        u == '-') {
      kept += c;
    }
  }
  if (kept.isEmpty()) return u"Pylo ("_s + contact + u")"_s;
  return u"Pylo/"_s + kept + u" ("_s + contact + u")"_s;
}

std::optional<QString> sidecarPathOf(const QString& songPath) {
  const qsizetype dot = songPath.lastIndexOf(u'.');
  const qsizetype separator = songPath.lastIndexOf(QDir::separator());
  if (dot < 0 || dot < separator) return std::nullopt;
  return songPath.left(dot) + u".lrc"_s;
}

std::optional<QString> findSidecar(const QString& songPath) {
  const std::optional<QString> wanted = sidecarPathOf(songPath);
  if (!wanted) return std::nullopt;
  if (QFileInfo(*wanted).isFile()) return wanted;
  const QFileInfo info(*wanted);
  const QStringList names = info.dir().entryList(QDir::Files | QDir::Hidden);
  QStringList matching;
  for (const QString& name : names) {
    if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) matching.append(name);
  }
  if (matching.isEmpty()) return std::nullopt;
  // Several spellings of one name: the first in code-unit order, so the choice stays put.
  std::sort(matching.begin(), matching.end());
  return info.dir().filePath(matching.front());
}

LyricsFetcher::LyricsFetcher(LyricsServiceOptions options)
    : options_(std::move(options)), network_(std::make_unique<QNetworkAccessManager>()) {}

LyricsFetcher::~LyricsFetcher() = default;

void LyricsFetcher::close() {
  closed_ = true;
  network_->clearConnectionCache();
}

QCoro::Task<std::optional<LyricsHit>> LyricsFetcher::local(Track track) {
  if (track.sourceId != u"local"_s || track.ref.isEmpty()) co_return std::nullopt;
  const QString path = LocalMediaSource::absolutePath(track.ref);
  WorkerOptions deadline;
  deadline.deadline = options_.embeddedDeadline;
  // Read and parsed in the worker: a damaged file can be large.
  WorkerResult<std::optional<LyricLines>> sidecar = co_await runOffUi(
      [path]() -> std::optional<LyricLines> {
        const std::optional<QString> file = findSidecar(path);
        if (!file) return std::nullopt;
        QFile in(*file);
        if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("FileSystemException: cannot open");
        const QByteArray bytes = in.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError()) throw std::runtime_error("FormatException: not UTF-8");
        return lyrics_text::parseLrc(text);
      },
      u"sidecar-lyrics"_s);
  if (!sidecar) {
    qWarning("Pylo: sidecar .lrc unreadable (%s)", qPrintable(sidecar.error().message));
  } else if (*sidecar) {
    if (auto hit = hitOf(std::move(*sidecar), LyricsOrigin::sidecar)) co_return hit;
  }
  WorkerResult<std::optional<LyricLines>> embedded = co_await runWorker(
      [path] { return lyrics_text::fromRawText(embeddedLyricsOf(path)); }, u"embedded-lyrics"_s, deadline);
  if (!embedded) {
    qWarning("Pylo: embedded lyrics unreadable (%s)", qPrintable(embedded.error().message));
    co_return std::nullopt;
  }
  co_return hitOf(std::move(*embedded), LyricsOrigin::embedded);
}

QCoro::Task<std::optional<LyricsHit>> LyricsFetcher::online(Track track) {
  for (const TitleArtist& pair : TagText::queryPairs(track.title, track.artist, track.albumArtist)) {
    std::optional<LyricsHit> hit = co_await lookup(track, pair.title, pair.artist);
    if (hit) co_return hit;
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<LyricsHit>> LyricsFetcher::lookup(Track track, QString title, QString artist) {
  std::optional<LyricsHit> plain;
  const bool bare = track.album.trimmed().isEmpty() && track.durationMs <= 0;
  for (bool strict : {true, false}) {
    if (!strict && bare) break;
    std::optional<LyricsHit> hit = co_await lrclibGet(track, title, artist, strict);
    if (!hit) continue;
    if (hit->synced()) co_return hit;
    if (hit->instrumental) {
      if (!plain) co_return hit;
      continue;
    }
    if (!plain) plain = std::move(hit);
  }
  std::optional<LyricsHit> searched = co_await lrclibSearch(track, title, artist);
  if (searched && (searched->synced() || !plain)) co_return searched;
  co_return plain;
}

QCoro::Task<std::optional<LyricsHit>> LyricsFetcher::lrclibGet(const Track& track, const QString& title,
                                                               const QString& artist, bool strict) {
  QUrlQuery query;
  query.addQueryItem(u"artist_name"_s, artist);
  query.addQueryItem(u"track_name"_s, title);
  if (strict) {
    const QString album = track.album.trimmed();
    if (!album.isEmpty()) query.addQueryItem(u"album_name"_s, album);
    if (track.durationMs > 0) {
      query.addQueryItem(u"duration"_s, QString::number(std::llround(double(track.durationMs) / 1000.0)));
    }
  }
  QUrl url(options_.base.toString() + u"/api/get"_s);
  url.setQuery(query);
  const std::optional<QByteArray> body = co_await getJson(url);
  if (!body) co_return std::nullopt;
  const std::optional<json::value> value = parsed(*body);
  if (!value || !value->is_object()) co_return std::nullopt;
  co_return fromLrclib(value->get_object());
}

QCoro::Task<std::optional<LyricsHit>> LyricsFetcher::lrclibSearch(const Track& track, const QString& title,
                                                                  const QString& artist) {
  QUrlQuery query;
  query.addQueryItem(u"track_name"_s, title);
  query.addQueryItem(u"artist_name"_s, artist);
  QUrl url(options_.base.toString() + u"/api/search"_s);
  url.setQuery(query);
  const std::optional<QByteArray> body = co_await getJson(url);
  if (!body) co_return std::nullopt;
  const std::optional<json::value> value = parsed(*body);
  if (!value || !value->is_array()) co_return std::nullopt;
  std::optional<LyricsHit> best;
  int bestScore = -1;
  int looked = 0;
  for (const json::value& element : value->get_array()) {
    if (looked++ >= kSearchLooks) break;
    if (!element.is_object()) continue;
    std::optional<LyricsHit> hit = fromLrclib(element.get_object());
    if (!hit) continue;
    const std::optional<qint64> gap = durationGap(track, element.get_object());
    const bool close = !gap || *gap <= kCloseGapMs;
    if (hit->instrumental) {
      if (close) co_return hit;
      continue;
    }
    if (gap && *gap > kFarGapMs && hit->synced()) hit->lines = withoutTimes(hit->lines);
    const int score = (hit->synced() ? 2 : 0) + (close ? 1 : 0);
    if (score == 3) co_return hit;
    if (score > bestScore) {
      bestScore = score;
      best = std::move(hit);
    }
  }
  co_return best;
}

QCoro::Task<std::optional<QByteArray>> LyricsFetcher::getJson(QUrl url) {
  if (closed_) co_return std::nullopt;
  QNetworkRequest request(url);
  request.setTransferTimeout(int(options_.requestLimit.count()));
  const QString version = options_.version.isEmpty() ? QCoreApplication::applicationVersion() : options_.version;
  request.setRawHeader("User-Agent", lyricsUserAgent(version, options_.contact).toUtf8());
  std::unique_ptr<QNetworkReply> reply(network_->get(request));
  QNetworkReply* pending = reply.get();
  co_await pending;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status == 0) {
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    qWarning("Pylo: lyrics lookup failed (%s)", name ? name : "network error");
    co_return std::nullopt;
  }
  if (status != 200) co_return std::nullopt;
  co_return reply->readAll();
}

}  // namespace pylo
