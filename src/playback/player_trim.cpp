#include "playback/player_controller.h"

namespace pylo {

namespace {

// Resume points are kept for songs this long, and for podcast episodes of any length.
constexpr qint64 longSongMs = 600000;
constexpr qint64 songResumeFromMs = 60000;
constexpr qint64 episodeResumeFromMs = 30000;
// No resume point in the last minute of a song: it counts as heard to the end.
constexpr qint64 resumeTailMs = 60000;

}  // namespace

void PlayerController::applyMarks() {
  const TrackPtr track = currentTrack();
  if (!track) return;
  if (queueState_.phase != SessionPhase::live || queueState_.holds > 0) return;
  const QueueEntryPtr entry = currentEntry();
  if (entry && entry->pending) return;
  const qint64 p = handler_.positionNow();
  if (applyAbLoop(p)) return;
  const qint64 end = trimFor(*track).endMs;
  if (end < 1 || p < end) {
    noteResumePoint(*track, p);
    if (notePosition) notePosition(*track, p);
    return;
  }
  // Handled once per song, and only while it sounds: paused past its end mark it waits.
  if (endedId_ != track->id && overlapTrackId_ != track->id && handler_.playingNow()) endTrackHere(track);
}

void PlayerController::noteResumePoint(const Track& track, qint64 ms) {
  if (!noteResume) return;
  const bool episode = isPodcast && isPodcast(track);
  const qint64 duration = currentDuration();
  if (!episode && duration < longSongMs) return;
  if (ms < (episode ? episodeResumeFromMs : songResumeFromMs)) return;
  if (duration > 0 ? ms >= duration - resumeTailMs : !episode) return;
  noteResume(track.id, ms);
}

void PlayerController::endTrackHere(TrackPtr track) {
  endedId_ = track->id;
  flushPlayed();
  // An end at the end mark counts as a finished song.
  if (noteTrackEnd) noteTrackEnd(true, track->id, false);
  const std::optional<int> next = handler_.nextIndex();
  if (repeat() == RepeatSetting::off && !next) {
    onQueueCompleted();
    return;
  }
  if (noteSleepTrack()) return;
  setFadeInWindow(crossfadeOn());
  if (next == handler_.playerIndex()) {
    // Repeating one song: the player stays on it, so it starts again here at its start mark.
    freshPlay();
    handler_.seekTo(trimFor(*track).startMs);
    return;
  }
  if (nextIsSameSong()) {
    // The next copy of the song gets its own start work and its own end.
    startedId_.reset();
    overlapTrackId_.reset();
  }
  handler_.advance();
}

}  // namespace pylo
