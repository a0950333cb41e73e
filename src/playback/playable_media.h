#pragma once

#include <QUrl>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/library/media_source.h"
#include "domain/library/track.h"
#include "playback/queue_handler.h"

namespace pylo {

enum class SourceFailure {
  unknownSource,  // no registered source has the track's source id
  resolve,        // the source could not give an address
};

struct SourceError {
  SourceFailure kind = SourceFailure::resolve;
  QString message;
};

using SourceResult = Expected<PlayableSource, SourceError>;

// The address the player opens for a track, from its media source.
QCoro::Task<SourceResult> audioSourceFor(const MediaSourceRegistry& registry, TrackPtr track);

// The address to try after the track's last one failed: its source's converted stream when the
// source converts and the track does not play converted yet, else the usual address.
QCoro::Task<SourceResult> retrySourceFor(const MediaSourceRegistry& registry, TrackPtr track);

// What the media controls show for a track: its cover file when it exists, else its web cover,
// else `defaultArt`.
MediaItem mediaItemFor(const Track& track, const QUrl& defaultArt);

}  // namespace pylo
