#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <algorithm>

#include "core/net/http_stream.h"
#include "core/storage/file_ops.h"
#include "core/text/app_lines.h"
#include "core/text/app_words.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_rss.h"
#include "data/podcasts/podcast_source.h"
#include "state/podcasts/podcasts_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// Only files of our downloads folder are ever deleted, whatever a stored state names.
void removeOurs(const PodcastCache& cache, const QString& path) {
  if (cache.isDownloadPath(path)) QFile::remove(path);
}

// Where a partial answer's bytes begin ("Content-Range: bytes <first>-<last>/<size>"); -1 when
// it does not say.
qint64 rangeStart(const QNetworkReply& reply) {
  const QByteArray range = reply.rawHeader("Content-Range").trimmed();
  if (!range.startsWith("bytes ")) return -1;
  bool ok = false;
  const qint64 first = range.mid(6, range.indexOf('-') - 6).trimmed().toLongLong(&ok);
  return ok ? first : -1;
}

// The validator of the answer whose start a partial file holds, kept beside it: a later attempt
// asks for the rest only if the file is still that one (If-Range), else gets it all again.
QString tagPathOf(const QString& partPath) { return partPath + u".tag"_s; }

QByteArray readTag(const QString& partPath) {
  QFile file(tagPathOf(partPath));
  return file.open(QIODevice::ReadOnly) ? file.read(512).trimmed() : QByteArray();
}

// A strong ETag, else the Last-Modified date: what If-Range accepts.
QByteArray validatorOf(const QNetworkReply& reply) {
  const QByteArray etag = reply.rawHeader("ETag").trimmed();
  if (!etag.isEmpty() && !etag.startsWith("W/")) return etag;
  return reply.rawHeader("Last-Modified").trimmed();
}

void keepTag(const QString& partPath, const QByteArray& tag) {
  if (tag.isEmpty() || !fileops::writeFileAtomically(tagPathOf(partPath), tag)) QFile::remove(tagPathOf(partPath));
}

void dropPart(const QString& partPath) {
  QFile::remove(partPath);
  QFile::remove(tagPathOf(partPath));
}

}  // namespace

QList<Episode> autoDownloadTargets(const QList<Episode>& episodes, int count,
                                   const std::function<bool(const QString& reference)>& isPlayed) {
  QList<Episode> targets;
  if (count < 1) return targets;
  for (const Episode& e : episodes) {
    if (targets.size() >= count) break;
    if (!isPlayed(e.reference())) targets.push_back(e);
  }
  return targets;
}

std::optional<double> PodcastsController::EpisodeDownload::progress() const {
  if (total < 1) return std::nullopt;
  return std::clamp(double(received) / double(total), 0.0, 1.0);
}

const PodcastsController::EpisodeDownload* PodcastsController::downloadOf(const QString& reference) const {
  const auto found = downloads_.constFind(reference);
  return found == downloads_.cend() ? nullptr : found->get();
}

bool PodcastsController::isDownloaded(const QString& reference) const {
  const QString path = stateFor(reference).file;
  return !path.isEmpty() && QFileInfo::exists(path);
}

void PodcastsController::cancelDownload(const QString& reference) {
  const auto found = downloads_.constFind(reference);
  if (found == downloads_.cend() || (*found)->cancelled) return;
  (*found)->cancelled = true;
  if ((*found)->stop) (*found)->stop();
  emit changed();
}

QCoro::Task<bool> PodcastsController::download(Episode episode, bool automatic) {
  const QString reference = episode.reference();
  if (downloads_.contains(reference)) co_return false;
  if (isDownloaded(reference)) co_return true;
  auto running = std::make_shared<EpisodeDownload>();
  running->total = episode.sizeBytes;
  downloads_.insert(reference, running);
  downloadFailures_.remove(reference);
  emit changed();

  const QString finalPath = cache_->audioPathFor(reference, episode.audioUrl);
  const QString partPath = finalPath + u".part"_s;
  QString failure;
  bool done = false;
  const QUrl url(episode.audioUrl, QUrl::StrictMode);
  if (!isWebAddress(url)) {
    failure = appWords()->awDownloadUnfinished;
  } else {
    QFile part(partPath);
    const qint64 have = part.exists() ? part.size() : 0;
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", rss_->userAgent().toUtf8());
    request.setRawHeader("Accept-Encoding", "identity");
    if (have > 0) {
      request.setRawHeader("Range", "bytes=" + QByteArray::number(have) + '-');
      const QByteArray tag = readTag(partPath);
      if (!tag.isEmpty()) request.setRawHeader("If-Range", tag);
    }
    bool fileFailed = false;
    bool misplaced = false;  // a partial answer that does not go on where the file stops
    qint64 announced = -1;  // the length the answer promised for what it sends
    int status = 0;
    StreamLimits limits{responseDeadline, stallLimit, [running](std::function<void()> stop) { running->stop = stop; }};
    const StreamEnd end = co_await streamGet(
        network, request, limits,
        [&](const QNetworkReply& reply) {
          status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
          const bool resumed = status == 206 && have > 0;
          if (status != 200 && !resumed) return false;
          if (resumed && rangeStart(reply) != have) {
            misplaced = true;
            return false;
          }
          const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
          if (length.isValid()) announced = length.toLongLong();
          running->received = resumed ? have : 0;
          if (announced >= 0) running->total = running->received + announced;
          if (!part.open(resumed ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate)) {
            fileFailed = true;
            return false;
          }
          if (!resumed) keepTag(partPath, validatorOf(reply));
          return true;
        },
        [&](const QByteArray& piece) {
          if (running->cancelled) return false;
          if (part.write(piece) != piece.size()) {
            fileFailed = true;
            return false;
          }
          const qint64 before = running->received;
          running->received += piece.size();
          if (before / 65536 != running->received / 65536) emit downloadProgressed(reference);
          return true;
        });
    const bool flushed = !part.isOpen() || (part.flush() && part.error() == QFileDevice::NoError);
    part.close();
    // A body shorter than its promised length is not a download: it waits for the rest.
    const bool whole = announced < 0 || running->received - (status == 206 ? have : 0) >= announced;
    if (running->cancelled) {
      dropPart(partPath);
    } else if (fileFailed || !flushed || misplaced) {
      failure = appWords()->awDownloadUnfinished;
      qDebug().noquote() << u"Pylo: podcast download failed (%1)"_s.arg(misplaced ? u"range elsewhere"_s : u"file error"_s);
      dropPart(partPath);
    } else if (end.kind == StreamEnd::Kind::complete && whole && (status == 200 || status == 206)) {
      QFile::remove(finalPath);
      if (QFile::rename(partPath, finalPath)) {
        EpisodeState state = stateFor(reference);
        state.file = finalPath;
        state.at = QDateTime::currentMSecsSinceEpoch();
        state.autoDownloaded = automatic;
        writeState(reference, state);
        QFile::remove(tagPathOf(partPath));
        done = true;
      } else {
        failure = appWords()->awDownloadUnfinished;
        dropPart(partPath);
      }
    } else if (end.answered() && status != 200 && status != 206) {
      failure = appLines()->hostAnswered(status);
      dropPart(partPath);
    } else {
      failure = appWords()->awDownloadUnfinished;
      qDebug().noquote() << u"Pylo: podcast download failed (%1)"_s.arg(end.error.isEmpty() ? u"short body"_s : end.error);
    }
  }
  if (!done && !running->cancelled && !failure.isEmpty()) downloadFailures_.insert(reference, failure);
  downloads_.remove(reference);
  emit changed();
  co_return done;
}

QCoro::Task<> PodcastsController::deleteDownload(QString reference, bool quiet) {
  EpisodeState state = stateFor(reference);
  if (!state.file.isEmpty()) removeOurs(*cache_, state.file);
  state.file.clear();
  state.at = 0;
  state.autoDownloaded = false;
  writeState(reference, state);
  if (!quiet) emit changed();
  co_return;
}

QCoro::Task<> PodcastsController::deleteIfWanted(QString reference) {
  const std::optional<Subscription> sub = subFor(feedOfRef(reference));
  if (sub && sub->deleteAfterPlayed && !stateFor(reference).file.isEmpty()) co_await deleteDownload(reference, true);
}

QCoro::Task<int> PodcastsController::clearWhere(std::function<bool(const QString& reference)> keep) {
  int count = 0;
  const QStringList references = states_.keys();
  for (const QString& reference : references) {
    if (!keep(reference) || stateFor(reference).file.isEmpty()) continue;
    co_await deleteDownload(reference, true);
    ++count;
  }
  emit changed();
  co_return count;
}

QCoro::Task<int> PodcastsController::clearAllDownloads() {
  co_return co_await clearWhere([](const QString&) { return true; });
}

QCoro::Task<int> PodcastsController::clearDownloadsOf(QString feed) {
  co_return co_await clearWhere([this, feed](const QString& reference) { return feedOfRef(reference) == feed; });
}

QMap<QString, qint64> PodcastsController::storageByShow() const {
  QMap<QString, qint64> sizes = cache_->downloadSizes();
  QMap<QString, qint64> result;
  for (const Subscription& sub : subs_) {
    qint64 sum = 0;
    for (const Episode& e : episodesByFeed_.value(sub.show.feed)) {
      const QString path = stateFor(e.reference()).file;
      if (!path.isEmpty()) sum += sizes.take(path);
    }
    if (sum > 0) result.insert(sub.show.feed, sum);
  }
  qint64 rest = 0;
  for (qint64 size : sizes) rest += size;
  if (rest > 0) result.insert(QString(), rest);
  return result;
}

QCoro::Task<> PodcastsController::autoDownload(QString feed) {
  const std::optional<Subscription> sub = subFor(feed);
  if (!sub || sub->autoDownload <= 0) co_return;
  if (wifiOnly && wifiOnly() && unmetered && !co_await unmetered()) co_return;
  const QList<Episode> episodes = episodesOf(feed);
  const QList<Episode> targets =
      autoDownloadTargets(episodes, sub->autoDownload, [this](const QString& r) { return isPlayed(r); });
  QSet<QString> wanted;
  for (const Episode& e : targets) wanted.insert(e.reference());
  for (const Episode& e : episodes) {
    const EpisodeState state = stateFor(e.reference());
    if (!wanted.contains(e.reference()) && !state.file.isEmpty() && state.autoDownloaded) {
      co_await deleteDownload(e.reference(), true);
    }
  }
  for (const Episode& e : targets) {
    if (isDownloaded(e.reference()) || downloads_.contains(e.reference())) continue;
    co_await download(e, true);
  }
  emit changed();
}

}  // namespace pylo
