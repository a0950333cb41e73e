#include "ui/lyrics/karaoke_screen_state.h"

#include <cmath>

#include "data/lyrics/lyrics_store.h"
#include "l10n/messages.h"
#include "state/lyrics/karaoke_controller.h"
#include "state/lyrics/lyrics_controller.h"
#include "ui/lyrics/lyrics_nudge.h"

namespace pylo {

using namespace Qt::StringLiterals;

KaraokeScreenState::KaraokeScreenState(KaraokePorts ports, TrackPtr openedFor, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), openedFor_(std::move(openedFor)) {
  if (ports_.karaoke) connect(ports_.karaoke, &KaraokeController::changed, this, &KaraokeScreenState::scaleChanged);
  refresh();
}

KaraokeScreenState::~KaraokeScreenState() {
  *alive_ = false;
  left();
}

QString KaraokeScreenState::songLine() const {
  return shown_ ? shown_->title + u" — "_s + shown_->displayArtist() : QString();
}

bool KaraokeScreenState::canEdit() const {
  return shown_ && ports_.lyrics.canEdit && ports_.lyrics.canEdit(*shown_);
}

QStringList KaraokeScreenState::lines() const {
  QStringList texts;
  if (!lines_) return texts;
  for (const LyricLine& line : *lines_) texts.append(line.text);
  return texts;
}

QString KaraokeScreenState::gateTitle() const {
  return hasLines() ? L::of().karNoTimingsTitle() : L::of().lyNoLyricsYet();
}

double KaraokeScreenState::textScale() const { return ports_.karaoke ? ports_.karaoke->textScale() : 1.0; }

QString KaraokeScreenState::scaleText() const { return QString::number(std::lround(textScale() * 100)) + u"%"_s; }

bool KaraokeScreenState::searching() const {
  return shown_ && ports_.lyrics.controller->stateFor(shown_->id) == LyricsSearchState::searching;
}

void KaraokeScreenState::setReducedMotion(bool reduced) {
  if (reduced == reducedMotion_) return;
  reducedMotion_ = reduced;
  emit reducedMotionChanged();
}

void KaraokeScreenState::catalogueReplaced() {
  emit linesChanged();
  emit scaleChanged();
  emit offsetChanged();
}

void KaraokeScreenState::setOpenedFor(TrackPtr track) {
  openedFor_ = std::move(track);
  refresh();
}

void KaraokeScreenState::refresh() {
  TrackPtr now = ports_.lyrics.currentTrack ? ports_.lyrics.currentTrack() : nullptr;
  if (!now) now = openedFor_;
  if (!now) return;
  if (!shown_ || shown_->id != now->id) {
    shown_ = now;
    active_ = -1;
    countdown_ = {};
    lines_ = nullptr;
    timing_.reset();
    setFollowing(true);
    if (adjustOpen_) {
      adjustOpen_ = false;
      emit adjustChanged();
    }
    setSweep(-1, 0, 0, false);
    emit songChanged();
    emit activeLineChanged();
    emit linesChanged();
  }
  const LyricsList stored = ports_.lyrics.store->lyricsFor(shown_->id);
  const qint64 offset = ports_.lyrics.store->offsetFor(shown_->id);
  if (stored != lines_ || offset != offset_ || (stored && !timing_ && KaraokeTiming::usable(stored.get()))) {
    const bool linesMoved = stored != lines_;
    const bool offsetMoved = offset != offset_;
    lines_ = stored;
    offset_ = offset;
    if (KaraokeTiming::usable(lines_.get())) {
      timing_.emplace(*lines_, offset_);
    } else {
      timing_.reset();
    }
    if (linesMoved) emit linesChanged();
    if (offsetMoved) emit offsetChanged();
  }
  const int state = int(ports_.lyrics.controller->stateFor(shown_->id));
  if (state != searchState_) {
    searchState_ = state;
    emit searchChanged();
  }
}

QString KaraokeScreenState::offsetText() const { return offsetLabel(offset_); }

QStringList KaraokeScreenState::nudgeLabels() const { return nudgeStepLabels(); }

void KaraokeScreenState::nudge(int stepIndex) {
  if (shown_) nudgeOffset(*ports_.lyrics.store, shown_->id, stepIndex);
}

void KaraokeScreenState::resetOffset() {
  if (shown_) ports_.lyrics.store->setOffset(shown_->id, 0);
}

void KaraokeScreenState::notePlayer() {
  refresh();
  emit playingChanged();
  if (ports_.songPlaying && !ports_.songPlaying() && sweepRunning_) setSweep(swept_, sweepNow(), 0, false);
}

double KaraokeScreenState::sweepNow() const {
  if (!sweepRunning_ || sweepMs_ <= 0) return sweepFrom_;
  const qint64 elapsed = (ports_.nowMs ? ports_.nowMs() : 0) - sweepStartedAt_;
  return std::clamp(sweepFrom_ + (1.0 - sweepFrom_) * double(elapsed) / double(sweepMs_), 0.0, 1.0);
}

void KaraokeScreenState::setSweep(int line, double from, int ms, bool running) {
  swept_ = line;
  sweepFrom_ = from;
  sweepMs_ = ms;
  sweepRunning_ = running;
  sweepStartedAt_ = ports_.nowMs ? ports_.nowMs() : 0;
  emit sweepChanged();
}

void KaraokeScreenState::notePosition(qint64 positionMs) {
  const TrackPtr current = ports_.lyrics.currentTrack ? ports_.lyrics.currentTrack() : nullptr;
  if (!current || !shown_ || current->id != shown_->id || !timing_) return;
  const int active = timing_->activeAt(positionMs);
  const KaraokeCountdown countdown = timing_->countdownAt(positionMs);
  if (active != active_ || countdown != countdown_) {
    const bool moved = active != active_;
    active_ = active;
    countdown_ = countdown;
    emit activeLineChanged();
    if (moved && following_) emit showActive();
  }
  syncSweep(positionMs);
}

void KaraokeScreenState::syncSweep(qint64 positionMs) {
  if (active_ < 0) {
    setSweep(-1, 0, 0, false);
    return;
  }
  const double f = timing_->sweepAt(active_, positionMs);
  const double speed = ports_.speed ? ports_.speed() : 1.0;
  const bool playing = ports_.songPlaying && ports_.songPlaying();
  if (playing && f < 1 && speed > 0 && !reducedMotion_) {
    if (sweepRunning_ && swept_ == active_ && std::abs(sweepNow() - f) < driftAllowed) return;
    const qint64 end = timing_->sweepEnd(active_);
    const int ms = int(std::max<qint64>(1, std::llround(double(end - positionMs) / speed)));
    setSweep(active_, f, ms, true);
    return;
  }
  setSweep(active_, f, 0, false);
}

void KaraokeScreenState::tapLine(int index) {
  const TrackPtr current = ports_.lyrics.currentTrack ? ports_.lyrics.currentTrack() : nullptr;
  if (!timing_ || !current || !shown_ || current->id != shown_->id || index < 0 || index >= timing_->starts().size()) {
    return;
  }
  setFollowing(true);
  if (ports_.lyrics.seek) ports_.lyrics.seek(timing_->starts()[index]);
}

void KaraokeScreenState::userScrolled() { setFollowing(false); }

void KaraokeScreenState::followAgain() {
  setFollowing(true);
  emit showActive();
}

void KaraokeScreenState::setFollowing(bool on) {
  if (following_ == on) return;
  following_ = on;
  emit followingChanged();
}

void KaraokeScreenState::toggleAdjust() {
  adjustOpen_ = !adjustOpen_;
  emit adjustChanged();
}

void KaraokeScreenState::togglePlay() {
  if (ports_.togglePlay) ports_.togglePlay();
}

void KaraokeScreenState::smaller() {
  if (ports_.karaoke) ports_.karaoke->setTextScale(textScale() - 0.1);
}

void KaraokeScreenState::larger() {
  if (ports_.karaoke) ports_.karaoke->setTextScale(textScale() + 0.1);
}

void KaraokeScreenState::entered() {
  if (ports_.karaoke) ports_.karaoke->enter(this);
}

void KaraokeScreenState::left() {
  if (ports_.karaoke) ports_.karaoke->leave(this);
}

void KaraokeScreenState::findTimed() {
  if (!shown_) return;
  QCoro::Task<> finding = find(*shown_, ports_.lyrics.store->originFor(shown_->id) == LyricsOrigin::manual);
}

QCoro::Task<> KaraokeScreenState::find(Track track, bool askFirst) {
  const std::shared_ptr<bool> alive = alive_;
  if (askFirst) {
    const L& l = L::of();
    const bool yes = ports_.lyrics.confirm &&
                     co_await ports_.lyrics.confirm(l.sgSearchAnyway(), l.sgReplaceLyricsBody(), l.sgReplaceLyricsTitle());
    if (!*alive || !yes) co_return;
  }
  const QString id = track.id;
  const LyricsLookup answer = co_await ports_.lyrics.controller->findSynced(std::move(track));
  if (!*alive || !shown_ || shown_->id != id || !ports_.lyrics.toast) co_return;
  if (answer == LyricsLookup::instrumental) ports_.lyrics.toast(L::of().sgInstrumental());
  if (answer == LyricsLookup::notFound) ports_.lyrics.toast(L::of().sgNoLyricsFound());
  if (answer == LyricsLookup::unsynced) ports_.lyrics.toast(L::of().karOnlyUntimed());
}

}  // namespace pylo
