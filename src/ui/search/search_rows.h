#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "domain/library/group_sort.h"
#include "domain/library/song_positions.h"

namespace pylo {

// What a row of the search screen's list shows.
enum class SearchRowKind : quint8 {
  recents,      // the recent searches, or the hint without any
  busy,         // the library is still being read and nothing was found yet
  noMatches,    // nothing found for the query
  sectionHead,  // "In your library", with "See all" when rows are left out
  groupLabel,   // the label over a group of the open section
  song,
  subsonicSong,  // a match among the songs the Subsonic server listed
  jellyfinSong,  // a match among the Jellyfin server's songs
  artist,
  album,
  filterEmpty,  // the section's matches are all hidden by the search view's filters
};

// The label of a group of the open section.
enum class SearchGroup : quint8 { songs, subsonic, jellyfin, artists, albums };

// A library song or a server's.
constexpr bool isSongRow(SearchRowKind kind) {
  return kind == SearchRowKind::song || kind == SearchRowKind::subsonicSong || kind == SearchRowKind::jellyfinSong;
}

struct SearchRow {
  SearchRowKind kind = SearchRowKind::song;
  // A song's position in `songs` (or its server's matches), an artist's in `artists`, an
  // album's in `albums`, a label's group.
  int index = 0;
};

// The rows of one build, made in one pass from what the library found. Song rows point into
// `songs`, which is also the list they play from: the whole ranked list in the overview, the
// sorted list in the open section. A server's rows play from all of that server's matches.
struct SearchRows {
  QString query;
  SongPositions songs;
  TrackList subsonic;
  TrackList jellyfin;
  QList<ArtistGroup> artists;
  QList<AlbumGroup> albums;
  bool seeAll = false;
  std::vector<SearchRow> rows;

  // The overview shows this many of each; the servers' songs fill the song rows the library
  // left, Subsonic's first.
  static constexpr int overviewSongs = 4;
  // A server's songs matched per query at most.
  static constexpr int serverMatchLimit = 30;
  static constexpr int overviewArtists = 2;
  static constexpr int overviewAlbums = 2;

  struct Input {
    QString query;
    bool emptyQuery = true;
    bool libraryBusy = false;
    bool section = false;
    // The ranked matches (overview) or, in the open section, the sorted ones.
    SongPositions songs;
    // The ranked matches' count; the open section tells its filters' empty state by it.
    qsizetype bestCount = 0;
    // Each server's matches (`serverMatches`), none while it is not connected.
    TrackList subsonic;
    TrackList jellyfin;
    QList<ArtistGroup> artists;
    QList<AlbumGroup> albums;
    bool filterActive = false;
    // The catalogue's block shows: nothing found in the library is not yet "no matches".
    bool catalogueShown = false;
    // The catalogue's section is open: the library's rows give way to it.
    bool catalogueOnly = false;
  };
  static SearchRows build(Input input);

  // The songs a server listed whose title, artist or album holds the query, ignoring case, in
  // the listing's order and at most `serverMatchLimit`; the server is not asked.
  static TrackList serverMatches(const TrackList& loaded, const QString& query);

  // The same row in two builds: the same kind and song, artist, album or group.
  bool sameRow(const SearchRow& row, const SearchRows& other, const SearchRow& otherRow) const;
  // The same row shows other values (a rescanned song, a head that gained "See all").
  bool sameLook(const SearchRow& row, const SearchRows& other, const SearchRow& otherRow) const;
  // Identifies a row for the list's delegates.
  QString keyOf(const SearchRow& row) const;
  // The song of a song row, library or server.
  const TrackPtr& trackOf(const SearchRow& row) const;
  // The list a song row plays from: its server's matches; the library's are the caller's.
  const TrackList* serverListOf(const SearchRow& row) const;
};

// The edits that turn one set of rows into another, top to bottom: runs of removals and
// inserts with the rows kept before each, counted from the end of the step before.
struct SearchRowsPlan {
  struct Step {
    bool insert = false;
    int kept = 0;
    int count = 0;
  };
  std::vector<Step> steps;
  // Rows of the new set that stay but show other values.
  std::vector<int> restyled;
};

// Rows the two sets share at their start and end stay; between them, rows that only left or
// only came stay too, and anything else is removed and inserted anew. One walk over the rows.
SearchRowsPlan planSearchRows(const SearchRows& before, const SearchRows& after);

}  // namespace pylo
