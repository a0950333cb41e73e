#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/util/ordered_map.h"
#include "domain/library/group_sort.h"
#include "domain/library/library_search.h"
#include "domain/library/media_source.h"
#include "domain/library/non_music_rules.h"
#include "domain/library/song_view.h"

namespace pylo {

class SettingsStore;
class TimerSource;
class PendingTimer;
class RecentSearchStore;

enum class LibraryStatus { loading, noFolders, permissionDenied, scanning, ready };
QString libraryStatusText(LibraryStatus status);

// The owner of the song library: loads and rescans it through the library source, keeps the
// visible songs (minus hidden folders and non-music), and serves views, groups and searches.
class LibraryController : public QObject {
  Q_OBJECT

 public:
  // `pickedFolders`: music comes only from folders the user picks (the host's flag).
  LibraryController(SettingsStore& store, LibrarySource& source, bool pickedFolders,
                    TimerSource* timers = nullptr, QObject* parent = nullptr);
  ~LibraryController() override;

  // Answers from other controllers, filled by the wiring; absent ones answer nothing.
  std::function<bool(const Track&)> inCloud;
  std::function<bool(const QString& id)> playable;
  std::function<std::optional<int>(const QString& id)> starsFor;
  std::function<QString(const QString& id)> noteFor;
  std::function<std::optional<QSet<QString>>(const QString& query)> lyricIds;
  std::function<int(const QString& id)> skipsFor;
  std::function<QStringList(const QString& id)> tagsOf;
  std::function<QCoro::Task<bool>()> changedSinceLastScan;
  std::function<qint64()> nowMs;

  // Loading and scanning
  LibraryStatus status() const { return status_; }
  const TrackList& tracks() const { return tracks_; }
  const QHash<QString, TrackPtr>& byId() const { return byId_; }
  qint64 revision() const { return revision_; }
  const NonMusicRules& nonMusic() const { return nonMusic_; }
  int progressDone() const { return progressDone_; }
  int progressTotal() const { return progressTotal_; }
  qint64 externalChanges() const { return externalChanges_; }

  QCoro::Task<> init();
  QCoro::Task<> rescan(QSet<QString> forceRefs = {});
  QCoro::Task<> maybeRescanOnResume();
  bool needsFolders() const;
  bool answered() const;
  qsizetype songsFound() const;
  bool hasScanCount() const;
  QString scanStatusLabel() const;
  void forget(const TrackList& songs);
  void refreshFolderFilter();
  void refilter();
  void noteExternalChange();
  // The tags changed: views and searches that read tags are stale.
  void noteTagsChanged();
  bool folderAsAlbum() const;
  void setFolderAsAlbum(bool value);
  // Songs per parent folder, hidden ones included, folders in order of first appearance.
  OrderedMap<int> folderCounts() const;
  QList<NonMusicGroup> nonMusicGroups(bool visibleOnly = false) const;

  // Song views
  SongView& libraryView() { return libraryView_; }
  SongView& searchView() { return searchView_; }
  SongView& pickerView() { return pickerView_; }
  // The library view's list; held until its inputs change. Callers must not change it.
  const TrackList& sortedSongs();
  TrackList songsFor(const SongView& view) const;
  SortKey sortKey() const { return libraryView_.sortKey(); }
  bool sortDesc() const { return libraryView_.sortDesc(); }
  bool filterActive() const { return libraryView_.filterActive(); }
  void setSortKey(SortKey key, SongView* view = nullptr);
  void setSortDesc(bool desc, SongView* view = nullptr);
  void cycleFilter(FilterMap& map, const QString& key);
  void resetFilters(SongView* view = nullptr);
  void clearTagFilter(const QString& tag);
  QList<SavedFilter> savedFilters() const;
  void saveCurrentFilter(const QString& name, SongView* view = nullptr);
  void deleteSavedFilter(const QString& name);
  void applySavedFilter(const SavedFilter& filter, SongView* view = nullptr);
  bool groupedSort() const { return isGroupedSort(sortKey()); }
  QList<SongGroup> songGroups();
  const QSet<QString>& collapsedGroups() const { return collapsedGroups_; }
  void toggleGroupCollapsed(const QString& header);
  TrackPtr autoplayCandidate(const QSet<QString>& excluded);
  TrackList recentlyAdded(std::optional<qsizetype> limit = std::nullopt) const;

  // Album and artist groups
  QList<AlbumGroup> albums(const std::optional<TrackList>& only = std::nullopt);
  QList<ArtistGroup> artists();
  std::optional<AlbumGroup> albumByName(const QString& name);
  std::optional<ArtistGroup> artistByName(const QString& name);
  AlbumSortKey albumSortKey() const;
  bool albumSortDesc() const;
  ArtistSortKey artistSortKey() const;
  bool artistSortDesc() const;
  void setAlbumSort(AlbumSortKey key, std::optional<bool> desc = std::nullopt);
  void setArtistSort(ArtistSortKey key, std::optional<bool> desc = std::nullopt);
  QList<AlbumGroup> sortedAlbums();
  QList<ArtistGroup> sortedArtists();

  // Search
  bool searchLyrics() const { return searchLyrics_; }
  void setSearchLyrics(bool value);
  TrackList searchSongs(const QString& query);
  const SongPositions& searchSongsSorted(const QString& query, const SongView* view = nullptr);
  const SongPositions& searchSongsBest(const QString& query);
  const QList<AlbumGroup>& searchAlbums(const QString& query);
  const QList<ArtistGroup>& searchArtists(const QString& query);
  QStringList recentSearches() const { return recentSearches_; }
  void rememberSearch(const QString& query);
  void clearRecentSearches();
  void loadRecentSearches(RecentSearchStore* store);

 signals:
  void changed();

 private:
  template <typename T>
  struct OneEntry {
    std::optional<QString> key;
    T value;
  };

  void notify() { emit changed(); }
  void setStatus(LibraryStatus status) { status_ = status; }
  void bumpRevision();
  void setTracks(const TrackList& list);
  NonMusicRules readNonMusic() const;
  std::function<bool(const QString& ref)> onShow(const NonMusicRules& rules) const;
  void watchProgress();
  void progressChanged();
  void startScanCount();
  void endScanCount();
  void writeLastScanAt();
  qint64 now() const;

  Done startPass(bool first);
  QCoro::Task<> runPass(bool first, Done done);
  QCoro::Task<> passes(bool first);
  QCoro::Task<bool> loadFirst();
  QCoro::Task<> rescanIfChanged();

  SongFacts facts() const;
  const SongSearchIndex& searchIndex();
  std::vector<qsizetype> searchPositions(const QString& query);
  // The sorted and the best-match searches of one keystroke share one walk of the library.
  const std::vector<qsizetype>& keystrokePositions(const QString& query);
  // The visible songs in `view`'s order, as positions, for ordering search matches.
  const std::vector<qsizetype>& searchOrder(const SongView& view, const QString& stamp);
  QString groupStamp() const;

  SettingsStore& store_;
  LibrarySource& source_;
  bool pickedFolders_ = false;
  TimerSource& timers_;

  LibraryStatus status_ = LibraryStatus::loading;
  TrackList allTracks_;
  TrackList tracks_;
  QHash<QString, TrackPtr> byId_;
  SongKeyIndex keys_;
  qint64 revision_ = 0;
  NonMusicRules nonMusic_ = NonMusicRules::off();
  int progressDone_ = 0;
  int progressTotal_ = 0;
  std::optional<qsizetype> foundCount_;
  qint64 externalChanges_ = 0;
  std::optional<Done> pass_;
  bool rescanAgain_ = false;
  QSet<QString> forceRefs_;
  std::unique_ptr<PendingTimer> progressTimer_;
  bool progressDirty_ = false;

  SongView libraryView_;
  SongView searchView_;
  SongView pickerView_;
  QSet<QString> collapsedGroups_;
  std::optional<QString> sortedStamp_;
  TrackList sorted_;

  OneEntry<QList<AlbumGroup>> albumGroups_;
  OneEntry<QList<ArtistGroup>> artistGroups_;
  // The groups' searchable texts, made with the groups.
  FuzzyTextTable albumTexts_;
  FuzzyTextTable artistTexts_;
  OneEntry<SongSearchIndex> searchIndex_;

  bool searchLyrics_ = false;
  QStringList recentSearches_;
  RecentSearchStore* recentStore_ = nullptr;
  OneEntry<std::vector<qsizetype>> keystroke_;
  OneEntry<std::vector<qsizetype>> searchOrder_;
  OneEntry<SongPositions> searchSorted_;
  OneEntry<SongPositions> searchBest_;
  OneEntry<QList<AlbumGroup>> searchAlbums_;
  OneEntry<QList<ArtistGroup>> searchArtists_;
};

}  // namespace pylo
