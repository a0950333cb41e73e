#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace pylo {

// One line of a song's lyrics: its text as written and, when timed, its start in whole
// milliseconds from the start of the song.
struct LyricLine {
  QString text;
  std::optional<qint64> startMs;

  bool operator==(const LyricLine&) const = default;
};

using LyricLines = QList<LyricLine>;
// A stored list, handed out as it is: a new list for every change, so that readers can tell a
// change by the pointer.
using LyricsList = std::shared_ptr<const LyricLines>;

// Where stored lyrics came from; stored by name.
enum class LyricsOrigin { manual, embedded, sidecar, online };

QString lyricsOriginName(LyricsOrigin origin);
// Anything that names no origin reads as manual.
LyricsOrigin lyricsOriginFromName(QStringView name);

// Whether any line has a start time.
bool anyTimed(const LyricLines& lines);
// The same texts without start times.
LyricLines withoutTimes(const LyricLines& lines);

}  // namespace pylo
