#pragma once

#include "domain/library/media_source.h"
#include "domain/radio/station.h"

namespace pylo {

// The media source "radio": a station's track plays its stream address, over the web only.
class RadioSource : public MediaSource {
 public:
  static inline const QString sourceId = QStringLiteral("radio");
  static inline const QString trackPrefix = QStringLiteral("radio|");

  QString id() const override { return sourceId; }
  TrackActionSet supportedActions() const override { return {TrackAction::share}; }
  QCoro::Task<ResolveResult> resolvePlayableUri(TrackPtr track) override;

  static bool isRadio(const Track* track);
  // "radio|" + the station's key; the subtitle (or the word for radio) as artist.
  static Track trackFor(const Station& station);
};

}  // namespace pylo
