#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/util/ordered_map.h"
#include "domain/library/group_sort.h"
#include "domain/library/library_search.h"
#include "domain/library/media_source.h"
#include "domain/library/non_music_rules.h"
#include "domain/library/song_view.h"
#include "state/library/library_groups.h"
#include "state/library/library_hooks.h"
#include "state/library/library_scan.h"
#include "state/library/library_searches.h"
#include "state/library/library_status.h"
#include "state/library/song_views.h"

namespace pylo {

class SettingsStore;
class TimerSource;
class RecentSearchStore;

// The owner of the song library: loads and rescans it through the library source, keeps the
// visible songs (minus hidden folders and non-music), and serves views, groups and searches.
// Its hooks (`tagsOf`, `starsFor`, `noteFor`, `skipsFor`, `playable`, `inCloud`, `lyricIds`,
// `changedSinceLastScan`, `nowMs`) are filled by the wiring; the work is done by its parts.
class LibraryController : public QObject, public LibraryHooks {
  Q_OBJECT

 public:
  // `pickedFolders`: music comes only from folders the user picks (the host's flag).
  LibraryController(SettingsStore& store, LibrarySource& source, bool pickedFolders,
                    TimerSource* timers = nullptr, QObject* parent = nullptr);
  ~LibraryController() override;

  // Loading and scanning
  LibraryStatus status() const { return scan_.status(); }
  const TrackList& tracks() const { return scan_.tracks(); }
  const QHash<QString, TrackPtr>& byId() const { return scan_.byId(); }
  qint64 revision() const { return scan_.revision(); }
  const NonMusicRules& nonMusic() const { return scan_.nonMusic(); }
  int progressDone() const { return scan_.progressDone(); }
  int progressTotal() const { return scan_.progressTotal(); }
  qint64 externalChanges() const { return scan_.externalChanges(); }

  QCoro::Task<> init() { return scan_.init(); }
  QCoro::Task<> rescan(QSet<QString> forceRefs = {}) { return scan_.rescan(std::move(forceRefs)); }
  QCoro::Task<> maybeRescanOnResume() { return scan_.maybeRescanOnResume(); }
  bool needsFolders() const { return scan_.needsFolders(); }
  bool answered() const { return scan_.answered(); }
  qsizetype songsFound() const { return scan_.scanStatus().songsFound(); }
  bool hasScanCount() const { return scan_.scanStatus().hasScanCount(); }
  QString scanStatusLabel() const { return pylo::scanStatusLabel(scan_.scanStatus()); }
  void forget(const TrackList& songs) { scan_.forget(songs); }
  void refreshFolderFilter() { scan_.refreshFolderFilter(); }
  void refilter() { scan_.refilter(); }
  // A media server's songs, shown with the local ones; an empty list takes them out.
  void joinSongs(const QString& sourceId, const TrackList& songs) { scan_.join(sourceId, songs); }
  void noteExternalChange() { scan_.noteExternalChange(); }
  // The tags changed: views and searches that read tags are stale.
  void noteTagsChanged() { scan_.bumpRevision(); }
  bool folderAsAlbum() const { return scan_.folderAsAlbum(); }
  void setFolderAsAlbum(bool value) { scan_.setFolderAsAlbum(value); }
  // Songs per parent folder, hidden ones included, folders in order of first appearance.
  OrderedMap<int> folderCounts() const { return scan_.folderCounts(); }
  QList<NonMusicGroup> nonMusicGroups(bool visibleOnly = false) const { return scan_.nonMusicGroups(visibleOnly); }

  // Song views
  SongView& libraryView() { return views_.libraryView(); }
  SongView& searchView() { return views_.searchView(); }
  SongView& pickerView() { return views_.pickerView(); }
  // The library view's list; held until its inputs change. Callers must not change it.
  const TrackList& sortedSongs() { return views_.sortedSongs(); }
  TrackList songsFor(const SongView& view) const { return views_.songsFor(view); }
  SortKey sortKey() const { return views_.libraryView().sortKey(); }
  bool sortDesc() const { return views_.libraryView().sortDesc(); }
  bool filterActive() const { return views_.libraryView().filterActive(); }
  void setSortKey(SortKey key, SongView* view = nullptr) { views_.setSortKey(key, view); }
  void setSortDesc(bool desc, SongView* view = nullptr) { views_.setSortDesc(desc, view); }
  void cycleFilter(FilterMap& map, const QString& key) { views_.cycleFilter(map, key); }
  void resetFilters(SongView* view = nullptr) { views_.resetFilters(view); }
  void clearTagFilter(const QString& tag) { views_.clearTagFilter(tag); }
  QList<SavedFilter> savedFilters() const { return views_.savedFilters(); }
  void saveCurrentFilter(const QString& name, SongView* view = nullptr) { views_.saveCurrentFilter(name, view); }
  void deleteSavedFilter(const QString& name) { views_.deleteSavedFilter(name); }
  void applySavedFilter(const SavedFilter& filter, SongView* view = nullptr) { views_.applySavedFilter(filter, view); }
  bool groupedSort() const { return isGroupedSort(sortKey()); }
  QList<SongGroup> songGroups() { return views_.songGroups(); }
  const QSet<QString>& collapsedGroups() const { return views_.collapsedGroups(); }
  void toggleGroupCollapsed(const QString& header) { views_.toggleGroupCollapsed(header); }
  TrackPtr autoplayCandidate(const QSet<QString>& excluded) { return views_.autoplayCandidate(excluded); }
  TrackList recentlyAdded(std::optional<qsizetype> limit = std::nullopt) const { return views_.recentlyAdded(limit); }

  // Album and artist groups
  QList<AlbumGroup> albums(const std::optional<TrackList>& only = std::nullopt) { return groups_.albums(only); }
  QList<ArtistGroup> artists() { return groups_.artists(); }
  std::optional<AlbumGroup> albumByName(const QString& name, const QString& albumArtist = {}) {
    return groups_.albumByName(name, albumArtist);
  }
  std::optional<ArtistGroup> artistByName(const QString& name) { return groups_.artistByName(name); }
  AlbumSortKey albumSortKey() const { return groups_.albumSortKey(); }
  bool albumSortDesc() const { return groups_.albumSortDesc(); }
  ArtistSortKey artistSortKey() const { return groups_.artistSortKey(); }
  bool artistSortDesc() const { return groups_.artistSortDesc(); }
  void setAlbumSort(AlbumSortKey key, std::optional<bool> desc = std::nullopt) { groups_.setAlbumSort(key, desc); }
  void setArtistSort(ArtistSortKey key, std::optional<bool> desc = std::nullopt) { groups_.setArtistSort(key, desc); }
  QList<AlbumGroup> sortedAlbums() { return groups_.sortedAlbums(); }
  QList<ArtistGroup> sortedArtists() { return groups_.sortedArtists(); }

  // Search
  bool searchLyrics() const { return searches_.searchLyrics(); }
  void setSearchLyrics(bool value) { searches_.setSearchLyrics(value); }
  TrackList searchSongs(const QString& query) { return searches_.searchSongs(query); }
  const SongPositions& searchSongsSorted(const QString& query, const SongView* view = nullptr) {
    return searches_.searchSongsSorted(query, view ? *view : views_.searchView());
  }
  const SongPositions& searchSongsBest(const QString& query) { return searches_.searchSongsBest(query); }
  const QList<AlbumGroup>& searchAlbums(const QString& query) { return searches_.searchAlbums(query); }
  const QList<ArtistGroup>& searchArtists(const QString& query) { return searches_.searchArtists(query); }
  QStringList recentSearches() const { return searches_.recentSearches(); }
  void rememberSearch(const QString& query) { searches_.rememberSearch(query); }
  void clearRecentSearches() { searches_.clearRecentSearches(); }
  void loadRecentSearches(RecentSearchStore* store) { searches_.loadRecentSearches(store); }

 signals:
  void changed();

 private:
  void notify() { emit changed(); }

  LibraryScan scan_;
  SongViews views_;
  LibraryGroups groups_;
  LibrarySearches searches_;
};

}  // namespace pylo
