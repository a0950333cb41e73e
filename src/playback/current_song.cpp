#include "playback/current_song.h"

#include <QDebug>

#include "playback/list_player.h"
#include "playback/playback_failures.h"
#include "playback/remote_output.h"
#include "playback/section_loop.h"
#include "playback/speed_control.h"
#include "playback/volume_control.h"

namespace pylo {

qint64 CurrentSong::position() const {
  if (!ctx_.live()) return ctx_.queueState.position;
  if (hold_.entry) return hold_.position.value_or(0);
  return ctx_.handler.positionNow();
}

void CurrentSong::onCurrentIndexChanged() {
  if (ctx_.settled() && !ctx_.loadingRestored()) {
    startCurrentTrack();
    lookAhead();
  }
  ctx_.noteSnapshot();
  ctx_.notify();
}

void CurrentSong::startCurrentTrack(SongStart start) {
  checkHold();
  const QueueEntryPtr entry = ctx_.currentEntry();
  if (entry && entry->pending) {
    fetchCurrent(entry);
    return;
  }
  const TrackPtr track = ctx_.currentTrack();
  if (!track || ctx_.startedId == track->id) return;
  if (ctx_.listenedId != track->id) {
    ctx_.listenedId = track->id;
    // A station is not a song: tuning in is no listen.
    if (ctx_.hooks.noteListen && !ctx_.isRadioTrack(track)) ctx_.hooks.noteListen(track->id);
  }
  ctx_.flushPlayed();
  ctx_.startedId = track->id;
  ctx_.freshPlay();
  trackStartWork(track, start);
}

QCoro::Task<> CurrentSong::trackStartWork(TrackPtr track, SongStart start) {
  ctx_.loop->forgetUnless(track->id);
  const bool jumpLanded = ctx_.presetStartId == track->id;
  ctx_.presetStartId.reset();
  ctx_.remote->openOnRemote(track, RemoteOpen{.alreadyPositioned = start.alreadyPositioned,
                                              .jumpLanded = jumpLanded,
                                              .fromStart = start.fromStart});
  ctx_.volume->setTrackGain(ctx_.hooks.gainFor ? ctx_.hooks.gainFor(track->id) : 1.0);
  if (ctx_.hooks.noteSong) ctx_.hooks.noteSong(track);
  QCoro::Task<> speeding = ctx_.speed->applyTrackSpeed(track);
  co_await std::move(speeding);
  if (ctx_.startedId != track->id || start.alreadyPositioned || jumpLanded) co_return;
  const qint64 startMs = ctx_.hooks.startMsFor ? ctx_.hooks.startMsFor(*track, start.fromStart) : 0;
  if (startMs <= 0) co_return;
  QCoro::Task<PlayerResult> seeking = ctx_.handler.seekTo(startMs);
  co_await std::move(seeking);
}

QCoro::Task<> CurrentSong::fetchCurrent(QueueEntryPtr entry, bool retry) {
  if (fetchingEntry_ == entry) co_return;
  if (failedEntry_ == entry) {
    if (!retry) co_return;
    failedEntry_.reset();
  }
  fetchingEntry_ = entry;
  QCoro::Task<> fetching = fetchCurrentHeld(entry, retry);
  co_await std::move(fetching);
  if (fetchingEntry_ == entry) fetchingEntry_.reset();
}

QCoro::Task<> CurrentSong::fetchCurrentHeld(QueueEntryPtr entry, bool retry) {
  co_await nextEventLoopTurn();
  PlaybackHandler& handler = ctx_.handler;
  QueueModel& model = ctx_.model;
  if (ctx_.currentEntry() != entry || !entry->pending) co_return;
  if (hold_.entry != entry) hold_ = Hold{entry, handler.playingNow(), std::nullopt};
  // The placeholder clip is never heard while the song's own source is on its way.
  if (handler.playingNow()) handler.pauseNow();
  ctx_.notify();
  SourceSlot source;
  if (retry || !recentlyFailed(*entry, ctx_.now())) {
    QCoro::Task<SourceSlot> fetching = fetch(entry);
    source = co_await std::move(fetching);
  }
  if (hold_.entry != entry) co_return;
  const TrackPtr track = entry->track;
  if (!source) {
    const bool shouldPlay = releaseHold();
    ctx_.notify();
    if (ctx_.currentEntry() != entry) co_return;
    ctx_.failures->noteFailed(track->id);
    failedEntry_ = entry;
    QCoro::Task<PlaybackFailures::FailureStep> moving = ctx_.failures->moveOnAfterFailure(*track);
    if (co_await std::move(moving) != PlaybackFailures::FailureStep::advanced) co_return;
    if (shouldPlay) {
      QCoro::Task<> starting = playQuietly();
      co_await std::move(starting);
    }
    co_return;
  }
  const std::optional<qint64> asked = hold_.position;
  bool filled = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    const int i = model.indexOf(entry);
    if (i < 0 || std::optional<int>(i) != handler.playerIndex() || !entry->pending) co_return PlayerResult();
    QCoro::Task<PlayerResult> swapping = swap(t, i, *source, track);
    const PlayerResult swapped = co_await std::move(swapping);
    if (!swapped) co_return PlayerResult(swapped);
    ctx_.swapping = true;
    QCoro::Task<PlayerResult> seeking = handler.seekTo(asked.value_or(0), i);
    co_await std::move(seeking);
    ctx_.swapping = false;
    filled = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(body, false);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: filling the current song failed (" + ran.error().message + ")";
  const bool shouldPlay = releaseHold();
  if (!filled) {
    if (shouldPlay && !handler.playingNow()) {
      QCoro::Task<> starting = playQuietly();
      co_await std::move(starting);
    }
    claimArrival();
    ctx_.notify();
    co_return;
  }
  startCurrentTrack(SongStart{.alreadyPositioned = asked.has_value()});
  if (shouldPlay) {
    QCoro::Task<> starting = playQuietly();
    co_await std::move(starting);
  }
  ctx_.notify();
  lookAhead();
}

void CurrentSong::checkHold() {
  if (failedEntry_ && failedEntry_ != ctx_.currentEntry()) failedEntry_.reset();
  if (!hold_.entry || hold_.entry == ctx_.currentEntry()) return;
  if (releaseHold() && !ctx_.handler.playingNow()) playQuietly();
}

bool CurrentSong::releaseHold() {
  const bool plays = holdPlays();
  hold_ = Hold{};
  return plays;
}

void CurrentSong::claimArrival() {
  if (ctx_.settled() && !ctx_.loadingRestored()) startCurrentTrack();
}

QCoro::Task<bool> CurrentSong::ensure(QueueEntryPtr entry, bool byUser) {
  if (!entry->pending) co_return true;
  QueueModel& model = ctx_.model;
  if (byUser) {
    if (failedEntry_ == entry) failedEntry_.reset();
    model.beginFetch();
  }
  SourceSlot source;
  if (byUser || !recentlyFailed(*entry, ctx_.now())) {
    QCoro::Task<SourceSlot> fetching = fetch(entry);
    source = co_await std::move(fetching);
  }
  if (byUser) model.endFetch();
  if (!source) co_return false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    const int i = model.indexOf(entry);
    if (i < 0 || !entry->pending || std::optional<int>(i) == ctx_.handler.playerIndex()) co_return PlayerResult();
    QCoro::Task<PlayerResult> swapping = swap(t, i, *source, entry->track);
    const PlayerResult swapped = co_await std::move(swapping);
    co_return swapped;
  };
  QCoro::Task<TransactResult> transaction = model.transact(body, false);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) qDebug().noquote() << "Pylo: filling a song failed (" + ran.error().message + ")";
  claimArrival();
  co_return true;
}

QCoro::Task<CurrentSong::SourceSlot> CurrentSong::fetch(QueueEntryPtr entry) {
  const auto running = inFlight_.constFind(entry.get());
  if (running != inFlight_.constEnd()) {
    const Completion<SourceSlot> shared = running.value();
    const SourceSlot source = co_await shared;
    co_return SourceSlot(source);
  }
  Completion<SourceSlot> shared;
  inFlight_.insert(entry.get(), shared);
  QCoro::Task<SourceSlot> fetching = fetchNow(entry);
  const SourceSlot source = co_await std::move(fetching);
  inFlight_.remove(entry.get());
  shared.complete(source);
  co_return SourceSlot(source);
}

QCoro::Task<CurrentSong::SourceSlot> CurrentSong::fetchNow(QueueEntryPtr entry) {
  QCoro::Task<SourceResult> resolving = ctx_.list->sourceWithin(entry->track);
  const SourceResult source = co_await std::move(resolving);
  if (!source) {
    qDebug().noquote() << "Pylo: cannot fetch \"" + entry->track->title + "\" (" + source.error().message + ")";
    entry->failedAt = ctx_.now();
    co_return SourceSlot();
  }
  entry->failedAt.reset();
  co_return SourceSlot(source.value());
}

bool CurrentSong::recentlyFailed(const QueueEntry& entry, const QDateTime& at) const {
  return entry.failedAt && entry.failedAt->msecsTo(at) < std::chrono::milliseconds(failedFor).count();
}

bool CurrentSong::due(const QueueEntry& entry, const QDateTime& at) const {
  if (recentlyFailed(entry, at)) return false;
  if (entry.pending) return true;
  if (!entry.filledAt) return false;
  return entry.filledAt->msecsTo(at) > std::chrono::milliseconds(freshFor).count();
}

QCoro::Task<PlayerResult> CurrentSong::swap(QueueTransaction& t, int index, PlayableSource source, TrackPtr track,
                                            std::optional<MediaItem> item) {
  PlaybackHandler& handler = ctx_.handler;
  if (handler.sourceCount() != ctx_.model.entries().size()) co_return PlayerResult();
  // The handler puts the new source in after the old one, so the player's index moves.
  const bool moves = index <= handler.playerIndex().value_or(0);
  if (moves) ctx_.swapping = true;
  const std::optional<QDateTime> filledAt =
      ctx_.registry.isInstant(*track) ? std::nullopt : std::optional<QDateTime>(ctx_.now());
  QCoro::Task<PlayerResult> filling = t.fill(index, std::move(source), filledAt, std::move(item));
  const PlayerResult filled = co_await std::move(filling);
  if (moves) ctx_.swapping = false;
  co_return PlayerResult(filled);
}

CurrentSong::AheadKey CurrentSong::aheadKey() const {
  return AheadKey{ctx_.currentIndex(), ctx_.model.entries().size(), ctx_.model.edits(),
                  ctx_.handler.shuffleModeOn(), ctx_.repeat()};
}

QCoro::Task<> CurrentSong::lookAhead() {
  if (lookAheadRunning_) {
    lookAheadAgain_ = true;
    co_return;
  }
  lookAheadRunning_ = true;
  while (true) {
    lookAheadAgain_ = false;
    const AheadKey key = aheadKey();
    QCoro::Task<> pass = lookAheadOnce();
    co_await std::move(pass);
    if (!lookAheadAgain_ || aheadKey() == key) break;
  }
  lookAheadRunning_ = false;
}

QCoro::Task<> CurrentSong::lookAheadOnce() {
  QueueModel& model = ctx_.model;
  if (!ctx_.settled() || model.entries().isEmpty()) co_return;
  const QDateTime at = ctx_.now();
  QList<QueueEntryPtr> kept;
  for (const QueueEntryPtr& entry : model.ahead(ctx_.repeat() != RepeatSetting::off))
    if (due(*entry, at)) kept.append(entry);
  if (kept.isEmpty()) co_return;
  std::vector<QCoro::Task<SourceSlot>> running;
  running.reserve(kept.size());
  for (const QueueEntryPtr& entry : kept) running.push_back(fetch(entry));
  QList<SourceSlot> sources;
  for (QCoro::Task<SourceSlot>& task : running) {
    const SourceSlot source = co_await std::move(task);
    sources.append(source);
  }
  for (qsizetype k = 0; k < kept.size(); ++k) {
    if (!sources[k]) continue;
    const QueueEntryPtr entry = kept[k];
    const PlayableSource source = *sources[k];
    auto body = [this, entry, source](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
      const int i = ctx_.model.indexOf(entry);
      if (i < 0 || std::optional<int>(i) == ctx_.handler.playerIndex() || !due(*entry, ctx_.now()))
        co_return PlayerResult();
      QCoro::Task<PlayerResult> swapping = swap(t, i, source, entry->track);
      const PlayerResult swapped = co_await std::move(swapping);
      co_return swapped;
    };
    QCoro::Task<TransactResult> transaction = model.transact(body);
    const TransactResult ran = co_await std::move(transaction);
    if (!ran) qDebug().noquote() << "Pylo: look-ahead fill failed (" + ran.error().message + ")";
    claimArrival();
  }
}

QCoro::Task<> CurrentSong::playQuietly() {
  QCoro::Task<PlayerResult> starting = ctx_.handler.playEngine();
  const PlayerResult started = co_await std::move(starting);
  if (!started) qDebug().noquote() << "Pylo: play did not start (" + started.error().message + ")";
}

}  // namespace pylo
