#pragma once

#include "playback/player_fixture.h"

namespace pylo::test {

// Adds and edits read the queue by refs and add songs from outside the list.
class QueueEditTest : public PlayerControllerTest {
 protected:
  QStringList refs(PlayerController& controller) {
    QStringList out;
    for (const TrackPtr& track : controller.queue()) out.append(track->ref);
    return out;
  }
  TrackPtr extra(const QString& sourceId = "local", int ref = 99) {
    Track track;
    track.id = QString("%1:%2").arg(sourceId).arg(ref);
    track.sourceId = sourceId;
    track.ref = QString::number(ref);
    track.title = "Extra";
    track.durationMs = 180000;
    return makeTrack(track);
  }
};

}  // namespace pylo::test
