#include "ui/lyrics/lyrics_panel_state.h"

#include "data/lyrics/lyrics_store.h"
#include "domain/lyrics/lyrics_follow.h"
#include "domain/lyrics/romanizer.h"
#include "l10n/messages.h"
#include "state/lyrics/lyrics_controller.h"
#include "ui/lyrics/lyrics_menu_lookup.h"
#include "ui/lyrics/lyrics_nudge.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString originLabel(LyricsOrigin origin) {
  const L& l = L::of();
  switch (origin) {
    case LyricsOrigin::manual: return l.awLyricsManual();
    case LyricsOrigin::embedded: return l.awLyricsEmbedded();
    case LyricsOrigin::sidecar: return l.awLyricsSidecar();
    case LyricsOrigin::online: return l.awLyricsLrclib();
  }
  return {};
}

}  // namespace

LyricsPanelState::LyricsPanelState(LyricsPanelPorts ports, TrackPtr openedFor, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), openedFor_(std::move(openedFor)) {
  refresh();
}

LyricsPanelState::~LyricsPanelState() { *alive_ = false; }

QString LyricsPanelState::songLine() const {
  return shown_ ? shown_->title + u" — "_s + shown_->displayArtist() : QString();
}

bool LyricsPanelState::canEdit() const { return shown_ && ports_.canEdit && ports_.canEdit(*shown_); }

QStringList LyricsPanelState::lines() const {
  QStringList texts;
  if (!lines_) return texts;
  for (const LyricLine& line : *lines_) texts.append(line.text);
  return texts;
}

QString LyricsPanelState::originLine() const {
  if (!shown_ || !hasLines()) return {};
  const std::optional<LyricsOrigin> origin = ports_.store->originFor(shown_->id);
  if (!origin) return {};
  return originLabel(*origin) + (anyTimed(*lines_) ? L::of().lySynced() : L::of().lyNoTimings());
}

bool LyricsPanelState::searching() const {
  return shown_ && ports_.controller->stateFor(shown_->id) == LyricsSearchState::searching;
}

QString LyricsPanelState::emptyNote() const {
  const L& l = L::of();
  if (!canEdit()) return l.lyPreviewNoLyrics();
  switch (shown_ ? ports_.controller->stateFor(shown_->id) : LyricsSearchState::idle) {
    case LyricsSearchState::idle: return l.lySearchOrPaste();
    case LyricsSearchState::searching: return l.lyLooking();
    case LyricsSearchState::notFound: return l.lyNothingFound();
    case LyricsSearchState::instrumental: return l.lyInstrumentalWrite();
  }
  return {};
}

void LyricsPanelState::setOpenedFor(TrackPtr track) {
  openedFor_ = std::move(track);
  refresh();
}

void LyricsPanelState::refresh() {
  TrackPtr now = ports_.currentTrack ? ports_.currentTrack() : nullptr;
  if (!now) now = openedFor_;
  if (!now) return;
  if (!shown_ || shown_->id != now->id) {
    shown_ = now;
    active_ = -1;
    setFollowing(true);
    if (nudgeOpen_) {
      nudgeOpen_ = false;
      emit nudgeChanged();
    }
    lines_ = nullptr;
    emit songChanged();
    emit activeLineChanged();
  }
  const LyricsList stored = ports_.store->lyricsFor(shown_->id);
  const qint64 offset = ports_.store->offsetFor(shown_->id);
  if (stored != lines_ || offset != offset_) {
    lines_ = stored;
    offset_ = offset;
    emit linesChanged();
    notePosition(lastPosition_);
  }
  if (followReadings()) emit linesChanged();
  const int state = int(ports_.controller->stateFor(shown_->id));
  if (state != searchState_) {
    searchState_ = state;
    emit searchChanged();
  }
}

bool LyricsPanelState::followReadings() {
  const bool on = ports_.romanize && ports_.romanize() && hasLines();
  bool moved = on != romanizeOn_;
  romanizeOn_ = on;
  if (on && lines_ != readingsFor_) {
    QStringList texts = lines();
    const Romanizer romanizer = Romanizer::forText(texts.join(u'\n'));
    readings_.clear();
    for (const QString& text : texts) readings_.append(romanizer.reading(text).value_or(QString()));
    readingsFor_ = lines_;
    moved = true;
  }
  return moved;
}

void LyricsPanelState::catalogueReplaced() {
  emit linesChanged();
  emit searchChanged();
}

void LyricsPanelState::notePosition(qint64 positionMs) {
  lastPosition_ = positionMs;
  const TrackPtr current = ports_.currentTrack ? ports_.currentTrack() : nullptr;
  if (!current || !shown_ || current->id != shown_->id || !hasLines()) return;
  const qint64 duration = ports_.durationMs ? ports_.durationMs() : 0;
  const int candidate = activeLyricLine(*lines_, offset_, duration, positionMs);
  if (candidate == active_) return;
  active_ = candidate;
  emit activeLineChanged();
  if (following_) emit showActive();
}

void LyricsPanelState::tapLine(int index) {
  const TrackPtr current = ports_.currentTrack ? ports_.currentTrack() : nullptr;
  if (!current || !shown_ || current->id != shown_->id || !lines_ || index < 0 || index >= lines_->size()) return;
  setFollowing(true);
  const qint64 duration = ports_.durationMs ? ports_.durationMs() : 0;
  if (ports_.seek) ports_.seek(std::max<qint64>(lyricLineTime(*lines_, index, offset_, duration), 0));
}

void LyricsPanelState::userScrolled() { setFollowing(false); }

void LyricsPanelState::followAgain() {
  setFollowing(true);
  emit showActive();
}

void LyricsPanelState::setFollowing(bool on) {
  if (following_ == on) return;
  following_ = on;
  emit followingChanged();
}

QString LyricsPanelState::offsetText() const { return offsetLabel(offset_); }

QStringList LyricsPanelState::nudgeLabels() const { return nudgeStepLabels(); }

void LyricsPanelState::toggleNudge() {
  nudgeOpen_ = !nudgeOpen_;
  emit nudgeChanged();
}

void LyricsPanelState::nudge(int stepIndex) {
  if (shown_) nudgeOffset(*ports_.store, shown_->id, stepIndex);
}

void LyricsPanelState::resetOffset() {
  if (shown_) ports_.store->setOffset(shown_->id, 0);
}

void LyricsPanelState::findLyrics(bool fromHeader) {
  if (!shown_) return;
  const bool manual = fromHeader && ports_.store->originFor(shown_->id) == LyricsOrigin::manual;
  QCoro::Task<> finding = find(*shown_, manual);
}

QCoro::Task<> LyricsPanelState::find(Track track, bool askFirst) {
  const std::shared_ptr<bool> alive = alive_;
  if (askFirst) {
    const bool yes = co_await askReplaceOwnLyrics(ports_.confirm);
    if (!*alive || !yes) co_return;
  }
  LyricsController::ReplaceTimed replaceTimed = askReplaceTimed(ports_.confirm, track.title, alive);
  const QString id = track.id;
  const LyricsLookup answer = co_await ports_.controller->findNow(std::move(track), std::move(replaceTimed));
  if (!*alive || !shown_ || shown_->id != id || !ports_.toast) co_return;
  if (answer == LyricsLookup::instrumental) ports_.toast(L::of().sgInstrumental());
  if (answer == LyricsLookup::notFound) ports_.toast(L::of().sgNoLyricsFound());
  if (answer == LyricsLookup::unsynced) ports_.toast(L::of().karOnlyUntimed());
}

}  // namespace pylo
