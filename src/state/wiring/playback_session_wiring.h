#pragma once

namespace pylo {

class PyloAudioHandler;
class PlayerController;
class PlaybackSession;
class PlayTimeSampler;

// Joins the saved session and the play-time sampler to the media-session handler: the media
// controls' play and seek go through the session, the sampler is quiet while a restored queue
// is applied, and everything pending is written when the program quits.
void wirePlaybackSession(PyloAudioHandler& handler, PlayerController& player, PlaybackSession& session,
                         PlayTimeSampler& sampler);

}  // namespace pylo
