#pragma once

#include <QList>
#include <functional>

#include <qcoro/qcorotask.h>

#include "data/listening/listen_export.h"
#include "domain/library/track.h"

namespace pylo {

struct ActionScope;
class AppServices;

// The plays table of the log, newest play first; a song the library no longer knows keeps its
// id and time with empty words.
QList<PlaysTableRow> playsTableRows(const ListenLogData& log,
                                    const std::function<TrackPtr(const QString& id)>& trackFor);

// The settings screen's export of the listening data: both files written into a private
// folder and handed to sharing. An empty log only says so; a failure toasts with a retry.
QCoro::Task<> exportListening(ActionScope scope);

}  // namespace pylo
