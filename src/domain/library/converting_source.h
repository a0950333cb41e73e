#pragma once

#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/library/media_source.h"

namespace pylo {

// A source that can stream a track converted by its server when the direct stream failed.
class ConvertingMediaSource {
 public:
  virtual ~ConvertingMediaSource() = default;
  // The converted address, from now on the track's; none when it already plays converted
  // (the caller then asks `resolvePlayableUri`).
  virtual QCoro::Task<std::optional<ResolveResult>> resolveConvertedUri(TrackPtr track) = 0;
};

}  // namespace pylo
