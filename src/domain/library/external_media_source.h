#pragma once

#include "domain/library/media_source.h"

namespace pylo {

// Files opened with or dropped on the app; each track's ref is the file's URI.
class ExternalMediaSource : public MediaSource, public InstantMediaSource {
 public:
  static inline const QString sourceId = QStringLiteral("external");

  QString id() const override { return sourceId; }
  TrackActionSet supportedActions() const override;
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override;
};

}  // namespace pylo
