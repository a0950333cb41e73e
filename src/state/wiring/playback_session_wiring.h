#pragma once

namespace pylo {

class PyloAudioHandler;
class PlayerController;
class PlaybackSession;
class PlayTimeSampler;

// Joins the saved session and the play-time sampler to the player controller and the
// media-session handler: the controller's snapshot, restore and play-time hooks reach the
// session and the sampler, the media controls' play and seek go through the session, the
// session starts the restored queue through the controller, and everything pending is written
// when the program quits.
void wirePlaybackSession(PyloAudioHandler& handler, PlayerController& player, PlaybackSession& session,
                         PlayTimeSampler& sampler);

}  // namespace pylo
