#pragma once

#include <QString>

#include "domain/library/track.h"

namespace pylo::test {

// A track of a source, titled after its id, with a cover address when one is given.
inline TrackPtr sourceTrack(const QString& id, const QString& sourceId, const QString& art = {},
                            const QString& title = {}) {
  Track t;
  t.id = id;
  t.sourceId = sourceId;
  t.ref = QStringLiteral("ref-") + id;
  t.title = title.isEmpty() ? id : title;
  t.durationMs = 1000;
  if (!art.isEmpty()) t.artUrl = art;
  return makeTrack(std::move(t));
}

}  // namespace pylo::test
