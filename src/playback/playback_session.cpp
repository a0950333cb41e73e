#include "playback/playback_session.h"

#include <QDebug>
#include <QHash>
#include <algorithm>

#include "playback/playable_media.h"
#include "playback/player_controller.h"
#include "playback/position_file.h"

namespace pylo {

PlaybackSession::PlaybackSession(PlayerController& player, PlaybackHandler& handler,
                                 PlaybackStateStore& store, PositionFile* positionFile,
                                 TimerSource& timers, QObject* parent)
    : QObject(parent),
      player_(player),
      handler_(handler),
      store_(store),
      positionFile_(positionFile),
      timers_(timers) {
  // Song, order and queue changes reach persistSnapshot through the player controller's hooks.
  connect(&handler_, &PlaybackHandler::playingChanged, this, &PlaybackSession::schedulePositionPersist);
}

PlaybackSession::~PlaybackSession() = default;

bool PlaybackSession::radio(const Track& track) const {
  return isRadio ? isRadio(track) : track.sourceId == "radio";
}

bool PlaybackSession::hasQueue() const { return player_.hasQueue(); }

PlaybackSnapshot PlaybackSession::snapshotNow() const {
  PlaybackSnapshot snapshot;
  const QList<QueueEntryPtr>& entries = player_.model().entries();
  snapshot.queue.reserve(entries.size());
  for (const QueueEntryPtr& entry : entries) snapshot.queue.append(entry->track->id);
  snapshot.index = player_.currentIndex();
  snapshot.position = std::max<qint64>(0, player_.position());
  snapshot.shuffle = handler_.shuffleModeOn();
  snapshot.repeat = handler_.repeatMode();
  return snapshot;
}

void PlaybackSession::writePositionFile(const TrackPtr& track, qint64 ms) {
  if (!positionFile_ || !track || radio(*track)) return;
  positionFile_->write(track->id, std::max<qint64>(0, ms));
}

void PlaybackSession::cancelRestoredPlay() { player_.setRestoredPlayPending(false); }

bool PlaybackSession::restoredPlayPending() const { return player_.restoredPlayPending(); }

void PlaybackSession::persistSnapshot() {
  if (loadingRestored_) return;
  const TrackPtr track = player_.currentTrack();
  if (track && player_.playing() && track->sourceId != "deezer" && track->sourceId != "cloudstream")
    pendingLastPlayed_ = LastPlayed{"local", track->id, track->title, track->displayArtist(), ""};
  if (hasQueue()) {
    snapshotDirty_ = true;
    writePositionFile(track, player_.position());
  }
  if (!pendingLastPlayed_ && !snapshotDirty_) return;
  const bool newRecord = pendingLastPlayed_ && !store_.holdsLastPlayed(*pendingLastPlayed_);
  if (newRecord || (snapshotDirty_ && !store_.onlyPositionMoved(snapshotNow()))) {
    flushSnapshot();
    return;
  }
  // Only the position moved: written once, at most snapshotDelay after the first such change.
  if (!snapshotTimer_) snapshotTimer_ = timers_.start(snapshotDelay, [this] { flushSnapshot(); });
}

void PlaybackSession::flushSnapshot() {
  snapshotTimer_.reset();
  if (pendingLastPlayed_) store_.saveLastPlayed(*std::exchange(pendingLastPlayed_, std::nullopt));
  if (!std::exchange(snapshotDirty_, false)) return;
  if (loadingRestored_) return;
  if (hasQueue()) store_.save(snapshotNow());
}

void PlaybackSession::flushPosition() {
  flushSnapshot();
  const TrackPtr track = player_.currentTrack();
  if (!hasQueue() || !track || radio(*track)) return;
  const qint64 ms = std::max<qint64>(0, player_.position());
  store_.savePosition(ms);
  writePositionFile(track, ms);
}

void PlaybackSession::flushAtQuit() {
  positionTimer_.reset();
  snapshotDirty_ = snapshotDirty_ || hasQueue();
  flushSnapshot();
  const TrackPtr track = player_.currentTrack();
  if (!hasQueue() || !track || radio(*track)) return;
  const qint64 ms = std::max<qint64>(0, player_.position());
  store_.savePosition(ms);
  if (positionFile_) positionFile_->writeAtQuit(track->id, ms);
}

void PlaybackSession::savePosition(qint64 ms) {
  const TrackPtr track = player_.currentTrack();
  if (!hasQueue() || !track || radio(*track)) return;
  store_.savePosition(std::max<qint64>(0, ms));
  writePositionFile(track, ms);
}

void PlaybackSession::queueCleared() {
  snapshotTimer_.reset();
  positionTimer_.reset();
  snapshotDirty_ = false;
  if (positionFile_) positionFile_->clear();
}

void PlaybackSession::schedulePositionPersist() {
  positionTimer_.reset();
  if (handler_.playingNow()) {
    positionTimer_ = timers_.start(positionPeriod, [this] { onPositionTick(); });
    return;
  }
  if (hasQueue()) flushPosition();
}

void PlaybackSession::onPositionTick() {
  positionTimer_ = timers_.start(positionPeriod, [this] { onPositionTick(); });
  const TrackPtr track = player_.currentTrack();
  if (!hasQueue() || !track || radio(*track)) return;
  const qint64 ms = std::max<qint64>(0, player_.position());
  if (positionFile_) {
    positionFile_->write(track->id, ms);
  } else {
    store_.savePosition(ms);
  }
}

// ---- restore ----

QCoro::Task<> PlaybackSession::restore(TrackList libraryTracks) {
  QueueModel& model = player_.model();
  const SessionPhase phase = model.state().phase;
  if (hasQueue() || phase == SessionPhase::resolving || phase == SessionPhase::installing ||
      model.userSessions() >= 1)
    co_return;
  const std::optional<PlaybackSnapshot> saved = store_.load();
  if (!saved) co_return;
  QHash<QString, TrackPtr> byId;
  byId.reserve(libraryTracks.size());
  for (const TrackPtr& track : libraryTracks) byId.insert(track->id, track);
  TrackList tracks;
  QList<int> savedAt;
  for (int i = 0; i < saved->queue.size(); ++i) {
    const QString& id = saved->queue.at(i);
    TrackPtr track = byId.value(id);
    if (!track && trackFor) track = trackFor(id);
    if (!track) continue;
    tracks.append(track);
    savedAt.append(i);
  }
  if (tracks.isEmpty()) co_return;
  const qsizetype found = savedAt.indexOf(int(saved->index));
  int index = 0;
  qint64 position = 0;
  if (found >= 0) {
    index = int(found);
    position = saved->position;
    if (positionFile_) {
      QCoro::Task<std::optional<SavedPosition>> reading = positionFile_->read();
      const std::optional<SavedPosition> exact = co_await std::move(reading);
      if (exact && exact->id == tracks.at(index)->id) position = exact->ms;
    }
  }
  // A bad stored value never starts a song before its beginning.
  position = std::max<qint64>(0, position);
  const int session = model.sessions();
  bool installed = false;
  auto body = [&, this](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (session != model.sessions() || hasQueue() || model.userSessions() >= 1) co_return PlayerResult();
    t.restoreCold(tracks, index, position);
    installed = true;
    player_.markListened(tracks.at(index)->id);
    loadingRestored_ = true;
    QCoro::Task<PlayerResult> shuffling = handler_.setShuffleMode(saved->shuffle);
    const PlayerResult shuffled = co_await std::move(shuffling);
    if (!shuffled)
      qDebug().noquote() << "Pylo: could not restore shuffle and repeat (" + shuffled.error().message + ")";
    handler_.setRepeatMode(saved->repeat);
    loadingRestored_ = false;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(body);
  co_await std::move(transaction);
  if (!installed) co_return;
  // The desktop's media controls show the restored song, paused at its place, before any
  // audio loads.
  nameRestoredSong();
  emit player_.changed();
}

QCoro::Task<> PlaybackSession::playRestored() {
  if (!player_.restoredPlayPending()) {
    player_.setRestoredPlayPending(true);
    nameRestoredSong();
  }
  const int session = player_.model().sessions();
  QCoro::Task<bool> hydrating = hydrateFor(session);
  const bool live = co_await std::move(hydrating);
  const bool pending = player_.restoredPlayPending();
  player_.setRestoredPlayPending(false);
  if (live && pending) {
    QCoro::Task<PlayerResult> resuming = handler_.resume();
    co_await std::move(resuming);
  }
}

void PlaybackSession::nameRestoredSong() {
  const TrackPtr track = player_.currentTrack();
  if (!track || !nameSong || (hasPublishedItem && hasPublishedItem())) return;
  if (player_.model().state().phase == SessionPhase::live) return;
  nameSong(mediaItemFor(*track, defaultArtUri ? defaultArtUri() : QUrl()));
}

QCoro::Task<bool> PlaybackSession::hydrateFor(int session) {
  QCoro::Task<> hydrating = hydrate();
  co_await std::move(hydrating);
  const QueueModel& model = player_.model();
  co_return model.state().phase == SessionPhase::live && model.sessions() == session;
}

QCoro::Task<> PlaybackSession::hydrate() {
  if (hydrating_) {
    Done running = *hydrating_;
    co_await running;
    co_return;
  }
  if (player_.model().state().phase == SessionPhase::live || !hasQueue()) co_return;
  Done finished;
  hydrating_ = finished;
  hydrateNow(finished);
  co_await finished;
}

QCoro::Task<> PlaybackSession::hydrateNow(Done finished) {
  QueueModel& model = player_.model();
  if (model.state().phase != SessionPhase::cold || !hasQueue()) {
    hydrating_.reset();
    finished.complete({});
    co_return;
  }
  const int session = model.sessions();
  model.beginRestoredLoad();
  bool loaded = false;
  bool sameSong = false;
  bool fromStart = false;
  qint64 startMs = 0;
  while (true) {
    const int edits = model.edits();
    const TrackList tracks = model.tracks();
    const int index = model.state().index;
    QCoro::Task<ResolvedQueue> preparing = player_.prepareQueue(tracks, index, handler_.shuffleModeOn() ? 0 : 2);
    ResolvedQueue prepared = co_await std::move(preparing);
    if (model.state().phase == SessionPhase::live || model.sessions() != session) break;
    if (model.edits() != edits) continue;
    if (prepared.entries.isEmpty()) {
      qDebug().noquote() << "Pylo: nothing in the restored queue could be opened";
      break;
    }
    bool again = false;
    auto body = [&, this](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
      if (model.edits() != edits) {
        again = model.sessions() == session;
        co_return PlayerResult();
      }
      if (model.sessions() != session) co_return PlayerResult();
      const int aimed = std::clamp(model.state().index, 0, int(tracks.size()) - 1);
      const int at = prepared.indexFor(aimed);
      if (aimed != index && prepared.entries.at(at)->pending) {
        again = true;
        co_return PlayerResult();
      }
      sameSong = prepared.entries.at(at)->track->id == tracks.at(aimed)->id;
      startMs = sameSong ? model.state().position : 0;
      fromStart = model.state().fromStart;
      loadingRestored_ = true;
      QCoro::Task<PlayerResult> loading = t.loadRestored(std::move(prepared.entries), std::move(prepared.items),
                                                         std::move(prepared.sources), at, startMs);
      const PlayerResult result = co_await std::move(loading);
      loadingRestored_ = false;
      if (!result) co_return PlayerResult(result);
      if (model.sessions() == session) {
        t.goLive();
        loaded = true;
      }
      co_return PlayerResult();
    };
    QCoro::Task<TransactResult> transaction = model.transact(body, false);
    const TransactResult outcome = co_await std::move(transaction);
    if (!outcome) {
      qDebug().noquote() << "Pylo: could not load restored queue (" + outcome.error().message + ")";
      break;
    }
    if (!again) break;
  }
  if (loaded) {
    const bool needsSeek = model.state().position != startMs;
    if (startCurrentTrack) {
      QCoro::Task<> starting = startCurrentTrack(
          SongStart{.alreadyPositioned = needsSeek || (sameSong && startMs > 0), .fromStart = fromStart});
      co_await std::move(starting);
    }
    if (needsSeek && seekPlayer) {
      QCoro::Task<> seeking = seekPlayer(model.state().position);
      co_await std::move(seeking);
    }
    if (lookAhead) {
      QCoro::Task<> looking = lookAhead();
      co_await std::move(looking);
    }
  } else {
    model.restoredLoadEnded();
  }
  emit player_.changed();
  hydrating_.reset();
  finished.complete({});
}

QCoro::Task<> PlaybackSession::playFromSession() {
  if (!hasQueue()) {
    QCoro::Task<PlayerResult> resuming = handler_.resume();
    co_await std::move(resuming);
    co_return;
  }
  // Play never pauses; otherwise it is the toggle, which restarts a finished queue and loads
  // a restored one.
  if (player_.playing()) co_return;
  QCoro::Task<> toggling = player_.toggle();
  co_await std::move(toggling);
}

QCoro::Task<> PlaybackSession::seekFromSession(qint64 positionMs) {
  QCoro::Task<> seeking = player_.seekFromSession(std::max<qint64>(0, positionMs));
  co_await std::move(seeking);
}

qint64 PlaybackSession::startMsFor(const Track& track, bool fromStart) const {
  const StartMarks marks = marksFor ? marksFor(track) : StartMarks{};
  if (marks.resumeMs >= 1 && !fromStart) return marks.resumeMs;
  return std::max<qint64>(0, marks.trimStartMs);
}

// ---- the one-shot restore ----

QCoro::Task<> SessionRestore::attempt() {
  if (done || running) co_return;
  if (enabled && !enabled()) co_return;
  const bool empty = libraryEmpty && libraryEmpty();
  if (empty && libraryBusy && libraryBusy()) co_return;
  if (hasQueue && hasQueue()) {
    done = true;
    co_return;
  }
  running = true;
  if (restore) {
    QCoro::Task<> restoring = restore();
    co_await std::move(restoring);
  }
  running = false;
  if ((hasQueue && hasQueue()) || !(libraryEmpty && libraryEmpty())) done = true;
}

}  // namespace pylo
