#pragma once

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"

namespace pylo {

struct ActionScope;

// Fills one song's tags: looked up in its sheet, reviewed there, the ticked changes written,
// the library and the queue refreshed, and the outcome toasted.
QCoro::Task<> showTagFillSheet(ActionScope scope, TrackPtr track);
// The library fill of `songs` in its sheet; true once the sheet was shown. The fill goes on
// after the sheet has closed.
QCoro::Task<bool> showLibraryFillSheet(ActionScope scope, TrackList songs);
// The song's own labels in their sheet; completes when it closes.
QCoro::Task<> showEditTagsSheet(ActionScope scope, TrackPtr track);

}  // namespace pylo
