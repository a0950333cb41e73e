#pragma once

#include <QString>

#include "domain/library/missing_song.h"
#include "domain/playlists/import_review.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {

class L;

// The words of a review reason.
QString reasonWords(const L& l, const ReviewReason& reason);
// The name of a row's source; empty for a plain file.
QString importSourceWords(ImportSource source);
// The one toast that reports what a set of choices came to.
QString acceptedToastText(const L& l, const ChosenFills& fills);
// The parts present, joined by " · ".
QString joinedParts(const QStringList& parts);

}  // namespace pylo
