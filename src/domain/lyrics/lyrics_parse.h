#pragma once

#include <QString>
#include <optional>

#include "domain/lyrics/lyric_line.h"

namespace pylo {

// The timing rates of a TTML document, from its root element; all above 0.
struct TtmlRates {
  double frameRate = 30;
  double subFrameRate = 1;
  double tickRate = 1;
};

// Readers of lyrics texts: timed LRC, TTML documents and plain text. Each gives a non-empty
// list or nothing, and none fails on malformed input. Each reads its text in linear time,
// whatever it holds. Digits are ASCII digits, and white space is what ECMAScript calls white
// space (the byte-order mark included).
namespace lyrics_text {

// Chooses the reader by the file name's ending: ".lrc" LRC, ".ttml" and ".xml" TTML, anything
// else plain text (one untimed line per non-blank line).
std::optional<LyricLines> parseImport(const QString& fileName, const QString& text);

std::optional<LyricLines> parseLrc(const QString& text);
std::optional<LyricLines> parseTtml(const QString& text);
std::optional<LyricLines> parsePlain(const QString& text);

// Whether an LRC time stamp ("[m:ss") stands anywhere in the text.
bool hasLrcStamp(const QString& text);
// Free text from a tag or a service: trimmed; LRC when it holds a stamp, else plain.
std::optional<LyricLines> fromRawText(const QString& text);

TtmlRates ttmlRates(const QString& document);
// Milliseconds of one TTML time expression, or nothing when it cannot be read.
std::optional<qint64> parseTtmlTime(const QString& expression, const TtmlRates& rates);
// A paragraph's inner content as one line of text (tags dropped, role spans set off by
// spaces, line breaks as spaces), character references still in place.
QString ttmlText(const QString& inner);

// Trims ECMAScript white space from both ends.
QString trimSpace(const QString& text);

}  // namespace lyrics_text
}  // namespace pylo
