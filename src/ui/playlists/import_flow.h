#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "data/playlists/link_import.h"
#include "data/playlists/playlist_io.h"
#include "domain/playlists/import_match.h"
#include "domain/playlists/playlist.h"

namespace pylo {

class L;

// What an import came to, for its summary sheet.
struct ImportSummary {
  int found = 0;
  int missing = 0;
  QString name;
  qint64 playlistId = 0;
  int toCheck = 0;
  bool fromLink = false;
  std::optional<int> rowsInFile;
  std::optional<int> rowsRead;
  bool operator==(const ImportSummary&) const = default;
};

// The summary's texts; an empty text is a line or row not shown.
struct SummaryTexts {
  QString title;
  QString spoken;     // the figures as one sentence
  QString truncated;  // the file or playlist held more than was read
  QString checkRow;
  QString exportRow;
};
SummaryTexts summaryTexts(const L& l, const ImportSummary& summary);

// Why a file import ended with the error dialog.
enum class ImportFileProblem { unreadable, notAPlaylist };

// Everything the file import reaches, so that its steps can be driven by a test.
struct ImportFlowPorts {
  // The open-file dialog: a path, empty when cancelled.
  std::function<QCoro::Task<QString>()> pickFile;
  std::function<QCoro::Task<Expected<QString, PlaylistReadFailure>>(QString path, QString name)> readFile;
  // "Which playlist?": the index picked, none when dismissed.
  std::function<QCoro::Task<std::optional<int>>(QList<ImportedPlaylist> playlists)> whichPlaylist;
  std::function<TrackList()> libraryTracks;
  std::function<Playlist(const QString& name, const QStringList& ids, const MissingSongMap& missing)> create;
  std::function<void(qint64 playlistId)> openPlaylist;
  // The error dialog; `detail` is the failure's words or the file's format.
  std::function<void(ImportFileProblem problem, const QString& detail)> showError;
  std::function<QCoro::Task<>(ImportSummary summary)> showSummary;
  // The link sheet: a fetch that holds a playlist, none when dismissed.
  std::function<QCoro::Task<std::optional<LinkFetch>>()> askLink;
  // Whether the screen that started the import is still there.
  std::function<bool()> shown;
};

// The file's playlist chosen, matched and created, its page opened and its summary shown:
// the new playlist's id, none when the flow ended before creating one.
QCoro::Task<std::optional<qint64>> importPlaylistFile(ImportFlowPorts ports);

// The link sheet's playlist matched, created with the catalogue's matches, opened and summed.
QCoro::Task<std::optional<qint64>> importPlaylistLink(ImportFlowPorts ports);

// The "Which playlist?" rows: the name and its song count each, valued by index.
QVariantList whichPlaylistRows(const L& l, const QList<ImportedPlaylist>& playlists);
// The file's extension in capitals, for the developer report.
QString formatOfFile(const QString& name);

}  // namespace pylo
