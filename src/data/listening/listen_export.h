#pragma once

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/listening/listen_records.h"

namespace pylo {

// The listening history as files of its own: the log export (JSON, version 1) and the plays
// table (CSV, one row per play).

// One row of the plays table; the caller fills the song's words (empty for an unknown song).
struct PlaysTableRow {
  QString album;
  QString artist;
  QDateTime endedAt;
  qint64 ms = 0;
  QString title;
  QString trackId;
};

// Local time as "2024-03-02T09:05:03.120": milliseconds always, no zone.
QString localIsoText(const QDateTime& time);

// The log export, indented by two spaces per level; "exportedAt" is `now`.
QString logJson(const ListenLogData& log, const QDateTime& now = QDateTime::currentDateTime());
// The same export without whitespace, encoded in a worker (on the calling thread when the
// worker fails); the object itself is built on the calling thread.
QCoro::Task<QString> logJsonInBackground(const ListenLogData& log, QDateTime now = QDateTime::currentDateTime());

// The header "ended_at,track_id,title,artist,album,seconds" and one line per row, every line
// ending with a line feed.
QString playsCsv(const QList<PlaysTableRow>& rows);
// One field: a cell a spreadsheet would run as a formula is guarded, and a field holding a
// comma, a quotation mark or a line break is quoted with its quotation marks doubled.
QString csvField(const QString& text);

enum class ListeningExportFailure {
  noFolder,         // no private folder could be made
  playsNotWritten,  // the CSV file
  logNotWritten,    // the JSON file
};

struct ListeningExportFiles {
  QString folder;     // made for this export, readable by the user alone
  QString playsPath;  // "pylo_plays_<ms>.csv"
  QString logPath;    // "pylo_listening_<ms>.json", indented
};

// Writes both exports into a new private folder (mode 0700) inside `parent`, each file named
// by `now` in milliseconds since the epoch. The files stay after the call, for sharing.
Expected<ListeningExportFiles, ListeningExportFailure> writeListeningExport(const ListenLogData& log,
                                                                           const QList<PlaysTableRow>& rows,
                                                                           const QDateTime& now,
                                                                           const QString& parent = QDir::tempPath());

}  // namespace pylo
