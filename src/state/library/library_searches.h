#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "domain/library/group_sort.h"
#include "domain/library/library_search.h"
#include "domain/library/song_view.h"

namespace pylo {

class LibraryScan;
class LibraryGroups;
class RecentSearchStore;
struct LibraryHooks;

// The library's search: songs, albums and artists matching a query, each behind a one-entry
// cache keyed by everything its answer depends on, and the recent queries.
class LibrarySearches {
 public:
  LibrarySearches(const LibraryScan& scan, LibraryGroups& groups, const LibraryHooks& hooks,
                  std::function<void()> notify);
  LibrarySearches(const LibrarySearches&) = delete;
  LibrarySearches& operator=(const LibrarySearches&) = delete;

  bool searchLyrics() const { return searchLyrics_; }
  void setSearchLyrics(bool value);
  TrackList searchSongs(const QString& query);
  const SongPositions& searchSongsSorted(const QString& query, const SongView& view);
  const SongPositions& searchSongsBest(const QString& query);
  const QList<AlbumGroup>& searchAlbums(const QString& query);
  const QList<ArtistGroup>& searchArtists(const QString& query);
  const QStringList& recentSearches() const { return recentSearches_; }
  void rememberSearch(const QString& query);
  void clearRecentSearches();
  void loadRecentSearches(RecentSearchStore* store);

 private:
  template <typename T>
  struct OneEntry {
    std::optional<QString> key;
    T value;
  };

  const SongSearchIndex& searchIndex();
  std::vector<qsizetype> searchPositions(const QString& query);
  // The sorted and the best-match searches of one keystroke share one walk of the library.
  const std::vector<qsizetype>& keystrokePositions(const QString& query);
  // The visible songs in `view`'s order, as positions, for ordering search matches.
  const std::vector<qsizetype>& searchOrder(const SongView& view, const QString& stamp);
  // The held groups whose texts match the query; `held` gives the groups and their texts.
  template <typename Group, typename Held>
  const QList<Group>& groupsMatching(OneEntry<QList<Group>>& cache, const QString& query, Held held);
  // The song count, the revision and the outside changes, joined.
  QString songsStamp() const;

  const LibraryScan& scan_;
  LibraryGroups& groups_;
  const LibraryHooks& hooks_;
  std::function<void()> notify_;

  bool searchLyrics_ = false;
  QStringList recentSearches_;
  RecentSearchStore* recentStore_ = nullptr;
  OneEntry<SongSearchIndex> searchIndex_;
  OneEntry<std::vector<qsizetype>> keystroke_;
  OneEntry<std::vector<qsizetype>> searchOrder_;
  OneEntry<SongPositions> searchSorted_;
  OneEntry<SongPositions> searchBest_;
  OneEntry<QList<AlbumGroup>> searchAlbums_;
  OneEntry<QList<ArtistGroup>> searchArtists_;
};

}  // namespace pylo
