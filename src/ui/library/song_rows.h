#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "domain/library/song_view.h"

namespace pylo {

// What a row of the songs tab shows.
enum class SongRowKind : quint8 { toolbar, tableHeader, noMatches, group, song };

// One row: a song is a position in the rows' song list, a group a position in their groups.
struct SongRow {
  SongRowKind kind = SongRowKind::song;
  int index = 0;
};

struct SongGroupRow {
  QString title;
  int count = 0;
  bool expanded = true;
};

// The songs tab's rows over one sorted list, made in one pass.
struct SongRows {
  TrackList songs;
  QList<SongGroupRow> groups;
  std::vector<SongRow> rows;

  struct Input {
    TrackList songs;
    // Set for a grouped sort: the runs of `songs` under their headers.
    std::optional<QList<SongGroup>> groups;
    QSet<QString> collapsed;
    bool desktop = false;
    // The library holds songs even when none shows.
    bool libraryHasSongs = false;
  };
  static SongRows build(Input input);

  // Identifies a row across two builds: the kind and the song's id or the group's title.
  QString keyOf(const SongRow& row) const;
  // The same row shows other values (a rescanned song, a group of another size).
  bool sameLook(const SongRow& row, const SongRows& other, const SongRow& otherRow) const;
  const TrackPtr& trackOf(const SongRow& row) const { return songs.at(row.index); }
};

// The edits that turn one set of rows into another in order: runs of removals and inserts
// with the rows kept between them; none when rows changed places.
struct SongRowsPlan {
  struct Step {
    bool insert = false;
    // Rows before the step that stay (counted in the old rows).
    int kept = 0;
    int count = 0;
  };
  std::vector<Step> steps;
  // Rows of the new set that stay but show other values.
  std::vector<int> restyled;
};

std::optional<SongRowsPlan> planRows(const SongRows& before, const SongRows& after);

}  // namespace pylo
