#include "playback/player_controller.h"

#include <QDebug>
#include <cmath>
#include <numeric>

#include "core/async/completion.h"
#include "core/stores/playback_state_store.h"

namespace pylo {

namespace {

constexpr double minSpeed = 0.25;
constexpr double maxSpeed = 4.0;

QCoro::Task<> settle(QCoro::Task<SourceResult> resolving, Completion<SourceResult> race) {
  const SourceResult result = co_await std::move(resolving);
  race.complete(result);
}

}  // namespace

struct PlayerController::Plan {
  TrackList tracks;
  QList<std::optional<MediaItem>> items;
  QList<std::optional<PlayableSource>> sources;
  QList<std::optional<QDateTime>> filled;
  QList<bool> failed;
  QList<bool> needsFetch;

  explicit Plan(const TrackList& list)
      : tracks(list),
        items(list.size()),
        sources(list.size()),
        filled(list.size()),
        failed(list.size(), false),
        needsFetch(list.size(), false) {}
};

int ResolvedQueue::indexFor(int i) const {
  for (int at = 0; at < origins.size(); ++at)
    if (origins[at] >= i) return at;
  return std::max(0, int(origins.size()) - 1);
}

PlayerController::PlayerController(PlaybackHandler& handler, const MediaSourceRegistry& registry,
                                   PlaybackStateStore& stateStore, SpeedStore speedStore,
                                   PendingAudio& pending, TimerSource& timers, QObject* parent)
    : QObject(parent),
      handler_(handler),
      registry_(registry),
      stateStore_(stateStore),
      speedStore_(std::move(speedStore)),
      pending_(pending),
      timers_(timers),
      model_(handler, queueState_, timers) {
  addChain_.complete({});
  model_.onChanged = [this] { notify(); };
  connect(&handler_, &PlaybackHandler::currentIndexChanged, this, &PlayerController::onCurrentIndexChanged);
  connect(&handler_, &PlaybackHandler::playingChanged, this, &PlayerController::notify);
  connect(&handler_, &PlaybackHandler::playingChanged, this, [this] {
    if (!handler_.playingNow()) stopTail();
  });
  connect(&handler_, &PlaybackHandler::shuffleModeChanged, this, [this] {
    noteSnapshot();
    lookAhead();
    notify();
  });
  connect(&handler_, &PlaybackHandler::loopModeChanged, this, [this] {
    noteSnapshot();
    lookAhead();
    notify();
  });
  connect(&handler_, &PlaybackHandler::errorOccurred, this, [this](const PlayerError& error) {
    qDebug().noquote() << "Pylo: playback error (" + error.message + ")";
    onPlaybackError();
  });
  connect(&handler_, &PlaybackHandler::autoAdvanced, this, &PlayerController::onAutoAdvanced);
  connect(&handler_, &PlaybackHandler::playbackEvent, this, [this] {
    if (removal_ == Removal::landed) removal_ = Removal::none;
  });
  connect(&handler_, &PlaybackHandler::positionChanged, this, &PlayerController::applyCrossfade);
  connect(&handler_, &PlaybackHandler::positionChanged, this, &PlayerController::applyMarks);
  connect(&handler_, &PlaybackHandler::positionChanged, this, &PlayerController::watchForRecovery);
  connect(&handler_, &PlaybackHandler::positionChanged, this, &PlayerController::onLocalPosition);
  connect(&handler_, &PlaybackHandler::playingChanged, this, [this] {
    if (!elsewhere()) remotePlayOnOpen_ = false;
  });
  connect(&handler_, &PlaybackHandler::processingCompleted, this, &PlayerController::onProcessingCompleted);
  handler_.holdsPlay = [this] { return holdsPlay(); };
  handler_.holdsJump = [this] { return holdsJump(); };
  handler_.fadeOutForPause = [this] { return fadeOutForPause(); };
  handler_.fadeInForPlay = [this] { fadeInForPlay(); };
  handler_.pauseLanded = [this] { pauseLanded(); };
  handler_.onNext = [this] { return next(); };
  handler_.onPrevious = [this] { return previous(); };
  handler_.onPushSpeed = [this] { return pushSpeed(); };
  handler_.onReopenLive = [this] { return reopenLive(); };
  handler_.readWaiting = [this] { return waitingToPlay(); };
  handler_.readJumpingTo = [this] { return jumpingTo(); };
  // A stored speed outside the player's range is brought into it.
  speed_ = clampSpeed(speedStore_.speed ? speedStore_.speed() : 1.0);
  volume_ = std::clamp(stateStore_.volume(), 0.0, 1.0);
  unmutedVolume_ = volume_ > 0 ? volume_ : 1.0;
}

qint64 PlayerController::position() const {
  if (queueState_.phase != SessionPhase::live) return queueState_.position;
  if (heldEntry_) return heldPosition_.value_or(0);
  return handler_.positionNow();
}

bool PlayerController::songPlaying() const {
  if (fadingOut_) return false;
  return handler_.playingNow() || (heldEntry_ && heldPlays_) || restoredPlayPending_;
}

bool PlayerController::playing() const {
  if (songPlaying()) return true;
  return !fadingOut_ && jumpingTo().has_value() && !pausedSince(jumpTurn_);
}

bool PlayerController::waitingToPlay() const {
  if (fadingOut_) return false;
  return (heldEntry_ && heldPlays_) || restoredPlayPending_ ||
         (jumpingTo().has_value() && !pausedSince(jumpTurn_));
}

void PlayerController::setRestoredPlayPending(bool pending) {
  if (restoredPlayPending_ == pending) return;
  restoredPlayPending_ = pending;
  notify();
}

qint64 PlayerController::currentDuration() const {
  const QueueEntryPtr entry = currentEntry();
  // The placeholder clip's own length is never shown.
  if (entry && entry->pending) return entry->track->durationMs;
  const std::optional<qint64> playerDuration = handler_.durationNow();
  if (playerDuration && *playerDuration > 0) return *playerDuration;
  return entry ? entry->track->durationMs : 0;
}

TrackList PlayerController::playOrderAhead() const {
  const QList<int> order = model_.playOrder();
  const qsizetype p = order.indexOf(currentIndex());
  TrackList out;
  if (order.isEmpty() || p < 0) return out;
  const qsizetype n = order.size();
  const qsizetype count = repeat() == RepeatSetting::all ? n : n - p;
  out.reserve(count);
  for (qsizetype i = 0; i < count; ++i) out.append(model_.trackAt(order.at((p + i) % n)));
  return out;
}

void PlayerController::notify() {
  emit changed();
  const bool nowPlaying = playing();
  if (nowPlaying != playingShown_) {
    playingShown_ = nowPlaying;
    emit playingChanged();
  }
  const bool waiting = waitingToPlay();
  if (waiting != waitingShown_) {
    waitingShown_ = waiting;
    handler_.refreshControls();
  }
}

QCoro::Task<SourceResult> PlayerController::sourceWithin(TrackPtr track) {
  Completion<SourceResult> race;
  std::unique_ptr<PendingTimer> timer = timers_.start(resolveDeadline, [race]() mutable {
    race.complete(SourceResult(Unexpected{SourceError{SourceFailure::resolve, "gave no answer in 20 s"}}));
  });
  settle(audioSourceFor(registry_, std::move(track)), race);
  const SourceResult result = co_await race;
  co_return result;
}

QCoro::Task<> PlayerController::itemsFor(Plan& plan) {
  const QUrl fallback = defaultArtUri ? defaultArtUri() : QUrl();
  for (int i = 0; i < plan.tracks.size(); ++i) plan.items[i] = mediaItemFor(*plan.tracks[i], fallback);
  co_return;
}

QCoro::Task<> PlayerController::fetchInto(Plan& plan, int index) {
  if (plan.failed[index]) co_return;
  const TrackPtr track = plan.tracks[index];
  QCoro::Task<SourceResult> resolving = sourceWithin(track);
  const SourceResult source = co_await std::move(resolving);
  if (!source) {
    qDebug().noquote() << "Pylo: cannot play \"" + track->title + "\" (" + source.error().message + ")";
    plan.failed[index] = true;
    co_return;
  }
  plan.sources[index] = source.value();
  if (plan.needsFetch[index]) plan.filled[index] = now();
}

QCoro::Task<> PlayerController::fetchGroup(Plan& plan, QList<int> indexes) {
  std::vector<QCoro::Task<>> running;
  running.reserve(indexes.size());
  for (int index : indexes) running.push_back(fetchInto(plan, index));
  for (QCoro::Task<>& task : running) co_await std::move(task);
}

QCoro::Task<> PlayerController::fetchAll(Plan& plan, const QList<int>& indexes) {
  for (qsizetype from = 0; from < indexes.size(); from += batchSize) {
    QCoro::Task<> group = fetchGroup(plan, indexes.mid(from, batchSize));
    co_await std::move(group);
  }
}

ResolvedQueue PlayerController::finish(const Plan& plan, const std::optional<QUrl>& placeholder) const {
  ResolvedQueue out;
  for (int i = 0; i < plan.tracks.size(); ++i) {
    if (plan.failed[i] || !plan.items[i] || (!plan.sources[i] && !placeholder)) {
      ++out.skipped;
      continue;
    }
    QueueEntryPtr entry = makeEntry(plan.tracks[i], !plan.sources[i].has_value());
    entry->filledAt = plan.filled[i];
    out.entries.append(entry);
    out.items.append(*plan.items[i]);
    out.sources.append(plan.sources[i] ? *plan.sources[i] : PlayableSource{*placeholder, {}});
    out.origins.append(i);
  }
  return out;
}

QCoro::Task<ResolvedQueue> PlayerController::prepareQueue(const TrackList& tracks, int start, int ahead) {
  QCoro::Task<std::optional<QUrl>> standIn = pending_.uri();
  const std::optional<QUrl> placeholder = co_await std::move(standIn);
  Plan plan(tracks);
  const int n = int(tracks.size());
  QList<int> all(n);
  std::iota(all.begin(), all.end(), 0);
  QCoro::Task<> describing = itemsFor(plan);
  co_await std::move(describing);
  if (!placeholder) {
    for (int i = 0; i < n; ++i) plan.needsFetch[i] = !registry_.isInstant(*tracks[i]);
    QCoro::Task<> everything = fetchAll(plan, all);
    co_await std::move(everything);
    co_return finish(plan, std::nullopt);
  }
  QList<int> instant;
  for (int i = 0; i < n; ++i) {
    plan.needsFetch[i] = !registry_.isInstant(*tracks[i]);
    if (!plan.needsFetch[i]) instant.append(i);
  }
  QCoro::Task<> local = fetchAll(plan, instant);
  co_await std::move(local);
  if (n == 0) co_return finish(plan, placeholder);

  const int s = std::clamp(start, 0, n - 1);
  QList<int> trial;
  trial.reserve(n);
  for (int i = s; i < n; ++i) trial.append(i);
  for (int i = s - 1; i >= 0; --i) trial.append(i);
  const int forward = n - s;
  auto untried = [&](int i) { return plan.needsFetch[i] && !plan.sources[i] && !plan.failed[i]; };
  int size = ahead + 1;
  for (int pos = 0; pos < n; ++pos) {
    const int d = trial[pos];
    if (untried(d)) {
      QList<int> batch;
      // A batch begun in the forward part does not reach into the backward part.
      const int limit = pos < forward ? forward : n;
      for (int q = pos; q < limit && batch.size() < size; ++q)
        if (untried(trial[q])) batch.append(trial[q]);
      QCoro::Task<> group = fetchGroup(plan, batch);
      co_await std::move(group);
      size = batchSize;
    }
    if (plan.sources[d]) break;
  }
  co_return finish(plan, placeholder);
}

QCoro::Task<PlayerResult> PlayerController::installOrClear(QueueTransaction& t, ResolvedQueue resolved,
                                                           int start, std::optional<bool> shuffle) {
  listenedId_.reset();
  startedId_.reset();
  if (shuffle) {
    QCoro::Task<PlayerResult> switching = handler_.setShuffleMode(*shuffle);
    const PlayerResult switched = co_await std::move(switching);
    if (!switched) qDebug().noquote() << "Pylo: failed to open queue (" + switched.error().message + ")";
  }
  const int at = resolved.indexFor(start);
  QCoro::Task<PlayerResult> installing =
      t.install(std::move(resolved.entries), std::move(resolved.items), std::move(resolved.sources), at);
  const PlayerResult installed = co_await std::move(installing);
  if (!installed) {
    qDebug().noquote() << "Pylo: failed to open queue (" + installed.error().message + ")";
    // The player may hold the old list or part of the new one: clear both, so that playback
    // never runs on a list other than the one shown.
    QCoro::Task<PlayerResult> clearing = t.clear();
    co_await std::move(clearing);
    co_return PlayerResult(installed);
  }
  if (shuffle == true) handler_.reshuffle();
  co_return PlayerResult();
}

QCoro::Task<> PlayerController::playFromTracks(TrackList tracks, int index, std::optional<bool> shuffle) {
  if (tracks.isEmpty()) co_return;
  SessionTicket ticket = model_.beginSession(true);
  restoredPlayPending_ = false;
  repairedIds_.clear();
  forgetFailures();
  const bool shuffled = shuffle.value_or(handler_.shuffleModeOn());
  QCoro::Task<ResolvedQueue> preparing = prepareQueue(tracks, index, shuffled ? 0 : 2);
  ResolvedQueue resolved = co_await std::move(preparing);
  if (ticket.stamp != model_.edits()) {
    model_.endInstall(ticket);
    co_return;
  }
  if (resolved.entries.isEmpty()) {
    qDebug().noquote() << QString("Pylo: none of %1 tracks could be opened").arg(tracks.size());
    notify();
    model_.endInstall(ticket);
    co_return;
  }
  bool installed = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (ticket.stamp != model_.edits()) co_return PlayerResult();
    QCoro::Task<PlayerResult> running = installOrClear(t, std::move(resolved), index, shuffle);
    const PlayerResult result = co_await std::move(running);
    installed = result.has_value();
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model_.transact(body, false);
  co_await std::move(transaction);
  model_.endInstall(ticket);
  if (!installed || ticket.stamp != model_.edits()) co_return;
  startCurrentTrack();
  noteSnapshot();
  notify();
  lookAhead();
  QCoro::Task<PlayerResult> starting = handler_.resume();
  const PlayerResult started = co_await std::move(starting);
  if (!started) qDebug().noquote() << "Pylo: play did not start (" + started.error().message + ")";
}

double PlayerController::clampSpeed(double speed) {
  if (!std::isfinite(speed)) return 1.0;
  return std::clamp(speed, minSpeed, maxSpeed);
}

double PlayerController::effectiveSpeed() const { return holds_.active().value_or(speed_); }

QCoro::Task<> PlayerController::setSpeed(double speed) {
  QCoro::Task<> setting = setSpeedFrom(true, speed);
  co_await std::move(setting);
}

QCoro::Task<> PlayerController::setSpeedFrom(bool byUser, double speed) {
  const double s = clampSpeed(speed);
  if (s == speed_) co_return;
  // The time played so far counts at the old speed.
  flushPlayed();
  speed_ = s;
  if (byUser) {
    speedSaveTrack_ = currentTrack();
    speedToSave_ = s;
    speedSaveTimer_ = timers_.start(speedSaveDelay, [this] { saveSpeed(); });
  }
  emit speedChanged();
  notify();
  QCoro::Task<> pushing = pushSpeed();
  co_await std::move(pushing);
}

void PlayerController::saveSpeed() {
  speedSaveTimer_.reset();
  if (!(speedToSave_ > 0)) return;
  if (speedSaveTrack_ && savePodcastSpeed && savePodcastSpeed(*speedSaveTrack_, speedToSave_)) return;
  if (speedStore_.saveSpeed) speedStore_.saveSpeed(speedToSave_);
}

QCoro::Task<> PlayerController::applyTrackSpeed(TrackPtr track) {
  const double own = track && podcastSpeedFor ? podcastSpeedFor(*track) : 0.0;
  if (!(own > 0)) {
    if (!speedBeforeTrack_) co_return;
    const double before = *std::exchange(speedBeforeTrack_, std::nullopt);
    QCoro::Task<> back = setSpeedFrom(false, before);
    co_await std::move(back);
    co_return;
  }
  // From one song with its own speed to the next, the user's speed stays kept.
  if (!speedBeforeTrack_) speedBeforeTrack_ = speed_;
  QCoro::Task<> setting = setSpeedFrom(false, own);
  co_await std::move(setting);
}

QCoro::Task<> PlayerController::reapplyTrackSpeed() {
  const TrackPtr track = currentTrack();
  if (!track) co_return;
  QCoro::Task<> applying = applyTrackSpeed(track);
  co_await std::move(applying);
}

void PlayerController::holdSpeed(const void* owner, double speed) {
  const double s = clampSpeed(speed);
  if (holds_.holding(owner, s)) return;
  flushPlayed();
  holds_.hold(owner, s);
  emit speedChanged();
  notify();
  pushSpeed();
}

void PlayerController::releaseHoldSpeed(const void* owner) {
  if (!holds_.active() || !holds_.release(owner)) return;
  flushPlayed();
  emit speedChanged();
  notify();
  pushSpeed();
}

QCoro::Task<> PlayerController::pushSpeed() {
  if (speedPushing_) {
    speedPushAgain_ = true;
    co_return;
  }
  while (true) {
    speedPushing_ = true;
    const double s = effectiveSpeed();
    QCoro::Task<PlayerResult> pushing = handler_.setSpeed(s);
    const PlayerResult pushed = co_await std::move(pushing);
    if (!pushed)
      qDebug().noquote() << QString("Pylo: playback speed %1 failed (%2)").arg(s).arg(pushed.error().message);
    if (outputsWired_ && elsewhere()) remote_.setSpeed(s);
    speedPushing_ = false;
    if (!std::exchange(speedPushAgain_, false) || effectiveSpeed() == s) co_return;
  }
}

void PlayerController::setVolume(double value, bool persist) {
  const double v = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : volume_;
  if (v > 0) unmutedVolume_ = v;
  if (persist) stateStore_.saveVolume(v);
  if (v == volume_) return;
  volume_ = v;
  applyVolume();
  emit volumeChanged();
  notify();
}

void PlayerController::toggleMute() { setVolume(volume_ > 0 ? 0.0 : (unmutedVolume_ > 0 ? unmutedVolume_ : 1.0)); }

void PlayerController::setOutputGain(double gain) {
  const double g = std::isfinite(gain) ? std::clamp(gain, 0.0, 1.0) : 1.0;
  if (g == outputGain_) return;
  outputGain_ = g;
  applyVolume();
}

double PlayerController::playerVolume() const {
  // The user's volume and the fade levels enter squared, a curve that sounds even to the ear.
  const double product = crossfadeLevel_ * crossfadeLevel_ * volume_ * volume_ * transportLevel_ *
                         transportLevel_ * trackGain_ * sleepFade_ * outputGain_;
  return std::clamp(product, 0.0, 1.0);
}

void PlayerController::applyVolume() { handler_.setVolume(playerVolume()); }

}  // namespace pylo
