#include "data/library/local_media_source.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/storage/file_ops.h"
#include "data/library/library_cache.h"
#include "domain/library/shared_texts.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString docsPrefix = u"$DOCS"_s;

QString documentsFolder() {
  static const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return folder;
}

bool isUnder(const QString& path, const QString& root) {
  if (path == root) return true;
  const QString prefix = root.endsWith(u'/') ? root : root + u'/';
  return path.startsWith(prefix);
}

Track trackOf(const ParsedTrack& parsed, SharedTexts& shared) {
  Track t;
  t.id = u"local|"_s + parsed.path;
  t.sourceId = LocalMediaSource::sourceId;
  t.ref = parsed.path;
  t.title = shared.of(parsed.title);
  t.artist = shared.of(parsed.artist);
  t.albumArtist = shared.of(parsed.albumArtist);
  t.composer = shared.of(parsed.composer);
  t.album = shared.of(parsed.album);
  t.genre = shared.of(parsed.genre);
  t.language = shared.of(parsed.language);
  t.isrc = parsed.isrc;
  t.durationMs = parsed.durationMs;
  t.year = parsed.year;
  t.trackNumber = parsed.trackNumber;
  t.added = parsed.modified;
  if (parsed.artPath) t.artPath = shared.of(*parsed.artPath);
  t.tagged = parsed.tagged;
  return t;
}

// The library in the order its files were found: the songs kept from before, and the files
// read again in their place, added batch by batch while the rest is still being read.
class FoundOrder {
 public:
  explicit FoundOrder(QList<TrackPtr> kept) : kept_(std::move(kept)) { next_.reserve(kept_.size()); }

  void addRead(const QList<ParsedTrack>& batch) {
    for (const ParsedTrack& parsed : batch) {
      takeKept();
      next_.append(makeTrack(trackOf(parsed, shared_)));
      ++at_;
    }
  }

  TrackList finish() {
    takeKept();
    kept_ = QList<TrackPtr>();
    return std::move(next_);
  }

 private:
  void takeKept() {
    while (at_ < kept_.size() && kept_[at_]) next_.append(std::exchange(kept_[at_++], nullptr));
  }

  QList<TrackPtr> kept_;
  qsizetype at_ = 0;
  SharedTexts shared_;
  TrackList next_;
};

void writeLog(const QStringList& lines) {
  for (const QString& line : lines) qDebug().noquote() << line;
}

}  // namespace

LocalMediaSource::LocalMediaSource(std::shared_ptr<AudioFileDiscovery> discovery, QString supportFolder,
                                   TagReadOptions reading)
    : discovery_(std::move(discovery)), supportFolder_(std::move(supportFolder)), reading_(std::move(reading)) {}

TrackActionSet LocalMediaSource::supportedActions() const {
  TrackActionSet actions = allTrackActions();
  actions.erase(TrackAction::findElsewhere);
  return actions;
}

QString LocalMediaSource::absolutePath(const QString& ref) {
  if (ref.startsWith(docsPrefix)) return documentsFolder() + ref.mid(docsPrefix.size());
  return ref;
}

bool LocalMediaSource::isDeviceFile(const Track& track) {
  return track.sourceId == sourceId && !track.ref.isEmpty() && !track.ref.startsWith(u"fsa:"_s);
}

QCoro::Task<ResolveResult> LocalMediaSource::resolvePlayableUri(TrackPtr track) {
  co_return ResolveResult(QUrl::fromLocalFile(absolutePath(track->ref)));
}

QString LocalMediaSource::cachePath() const { return supportFolder_ + u"/library_cache.json"_s; }

QString LocalMediaSource::coverFolder() const { return supportFolder_ + u"/artcache"_s; }

QCoro::Task<bool> LocalMediaSource::requestAccess() {
  const bool allowed = co_await discovery_->requestAccess();
  co_return allowed;
}

void LocalMediaSource::forget(const QStringList& refs) {
  for (const QString& ref : refs) forgotten_.insert(ref);
}

QCoro::Task<std::optional<TrackList>> LocalMediaSource::readCache() {
  auto read = [path = cachePath()] { return readLibraryCache(path); };
  WorkerResult<CacheRead> result = co_await runOffUi(std::move(read), u"library cache"_s);
  if (!result) {
    qDebug().noquote() << u"Pylo: library cache unreadable, rescanning ("_s + result.error().message + u')';
    co_return std::nullopt;
  }
  writeLog(result->log);
  if (!result->tracks) co_return std::nullopt;
  staleRefs_.unite(result->staleRefs);
  marked_ = result->marked;
  co_return std::move(result->tracks);
}

QCoro::Task<> LocalMediaSource::writeCache() {
  auto write = [path = cachePath(), tracks = tracks_.value_or(TrackList{}), marked = marked_]() -> QString {
    const StorageResult<> written = fileops::writeFileAtomically(path, libraryCachePieces(tracks, marked));
    return written ? QString() : written.error().message;
  };
  WorkerResult<QString> result = co_await runOffUi(std::move(write), u"library cache"_s);
  const QString failure = result ? *result : result.error().message;
  cacheDirty_ = !failure.isEmpty();
  if (cacheDirty_) qDebug().noquote() << u"Pylo: failed to persist library cache ("_s + failure + u')';
}

QCoro::Task<LibraryLoad> LocalMediaSource::loadTracks() {
  lastLoadScanned_ = false;
  std::optional<TrackList> cached = co_await readCache();
  if (cached) {
    tracks_ = cached;
    co_return LibraryLoad(std::move(*cached));
  }
  LibraryLoad scanned = co_await rescan();
  lastLoadScanned_ = true;
  co_return scanned;
}

QList<DiscoveredAudio> LocalMediaSource::dropGoneForgotten(QList<DiscoveredAudio> files) {
  QSet<QString> stillForgotten;
  QList<DiscoveredAudio> kept;
  kept.reserve(files.size());
  for (DiscoveredAudio& file : files) {
    if (forgotten_.contains(file.path) && !QFileInfo::exists(file.path)) {
      stillForgotten.insert(file.path);
      continue;
    }
    kept.append(std::move(file));
  }
  forgotten_ = stillForgotten;
  return kept;
}

QCoro::Task<LibraryLoad> LocalMediaSource::rescan(QSet<QString> forceRefs) {
  DiscoveryResult discovered = co_await discovery_->discover();
  if (!discovered) co_return Unexpected{LibraryError{LibraryFailure::discovery, discovered.error().message}};
  QList<DiscoveredAudio> files = std::move(discovered->files);
  const QStringList missingRoots = discovered->missingRoots;
  if (!forgotten_.isEmpty()) files = dropGoneForgotten(std::move(files));
  if (!tracks_) tracks_ = co_await readCache();

  const std::optional<TrackList> previous = tracks_;
  QHash<QString, TrackPtr> byRef;
  if (previous) {
    byRef.reserve(previous->size());
    for (const TrackPtr& track : *previous) byRef.insert(track->ref, track);
  }
  QSet<QString> forced = forceRefs;
  if (!staleRefs_.isEmpty()) forced.unite(staleRefs_);

  QList<TrackPtr> kept(files.size());
  QList<DiscoveredAudio> toRead;
  QStringList keptRefs;
  QStringList toReadRefs;
  for (qsizetype i = 0; i < files.size(); ++i) {
    const DiscoveredAudio& file = files[i];
    const TrackPtr old = byRef.value(file.path);
    if (!old || forced.contains(file.path) || old->added != file.modified) {
      toRead.append(file);
      toReadRefs.append(file.path);
    } else {
      kept[i] = old;
      keptRefs.append(file.path);
    }
  }
  const bool hadMarks = !marked_.isEmpty();
  marked_.clear();
  if (onFound) onFound(keptRefs);

  int reported = 0;
  auto progress = [this, &reported, toReadRefs](int done, int total) {
    if (done > reported && onFound) onFound(toReadRefs.mid(reported, done - reported));
    reported = std::max(reported, done);
    if (onProgress) onProgress(done, total);
  };
  FoundOrder order(std::move(kept));
  auto batches = [&order](const QList<ParsedTrack>& batch) { order.addRead(batch); };
  ParseResult parsed = co_await parseFilesInWorker(toRead, coverFolder(), progress, reading_, batches);
  if (!parsed) co_return Unexpected{LibraryError{LibraryFailure::tagReading, parsed.error().message}};
  // What the reading held is let go before the cache is printed, the peak of a first scan.
  parsed = ParseResult(QList<ParsedTrack>());
  toRead = QList<DiscoveredAudio>();
  TrackList next = order.finish();
  // The songs of a root that is not there (an unplugged drive) are not gone: keep them.
  if (previous && !missingRoots.isEmpty()) {
    QSet<QString> found;
    for (const DiscoveredAudio& file : files) found.insert(file.path);
    for (const TrackPtr& track : *previous) {
      if (found.contains(track->ref)) continue;
      for (const QString& root : missingRoots) {
        if (isUnder(track->ref, root)) {
          next.append(track);
          break;
        }
      }
    }
  }

  bool changed = cacheDirty_ || !toRead.isEmpty() || !forced.isEmpty() || hadMarks || !previous ||
                 previous->size() != next.size();
  for (qsizetype i = 0; !changed && i < next.size(); ++i) changed = (*previous)[i] != next[i];
  tracks_ = next;
  if (changed) co_await writeCache();
  if (!cacheDirty_) staleRefs_.clear();
  co_return LibraryLoad(std::move(next));
}

}  // namespace pylo
