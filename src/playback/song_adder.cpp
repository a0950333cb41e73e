#include "playback/song_adder.h"

#include <QDebug>

#include "playback/current_song.h"
#include "playback/list_player.h"

namespace pylo {

SongAdder::SongAdder(PlayerContext& ctx) : ctx_(ctx) { addChain_.complete({}); }

QCoro::Task<bool> SongAdder::add(TrackPtr track, AddOptions options) {
  const Done previous = addChain_;
  Done mine;
  addChain_ = mine;
  co_await previous;
  QCoro::Task<bool> adding = addNow(std::move(track), options);
  const bool added = co_await std::move(adding);
  mine.complete({});
  co_return added;
}

QCoro::Task<> SongAdder::serially(std::function<QCoro::Task<>()> action) {
  const Done previous = addChain_;
  Done mine;
  addChain_ = mine;
  co_await previous;
  QCoro::Task<> running = action();
  co_await std::move(running);
  mine.complete({});
}

QCoro::Task<std::optional<bool>> SongAdder::addCold(const TrackPtr& track, AddOptions options) {
  QCoro::Task<std::optional<bool>> editing = editCold(
      [this, options] { return !(options.byApp && ctx_.mustYield()); },
      [this, &track, options](QueueTransaction& t) {
        if (options.next) {
          t.insertCold(ctx_.currentIndex() + 1, track);
        } else {
          t.appendCold(track);
        }
      });
  co_return co_await std::move(editing);
}

QCoro::Task<std::optional<bool>> SongAdder::appendAllCold(const TrackList& tracks) {
  QCoro::Task<std::optional<bool>> editing = editCold({}, [&tracks](QueueTransaction& t) {
    for (const TrackPtr& track : tracks) t.appendCold(track);
  });
  co_return co_await std::move(editing);
}

QCoro::Task<std::optional<bool>> SongAdder::editCold(std::function<bool()> mayEdit,
                                                     std::function<void(QueueTransaction&)> edit) {
  QueueModel& model = ctx_.model;
  const int sessions = model.sessions();
  bool added = false;
  auto cold = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (ctx_.live() || model.sessions() != sessions || (mayEdit && !mayEdit())) co_return PlayerResult();
    edit(t);
    added = true;
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(cold);
  const TransactResult ran = co_await std::move(transaction);
  if (ran && *ran == TransactionOutcome::timedOut && !added) {
    qDebug().noquote() << "Pylo: the restored queue is still loading; edit dropped";
    co_return false;
  }
  if (added) {
    ctx_.noteSnapshot();
    ctx_.notify();
    co_return true;
  }
  if (!ctx_.live() || model.sessions() != sessions) co_return false;
  co_return std::nullopt;
}

QCoro::Task<std::optional<SongAdder::NewEntry>> SongAdder::newEntry(TrackPtr track, bool standIn,
                                                                      QString failure) {
  std::optional<QUrl> placeholder;
  if (standIn) {
    QCoro::Task<std::optional<QUrl>> waiting = ctx_.pending.uri();
    placeholder = co_await std::move(waiting);
  }
  if (placeholder) co_return NewEntry{makeEntry(track, true), PlayableSource{*placeholder, {}}};
  QCoro::Task<SourceResult> resolving = ctx_.list->sourceWithin(track);
  const SourceResult resolved = co_await std::move(resolving);
  if (!resolved) {
    qDebug().noquote() << "Pylo: " + failure + " (" + track->title + ": " + resolved.error().message + ")";
    co_return std::nullopt;
  }
  NewEntry made{makeEntry(track), resolved.value()};
  if (!ctx_.registry.isInstant(*track)) made.entry->filledAt = ctx_.now();
  co_return made;
}

QCoro::Task<bool> SongAdder::addNow(TrackPtr track, AddOptions options) {
  if (options.byApp && ctx_.mustYield()) co_return false;
  QueueModel& model = ctx_.model;
  if (!ctx_.live()) {
    QCoro::Task<std::optional<bool>> cold = addCold(track, options);
    if (const std::optional<bool> done = co_await std::move(cold)) co_return *done;
  }
  const int edits = model.edits();
  const MediaItem item = mediaItemFor(*track, ctx_.fallbackArt());
  QCoro::Task<std::optional<NewEntry>> making =
      newEntry(track, !options.play && !ctx_.registry.isInstant(*track), "queue add failed");
  const std::optional<NewEntry> made = co_await std::move(making);
  if (!made) co_return false;
  bool added = false;
  auto live = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (model.edits() != edits || !ctx_.live() || (options.byApp && ctx_.mustYield())) co_return PlayerResult();
    const int length = int(model.entries().size());
    const int at = options.next ? std::clamp(ctx_.currentIndex() + 1, 0, length) : length;
    placeInOrder(options.next || options.play);
    QCoro::Task<PlayerResult> inserting = t.insert(at, made->entry, item, made->source);
    const PlayerResult inserted = co_await std::move(inserting);
    if (!inserted) co_return PlayerResult(inserted);
    added = true;
    if (options.play) {
      QCoro::Task<PlayerResult> jumping = t.jumpTo(model.indexOf(made->entry));
      const PlayerResult jumped = co_await std::move(jumping);
      if (!jumped) co_return PlayerResult(jumped);
    }
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(live);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) {
    qDebug().noquote() << "Pylo: queue add failed (" + track->title + ": " + ran.error().message + ")";
  } else if (*ran == TransactionOutcome::timedOut && !added) {
    qDebug().noquote() << "Pylo: the queue is still changing; add dropped";
  }
  ctx_.current->claimArrival();
  if (!added) co_return false;
  ctx_.noteSnapshot();
  ctx_.notify();
  ctx_.current->lookAhead();
  co_return true;
}

bool SongAdder::inShuffleOrder() const {
  const PlaybackHandler& handler = ctx_.handler;
  if (!handler.shuffleModeOn()) return false;
  const QList<int> order = handler.shuffleIndices();
  return !order.isEmpty() && order.size() == ctx_.model.entries().size() && order.contains(ctx_.currentIndex());
}

void SongAdder::placeInOrder(bool placeNext) {
  if (!inShuffleOrder()) return;
  PlaybackHandler& handler = ctx_.handler;
  const QList<int> order = handler.shuffleIndices();
  const qsizetype p = order.indexOf(ctx_.currentIndex());
  if (placeNext && p + 1 < order.size()) {
    handler.placeNextBefore(order.at(p + 1));
  } else {
    handler.placeNextBefore(std::nullopt);
  }
}

QCoro::Task<> SongAdder::addToQueue(TrackPtr track) {
  if (ctx_.model.entries().isEmpty()) {
    QCoro::Task<> playing = ctx_.list->playFromTracks({track}, 0);
    co_await std::move(playing);
    co_return;
  }
  QCoro::Task<bool> adding = add(std::move(track));
  co_await std::move(adding);
}

QCoro::Task<> SongAdder::addAllToQueue(TrackList tracks) {
  if (tracks.isEmpty()) co_return;
  if (ctx_.model.entries().isEmpty()) {
    QCoro::Task<> playing = ctx_.list->playFromTracks(std::move(tracks), 0);
    co_await std::move(playing);
    co_return;
  }
  auto appending = [this, tracks = std::move(tracks)]() mutable { return appendAll(std::move(tracks)); };
  QCoro::Task<> queued = serially(std::move(appending));
  co_await std::move(queued);
}

QCoro::Task<> SongAdder::appendAll(TrackList tracks) {
  QueueModel& model = ctx_.model;
  if (!ctx_.live()) {
    QCoro::Task<std::optional<bool>> cold = appendAllCold(tracks);
    if (co_await std::move(cold)) co_return;
  }
  // Songs of slow sources go in pending, as a single add puts them; only the first is asked for now.
  QCoro::Task<ResolvedQueue> preparing = ctx_.list->prepareQueue(tracks, 0, 0);
  ResolvedQueue made = co_await std::move(preparing);
  if (made.entries.isEmpty()) co_return;
  const int sessions = model.sessions();
  bool added = false;
  auto live = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (!ctx_.live() || model.sessions() != sessions) co_return PlayerResult();
    // Each song joins the end of a shuffled order, as a single add does.
    const bool shuffled = inShuffleOrder();
    for (qsizetype i = 0; i < made.entries.size(); ++i) {
      if (shuffled) ctx_.handler.placeNextBefore(std::nullopt);
      QCoro::Task<PlayerResult> inserting =
          t.insert(int(model.entries().size()), made.entries[i], made.items[i], made.sources[i]);
      const PlayerResult inserted = co_await std::move(inserting);
      if (!inserted) co_return PlayerResult(inserted);
      added = true;
    }
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(live);
  const TransactResult ran = co_await std::move(transaction);
  if (!ran) {
    qDebug().noquote() << "Pylo: queue add failed (" + QString::number(made.entries.size()) + " songs: " +
                              ran.error().message + ")";
  } else if (*ran == TransactionOutcome::timedOut && !added) {
    qDebug().noquote() << "Pylo: the queue is still changing; add dropped";
  }
  ctx_.current->claimArrival();
  if (!added) co_return;
  ctx_.noteSnapshot();
  ctx_.notify();
  ctx_.current->lookAhead();
}

QCoro::Task<> SongAdder::playNext(TrackPtr track) {
  if (ctx_.model.entries().isEmpty()) {
    QCoro::Task<> playing = ctx_.list->playFromTracks({track}, 0);
    co_await std::move(playing);
    co_return;
  }
  QCoro::Task<bool> adding = add(std::move(track), AddOptions{.next = true});
  co_await std::move(adding);
}

}  // namespace pylo
