#pragma once

#include <QString>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "domain/library/track.h"

namespace pylo {

class AudioDecoder;
class DecodedAudio;
class MediaOps;

struct TrackFingerprint {
  int durationSeconds = 0;
  QString fingerprint;
};

// The acoustic fingerprint of a library song: decoded by the host, brought to the fingerprint's
// rate and fingerprinted in a worker. None when nothing could be decoded or the song is too
// short; the decoder's and the worker's failures come back as the error's words.
class TrackFingerprinter {
 public:
  TrackFingerprinter(const MediaOps& media, const AudioDecoder& decoder);

  QCoro::Task<Expected<std::optional<TrackFingerprint>, QString>> fingerprint(TrackPtr track) const;

  // The duration the lookup is told, in whole seconds (halves away from zero).
  static int secondsOf(const Track& track, const DecodedAudio& audio);

 private:
  const MediaOps& media_;
  const AudioDecoder& decoder_;
};

}  // namespace pylo
