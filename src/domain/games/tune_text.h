#pragma once

#include <QString>

#include "domain/library/track.h"

namespace pylo {

// Lower case without accents: the form in which the games compare titles and artists.
QString tuneFold(const QString& text);
// A title without its brackets, version notes, featured artists, punctuation and spaces.
QString tuneKey(const QString& text);
// The title key of the first artist named in an artist text.
QString tuneLeadArtist(const QString& artist);
// Two tracks with the same song key count as one song.
QString tuneSongKey(const Track& track);

}  // namespace pylo
