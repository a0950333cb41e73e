#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace pylo {

class PlayerController;
class ToastQueue;

// Queue edits that a toast can take back. The player and the toasts outlive every screen, so
// the work and the toast's Undo may run after the row or page that asked for them is gone.

// Removes the entry at `index` and shows "Removed “title”" with Undo, which puts the entry back
// at its place (or restores the whole queue when it was the only entry). An index outside the
// queue does nothing. Completes when the removal has.
QCoro::Task<> removeFromQueue(PlayerController& player, ToastQueue& toasts, int index);

// The same for the entry of `trackId` at or nearest to `index`, for a row built before the
// queue changed under it; nothing when the song has left the queue.
QCoro::Task<> leaveQueue(PlayerController& player, ToastQueue& toasts, int index, QString trackId);

// Clears the queue and, when there was anything, shows "Queue cleared" with Undo, which brings
// it back while it is still empty.
void clearQueueWithUndo(PlayerController& player, ToastQueue& toasts);

}  // namespace pylo
