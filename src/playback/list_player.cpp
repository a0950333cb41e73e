#include "playback/list_player.h"

#include <QDebug>
#include <numeric>

#include "core/async/completion.h"
#include "playback/current_song.h"
#include "playback/playback_failures.h"

namespace pylo {

namespace {

QCoro::Task<> settle(QCoro::Task<SourceResult> resolving, Completion<SourceResult> race) {
  const SourceResult result = co_await std::move(resolving);
  race.complete(result);
}

}  // namespace

struct ListPlayer::Plan {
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

QCoro::Task<SourceResult> ListPlayer::sourceWithin(TrackPtr track, bool afterFailure) {
  Completion<SourceResult> race;
  std::unique_ptr<PendingTimer> timer = ctx_.timers.start(resolveDeadline, [race]() mutable {
    race.complete(SourceResult(Unexpected{SourceError{SourceFailure::resolve, "gave no answer in 20 s"}}));
  });
  settle(afterFailure ? retrySourceFor(ctx_.registry, std::move(track)) : audioSourceFor(ctx_.registry, std::move(track)),
         race);
  const SourceResult result = co_await race;
  co_return result;
}

void ListPlayer::itemsFor(Plan& plan) {
  const QUrl fallback = ctx_.fallbackArt();
  for (int i = 0; i < plan.tracks.size(); ++i) plan.items[i] = mediaItemFor(*plan.tracks[i], fallback);
}

QCoro::Task<> ListPlayer::fetchInto(Plan& plan, int index) {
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
  if (plan.needsFetch[index]) plan.filled[index] = ctx_.now();
}

QCoro::Task<> ListPlayer::fetchGroup(Plan& plan, QList<int> indexes) {
  std::vector<QCoro::Task<>> running;
  running.reserve(indexes.size());
  for (int index : indexes) running.push_back(fetchInto(plan, index));
  for (QCoro::Task<>& task : running) co_await std::move(task);
}

QCoro::Task<> ListPlayer::fetchAll(Plan& plan, const QList<int>& indexes) {
  for (qsizetype from = 0; from < indexes.size(); from += batchSize) {
    QCoro::Task<> group = fetchGroup(plan, indexes.mid(from, batchSize));
    co_await std::move(group);
  }
}

ResolvedQueue ListPlayer::finish(const Plan& plan, const std::optional<QUrl>& placeholder) const {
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

QCoro::Task<ResolvedQueue> ListPlayer::prepareQueue(const TrackList& tracks, int start, int ahead) {
  QCoro::Task<std::optional<QUrl>> standIn = ctx_.pending.uri();
  const std::optional<QUrl> placeholder = co_await std::move(standIn);
  Plan plan(tracks);
  const int n = int(tracks.size());
  QList<int> all(n);
  std::iota(all.begin(), all.end(), 0);
  itemsFor(plan);
  if (!placeholder) {
    for (int i = 0; i < n; ++i) plan.needsFetch[i] = !ctx_.registry.isInstant(*tracks[i]);
    QCoro::Task<> everything = fetchAll(plan, all);
    co_await std::move(everything);
    co_return finish(plan, std::nullopt);
  }
  QList<int> instant;
  for (int i = 0; i < n; ++i) {
    plan.needsFetch[i] = !ctx_.registry.isInstant(*tracks[i]);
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

QCoro::Task<PlayerResult> ListPlayer::installOrClear(QueueTransaction& t, ResolvedQueue resolved, int start,
                                                     std::optional<bool> shuffle) {
  ctx_.listenedId.reset();
  ctx_.startedId.reset();
  if (shuffle) {
    QCoro::Task<PlayerResult> switching = ctx_.handler.setShuffleMode(*shuffle);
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
  if (shuffle == true) ctx_.handler.reshuffle();
  co_return PlayerResult();
}

QCoro::Task<> ListPlayer::playFromTracks(TrackList tracks, int index, std::optional<bool> shuffle) {
  if (tracks.isEmpty()) co_return;
  QueueModel& model = ctx_.model;
  SessionTicket ticket = model.beginSession(true);
  ctx_.restoredPlayPending = false;
  ctx_.failures->forgetRepairs();
  ctx_.failures->forgetFailures();
  const bool shuffled = shuffle.value_or(ctx_.handler.shuffleModeOn());
  QCoro::Task<ResolvedQueue> preparing = prepareQueue(tracks, index, shuffled ? 0 : 2);
  ResolvedQueue resolved = co_await std::move(preparing);
  if (ticket.stamp != model.edits()) {
    model.endInstall(ticket);
    co_return;
  }
  if (resolved.entries.isEmpty()) {
    qDebug().noquote() << QString("Pylo: none of %1 tracks could be opened").arg(tracks.size());
    ctx_.notify();
    model.endInstall(ticket);
    co_return;
  }
  bool installed = false;
  auto body = [&](QueueTransaction& t) -> QCoro::Task<PlayerResult> {
    if (ticket.stamp != model.edits()) co_return PlayerResult();
    QCoro::Task<PlayerResult> running = installOrClear(t, std::move(resolved), index, shuffle);
    const PlayerResult result = co_await std::move(running);
    installed = result.has_value();
    co_return PlayerResult();
  };
  QCoro::Task<TransactResult> transaction = model.transact(body, false);
  co_await std::move(transaction);
  model.endInstall(ticket);
  if (!installed || ticket.stamp != model.edits()) co_return;
  ctx_.current->startCurrentTrack();
  ctx_.noteSnapshot();
  ctx_.notify();
  ctx_.current->lookAhead();
  QCoro::Task<PlayerResult> starting = ctx_.handler.resume();
  const PlayerResult started = co_await std::move(starting);
  if (!started) qDebug().noquote() << "Pylo: play did not start (" + started.error().message + ")";
}

}  // namespace pylo
