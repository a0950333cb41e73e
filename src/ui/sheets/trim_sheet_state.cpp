#include "ui/sheets/trim_sheet_state.h"

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/library/marks_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QString clock(qint64 ms) { return fmtSeconds(ms / 1000); }

}  // namespace

TrimSheetState::TrimSheetState(MarksController& marks, PlayerController& player, QString trackId, TrackPtr track,
                               QObject* parent)
    : QObject(parent), marks_(marks), player_(player), trackId_(std::move(trackId)), track_(std::move(track)) {
  connect(&marks_, &MarksController::changed, this, &TrimSheetState::changed);
  connect(&player_, &PlayerController::changed, this, &TrimSheetState::changed);
}

bool TrimSheetState::current() const {
  const TrackPtr playing = player_.currentTrack();
  return playing && playing->id == trackId_;
}

TrackMarks TrimSheetState::marks() const { return marks_.forTrack(trackId_); }

QString TrimSheetState::startValue() const {
  const qint64 start = marks().startMs;
  return start == 0 ? L::of().trTheBeginning() : clock(start);
}

QString TrimSheetState::endValue() const {
  const qint64 end = marks().endMs;
  return end == 0 ? L::of().trEndOfFile() : clock(end);
}

QString TrimSheetState::resumeValue() const { return clock(marks().resumeMs); }

QString TrimSheetState::loopValue() const {
  const AbLoop& loop = player_.abLoop();
  if (!loop.a) return L::of().pcOff();
  if (!loop.b) return L::of().icuLoopASetAt(clock(*loop.a));
  return clock(*loop.a) + u" → "_s + clock(*loop.b);
}

bool TrimSheetState::loopSet() const { return !player_.abLoop().isEmpty(); }

QString TrimSheetState::cycleLabel() const {
  const AbLoop& loop = player_.abLoop();
  if (!loop.a && !loop.b) return L::of().trMarkA();
  if (!loop.b) return L::of().trMarkB();
  return L::of().trReset();
}

qint64 TrimSheetState::here() const { return current() ? player_.position() : 0; }

void TrimSheetState::startHere() {
  if (current()) marks_.setTrim(trackId_, here(), std::nullopt);
}

void TrimSheetState::clearStart() { marks_.setTrim(trackId_, 0, std::nullopt); }

void TrimSheetState::endHere() {
  if (current()) marks_.setTrim(trackId_, std::nullopt, here());
}

void TrimSheetState::clearEnd() { marks_.setTrim(trackId_, std::nullopt, 0); }

void TrimSheetState::forgetResume() {
  // The marks controller keeps resume changes to itself; the sheet still shows the new state.
  marks_.clearResume(trackId_);
  emit changed();
}

void TrimSheetState::cycleLoop() {
  if (!current()) return;
  player_.cycleAbLoop();
  emit changed();
}

void TrimSheetState::clearLoop() {
  player_.clearAbLoop();
  emit changed();
}

void TrimSheetState::clearTrim() { marks_.clearTrim(trackId_); }

}  // namespace pylo
