#include "ui/sleep/sleep_timer_state.h"

#include <algorithm>

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"

namespace pylo {

bool stationIsCurrent(const PlayerController& player) {
  const TrackPtr track = player.currentTrack();
  if (!track) return false;
  return player.isRadio ? player.isRadio(*track) : track->sourceId == u"radio";
}

SleepTimerState::SleepTimerState(PlayerController& player, QObject* parent) : QObject(parent), player_(player) {
  connect(&player_, &PlayerController::changed, this, &SleepTimerState::follow);
  connect(&player_, &PlayerController::sleepSecondsChanged, this, &SleepTimerState::follow);
  follow();
}

void SleepTimerState::follow() {
  const std::optional<int> seconds = player_.sleepRemainSec();
  const std::optional<int> tracks = player_.sleepTracksLeft();
  const bool station = stationIsCurrent(player_);
  if (seconds == seconds_ && tracks == tracks_ && station == station_) return;
  seconds_ = seconds;
  tracks_ = tracks;
  station_ = station;
  emit timerChanged();
  emit dialChanged();
}

void SleepTimerState::catalogueReplaced() {
  emit textsChanged();
  emit timerChanged();
  emit dialChanged();
  emit customChanged();
}

QString SleepTimerState::timeLeftText() const { return seconds_ ? fmtSeconds(*seconds_) : QString(); }

QString SleepTimerState::trackCardText() const {
  if (!tracks_) return {};
  return *tracks_ == 1 ? L::of().slPausingAtEnd() : L::of().slPausingAfter(*tracks_);
}

QString SleepTimerState::stationRefusal() const { return L::of().slStationNoTrackCount(); }

QString SleepTimerState::dialCentre() const {
  if (tracks_) return QString::number(*tracks_);
  if (seconds_) return fmtSeconds(*seconds_);
  return QString::number(picked_);
}

QString SleepTimerState::dialCaption() const {
  const L& words = L::of();
  if (tracks_) return *tracks_ == 1 ? words.slTrackLeft() : words.slTracksLeft();
  if (seconds_) return words.slPausesIn();
  return words.slDragToSet();
}

QString SleepTimerState::customMinutesText() const { return L::of().countMinutes(steppers_.minutes()); }

QString SleepTimerState::customSongsText() const { return L::of().countTracks(steppers_.songs()); }

void SleepTimerState::startMinutes(int minutes) {
  if (minutes < 1) return;
  player_.startSleepMinutes(minutes);
}

bool SleepTimerState::startTracks(int songs) {
  if (songs < 1 || stationIsCurrent(player_)) return false;
  player_.startSleepTracks(songs);
  return true;
}

void SleepTimerState::cancel() { player_.cancelSleep(); }

void SleepTimerState::turnTo(qreal x, qreal y, qreal boxSide) {
  if (dialInteractive()) pick(sleep_dial::minutesAt(x, y, boxSide));
}

void SleepTimerState::stepDial(int minutes) {
  if (dialInteractive()) pick(std::clamp(picked_ + minutes, 1, sleep_dial::maxMinutes));
}

void SleepTimerState::pick(int minutes) {
  if (minutes == picked_) return;
  picked_ = minutes;
  emit dialChanged();
}

void SleepTimerState::lessMinutes() {
  if (steppers_.lessMinutes()) emit customChanged();
}

void SleepTimerState::moreMinutes() {
  if (steppers_.moreMinutes()) emit customChanged();
}

void SleepTimerState::lessSongs() {
  if (steppers_.lessSongs()) emit customChanged();
}

void SleepTimerState::moreSongs() {
  if (steppers_.moreSongs()) emit customChanged();
}

QString SleepTimerState::minutesLabel(int minutes) const { return L::of().countMinutes(minutes); }

QString SleepTimerState::tracksLabel(int songs) const {
  return songs == 1 ? L::of().slThisTrack() : L::of().countTracks(songs);
}

QString SleepTimerState::presetTracksLabel(int songs) const {
  return songs == 1 ? L::of().slThis() : QString::number(songs);
}

QString SleepTimerState::trackUnit(int songs) const { return L::of().slTrackUnit(songs); }

int SleepTimerState::presetColumns(int tiles, qreal width, qreal widestWord, bool outlined) const {
  const qreal border = outlined ? 2 : 0;
  return sleep_dial::presetColumns(tiles, width, [&](qreal tileWidth) { return tileWidth - border >= widestWord; });
}

}  // namespace pylo
