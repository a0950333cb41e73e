#include "state/library/library_controller.h"

#include <QDebug>
#include <algorithm>
#include <chrono>

#include <boost/json.hpp>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "core/text/app_lines.h"
#include "core/text/app_words.h"
#include "core/text/formatting.h"
#include "core/text/letter_case.h"
#include "core/text/word_joiners.h"
#include "core/util/timer_source.h"
#include "state/library/recent_search_store.h"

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

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The library's own view keeps its sort in "sortKey" and "sortDesc".
SongSort savedSort(const SettingsStore& store) {
  return {sortKeyByName(store.sortKey()).value_or(SortKey::title), store.sortDesc()};
}

}  // namespace

QString libraryStatusText(LibraryStatus status) {
  switch (status) {
    case LibraryStatus::loading: return QStringLiteral("LibraryStatus.loading");
    case LibraryStatus::noFolders: return QStringLiteral("LibraryStatus.noFolders");
    case LibraryStatus::permissionDenied: return QStringLiteral("LibraryStatus.permissionDenied");
    case LibraryStatus::scanning: return QStringLiteral("LibraryStatus.scanning");
    case LibraryStatus::ready: return QStringLiteral("LibraryStatus.ready");
  }
  return {};
}

LibraryController::LibraryController(SettingsStore& store, LibrarySource& source, bool pickedFolders,
                                     TimerSource* timers, QObject* parent)
    : QObject(parent),
      store_(store),
      source_(source),
      pickedFolders_(pickedFolders),
      timers_(timers ? *timers : TimerSource::system()),
      libraryView_(savedSort(store)) {
  watchProgress();
}

LibraryController::~LibraryController() {
  source_.onProgress = nullptr;
  source_.onFound = nullptr;
}

qint64 LibraryController::now() const { return nowMs ? nowMs() : QDateTime::currentMSecsSinceEpoch(); }

void LibraryController::watchProgress() {
  source_.onProgress = [this](int done, int total) {
    progressDone_ = done;
    progressTotal_ = total;
    progressChanged();
  };
  source_.onFound = [this](const QStringList& refs) {
    const auto show = onShow(readNonMusic());
    const qsizetype passing =
        show ? std::count_if(refs.begin(), refs.end(), [&](const QString& ref) { return show(ref); }) : refs.size();
    foundCount_ = foundCount_.value_or(0) + passing;
    progressChanged();
  };
}

void LibraryController::progressChanged() {
  if (progressTimer_) {
    progressDirty_ = true;
    return;
  }
  notify();
  progressTimer_ = timers_.start(progressThrottle, [this] {
    progressTimer_.reset();
    if (!progressDirty_) return;
    progressDirty_ = false;
    progressChanged();
  });
}

void LibraryController::startScanCount() {
  foundCount_.reset();
  progressDone_ = 0;
  progressTotal_ = 0;
}

void LibraryController::endScanCount() {
  progressTimer_.reset();
  progressDirty_ = false;
  startScanCount();
}

void LibraryController::writeLastScanAt() { store_.preferences().setInt(lastScanAtKey, now()); }

void LibraryController::bumpRevision() {
  ++revision_;
  sortedStamp_.reset();
  sorted_.clear();
}

NonMusicRules LibraryController::readNonMusic() const {
  QStringList added = store_.musicFolders();
  for (const QString& text : store_.pickedMusicFolders())
    if (const auto path = pickedFolderPath(text)) added.append(*path);
  return NonMusicRules(store_.hideNonMusic().value_or(false), added, source_.markedFolders(), store_.musicFolders(),
                       store_.nonMusicShown(), store_.nonMusicShownAlone());
}

std::function<bool(const QString& ref)> LibraryController::onShow(const NonMusicRules& rules) const {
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

void LibraryController::setTracks(const TrackList& list) {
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
  bumpRevision();
  byId_.clear();
  byId_.reserve(tracks_.size());
  for (const TrackPtr& track : tracks_) byId_.insert(track->id, track);
  keys_ = SongKeyIndex::of(tracks_);
}

bool LibraryController::needsFolders() const { return pickedFolders_ && store_.musicFolders().isEmpty(); }

bool LibraryController::answered() const {
  return !tracks_.isEmpty() || (status_ != LibraryStatus::loading && status_ != LibraryStatus::scanning);
}

bool LibraryController::hasScanCount() const {
  return (status_ == LibraryStatus::loading || status_ == LibraryStatus::scanning) && foundCount_.has_value();
}

qsizetype LibraryController::songsFound() const { return hasScanCount() ? *foundCount_ : tracks_.size(); }

QString LibraryController::scanStatusLabel() const {
  if (status_ == LibraryStatus::scanning) {
    if (hasScanCount()) return appLines()->scanningFound(counts()->songs(songsFound()));
    return appWords()->awScanning;
  }
  const QString count = counts()->songs(tracks_.size());
  const auto last = store_.lastScanAt();
  if (!last) return count;
  const qint64 minutes = std::max<qint64>(0, (now() - *last) / 60000);
  QString when;
  if (minutes < 1)
    when = appWords()->awScannedJustNow;
  else if (minutes < 60)
    when = appLines()->scannedMinsAgo(minutes);
  else
    when = appLines()->scannedHoursAgo(minutes / 60);
  return count + QStringLiteral(" \u00B7 ") + when;
}

QCoro::Task<> LibraryController::init() {
  if (pass_) {
    auto again = rescan();
    co_await again;
    co_return;
  }
  const Done pass = startPass(true);
  co_await pass;
}

QCoro::Task<> LibraryController::rescan(QSet<QString> forceRefs) {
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

Done LibraryController::startPass(bool first) {
  Done done;
  pass_ = done;
  auto running = runPass(first, done);
  return done;
}

QCoro::Task<> LibraryController::runPass(bool first, Done done) {
  auto work = passes(first);
  co_await work;
  pass_.reset();
  done.complete({});
}

QCoro::Task<bool> LibraryController::loadFirst() {
  if (needsFolders()) {
    setStatus(LibraryStatus::noFolders);
    notify();
    co_return false;
  }
  auto access = source_.requestAccess();
  const bool granted = co_await access;
  if (!granted) {
    setStatus(LibraryStatus::permissionDenied);
    notify();
    co_return false;
  }
  setStatus(LibraryStatus::scanning);
  startScanCount();
  notify();
  auto load = source_.loadTracks();
  const LibraryLoad loaded = co_await load;
  if (loaded) {
    setTracks(loaded.value());
    if (source_.lastLoadScanned()) writeLastScanAt();
  } else {
    logLine(QStringLiteral("library init failed"), loaded.error().message);
  }
  setStatus(LibraryStatus::ready);
  endScanCount();
  notify();
  co_return true;
}

QCoro::Task<> LibraryController::passes(bool first) {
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
      notify();
      co_return;
    }
    if (status_ == LibraryStatus::permissionDenied) {
      auto access = source_.requestAccess();
      const bool granted = co_await access;
      if (!granted) co_return;
    }
    setStatus(LibraryStatus::scanning);
    startScanCount();
    notify();
    auto scan = source_.rescan(forced);
    const LibraryLoad scanned = co_await scan;
    if (scanned) {
      setTracks(scanned.value());
      writeLastScanAt();
    } else {
      logLine(QStringLiteral("scan failed"), scanned.error().message);
    }
    setStatus(LibraryStatus::ready);
    endScanCount();
    notify();
  } while (rescanAgain_);
}

QCoro::Task<> LibraryController::maybeRescanOnResume() {
  if (status_ != LibraryStatus::ready) co_return;
  if (changedSinceLastScan) {
    auto check = rescanIfChanged();
    co_await check;
    co_return;
  }
  const auto last = store_.lastScanAt();
  if (last && now() - *last <= resumeRescanAfterMs) co_return;
  auto again = rescan();
  co_await again;
}

QCoro::Task<> LibraryController::rescanIfChanged() {
  auto check = changedSinceLastScan();
  const bool changedFiles = co_await check;
  if (changedFiles && status_ == LibraryStatus::ready) {
    auto again = rescan();
    co_await again;
  }
}

void LibraryController::forget(const TrackList& songs) {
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
  notify();
}

void LibraryController::refreshFolderFilter() {
  setTracks(allTracks_);
  notify();
}

void LibraryController::refilter() {
  bumpRevision();
  notify();
}

void LibraryController::noteExternalChange() { ++externalChanges_; }

void LibraryController::noteTagsChanged() { bumpRevision(); }

bool LibraryController::folderAsAlbum() const { return store_.folderAsAlbum(); }

void LibraryController::setFolderAsAlbum(bool value) {
  if (value == store_.folderAsAlbum()) return;
  store_.setFolderAsAlbum(value);
  bumpRevision();
  notify();
}

OrderedMap<int> LibraryController::folderCounts() const {
  OrderedMap<int> counts;
  for (const TrackPtr& track : allTracks_) {
    const QString folder = parentFolder(track->ref);
    const int* held = counts.find(folder);
    counts.set(folder, held ? *held + 1 : 1);
  }
  return counts;
}

QList<NonMusicGroup> LibraryController::nonMusicGroups(bool visibleOnly) const {
  if (!visibleOnly) return groupNonMusic(folderCounts(), nonMusic_);
  QSet<QString> hidden;
  for (const QString& folder : store_.excludedFolders() + store_.removedFolders()) hidden.insert(folder);
  return groupNonMusic(folderCounts(), nonMusic_, [hidden](const QString& folder) { return hidden.contains(folder); });
}

SongFacts LibraryController::facts() const {
  SongFacts f;
  f.tagsOf = tagsOf;
  f.inCloud = inCloud;
  f.starsFor = starsFor;
  f.skipsFor = skipsFor;
  f.keys = &keys_;
  return f;
}

const TrackList& LibraryController::sortedSongs() {
  const QString stamp = viewStamp(libraryView_, tracks_.size(), revision_, externalChanges_);
  if (sortedStamp_ != stamp) {
    sorted_ = filterSort(tracks_, libraryView_, facts());
    sortedStamp_ = stamp;
  }
  return sorted_;
}

TrackList LibraryController::songsFor(const SongView& view) const { return filterSort(tracks_, view, facts()); }

void LibraryController::setSortKey(SortKey key, SongView* view) {
  SongView& changed = view ? *view : libraryView_;
  changed.setSortKey(key);
  if (&changed == &libraryView_) store_.setSortKey(sortKeyName(key));
  notify();
}

void LibraryController::setSortDesc(bool desc, SongView* view) {
  SongView& changed = view ? *view : libraryView_;
  changed.setSortDesc(desc);
  if (&changed == &libraryView_) store_.setSortDesc(desc);
  notify();
}

void LibraryController::cycleFilter(FilterMap& map, const QString& key) {
  const auto mode = map.value(key);
  if (!mode)
    map.set(key, FilterMode::keep);
  else if (*mode == FilterMode::keep)
    map.set(key, FilterMode::hide);
  else
    map.remove(key);
  notify();
}

void LibraryController::resetFilters(SongView* view) {
  (view ? *view : libraryView_).resetFilters();
  notify();
}

void LibraryController::clearTagFilter(const QString& tag) {
  bool held = false;
  for (SongView* view : {&libraryView_, &searchView_, &pickerView_}) held = view->tag.remove(tag) || held;
  if (held) notify();
}

QList<SavedFilter> LibraryController::savedFilters() const { return readSavedFilters(store_.savedFilters()); }

void LibraryController::saveCurrentFilter(const QString& name, SongView* view) {
  const QString trimmed = name.trimmed();
  const SavedFilter filter = SavedFilter::fromView(trimmed, view ? *view : libraryView_);
  if (trimmed.isEmpty() || filter.size() == 0) return;
  QStringList texts;
  for (const SavedFilter& saved : savedFilters())
    if (saved.name != trimmed) texts.append(saved.toJson());
  texts.append(filter.toJson());
  store_.setSavedFilters(texts);
  notify();
}

void LibraryController::deleteSavedFilter(const QString& name) {
  QStringList texts;
  for (const SavedFilter& saved : savedFilters())
    if (saved.name != name) texts.append(saved.toJson());
  store_.setSavedFilters(texts);
  notify();
}

void LibraryController::applySavedFilter(const SavedFilter& filter, SongView* view) {
  filter.applyTo(view ? *view : libraryView_);
  notify();
}

QList<SongGroup> LibraryController::songGroups() {
  return groupSongs(sortedSongs(), sortKey(), QDateTime::fromMSecsSinceEpoch(now()));
}

void LibraryController::toggleGroupCollapsed(const QString& header) {
  if (!collapsedGroups_.remove(header)) collapsedGroups_.insert(header);
  notify();
}

TrackPtr LibraryController::autoplayCandidate(const QSet<QString>& excluded) {
  return autoplayCandidateOf(sortedSongs(), excluded, playable);
}

TrackList LibraryController::recentlyAdded(std::optional<qsizetype> limit) const { return newestFirst(tracks_, limit); }

QString LibraryController::groupStamp() const {
  // The unknown words follow the language, so they are part of what the groups depend on.
  return QString::number(tracks_.size()) + u'|' + QString::number(revision_) + u'|' + appWords()->awUnknownAlbum +
         u'|' + appWords()->awUnknownArtist;
}

QList<AlbumGroup> LibraryController::albums(const std::optional<TrackList>& only) {
  if (only) return groupAlbums(*only, folderAsAlbum());
  const QString stamp = groupStamp();
  if (albumGroups_.key != stamp) {
    albumGroups_.value = groupAlbums(tracks_, folderAsAlbum());
    albumGroups_.key = stamp;
    albumTexts_ = FuzzyTextTable();
    albumTexts_.reserve(albumGroups_.value.size(), 0);
    for (const AlbumGroup& group : albumGroups_.value) {
      const QStringView fields[] = {group.name, group.artist};
      albumTexts_.appendFields(fields);
    }
  }
  return albumGroups_.value;
}

QList<ArtistGroup> LibraryController::artists() {
  const QString stamp = groupStamp();
  if (artistGroups_.key != stamp) {
    artistGroups_.value = groupArtists(tracks_);
    artistGroups_.key = stamp;
    artistTexts_ = FuzzyTextTable();
    artistTexts_.reserve(artistGroups_.value.size(), 0);
    for (const ArtistGroup& group : artistGroups_.value) artistTexts_.append(group.name);
  }
  return artistGroups_.value;
}

std::optional<AlbumGroup> LibraryController::albumByName(const QString& name) {
  for (const AlbumGroup& group : albums())
    if (group.name == name) return group;
  return std::nullopt;
}

std::optional<ArtistGroup> LibraryController::artistByName(const QString& name) {
  for (const ArtistGroup& group : artists())
    if (group.name == name) return group;
  return std::nullopt;
}

AlbumSortKey LibraryController::albumSortKey() const {
  return albumSortKeyByName(store_.albumSortKey()).value_or(AlbumSortKey::name);
}
bool LibraryController::albumSortDesc() const { return store_.albumSortDesc(); }
ArtistSortKey LibraryController::artistSortKey() const {
  return artistSortKeyByName(store_.artistSortKey()).value_or(ArtistSortKey::name);
}
bool LibraryController::artistSortDesc() const { return store_.artistSortDesc(); }

void LibraryController::setAlbumSort(AlbumSortKey key, std::optional<bool> desc) {
  store_.setAlbumSortKey(albumSortKeyName(key));
  if (desc) store_.setAlbumSortDesc(*desc);
  notify();
}

void LibraryController::setArtistSort(ArtistSortKey key, std::optional<bool> desc) {
  store_.setArtistSortKey(artistSortKeyName(key));
  if (desc) store_.setArtistSortDesc(*desc);
  notify();
}

QList<AlbumGroup> LibraryController::sortedAlbums() { return sortAlbums(albums(), albumSortKey(), albumSortDesc()); }

QList<ArtistGroup> LibraryController::sortedArtists() {
  return sortArtists(artists(), artistSortKey(), artistSortDesc());
}

void LibraryController::setSearchLyrics(bool value) {
  if (value == searchLyrics_) return;
  searchLyrics_ = value;
  notify();
}

const SongSearchIndex& LibraryController::searchIndex() {
  const QString stamp = QString::number(tracks_.size()) + u'|' + QString::number(revision_) + u'|' +
                        QString::number(externalChanges_) + u'|' + boolText(bool(noteFor));
  if (searchIndex_.key != stamp) {
    searchIndex_.value.rebuild(tracks_, tagsOf, noteFor, &keys_);
    searchIndex_.key = stamp;
  }
  return searchIndex_.value;
}

std::vector<qsizetype> LibraryController::searchPositions(const QString& query) {
  const QString trimmed = query.trimmed();
  if (trimmed.isEmpty()) return {};
  QSet<QString> lyricMatches;
  if (searchLyrics_ && lyricIds) lyricMatches = lyricIds(trimmed).value_or(QSet<QString>());
  return searchIndex().matchingPositions(FuzzyQuery(trimmed), lyricMatches);
}

TrackList LibraryController::searchSongs(const QString& query) {
  const std::vector<qsizetype> positions = searchPositions(query);
  return searchIndex().tracksAt(positions);
}

const std::vector<qsizetype>& LibraryController::keystrokePositions(const QString& query) {
  const QString key = query.trimmed() + u'|' + boolText(searchLyrics_) + u'|' + QString::number(tracks_.size()) +
                      u'|' + QString::number(revision_) + u'|' + QString::number(externalChanges_);
  if (keystroke_.key != key) {
    keystroke_.value = searchPositions(query);
    keystroke_.key = key;
  }
  return keystroke_.value;
}

const std::vector<qsizetype>& LibraryController::searchOrder(const SongView& view, const QString& stamp) {
  if (searchOrder_.key != stamp) {
    searchOrder_.value = filterSortPositions(tracks_, view, facts());
    searchOrder_.key = stamp;
  }
  return searchOrder_.value;
}

const SongPositions& LibraryController::searchSongsSorted(const QString& query, const SongView* view) {
  const SongView& used = view ? *view : searchView_;
  const QString stamp = viewStamp(used, tracks_.size(), revision_, externalChanges_);
  const QString key = query + u'|' + boolText(searchLyrics_) + u'|' + stamp;
  if (searchSorted_.key != key) {
    const std::vector<qsizetype>& positions = keystrokePositions(query);
    searchSorted_.value = searchIndex().inOrderOf(positions, searchOrder(used, stamp));
    searchSorted_.key = key;
  }
  return searchSorted_.value;
}

const SongPositions& LibraryController::searchSongsBest(const QString& query) {
  const QString key = query + u'|' + boolText(searchLyrics_) + u'|' + QString::number(tracks_.size()) + u'|' +
                      QString::number(revision_) + u'|' + QString::number(externalChanges_);
  if (searchBest_.key != key) {
    const std::vector<qsizetype>& positions = keystrokePositions(query);
    searchBest_.value = searchIndex().rankedBest(positions, standardLower(query.trimmed()));
    searchBest_.key = key;
  }
  return searchBest_.value;
}

const QList<AlbumGroup>& LibraryController::searchAlbums(const QString& query) {
  static const QList<AlbumGroup> none;
  const QString trimmed = query.trimmed();
  if (trimmed.isEmpty()) return none;
  const QString key = trimmed + u'|' + QString::number(tracks_.size()) + u'|' + QString::number(revision_);
  if (searchAlbums_.key != key) {
    const FuzzyQuery parsed(trimmed);
    const QList<AlbumGroup> groups = albums();
    QList<AlbumGroup> found;
    for (qsizetype i = 0; i < groups.size(); ++i)
      if (parsed.matches(albumTexts_.at(i))) found.append(groups[i]);
    searchAlbums_.value = std::move(found);
    searchAlbums_.key = key;
  }
  return searchAlbums_.value;
}

const QList<ArtistGroup>& LibraryController::searchArtists(const QString& query) {
  static const QList<ArtistGroup> none;
  const QString trimmed = query.trimmed();
  if (trimmed.isEmpty()) return none;
  const QString key = trimmed + u'|' + QString::number(tracks_.size()) + u'|' + QString::number(revision_);
  if (searchArtists_.key != key) {
    const FuzzyQuery parsed(trimmed);
    const QList<ArtistGroup> groups = artists();
    QList<ArtistGroup> found;
    for (qsizetype i = 0; i < groups.size(); ++i)
      if (parsed.matches(artistTexts_.at(i))) found.append(groups[i]);
    searchArtists_.value = std::move(found);
    searchArtists_.key = key;
  }
  return searchArtists_.value;
}

void LibraryController::rememberSearch(const QString& query) {
  if (query.trimmed().size() < 2) return;
  recentSearches_ = withRecentSearch(recentSearches_, query);
  if (recentStore_) recentStore_->save(recentSearches_);
  notify();
}

void LibraryController::clearRecentSearches() {
  recentSearches_.clear();
  if (recentStore_) recentStore_->save(recentSearches_);
  notify();
}

void LibraryController::loadRecentSearches(RecentSearchStore* store) {
  recentStore_ = store;
  recentSearches_ = store ? store->load() : QStringList();
}

}  // namespace pylo
