#include "playback/trim_marks_playback.h"

#include "playback/crossfade_tail.h"
#include "playback/playback_failures.h"
#include "playback/section_loop.h"
#include "playback/sleep_timer.h"

namespace pylo {

namespace {

// Resume points are kept for songs this long, and for podcast episodes of any length.
constexpr qint64 longSongMs = 600000;
constexpr qint64 songResumeFromMs = 60000;
constexpr qint64 episodeResumeFromMs = 30000;
// No resume point in the last minute of a song: it counts as heard to the end.
constexpr qint64 resumeTailMs = 60000;

}  // namespace

TrackMarks TrimMarksPlayback::trimFor(const Track& track) const {
  return sanitizeTrim(ctx_.hooks.marksFor ? ctx_.hooks.marksFor(track.id) : TrackMarks{}, track.durationMs);
}

void TrimMarksPlayback::apply() {
  const TrackPtr track = ctx_.currentTrack();
  if (!track) return;
  if (!ctx_.settled()) return;
  const QueueEntryPtr entry = ctx_.currentEntry();
  if (entry && entry->pending) return;
  const qint64 p = ctx_.handler.positionNow();
  if (ctx_.loop->apply(p)) return;
  const qint64 end = trimFor(*track).endMs;
  if (end < 1 || p < end) {
    noteResumePoint(*track, p);
    if (ctx_.hooks.notePosition) ctx_.hooks.notePosition(*track, p);
    return;
  }
  // Handled once per song, and only while it sounds: paused past its end mark it waits.
  if (ctx_.endedId != track->id && !ctx_.crossfade->overlapBegun(track->id) && ctx_.handler.playingNow())
    endTrackHere(track);
}

void TrimMarksPlayback::noteResumePoint(const Track& track, qint64 ms) {
  if (!ctx_.hooks.noteResume) return;
  const bool episode = ctx_.hooks.isPodcast && ctx_.hooks.isPodcast(track);
  const qint64 duration = ctx_.currentDuration();
  if (!episode && duration < longSongMs) return;
  if (ms < (episode ? episodeResumeFromMs : songResumeFromMs)) return;
  if (duration > 0 ? ms >= duration - resumeTailMs : !episode) return;
  ctx_.hooks.noteResume(track.id, ms);
}

void TrimMarksPlayback::endTrackHere(TrackPtr track) {
  ctx_.endedId = track->id;
  ctx_.flushPlayed();
  // An end at the end mark counts as a finished song.
  if (ctx_.hooks.noteTrackEnd) ctx_.hooks.noteTrackEnd(true, track->id, false);
  const std::optional<int> next = ctx_.handler.nextIndex();
  if (ctx_.repeat() == RepeatSetting::off && !next) {
    ctx_.failures->onQueueCompleted();
    return;
  }
  if (ctx_.sleep->noteSleepTrack()) return;
  ctx_.crossfade->setFadeInWindow(ctx_.crossfade->on());
  if (next == ctx_.handler.playerIndex()) {
    // Repeating one song: the player stays on it, so it starts again here at its start mark.
    ctx_.freshPlay();
    ctx_.handler.seekTo(trimFor(*track).startMs);
    return;
  }
  if (ctx_.crossfade->nextIsSameSong()) {
    // The next copy of the song gets its own start work and its own end.
    ctx_.startedId.reset();
    ctx_.crossfade->forgetOverlap();
  }
  ctx_.handler.advance();
}

}  // namespace pylo
