#include "ui/search/search_screen_state.h"

#include <algorithm>
#include <numeric>

#include "core/util/timer_source.h"
#include "data/jellyfin/jellyfin_source.h"
#include "data/subsonic/subsonic_source.h"
#include "state/library/library_controller.h"

namespace pylo {

namespace {

// The library's matches without the media servers' songs; the same answer when it holds none.
SongPositions withoutServerSongs(const SongPositions& matches) {
  const auto fromServer = [](const TrackPtr& track) {
    return track->sourceId == SubsonicSource::sourceId || track->sourceId == JellyfinSource::sourceId;
  };
  if (std::none_of(matches.begin(), matches.end(), fromServer)) return matches;
  TrackList kept;
  kept.reserve(matches.size());
  for (const TrackPtr& track : matches)
    if (!fromServer(track)) kept.append(track);
  std::vector<qsizetype> positions(size_t(kept.size()));
  std::iota(positions.begin(), positions.end(), 0);
  return {std::move(kept), std::move(positions)};
}

}  // namespace

SearchScreenState::SearchScreenState(LibraryController& library, Hooks hooks, QObject* parent)
    : QObject(parent),
      library_(library),
      hooks_(std::move(hooks)),
      catalogue_(hooks_.timers ? *hooks_.timers : TimerSource::system(), hooks_.searchCatalogue, hooks_.playPreviews) {
  connect(&catalogue_, &SearchCatalogue::changed, this, [this] {
    if (catalogue_.shown() != catalogueSeen_ || catalogue_.held() != heldSeen_) rebuild();
  });
  recents_ = library_.recentSearches();
  lyricsSeen_ = library_.searchLyrics();
  playerChanged();
  rebuild();
}

QString SearchScreenState::section() const {
  if (shownSection_) return QStringLiteral("library");
  return shownDiscover_ ? QStringLiteral("discover") : QString();
}

void SearchScreenState::catalogueReplaced() {
  rows_.catalogueReplaced();
  catalogue_.catalogueReplaced();
}

bool SearchScreenState::lyrics() const { return library_.searchLyrics(); }

bool SearchScreenState::lyricsToggleShown() const { return emptyQuery() ? lyricsSeen_ : !shownSection_; }

void SearchScreenState::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  emit shownChanged();
  if (shown_ && stale_) rebuild();
}

void SearchScreenState::setQuery(const QString& text) {
  if (text == query_) return;
  const bool wasEmpty = emptyQuery();
  query_ = text;
  if (emptyQuery()) requestedSection_ = requestedDiscover_ = false;
  emit queryChanged();
  catalogue_.queue(text);
  if (wasEmpty != emptyQuery()) emit controlsChanged();
  rebuild();
}

void SearchScreenState::clear() {
  emit fieldReplaced(QString());
  setQuery(QString());
}

void SearchScreenState::submit() { library_.rememberSearch(query_); }

void SearchScreenState::pickRecent(const QString& search) {
  emit fieldReplaced(search);
  setQuery(search);
}

void SearchScreenState::clearRecent() { library_.clearRecentSearches(); }

void SearchScreenState::toggleLyrics() { library_.setSearchLyrics(!library_.searchLyrics()); }

void SearchScreenState::openSection() {
  requestedSection_ = true;
  requestedDiscover_ = false;
  rebuild();
  emit scrollToTop();
}

void SearchScreenState::openDiscover() {
  requestedDiscover_ = true;
  requestedSection_ = false;
  catalogue_.resetKind();
  rebuild();
  emit scrollToTop();
}

void SearchScreenState::closeSection() {
  if (!requestedSection_ && !shownSection_ && !requestedDiscover_ && !shownDiscover_) return;
  requestedSection_ = requestedDiscover_ = false;
  rebuild();
}

bool SearchScreenState::backToSections() {
  if ((!shownSection_ && !shownDiscover_) || !hooks_.onSearchPage || !hooks_.onSearchPage()) return false;
  closeSection();
  return true;
}

void SearchScreenState::tap(int row) {
  const SearchRow* at = rows_.rowAt(row);
  if (!at || !isSongRow(at->kind) || !hooks_.play) return;
  const SearchRows& rows = rows_.rows();
  if (const TrackList* server = rows.serverListOf(*at)) {
    hooks_.play(*server, at->index);
    return;
  }
  const TrackPtr song = rows.trackOf(*at);
  const TrackList& library = library_.sortedSongs();
  for (qsizetype i = 0; i < library.size(); ++i) {
    if (library.at(i) == song || library.at(i)->id == song->id) {
      hooks_.play(library, int(i));
      return;
    }
  }
  hooks_.play(rows.songs.toList(), at->index);
}

void SearchScreenState::openGroup(int row) {
  const SearchRow* at = rows_.rowAt(row);
  if (!at) return;
  const SearchRows& rows = rows_.rows();
  if (at->kind == SearchRowKind::artist && hooks_.openArtist) {
    hooks_.openArtist(rows.artists.at(at->index).name);
  } else if (at->kind == SearchRowKind::album && hooks_.openAlbum) {
    const AlbumGroup& album = rows.albums.at(at->index);
    hooks_.openAlbum(album.name, album.keyArtist());
  }
}

QStringList SearchScreenState::groupSongIds(int row) const {
  const SearchRow* at = rows_.rowAt(row);
  if (!at) return {};
  const SearchRows& rows = rows_.rows();
  const TrackList* tracks = at->kind == SearchRowKind::artist  ? &rows.artists.at(at->index).tracks
                            : at->kind == SearchRowKind::album ? &rows.albums.at(at->index).tracks
                                                               : nullptr;
  QStringList ids;
  if (!tracks) return ids;
  ids.reserve(tracks->size());
  for (const TrackPtr& track : *tracks) ids.append(track->id);
  return ids;
}

QVariantMap SearchScreenState::groupMenuOptions(int row) const {
  const SearchRow* at = rows_.rowAt(row);
  if (!at) return {};
  const SearchRows& rows = rows_.rows();
  if (at->kind == SearchRowKind::artist)
    return {{QStringLiteral("pinKind"), QStringLiteral("artist")},
            {QStringLiteral("pinId"), rows.artists.at(at->index).name}};
  if (at->kind != SearchRowKind::album) return {};
  const AlbumGroup& album = rows.albums.at(at->index);
  QVariantMap options{{QStringLiteral("pinKind"), QStringLiteral("album")}, {QStringLiteral("pinId"), album.name}};
  if (!album.unknown) options.insert(QStringLiteral("artist"), album.artist);
  return options;
}

void SearchScreenState::resetFilters() { library_.resetFilters(&library_.searchView()); }

void SearchScreenState::libraryChanged() {
  if (const QStringList recents = library_.recentSearches(); recents != recents_) {
    recents_ = recents;
    emit recentSearchesChanged();
  }
  if (const bool lyrics = library_.searchLyrics(); lyrics != lyricsSeen_) {
    lyricsSeen_ = lyrics;
    emit lyricsChanged();
    emit controlsChanged();
  }
  if (!shown_) {
    stale_ = true;
    return;
  }
  rebuild();
}

void SearchScreenState::playerChanged() {
  const QString current = hooks_.currentId ? hooks_.currentId() : QString();
  rows_.setPlayer(current, hooks_.songPlaying && hooks_.songPlaying());
  catalogue_.setCurrent(current);
}

void SearchScreenState::rebuild() {
  stale_ = false;
  SearchRows::Input input;
  input.query = query_;
  input.emptyQuery = emptyQuery();
  input.libraryBusy = loadingOrScanning(library_.status());
  catalogueSeen_ = catalogue_.shown();
  heldSeen_ = catalogue_.held();
  input.catalogueShown = catalogueSeen_;
  // The catalogue's section closes once its songs are gone, and stays closed.
  const bool discover = requestedDiscover_ && !input.emptyQuery && heldSeen_;
  requestedDiscover_ = discover;
  input.catalogueOnly = discover;
  bool section = false;
  if (!input.emptyQuery) {
    input.artists = library_.searchArtists(query_);
    input.albums = library_.searchAlbums(query_);
    input.subsonic = SearchRows::serverMatches(hooks_.subsonicSongs ? hooks_.subsonicSongs() : TrackList(), query_);
    input.jellyfin = SearchRows::serverMatches(hooks_.jellyfinSongs ? hooks_.jellyfinSongs() : TrackList(), query_);
    // The servers' songs joined the library; their own rows show them.
    const SongPositions best = withoutServerSongs(library_.searchSongsBest(query_));
    input.bestCount = best.size();
    // A section whose results are gone closes, and stays closed when they return.
    section = requestedSection_ && input.bestCount + input.subsonic.size() + input.jellyfin.size() +
                                           input.artists.size() + input.albums.size() >
                                       0;
    input.songs = section ? withoutServerSongs(library_.searchSongsSorted(query_)) : best;
    input.section = section;
    input.filterActive = library_.searchView().filterActive();
  }
  requestedSection_ = section;
  if (section != shownSection_ || discover != shownDiscover_) {
    shownSection_ = section;
    shownDiscover_ = discover;
    emit sectionChanged();
    emit controlsChanged();
  }
  rows_.apply(SearchRows::build(std::move(input)));
}

}  // namespace pylo
