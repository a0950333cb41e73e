#include "state/library/library_scan.h"

#include <QDebug>
#include <algorithm>
#include <chrono>

#include <boost/json.hpp>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/util/heap_memory.h"
#include "core/util/timer_source.h"

namespace pylo {
namespace {

using namespace std::chrono_literals;

constexpr auto progressThrottle = 200ms;
constexpr qint64 resumeRescanAfterMs = 60 * 1000;

const QString lastScanAtKey = QStringLiteral("lastScanAt");

void logLine(const QString& what, const QString& shape) {
  qWarning().noquote() << QStringLiteral("Pylo: ") + what + QStringLiteral(" (") + shape + u')';
}

std::optional<QString> pickedFolderPath(const QString& text) {
  boost::system::error_code error;
  const boost::json::value value = boost::json::parse(text.toStdString(), error);
  if (error || !value.is_object()) return std::nullopt;
  const auto* path = value.as_object().if_contains("path");
  if (!path || !path->is_string() || path->as_string().empty()) return std::nullopt;
  return QString::fromUtf8(path->as_string().data(), qsizetype(path->as_string().size()));
}

}  // namespace

LibraryScan::LibraryScan(SettingsStore& store, LibrarySource& source, bool pickedFolders, TimerSource& timers,
                         const LibraryHooks& hooks, std::function<void()> notify, std::function<void()> revised)
    : store_(store),
      source_(source),
      pickedFolders_(pickedFolders),
      timers_(timers),
      hooks_(hooks),
      notify_(std::move(notify)),
      revised_(std::move(revised)) {
  watchProgress();
}

LibraryScan::~LibraryScan() {
  source_.onProgress = nullptr;
  source_.onFound = nullptr;
}

ScanStatus LibraryScan::scanStatus() const {
  return {status_, foundCount_, tracks_.size(), store_.lastScanAt(), hooks_.now()};
}

void LibraryScan::watchProgress() {
  source_.onProgress = [this](int done, int total) {
    progressDone_ = done;
    progressTotal_ = total;
    progressChanged();
  };
  source_.onFound = [this](const QStringList& refs) {
    if (!passShows_) passShows_ = onShow(readNonMusic());
    const auto& show = *passShows_;
    const qsizetype passing =
        show ? std::count_if(refs.begin(), refs.end(), [&](const QString& ref) { return show(ref); }) : refs.size();
    foundCount_ = foundCount_.value_or(0) + passing;
    progressChanged();
  };
}

void LibraryScan::progressChanged() {
  if (progressTimer_) {
    progressDirty_ = true;
    return;
  }
  notify_();
  progressTimer_ = timers_.start(progressThrottle, [this] {
    progressTimer_.reset();
    if (!progressDirty_) return;
    progressDirty_ = false;
    progressChanged();
  });
}

void LibraryScan::startScanCount() {
  foundCount_.reset();
  passShows_.reset();
  progressDone_ = 0;
  progressTotal_ = 0;
}

void LibraryScan::endScanCount() {
  progressTimer_.reset();
  progressDirty_ = false;
  startScanCount();
}

void LibraryScan::writeLastScanAt() { store_.preferences().setInt(lastScanAtKey, hooks_.now()); }

void LibraryScan::bumpRevision() {
  ++revision_;
  if (revised_) revised_();
}

NonMusicRules LibraryScan::readNonMusic() const {
  QStringList added = store_.musicFolders();
  for (const QString& text : store_.pickedMusicFolders())
    if (const auto path = pickedFolderPath(text)) added.append(*path);
  return NonMusicRules(store_.hideNonMusic().value_or(false), added, source_.markedFolders(), store_.musicFolders(),
                       store_.nonMusicShown(), store_.nonMusicShownAlone());
}

std::function<bool(const QString& ref)> LibraryScan::onShow(const NonMusicRules& rules) const {
  QSet<QString> hidden;
  for (const QString& folder : store_.excludedFolders() + store_.removedFolders()) hidden.insert(folder);
  if (hidden.isEmpty() && !rules.hideOn()) return {};
  auto judged = std::make_shared<QHash<QString, bool>>();
  return [hidden = std::move(hidden), rules, judged](const QString& ref) {
    const QString folder = parentFolder(ref);
    auto it = judged->constFind(folder);
    if (it == judged->cend()) it = judged->insert(folder, !hidden.contains(folder) && !rules.hides(folder));
    return *it;
  };
}

void LibraryScan::setTracks(const TrackList& list) {
  allTracks_ = list;
  bumpRevision();
  nonMusic_ = readNonMusic();
  const auto show = onShow(nonMusic_);
  if (show) {
    TrackList visible;
    visible.reserve(list.size());
    for (const TrackPtr& track : list)
      if (show(track->ref)) visible.append(track);
    tracks_ = std::move(visible);
  } else {
    tracks_ = list;
  }
  for (const TrackList& songs : std::as_const(joined_)) tracks_.append(songs);
  bumpRevision();
  byId_.clear();
  byId_.reserve(tracks_.size());
  for (const TrackPtr& track : tracks_) byId_.insert(track->id, track);
  keys_ = SongKeyIndex::of(tracks_);
}

bool LibraryScan::needsFolders() const { return pickedFolders_ && store_.musicFolders().isEmpty(); }

bool LibraryScan::answered() const {
  return !tracks_.isEmpty() || (status_ != LibraryStatus::loading && status_ != LibraryStatus::scanning);
}

QCoro::Task<> LibraryScan::init() {
  if (pass_) {
    auto again = rescan();
    co_await again;
    co_return;
  }
  const Done pass = startPass(true);
  co_await pass;
}

QCoro::Task<> LibraryScan::rescan(QSet<QString> forceRefs) {
  forceRefs_ += forceRefs;
  if (pass_) {
    rescanAgain_ = true;
    const Done running = *pass_;
    co_await running;
    co_return;
  }
  const Done pass = startPass(false);
  co_await pass;
}

Done LibraryScan::startPass(bool first) {
  Done done;
  pass_ = done;
  auto running = runPass(first, done);
  return done;
}

QCoro::Task<> LibraryScan::runPass(bool first, Done done) {
  auto work = passes(first);
  co_await work;
  pass_.reset();
  done.complete({});
}

QCoro::Task<bool> LibraryScan::loadFirst() {
  if (needsFolders()) {
    setStatus(LibraryStatus::noFolders);
    notify_();
    co_return false;
  }
  auto access = source_.requestAccess();
  const bool granted = co_await access;
  if (!granted) {
    setStatus(LibraryStatus::permissionDenied);
    notify_();
    co_return false;
  }
  setStatus(LibraryStatus::scanning);
  startScanCount();
  notify_();
  auto load = source_.loadTracks();
  const LibraryLoad loaded = co_await load;
  if (loaded) {
    setTracks(loaded.value());
    // Reading the cache or the files freed far more than the library keeps.
    releaseFreedMemory();
    if (source_.lastLoadScanned()) writeLastScanAt();
  } else {
    logLine(QStringLiteral("library init failed"), loaded.error().message);
  }
  setStatus(LibraryStatus::ready);
  endScanCount();
  notify_();
  co_return true;
}

QCoro::Task<> LibraryScan::passes(bool first) {
  if (first) {
    auto load = loadFirst();
    const bool goOn = co_await load;
    if (!goOn) co_return;
    if (source_.lastLoadScanned() && !rescanAgain_) co_return;
  }
  do {
    rescanAgain_ = false;
    const QSet<QString> forced = std::exchange(forceRefs_, {});
    if (needsFolders()) {
      setStatus(LibraryStatus::noFolders);
      tracks_.clear();
      bumpRevision();
      byId_.clear();
      notify_();
      co_return;
    }
    if (status_ == LibraryStatus::permissionDenied) {
      auto access = source_.requestAccess();
      const bool granted = co_await access;
      if (!granted) co_return;
    }
    setStatus(LibraryStatus::scanning);
    startScanCount();
    notify_();
    auto scan = source_.rescan(forced);
    const LibraryLoad scanned = co_await scan;
    if (scanned) {
      setTracks(scanned.value());
      releaseFreedMemory();
      writeLastScanAt();
    } else {
      logLine(QStringLiteral("scan failed"), scanned.error().message);
    }
    setStatus(LibraryStatus::ready);
    endScanCount();
    notify_();
  } while (rescanAgain_);
}

QCoro::Task<> LibraryScan::maybeRescanOnResume() {
  if (status_ != LibraryStatus::ready) co_return;
  if (hooks_.changedSinceLastScan) {
    auto check = rescanIfChanged();
    co_await check;
    co_return;
  }
  const auto last = store_.lastScanAt();
  if (last && hooks_.now() - *last <= resumeRescanAfterMs) co_return;
  auto again = rescan();
  co_await again;
}

QCoro::Task<> LibraryScan::rescanIfChanged() {
  auto check = hooks_.changedSinceLastScan();
  const bool changedFiles = co_await check;
  if (changedFiles && status_ == LibraryStatus::ready) {
    auto again = rescan();
    co_await again;
  }
}

void LibraryScan::forget(const TrackList& songs) {
  QSet<QString> ids;
  QStringList refs;
  for (const TrackPtr& song : songs) {
    ids.insert(song->id);
    refs.append(song->ref);
  }
  if (ids.isEmpty()) return;
  source_.forget(refs);
  TrackList kept;
  kept.reserve(allTracks_.size());
  for (const TrackPtr& track : allTracks_)
    if (!ids.contains(track->id)) kept.append(track);
  setTracks(kept);
  notify_();
}

void LibraryScan::join(const QString& sourceId, const TrackList& songs) {
  if (songs.isEmpty() && !joined_.contains(sourceId)) return;
  if (songs.isEmpty()) {
    joined_.remove(sourceId);
  } else {
    joined_.insert(sourceId, songs);
  }
  setTracks(allTracks_);
  notify_();
}

void LibraryScan::refreshFolderFilter() {
  setTracks(allTracks_);
  notify_();
}

void LibraryScan::refilter() {
  bumpRevision();
  notify_();
}

bool LibraryScan::folderAsAlbum() const { return store_.folderAsAlbum(); }

void LibraryScan::setFolderAsAlbum(bool value) {
  if (value == store_.folderAsAlbum()) return;
  store_.setFolderAsAlbum(value);
  bumpRevision();
  notify_();
}

OrderedMap<int> LibraryScan::folderCounts() const {
  OrderedMap<int> counts;
  for (const TrackPtr& track : allTracks_) {
    const QString folder = parentFolder(track->ref);
    const int* held = counts.find(folder);
    counts.set(folder, held ? *held + 1 : 1);
  }
  return counts;
}

QList<NonMusicGroup> LibraryScan::nonMusicGroups(bool visibleOnly) const {
  if (!visibleOnly) return groupNonMusic(folderCounts(), nonMusic_);
  QSet<QString> hidden;
  for (const QString& folder : store_.excludedFolders() + store_.removedFolders()) hidden.insert(folder);
  return groupNonMusic(folderCounts(), nonMusic_, [hidden](const QString& folder) { return hidden.contains(folder); });
}

}  // namespace pylo
