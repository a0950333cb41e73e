#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/playlists/imported_playlist.h"

namespace pylo {

// Why a playlist file could not be read.
struct PlaylistReadFailure {
  QString message;
};

// Playlist files: M3U/M3U8, CSV/TSV, text lists, the streaming service's account export and
// our own ".pylopl" format.
namespace PlaylistIo {

// At most this much of a file is read.
inline constexpr qint64 kMaxBytes = 20971520;

// The text of the file at `path`, decoded with `name` (its display name) choosing the fallback.
QCoro::Task<Expected<QString, PlaylistReadFailure>> readFile(QString path, QString name);
QString decode(const QByteArray& bytes, const QString& name, bool truncated);
// Empty when nothing usable was found; several only for the account export. Never fails.
QList<ImportedPlaylist> parseAll(const QString& name, const QString& text);
// Our own format's compact JSON text.
QString exportPyloplRows(const QString& name, const QList<ImportedSong>& rows);

}  // namespace PlaylistIo

}  // namespace pylo
