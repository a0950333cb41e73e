#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include "data/catalogue/deezer_track.h"

namespace pylo {

// The rows and tiles the catalogue pages draw, as QML reads them.

// Rows of catalogue tracks: {title, subtitle, coverUrl, rank (0 for none), trailing (the
// duration or "preview"), current}. `subtitles` replaces the artist line where given.
QVariantList catalogueTrackRows(const QList<DeezerTrack>& tracks, const QString& currentId, bool ranked,
                                const QStringList& subtitles = {});
// Home-style tiles: round artist pictures, album covers with their artist.
QVariantList catalogueArtistTiles(const QList<DeezerArtist>& artists);
QVariantList catalogueAlbumTiles(const QList<DeezerAlbum>& albums);

// The line under an artist's picture: its fans in millions, thousands or units, else "Artist".
QString fansLine(qint64 fans);
// The album's artist, year and (once known) song count, joined by " · ".
QString albumLine(const DeezerAlbum& album, std::optional<qsizetype> songs);

}  // namespace pylo
