#include "ui/sheets/note_sheet_state.h"

#include "state/library/song_marks_controller.h"

namespace pylo {

NoteSheetState::NoteSheetState(SongMarksController& marks, QString trackId, TrackPtr track, QObject* parent)
    : QObject(parent),
      marks_(marks),
      trackId_(std::move(trackId)),
      track_(std::move(track)),
      initial_(marks_.noteFor(trackId_)) {}

void NoteSheetState::save(const QString& text) { marks_.setNote(trackId_, text); }

}  // namespace pylo
