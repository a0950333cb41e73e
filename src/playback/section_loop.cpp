#include "playback/section_loop.h"

#include "playback/remote_output.h"

namespace pylo {

void SectionLoop::cycle(qint64 positionMs) {
  const TrackPtr track = ctx_.currentTrack();
  if (!track) return;
  if (trackId_ != track->id) {
    trackId_ = track->id;
    loop_ = AbLoop{};
  }
  loop_ = loop_.next(positionMs);
  ctx_.notify();
}

void SectionLoop::clear() {
  loop_ = AbLoop{};
  trackId_.reset();
  ctx_.notify();
}

void SectionLoop::forgetUnless(const QString& trackId) {
  if (!trackId_ || *trackId_ == trackId) return;
  clear();
}

bool SectionLoop::apply(qint64 positionMs) {
  const QueueEntryPtr entry = ctx_.currentEntry();
  if (!entry || !ctx_.settled()) return false;
  if (entry->pending && !ctx_.remote->sounding()) return false;
  if (trackId_ != entry->track->id) return false;
  // A section of no length would seek at every report and never play on.
  if (loop_.isComplete() && *loop_.a == *loop_.b) return false;
  const std::optional<qint64> back = loop_.wrapFor(positionMs);
  if (!back) return false;
  ctx_.remote->seekOutput(*back);
  return true;
}

}  // namespace pylo
