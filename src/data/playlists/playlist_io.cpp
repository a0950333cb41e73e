#include "data/playlists/playlist_io.h"

namespace pylo::PlaylistIo {

QCoro::Task<Expected<QString, PlaylistReadFailure>> readFile(QString, QString) {
  co_return Unexpected(PlaylistReadFailure{});
}

QString decode(const QByteArray& bytes, const QString&, bool) { return QString::fromUtf8(bytes); }

QList<ImportedPlaylist> parseAll(const QString&, const QString&) { return {}; }

QString exportPyloplRows(const QString&, const QList<ImportedSong>&) { return {}; }

}  // namespace pylo::PlaylistIo
