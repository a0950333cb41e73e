#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "domain/library/track.h"
#include "domain/lyrics/lyric_line.h"

namespace pylo {

// What a unit of a lyric line is: a word, or a run of one script written without spaces.
enum class LyricUnitKind { word, kanji, katakana, hiragana, han, phrase };

QString lyricUnitKindName(LyricUnitKind kind);

// One piece of a line: a unit (with a kind) or a separator (spaces and punctuation).
struct LyricSegment {
  QString text;
  std::optional<LyricUnitKind> kind;
  bool filler = false;
  bool eligible = false;

  bool operator==(const LyricSegment&) const = default;
};

// A timed line that can carry a question, with its window in the song and the units that may
// be the missing one.
struct LyricGapLine {
  int index = 0;
  QString text;
  QList<LyricSegment> segments;
  qint64 start = 0;
  qint64 end = 0;
  QList<int> candidates;
};

// A song's lyrics as the game reads them: the stored lines and their timing offset.
struct LyricGapLyrics {
  LyricLines lines;
  qint64 offset = 0;
  // The stored list the lines came from, to tell by identity that they changed.
  LyricsList source;
};

// The comparison key of lines, units, answers and picks: folded, letters, numbers and marks.
QString lyricGapKey(const QString& text);
// The number of code points of a text.
int codePointCount(const QString& text);
// At least four timed lines with words.
bool lyricGapTimed(const LyricGapLyrics& lyrics);
QList<LyricGapLine> lyricGapUsableLines(const Track& track, const LyricGapLyrics& lyrics);
// Cuts one trimmed line; the segments' texts joined give the line back.
QList<LyricSegment> lyricSegments(const QString& text);
bool lyricGapFiller(const QString& key);
// Whether a code point is a space or punctuation, which separate units.
bool lyricGapSeparator(char32_t code);

}  // namespace pylo
