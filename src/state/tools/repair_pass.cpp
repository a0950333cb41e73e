#include <QDebug>
#include <QFileInfo>

#include "core/async/workers.h"
#include "core/storage/write_turns.h"
#include "data/library/local_media_source.h"
#include "state/tools/library_tools_controller.h"
#include "state/tools/tools_history.h"
#include "state/tools/tools_workers.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

void logLine(const QString& what, const QString& error) { qDebug().noquote() << u"Pylo: "_s + what + u" ("_s + error + u')'; }

bool isRepairable(AudioDamage damage) {
  return damage == AudioDamage::stackedId3 || damage == AudioDamage::shiftedChunkOffsets ||
         damage == AudioDamage::brokenFlacChain;
}

// A song of a waiting copy that the library no longer holds, named after its file.
TrackPtr placeholderFor(const QString& path) {
  auto track = std::make_shared<Track>();
  track->id = u"local|"_s + path;
  track->sourceId = u"local"_s;
  track->ref = path;
  track->title = path.mid(std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
  track->added = 0;
  track->tagged = true;
  return track;
}

RepairFailure failureOf(const Track& track, const RepairError& error) {
  RepairFailure failure{track.title, nullptr, std::nullopt, error.fault};
  if (!error.detail.isEmpty()) failure.detail = error.detail;
  return failure;
}

QSet<QString> refsOf(const QList<TrackPtr>& tracks) {
  QSet<QString> refs;
  for (const TrackPtr& track : tracks) refs.insert(track->ref);
  return refs;
}

}  // namespace

QCoro::Task<> LibraryToolsController::repairDamaged(TrackList tracks, AskWriteAccess askWriteAccess, Reread reread) {
  if (writerBusy()) co_return;
  std::shared_ptr<HistoryRun> run = parts_.history ? parts_.history->start(HistoryPass::repair) : nullptr;
  co_await repairPass(std::move(tracks), std::move(askWriteAccess), std::move(reread), run.get());
  if (run) co_await run->save();
}

void LibraryToolsController::cancelRepair() {
  repairCancelled_ = true;
  repairStopper_.stop();
  emit changed();
}

void LibraryToolsController::resetRepair() {
  if (repair_.running) return;
  publishRepair({});
}

QCoro::Task<bool> LibraryToolsController::askConsent(AskWriteAccess askWriteAccess, TrackList tracks, Stopper stop) {
  if (!askWriteAccess) co_return true;
  const std::optional<bool> answer = co_await orGiveUp(askWriteAccess(std::move(tracks)), 180s, stop);
  co_return answer && *answer;
}

QCoro::Task<QMap<QString, TrackPtr>> LibraryToolsController::cutShortSongs(const TrackList& tracks) {
  const QString staging = parts_.stagingFolder();
  auto list = [staging, roots = roots()] { return interruptedRepairs(staging, roots); };
  const auto listed = co_await runOffUi(std::move(list), u"library-tools"_s);
  QMap<QString, TrackPtr> cutShort;
  if (!listed || !*listed) {
    logLine(u"looking for interrupted repairs failed"_s, !listed ? listed.error().message : listed->error());
    co_return cutShort;
  }
  QHash<QString, TrackPtr> byPath;
  for (const TrackPtr& track : tracks) byPath.insert(LocalMediaSource::absolutePath(track->ref), track);
  for (const QString& path : listed->value()) cutShort.insert(path, byPath.value(path, placeholderFor(path)));
  co_return cutShort;
}

QCoro::Task<int> LibraryToolsController::stillCutShort(QMap<QString, TrackPtr> cutShort, HistoryRun* run) {
  if (cutShort.isEmpty()) co_return 0;
  const QString staging = parts_.stagingFolder();
  auto list = [staging, roots = roots()] { return interruptedRepairs(staging, roots); };
  const auto listed = co_await runOffUi(std::move(list), u"library-tools"_s);
  if (!listed || !*listed) {
    logLine(u"checking interrupted repairs failed"_s, !listed ? listed.error().message : listed->error());
    co_return int(cutShort.size());
  }
  const QSet<QString> waiting(listed->value().cbegin(), listed->value().cend());
  int still = 0;
  for (auto it = cutShort.cbegin(); it != cutShort.cend(); ++it) {
    if (waiting.contains(it.key())) {
      ++still;
    } else if (run) {
      run->add(*it.value(), {HistoryChange::restored});
    }
  }
  co_return still;
}

// Every pair settles inside its song's write turn, so nothing of the staging folder that a
// write-back is using goes while it runs.
QCoro::Task<> LibraryToolsController::sweep(QString staging, Stopper stop) {
  auto list = [staging, roots = roots()] { return listStaging(staging, roots); };
  const auto listed = co_await runOffUi(std::move(list), u"library-tools"_s);
  if (!listed || !*listed) {
    logLine(u"repair staging sweep failed"_s, !listed ? listed.error().message : listed->error());
    co_return;
  }
  auto settleAll = [this, pairs = listed->value().pairs, others = listed->value().others]() -> QCoro::Task<> {
    for (const StagedPair& pair : pairs) {
      const QString key = pair.song.value_or(pair.copy);
      auto settle = [pair, writeBack = parts_.writeBack]() -> QCoro::Task<> {
        auto body = [pair, writeBack] { return settlePair(pair, writeBack); };
        const auto settled = co_await runWorker(std::move(body), u"tag-repair"_s);
        if (!settled) logLine(u"repair staging sweep failed"_s, settled.error().message);
      };
      co_await WriteTurns::take(key, std::move(settle));
    }
    auto removeOthers = [others] {
      for (const QString& path : others) QFile::remove(path);
    };
    co_await runOffUi(std::move(removeOthers), u"library-tools"_s);
  };
  const std::optional<std::monostate> swept = co_await orGiveUp(settleAll(), 300s, stop);
  if (!swept && !stop.stopped()) logLine(u"repair staging sweep failed"_s, u"it took too long"_s);
}

QCoro::Task<std::optional<RepairResult<RepairOutcome>>> LibraryToolsController::repairInTurn(QString path,
                                                                                            QString staging,
                                                                                            Stopper stop) {
  auto abandoned = std::make_shared<bool>(false);
  auto turn = [abandoned, path, staging, writeBack = parts_.writeBack]() -> QCoro::Task<RepairResult<RepairOutcome>> {
    if (*abandoned) co_return RepairOutcome{AudioDamage::none, false};
    auto body = [path, staging, writeBack] { return repairFile(path, staging, writeBack); };
    const auto done = co_await runWorker(std::move(body), u"tag-repair"_s);
    if (!done) co_return Unexpected{RepairError{std::nullopt, path, done.error().message}};
    co_return *done;
  };
  std::optional<RepairResult<RepairOutcome>> outcome =
      co_await orGiveUp(WriteTurns::take(path, std::move(turn)), parts_.repairLimit, stop);
  if (!outcome) *abandoned = true;
  co_return outcome;
}

QCoro::Task<int> LibraryToolsController::putBack(QMap<QString, TrackPtr> cutShort, AskWriteAccess askWriteAccess,
                                                 Reread reread, Stopper stop, HistoryRun* run) {
  if (co_await askConsent(askWriteAccess, cutShort.values(), stop) && !stop.stopped()) {
    co_await sweep(parts_.stagingFolder(), stop);
    if (reread) co_await orGiveUp(reread(refsOf(cutShort.values())), 120s, stop);
  }
  co_return co_await stillCutShort(cutShort, run);
}

QCoro::Task<> LibraryToolsController::repairPass(TrackList tracks, AskWriteAccess askWriteAccess, Reread reread,
                                                 HistoryRun* run) {
  repairCancelled_ = false;
  repairStopper_ = Stopper();
  const Stopper stop = repairStopper_;
  const TrackList files = scannableFiles(tracks);
  const int n = int(files.size());
  publishRepair({true, false, 0, n});
  QStringList paths;
  for (const TrackPtr& track : files) paths.append(LocalMediaSource::absolutePath(track->ref));

  const auto onChecked = [this, n, stop](int done) {
    if (!stop.stopped()) publishRepair({true, false, done, n});
  };
  std::function<AudioDamage(const QString&)> diagnoseOne = [](const QString& path) { return diagnose(path); };
  const std::optional<QList<AudioDamage>> damages = co_await tools::inWorkers<QString, AudioDamage>(
      paths, diagnoseOne, AudioDamage::unreadable, {40, 90s, 30s}, onChecked, stop);
  if (!damages) {
    publishRepair({});
    co_return;
  }
  TrackList damaged;
  for (qsizetype i = 0; i < files.size(); ++i)
    if (isRepairable(damages->value(i))) damaged.append(files[i]);
  const QMap<QString, TrackPtr> cutShort = co_await cutShortSongs(files);

  if (damaged.isEmpty()) {
    const int waiting = cutShort.isEmpty() ? 0 : co_await putBack(cutShort, askWriteAccess, reread, stop, run);
    if (stop.stopped()) {
      publishRepair({});
    } else {
      publishRepair({false, false, n, n, 0, 0, true, false, std::nullopt, waiting});
    }
    co_return;
  }
  const bool permitted = co_await askConsent(askWriteAccess, damaged + cutShort.values(), stop);
  if (stop.stopped()) {
    publishRepair({});
    co_return;
  }
  const int d = int(damaged.size());
  int repairedCount = 0;
  int waiting = 0;
  std::optional<RepairFailure> first;
  if (permitted) {
    const QString staging = parts_.stagingFolder();
    co_await sweep(staging, stop);
    TrackList repaired;
    for (int i = 0; i < d && !repairCancelled_ && !stop.stopped(); ++i) {
      const TrackPtr& track = damaged[i];
      const QString path = LocalMediaSource::absolutePath(track->ref);
      const std::optional<RepairResult<RepairOutcome>> outcome = co_await repairInTurn(path, staging, stop);
      if (!outcome) {
        if (!stop.stopped()) {
          if (!first) first = RepairFailure{track->title, track, std::nullopt, RepairFault::timedOut};
          if (run) run->add(*track, {HistoryChange::failed, false, HistoryCloud::none, std::nullopt, u"timedOut"_s});
        }
      } else if (!*outcome) {
        RepairFailure failure = failureOf(*track, outcome->error());
        failure.track = track;
        if (run)
          run->add(*track, {HistoryChange::failed, false, HistoryCloud::none, failure.detail,
                            failure.fault ? std::optional(repairFaultName(*failure.fault)) : std::nullopt});
        logLine(u"repair failed for "_s + track->ref, outcome->error().text());
        if (!first) first = failure;
      } else if ((*outcome)->repaired) {
        repaired.append(track);
        ++repairedCount;
        if (run) run->add(*track, {HistoryChange::repaired, false, HistoryCloud::none, audioDamageName((*outcome)->damage)});
        if (parts_.onFixedOnDevice) parts_.onFixedOnDevice(*track, run, false);
      }
      publishRepair({true, true, i + 1, d, d, repairedCount});
      co_await nextEventLoopTurn();
    }
    waiting = co_await stillCutShort(cutShort, run);
    const TrackList reread_ = repaired + cutShort.values();
    if (!reread_.isEmpty() && reread) co_await orGiveUp(reread(refsOf(reread_)), 120s);
  } else {
    waiting = int(cutShort.size());
  }
  publishRepair({false, false, d, d, d, repairedCount, true, !permitted, first, waiting});
}

}  // namespace pylo
