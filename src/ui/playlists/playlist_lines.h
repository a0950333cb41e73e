#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "domain/library/missing_song.h"
#include "domain/library/track.h"
#include "domain/playlists/imported_playlist.h"

namespace pylo {

using TrackLookup = std::function<TrackPtr(const QString& id)>;
using MissingLookup = std::function<std::optional<MissingSong>(const QString& id)>;

// One line of a playlist page, in entry order: a song of the library or a placeholder with its
// record. Lines with the same entry id are told apart by their occurrence, from 1.
struct PlaylistLine {
  int entry = 0;  // index in the playlist's entries
  QString id;
  int occurrence = 1;
  TrackPtr track;  // none for a placeholder
  std::optional<MissingSong> missing;
  int row = -1;  // position among the track lines

  bool placeholder() const { return !track; }
  // "id#occurrence": the line's key, the same while entries around it come and go.
  QString key() const;
};

// Entries that give no track and no placeholder record are not shown.
QList<PlaylistLine> playlistLines(const QStringList& ids, const TrackLookup& tracks, const MissingLookup& missing);
TrackList tracksOf(const QList<PlaylistLine>& lines);

// The entry a row's removal takes out: its own index while that still holds the song, else the
// song's first index; none when the song has left the playlist.
std::optional<int> entryToRemove(const QStringList& ids, int entry, const QString& trackId);
// Every (index, id) entry whose id is one of `wanted`, in index order.
QList<std::pair<int, QString>> entriesOf(const QStringList& ids, const QSet<QString>& wanted);

// A playlist's name as a file name: anything but ASCII letters, digits, "_", " " and "-" becomes "_".
QString playlistFileName(const QString& name);
// "p<id>-<ms>.img": one file per chosen cover picture.
QString coverFileName(qint64 playlistId, qint64 nowMs);

// The rows of a playlist in our own file format: library songs (catalogue previews without their
// length), then placeholders from their records; other entries are left out.
QList<ImportedSong> exportRows(const QStringList& ids, const TrackLookup& tracks, const MissingLookup& missing);

// A placeholder row's second line ("Artist · Not on this device") and its spoken label.
QString placeholderSubtitle(const MissingSong& song);
QString placeholderSpoken(const MissingSong& song);

}  // namespace pylo
