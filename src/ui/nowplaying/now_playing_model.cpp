#include "ui/nowplaying/now_playing_model.h"

#include <algorithm>
#include <chrono>

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "ui/nowplaying/now_playing_actions.h"
#include "ui/speed/speed_sheet_state.h"

namespace pylo {

namespace {

QString durationText(qint64 ms) { return fmtDuration(std::chrono::milliseconds(std::max(ms, qint64(0)))); }

}  // namespace

NowPlayingModel::NowPlayingModel(PlayerController& player, NowPlayingHooks hooks, QObject* parent)
    : QObject(parent), player_(player), hooks_(std::move(hooks)) {
  connect(&player_, &PlayerController::changed, this, &NowPlayingModel::follow);
  connect(&player_, &PlayerController::playingChanged, this, &NowPlayingModel::follow);
  connect(&player_, &PlayerController::positionStream, this, &NowPlayingModel::followPosition);
  connect(&player_, &PlayerController::speedChanged, this, &NowPlayingModel::speedChanged);
  connect(&player_, &PlayerController::volumeChanged, this, &NowPlayingModel::volumeChanged);
  connect(&player_, &PlayerController::sleepSecondsChanged, this, &NowPlayingModel::followSleep);
  follow();
}

QString NowPlayingModel::trackId() const { return track_ ? track_->id : QString(); }
QString NowPlayingModel::title() const { return track_ ? track_->title : QString(); }
QString NowPlayingModel::artist() const {
  if (radio_ && !liveTitle_.isEmpty()) return liveTitle_;
  return track_ ? track_->displayArtist() : QString();
}

void NowPlayingModel::followLiveTitle() {
  const QString live = radio_ && hooks_.liveTitle ? hooks_.liveTitle() : QString();
  if (live == liveTitle_) return;
  liveTitle_ = live;
  emit songChanged();
}

QString NowPlayingModel::sourceLabel() const {
  if (!track_) return {};
  if (radio_) return L::of().npLiveRadio();
  return L::of().npPlayingFrom(track_->displayAlbum());
}

bool NowPlayingModel::canOpenArtist() const {
  return track_ && (track_->sourceId == u"deezer" || allowed_.contains(TrackAction::browseLibrary));
}

QString NowPlayingModel::elapsedText() const { return durationText(position_); }

QString NowPlayingModel::remainingText() const { return QChar(0x2212) + durationText(duration_ - position_); }

QString NowPlayingModel::repeatText() const {
  switch (repeat_) {
    case RepeatOne: return L::of().a11yRepeatOne();
    case RepeatAll: return L::of().a11yRepeatAll();
    default: return L::of().a11yRepeatOff();
  }
}

double NowPlayingModel::effectiveSpeed() const { return player_.effectiveSpeed(); }
bool NowPlayingModel::speedHeld() const { return player_.speedHeld(); }
QString NowPlayingModel::speedLabel() const { return speedOn() ? fmtSpeed(player_.speed()) : L::of().secSpeed(); }
bool NowPlayingModel::speedOn() const { return player_.speed() != 1.0; }

bool NowPlayingModel::sleepActive() const { return player_.sleepActive(); }
double NowPlayingModel::volume() const { return player_.volume(); }

void NowPlayingModel::toggle() { player_.toggle(); }
void NowPlayingModel::next() { player_.next(); }
void NowPlayingModel::previous() { player_.previous(); }
void NowPlayingModel::seek(qint64 positionMs) { player_.seek(positionMs); }
void NowPlayingModel::toggleShuffle() { player_.toggleShuffle(); }
void NowPlayingModel::cycleRepeat() { player_.cycleRepeat(); }
void NowPlayingModel::toggleMute() { player_.toggleMute(); }
void NowPlayingModel::setVolume(double value, bool store) { player_.setVolume(value, store); }
void NowPlayingModel::holdSpeed(QObject* owner, double rate) { player_.holdSpeed(owner, rate); }
void NowPlayingModel::releaseHoldSpeed(QObject* owner) { player_.releaseHoldSpeed(owner); }

void NowPlayingModel::toggleLike() {
  if (!track_ || !hooks_.toggleLike) return;
  hooks_.toggleLike(*track_);
  followLiked();
}

void NowPlayingModel::toggleNowPane(const QString& pane) {
  if (!hooks_.setNowPane) return;
  hooks_.setNowPane(pane_ == pane ? QString() : pane);
  followPane();
}

void NowPlayingModel::endPrivateListening() {
  if (!hooks_.setPrivateListening) return;
  hooks_.setPrivateListening(false);
  followPrivate();
}

void NowPlayingModel::likesChanged() { followLiked(); }

void NowPlayingModel::settingsChanged() {
  followPane();
  followPrivate();
  followArtTint();
}

QVariantMap NowPlayingModel::artOf(const TrackPtr& track) {
  if (!track) return {{QStringLiteral("hasTrack"), false}};
  const ArtGradient gradient = track->gradient();
  return {{QStringLiteral("hasTrack"), true},
          {QStringLiteral("trackId"), track->id},
          {QStringLiteral("coverPath"), track->artPath.value_or(QString())},
          {QStringLiteral("coverUrl"), track->artUrl.value_or(QString())},
          {QStringLiteral("gradientStart"), QColor::fromRgba(gradient.first)},
          {QStringLiteral("gradientEnd"), QColor::fromRgba(gradient.second)}};
}

void NowPlayingModel::follow() {
  followSong();
  if (player_.playing() != playing_) {
    playing_ = player_.playing();
    emit playingChanged();
  }
  const bool shuffle = player_.shuffleOn();
  const int repeat = int(player_.repeat());
  const bool looping = player_.abLoop().isComplete();
  if (shuffle != shuffle_ || repeat != repeat_ || looping != looping_) {
    shuffle_ = shuffle;
    repeat_ = repeat;
    looping_ = looping;
    emit modesChanged();
  }
  const TrackList ahead = player_.upNext();
  const TrackPtr next = ahead.isEmpty() ? nullptr : ahead.first();
  const TrackPtr previous = player_.previousTrack();
  if (next != next_ || previous != previous_) {
    next_ = next;
    previous_ = previous;
    emit neighboursChanged();
  }
  const int count = int(player_.model().entries().size());
  if (count != queueCount_) {
    queueCount_ = count;
    emit queueChanged();
  }
  followDuration();
  followPosition(player_.position());
  followSleep();
  followLiked();
  followPane();
  followPrivate();
  followArtTint();
}

void NowPlayingModel::followSong() {
  const TrackPtr track = player_.currentTrack();
  if (track == track_) return;
  track_ = track;
  radio_ = track_ && (player_.isRadio ? player_.isRadio(*track_) : track_->sourceId == u"radio");
  podcast_ = track_ && (player_.isPodcast ? player_.isPodcast(*track_) : track_->sourceId == u"podcast");
  allowed_ = track_ && hooks_.actionsFor ? hooks_.actionsFor(*track_) : TrackActionSet{};
  slots_ = nowSlotNames(nowSlotsFor(NowSongKind{radio_, podcast_, allowed_}));
  liveTitle_ = radio_ && hooks_.liveTitle ? hooks_.liveTitle() : QString();
  emit songChanged();
}

void NowPlayingModel::followPosition(qint64 positionMs) {
  followDuration();
  const qint64 position = std::clamp(positionMs, qint64(0), std::max(duration_, qint64(0)));
  if (position == position_) return;
  position_ = position;
  emit positionChanged();
}

void NowPlayingModel::followDuration() {
  // The engine learns a song's length after it opened it, without telling the controller.
  const qint64 duration = track_ ? player_.currentDuration() : 0;
  if (duration == duration_) return;
  duration_ = duration;
  emit durationChanged();
  // The remaining time reads the length too.
  emit positionChanged();
}

void NowPlayingModel::followSleep() {
  const QString label = pylo::sleepLabel(player_.sleepRemainSec(), player_.sleepTracksLeft());
  if (label == sleepLabel_) return;
  sleepLabel_ = label;
  emit sleepChanged();
}

void NowPlayingModel::followLiked() {
  const bool liked = track_ && hooks_.liked && hooks_.liked(*track_);
  if (liked == liked_) return;
  liked_ = liked;
  emit likedChanged();
}

void NowPlayingModel::followPane() {
  const QString pane = hooks_.nowPane ? hooks_.nowPane() : QString();
  if (pane == pane_) return;
  pane_ = pane;
  emit paneChanged();
}

void NowPlayingModel::followPrivate() {
  const bool on = hooks_.privateListening && hooks_.privateListening();
  if (on == private_) return;
  private_ = on;
  emit privateChanged();
}

void NowPlayingModel::followArtTint() {
  const bool on = hooks_.artTint && hooks_.artTint();
  if (on == artTint_) return;
  artTint_ = on;
  emit artTintChanged();
}

}  // namespace pylo
