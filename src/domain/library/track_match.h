#pragma once

#include <QString>

#include "domain/library/track.h"

namespace pylo {

// The strict match form of a title or artist: only case and spacing are ignored.
QString normalizeForMatch(const QString& text);

// The first track naming the same song: equal match forms of the title, and equal artists
// when both are known, else durations at most 3000 ms apart. `durationMs` <= 0 means unknown.
TrackPtr matchLocalTrack(const TrackList& tracks, const QString& artist, qint64 durationMs, const QString& title);

}  // namespace pylo
