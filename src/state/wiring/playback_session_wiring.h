#pragma once

namespace pylo {

class PyloAudioHandler;
class PlaybackHandler;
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

// Tells the sampler when playing starts and stops, the song changes and the speed changes,
// and lets it read the current song and the speed in effect from the player.
void wirePlayTimeSampler(PlaybackHandler& handler, PlayerController& player, PlayTimeSampler& sampler);

}  // namespace pylo
