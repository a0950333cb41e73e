#pragma once

#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/library/missing_song.h"
#include "ui/actions/track_actions.h"

namespace pylo {

enum class MissingListKind { text, csv };

struct WrittenList {
  QString path;
  QString mimeType;
};

// Writes the list into `folder` (atomically) under the playlist's safe name: the file, or the
// words of what failed.
Expected<WrittenList, QString> writeMissingList(const QString& folder, const QString& playlistName,
                                                const QList<MissingSong>& records, MissingListKind kind);

// Asks text or CSV, writes the playlist's missing songs and hands the file to the sharing;
// a failure is told with a way to try again.
QCoro::Task<> exportMissingList(ActionScope scope, qint64 playlistId);

}  // namespace pylo
