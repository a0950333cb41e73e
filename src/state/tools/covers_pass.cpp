#include <QDebug>

#include "core/async/timer_wait.h"
#include "core/async/workers.h"
#include "core/util/timer_source.h"
#include "state/tools/library_tools_controller.h"
#include "state/tools/tools_history.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QCoro::Task<> restTask(std::chrono::milliseconds wait) { co_await restFor(TimerSource::system(), wait); }

}  // namespace

TrackList LibraryToolsController::missingCovers(const TrackList& tracks,
                                                const std::function<bool(const Track&)>& canEditTags) {
  TrackList missing;
  for (const TrackPtr& track : scannableFiles(tracks))
    if (!track->artPath && canEditTags(*track)) missing.append(track);
  return missing;
}

QCoro::Task<> LibraryToolsController::fillMissingCovers(TrackList tracks, std::function<bool(const Track&)> canEditTags,
                                                        FindCover findCover, AskWriteAccess askWriteAccess,
                                                        WriteCover writeCover, Reread reread) {
  if (writerBusy()) co_return;
  std::shared_ptr<HistoryRun> run = parts_.history ? parts_.history->start(HistoryPass::covers) : nullptr;
  co_await coversPass(std::move(tracks), std::move(canEditTags), std::move(findCover), std::move(askWriteAccess),
                      std::move(writeCover), std::move(reread), run.get());
  if (run) co_await run->save();
}

void LibraryToolsController::cancelCovers() {
  coversCancelled_ = true;
  coversStopper_.stop();
  emit changed();
}

void LibraryToolsController::resetCovers() {
  if (covers_.running) return;
  publishCovers({});
}

QCoro::Task<> LibraryToolsController::coversPass(TrackList tracks, std::function<bool(const Track&)> canEditTags,
                                                 FindCover findCover, AskWriteAccess askWriteAccess,
                                                 WriteCover writeCover, Reread reread, HistoryRun* run) {
  coversCancelled_ = false;
  coversStopper_ = Stopper();
  const Stopper stop = coversStopper_;
  const TrackList candidates = missingCovers(tracks, canEditTags);
  const int n = int(candidates.size());
  if (n == 0) {
    CoverScan none;
    none.finished = true;
    publishCovers(none);
    co_return;
  }
  CoverScan state;
  state.running = true;
  state.total = n;
  state.missing = n;
  publishCovers(state);
  const bool permitted = co_await askConsent(askWriteAccess, candidates, stop);
  if (stop.stopped()) {
    publishCovers({});
    co_return;
  }
  if (!permitted) {
    CoverScan declined;
    declined.missing = n;
    declined.finished = true;
    declined.declined = true;
    publishCovers(declined);
    co_return;
  }
  QSet<QString> written;
  int i = 0;
  for (; i < n && !coversCancelled_; ++i) {
    const TrackPtr& track = candidates[i];
    state.done = i;
    state.current = track->title;
    publishCovers(state);
    const std::optional<std::optional<FoundCover>> found = co_await orGiveUp(findCover(track), parts_.coverLimit, stop);
    const bool gotOne = found && *found;
    if (!gotOne && !stop.stopped() && !state.firstMiss) state.firstMiss = track;
    if (gotOne && !stop.stopped()) {
      written.insert(track->ref);
      const std::optional<Expected<void, QString>> wrote =
          co_await orGiveUp(writeCover(track, **found), parts_.coverLimit, stop);
      if (wrote && *wrote) {
        ++state.added;
        if (run) run->add(*track, {HistoryChange::coverAdded});
        if (parts_.onFixedOnDevice) parts_.onFixedOnDevice(*track, run, true);
      } else if (wrote) {
        qDebug().noquote() << u"Pylo: cover fetch failed for "_s + track->title + u" ("_s + wrote->error() + u')';
        if (run) run->add(*track, {HistoryChange::failed, false, HistoryCloud::none, wrote->error()});
      } else if (!stop.stopped() && run) {
        run->add(*track, {HistoryChange::failed, false, HistoryCloud::none, std::nullopt, u"timedOut"_s});
      }
    }
    if (stop.stopped()) {
      ++i;
      break;
    }
    if (i + 1 < n) co_await orGiveUp(restTask(parts_.coverGap), std::nullopt, stop);
  }
  if (!written.isEmpty() && reread) co_await orGiveUp(reread(written), 120s);
  CoverScan finished = state;
  finished.running = false;
  finished.done = i;
  finished.current.reset();
  finished.finished = true;
  publishCovers(finished);
}

}  // namespace pylo
