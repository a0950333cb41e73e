#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "domain/library/track.h"

namespace pylo {

inline constexpr int libraryCacheVersion = 5;

// What reading "library_cache.json" gave.
struct CacheRead {
  std::optional<TrackList> tracks;  // none: no usable cache
  QSet<QString> staleRefs;          // rows of older versions whose files must be read again
  QMap<QString, QString> marked;
  QStringList log;                  // diagnostics, one line each
};

// Decodes the cache text. Blocking; run it in a worker.
CacheRead decodeLibraryCache(const QByteArray& text);
// Reads the cache file, or its ".new" sibling when only that exists (moving it into place).
// A file that does not decode is quarantined to "library_cache.json.corrupt".
CacheRead readLibraryCache(const QString& path);

QByteArray encodeLibraryCache(const TrackList& tracks, const QMap<QString, QString>& marked);
// The same text in pieces to write one after the other, without the whole text held twice.
QList<QByteArray> libraryCachePieces(const TrackList& tracks, const QMap<QString, QString>& marked);

// Repairs an older row's texts: byte-swapped UTF-16, stray byte-order marks, repeated names;
// a year of 0 or less is dropped.
void mendCachedRow(Track& track);

}  // namespace pylo
