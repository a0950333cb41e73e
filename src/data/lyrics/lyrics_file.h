#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <variant>

#include "core/stores/stored_value_error.h"
#include "domain/lyrics/lyric_line.h"

namespace pylo {

// One song's stored lyrics.
struct StoredLyrics {
  LyricsList lines;  // never empty
  LyricsOrigin origin = LyricsOrigin::manual;
  qint64 offsetMs = 0;  // a multiple of 10 within -10,000..10,000; 0 for none
};

// What "lyrics.json" holds: the songs in the order they were first given lyrics.
struct LyricsFileContent {
  QStringList order;
  QHash<QString, StoredLyrics> songs;
};

// A file whose "v" is neither 1 nor 2: not read, its number kept for the log.
struct UnknownLyricsVersion {
  QString version;
};

using LyricsFileRead = std::variant<LyricsFileContent, UnknownLyricsVersion, StoredValueError>;

// Reads versions 1 and 2 (a song as a bare array of lines, or as {"l", "o", "d"}).
LyricsFileRead readLyricsFile(const QString& text);
// The version 2 document, compact.
QString lyricsFileText(const LyricsFileContent& content);

// Rounds to 10 ms (halves away from zero) and limits to -10,000..10,000.
qint64 clampLyricsOffset(qint64 ms);

}  // namespace pylo
