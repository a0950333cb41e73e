#pragma once

#include <QList>
#include <QString>

#include "domain/playlists/imported_playlist.h"

namespace pylo {

// The songs a station's stream title may name, most likely first: "Artist - Song" both ways,
// then the other separators, then "Song by Artist", else the whole text as a title.
QList<ImportedSong> radioCaptures(const QString& streamTitle);

}  // namespace pylo
