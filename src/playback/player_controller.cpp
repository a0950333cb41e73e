#include "playback/player_controller.h"

#include <QDebug>

#include "core/stores/playback_state_store.h"
#include "playback/playable_media.h"

namespace pylo {

PlayerController::PlayerController(PlaybackHandler& handler, const MediaSourceRegistry& registry,
                                   PlaybackStateStore& stateStore, SpeedStore speedStore,
                                   PendingAudio& pending, TimerSource& timers, QObject* parent)
    : QObject(parent),
      handler_(handler),
      model_(handler, queueState_, timers),
      ctx_{*this, handler, registry, stateStore, pending, timers, queueState_, model_, *this},
      speed_(ctx_, std::move(speedStore)),
      volume_(ctx_, stateStore.volume()) {
  ctx_.notify = [this] { notify(); };
  ctx_.speedChanged = [this] { emit speedChanged(); };
  ctx_.volumeChanged = [this] { emit volumeChanged(); };
  ctx_.sleepSecondsChanged = [this] { emit sleepSecondsChanged(); };
  ctx_.positionStream = [this](qint64 positionMs) { emit positionStream(positionMs); };
  ctx_.list = &list_;
  ctx_.current = &current_;
  ctx_.transport = &transport_;
  ctx_.jump = &jump_;
  ctx_.adder = &adder_;
  ctx_.editor = &edits_;
  ctx_.failures = &failures_;
  ctx_.fade = &fade_;
  ctx_.crossfade = &crossfade_;
  ctx_.trim = &trim_;
  ctx_.sleep = &sleep_;
  ctx_.loop = &loop_;
  ctx_.remote = &remote_;
  ctx_.speed = &speed_;
  ctx_.volume = &volume_;
  model_.onChanged = [this] { notify(); };
  wireEvents();
  installHandlerHooks();
}

void PlayerController::wireEvents() {
  connect(&handler_, &PlaybackHandler::currentIndexChanged, this, [this] { current_.onCurrentIndexChanged(); });
  connect(&handler_, &PlaybackHandler::playingChanged, this, &PlayerController::notify);
  connect(&handler_, &PlaybackHandler::playingChanged, this, [this] {
    if (!handler_.playingNow()) crossfade_.stopTail();
  });
  auto orderChanged = [this] {
    ctx_.noteSnapshot();
    current_.lookAhead();
    notify();
  };
  connect(&handler_, &PlaybackHandler::shuffleModeChanged, this, orderChanged);
  connect(&handler_, &PlaybackHandler::loopModeChanged, this, orderChanged);
  connect(&handler_, &PlaybackHandler::errorOccurred, this, [this](const PlayerError& error) {
    qDebug().noquote() << "Pylo: playback error (" + error.message + ")";
    failures_.onPlaybackError();
  });
  connect(&handler_, &PlaybackHandler::autoAdvanced, this,
          [this](std::optional<int> endedIndex) { transport_.onAutoAdvanced(endedIndex); });
  connect(&handler_, &PlaybackHandler::playbackEvent, this, [this] { edits_.notePlaybackEvent(); });
  connect(&handler_, &PlaybackHandler::positionChanged, this, [this] {
    crossfade_.apply();
    trim_.apply();
    failures_.watchForRecovery();
    remote_.noteLocalPosition(position());
  });
  connect(&handler_, &PlaybackHandler::playingChanged, this, [this] { remote_.notePlayingChanged(); });
  connect(&handler_, &PlaybackHandler::processingCompleted, this, [this] { transport_.onProcessingCompleted(); });
}

void PlayerController::installHandlerHooks() {
  handler_.holdsPlay = [this] { return jump_.holdsPlay(); };
  handler_.holdsJump = [this] { return jump_.holdsJump(); };
  handler_.fadeOutForPause = [this] { return fade_.fadeOutForPause(); };
  handler_.fadeInForPlay = [this] { fade_.fadeInForPlay(); };
  handler_.pauseLanded = [this] { fade_.pauseLanded(); };
  handler_.onNext = [this] { return transport_.next(); };
  handler_.onPrevious = [this] { return transport_.previous(); };
  handler_.onPushSpeed = [this] { return speed_.pushSpeed(); };
  handler_.onReopenLive = [this] { return failures_.reopenLive(); };
  handler_.readWaiting = [this] { return transport_.waitingToPlay(); };
  handler_.readJumpingTo = [this] { return jump_.jumpingTo(); };
}

void PlayerController::setRestoredPlayPending(bool pending) {
  if (ctx_.restoredPlayPending == pending) return;
  ctx_.restoredPlayPending = pending;
  notify();
}

void PlayerController::refreshTracks(const TrackList& tracks) {
  QHash<QString, TrackPtr> byId;
  for (const TrackPtr& track : tracks) byId.insert(track->id, track);
  const TrackList changed = model_.refreshTracks(byId);
  if (changed.isEmpty()) return;
  QHash<QString, MediaItem> items;
  for (const TrackPtr& track : changed) items.insert(track->id, mediaItemFor(*track, ctx_.fallbackArt()));
  handler_.replaceQueueItems(items);
  notify();
}

void PlayerController::notify() {
  emit changed();
  const bool nowPlaying = playing();
  if (nowPlaying != playingShown_) {
    playingShown_ = nowPlaying;
    emit playingChanged();
  }
  const bool waiting = transport_.waitingToPlay();
  if (waiting != waitingShown_) {
    waitingShown_ = waiting;
    handler_.refreshControls();
  }
}

}  // namespace pylo
