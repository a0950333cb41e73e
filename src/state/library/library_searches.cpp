#include "state/library/library_searches.h"

#include <tuple>

#include "core/text/letter_case.h"
#include "state/library/library_groups.h"
#include "state/library/library_hooks.h"
#include "state/library/library_scan.h"
#include "state/library/recent_search_store.h"

namespace pylo {
namespace {

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

LibrarySearches::LibrarySearches(const LibraryScan& scan, LibraryGroups& groups, const LibraryHooks& hooks,
                                 std::function<void()> notify)
    : scan_(scan), groups_(groups), hooks_(hooks), notify_(std::move(notify)) {}

template <typename Group, typename Held>
const QList<Group>& LibrarySearches::groupsMatching(OneEntry<QList<Group>>& cache, const QString& query, Held held) {
  static const QList<Group> none;
  const QString trimmed = query.trimmed();
  if (trimmed.isEmpty()) return none;
  const QString key =
      trimmed + u'|' + QString::number(scan_.tracks().size()) + u'|' + QString::number(scan_.revision());
  if (cache.key != key) {
    const FuzzyQuery parsed(trimmed);
    const auto [groups, texts] = held();
    const std::vector<qsizetype> positions = texts.matching(parsed);
    QList<Group> found;
    found.reserve(qsizetype(positions.size()));
    for (const qsizetype i : positions) found.append(groups[i]);
    cache.value = std::move(found);
    cache.key = key;
  }
  return cache.value;
}

QString LibrarySearches::songsStamp() const {
  return QString::number(scan_.tracks().size()) + u'|' + QString::number(scan_.revision()) + u'|' +
         QString::number(scan_.externalChanges());
}

void LibrarySearches::setSearchLyrics(bool value) {
  if (value == searchLyrics_) return;
  searchLyrics_ = value;
  notify_();
}

const SongSearchIndex& LibrarySearches::searchIndex() {
  const QString stamp = songsStamp() + u'|' + boolText(bool(hooks_.noteFor));
  if (searchIndex_.key != stamp) {
    searchIndex_.value.rebuild(scan_.tracks(), hooks_.tagsOf, hooks_.noteFor, &scan_.keys());
    searchIndex_.key = stamp;
  }
  return searchIndex_.value;
}

std::vector<qsizetype> LibrarySearches::searchPositions(const QString& query) {
  const QString trimmed = query.trimmed();
  if (trimmed.isEmpty()) return {};
  QSet<QString> lyricMatches;
  if (searchLyrics_ && hooks_.lyricIds) lyricMatches = hooks_.lyricIds(trimmed).value_or(QSet<QString>());
  return searchIndex().matchingPositions(FuzzyQuery(trimmed), lyricMatches);
}

TrackList LibrarySearches::searchSongs(const QString& query) {
  const std::vector<qsizetype> positions = searchPositions(query);
  return searchIndex().tracksAt(positions);
}

const std::vector<qsizetype>& LibrarySearches::keystrokePositions(const QString& query) {
  const QString key = query.trimmed() + u'|' + boolText(searchLyrics_) + u'|' + songsStamp();
  if (keystroke_.key != key) {
    keystroke_.value = searchPositions(query);
    keystroke_.key = key;
  }
  return keystroke_.value;
}

const std::vector<qsizetype>& LibrarySearches::searchOrder(const SongView& view, const QString& stamp) {
  if (searchOrder_.key != stamp) {
    searchOrder_.value = filterSortPositions(scan_.tracks(), view, hooks_.facts(&scan_.keys()));
    searchOrder_.key = stamp;
  }
  return searchOrder_.value;
}

const SongPositions& LibrarySearches::searchSongsSorted(const QString& query, const SongView& view) {
  const QString stamp = viewStamp(view, scan_.tracks().size(), scan_.revision(), scan_.externalChanges());
  const QString key = query + u'|' + boolText(searchLyrics_) + u'|' + stamp;
  if (searchSorted_.key != key) {
    const std::vector<qsizetype>& positions = keystrokePositions(query);
    searchSorted_.value = searchIndex().inOrderOf(positions, searchOrder(view, stamp));
    searchSorted_.key = key;
  }
  return searchSorted_.value;
}

const SongPositions& LibrarySearches::searchSongsBest(const QString& query) {
  const QString key = query + u'|' + boolText(searchLyrics_) + u'|' + songsStamp();
  if (searchBest_.key != key) {
    const std::vector<qsizetype>& positions = keystrokePositions(query);
    searchBest_.value = searchIndex().rankedBest(positions, standardLower(query.trimmed()));
    searchBest_.key = key;
  }
  return searchBest_.value;
}

const QList<AlbumGroup>& LibrarySearches::searchAlbums(const QString& query) {
  return groupsMatching(searchAlbums_, query, [this] { return std::tie(groups_.heldAlbums(), groups_.albumTexts()); });
}

const QList<ArtistGroup>& LibrarySearches::searchArtists(const QString& query) {
  return groupsMatching(searchArtists_, query,
                        [this] { return std::tie(groups_.heldArtists(), groups_.artistTexts()); });
}

void LibrarySearches::rememberSearch(const QString& query) {
  if (query.trimmed().size() < 2) return;
  recentSearches_ = withRecentSearch(recentSearches_, query);
  if (recentStore_) recentStore_->save(recentSearches_);
  notify_();
}

void LibrarySearches::clearRecentSearches() {
  recentSearches_.clear();
  if (recentStore_) recentStore_->save(recentSearches_);
  notify_();
}

void LibrarySearches::loadRecentSearches(RecentSearchStore* store) {
  recentStore_ = store;
  recentSearches_ = store ? store->load() : QStringList();
}

}  // namespace pylo
