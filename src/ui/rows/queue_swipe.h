#pragma once

#include <qcoro/qcorotask.h>

#include "domain/library/media_source.h"

namespace pylo {

class PlayerController;
class ToastQueue;

// The add-to-queue action a song row offers, when the song's source lets its songs be queued.
bool queueAllowed(const MediaSourceRegistry& sources, const Track& track);

// Appends the song to the queue (or plays it as a queue of one when the queue is empty), and
// once the queue holds it says so: "Added 1 song to the queue".
QCoro::Task<> addToQueueThenTell(PlayerController& player, ToastQueue& toasts, TrackPtr track);

}  // namespace pylo
