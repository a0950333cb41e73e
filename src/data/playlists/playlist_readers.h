#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

#include "domain/playlists/imported_playlist.h"

// The readers behind PlaylistIo::parseAll, one per kind of file.
namespace pylo::PlaylistIo::readers {

// The rows a reader collected, how many usable rows it met and how many it had to skip.
struct Collected {
  QList<ImportedSong> songs;
  int usable = 0;
  int skipped = 0;

  // Keeps a usable row while there is room; every usable row counts.
  void take(ImportedSong song);
};

// No playlist when nothing was collected; otherwise at most the cap of songs.
std::optional<ImportedPlaylist> capped(const QString& name, Collected collected);
// The file name's last segment without its extension.
QString baseName(const QString& fileName);
// Lines split at LF, CR LF or CR, trimmed; empty lines dropped.
QStringList lines(const QString& text);

std::optional<ImportedPlaylist> parseM3u(const QString& fileName, const QString& text);
std::optional<ImportedPlaylist> parseTxt(const QString& fileName, const QString& text);
std::optional<ImportedPlaylist> parseCsv(const QString& fileName, const QString& text);
std::optional<ImportedPlaylist> parsePylopl(const QString& fileName, const QString& text);
QList<ImportedPlaylist> parseSpotifyJson(const QString& fileName, const QString& text);

// A duration in seconds (or milliseconds with `scale` 1) as whole milliseconds; 0 when it is not
// finite, not above 0 or too large to hold.
qint64 roundedMs(double value, double scale);

// Table helpers, shared with the account export.
QChar sniffSeparator(const QString& text);
// Reads a table a cell at a time: `cell` for every cell of a row, in order, then `rowEnd` with
// whether every cell of that row was white space. Nothing of a row is kept between cells.
using CsvCell = std::function<void(qsizetype column, QString&& text)>;
using CsvRowEnd = std::function<void(bool blank)>;
void scanCsv(QStringView text, QChar separator, const CsvCell& cell, const CsvRowEnd& rowEnd);
QString unguard(const QString& cell);
qint64 durationMs(const QString& text, bool milliseconds);
// The 22-character track id after "spotify:track:" or the web player's "/track/", else empty.
QString spotifyTrackId(const QString& text);
QString spotifyTrackLink(const QString& id);

}  // namespace pylo::PlaylistIo::readers
