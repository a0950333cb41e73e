#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "domain/library/missing_song.h"

namespace pylo {

// One row read from a playlist file or link; its title is never empty.
struct ImportedSong {
  QString title;
  QString artist;
  QString album;
  qint64 durationMs = 0;
  std::optional<QString> path;
  QString isrc;
  ImportSource source = ImportSource::file;
  QString sourceId;
  QString url;
  QString raw;
  std::optional<qint64> at;  // ms since the epoch
};

// One playlist read from a file or link: at most 10 000 rows, `rows` counting what the source held.
struct ImportedPlaylist {
  static constexpr int kMaxSongs = 10000;

  QString name;
  QList<ImportedSong> songs;
  int rows = 0;
  // Damaged lines, rows or items the reader passed over.
  int skipped = 0;
};

}  // namespace pylo
