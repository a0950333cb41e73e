#pragma once

#include <QString>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/library/track.h"
#include "state/lyrics/lyrics_controller.h"
#include "ui/lyrics/lyrics_panel_state.h"

namespace pylo {

// The question whether untimed lyrics found may replace the timed ones stored; no while the
// asking screen is gone.
LyricsController::ReplaceTimed askReplaceTimed(LyricsPanelPorts::Confirm confirm, QString title,
                                               std::shared_ptr<bool> alive);

// Whether a lookup may overwrite the words the user wrote: a danger-styled question.
QCoro::Task<bool> askReplaceOwnLyrics(LyricsPanelPorts::Confirm confirm);

// What a lookup started from a song's menu tells when it ends; nothing when the user kept
// the timed lyrics.
std::optional<QString> menuLookupToast(LyricsLookup answer);

// A lookup started from a song's menu: asks before it may overwrite the words the user wrote,
// then tells its outcome. Never reports an error of its own.
QCoro::Task<> findLyricsFor(LyricsPanelPorts ports, Track track);

}  // namespace pylo
