#include "state/tools/library_tools_controller.h"

#include <QDebug>

#include "core/text/app_words.h"
#include "data/library/local_media_source.h"
#include "data/tools/file_facts.h"
#include "state/tools/tools_workers.h"

namespace pylo {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using IdPath = std::pair<QString, QString>;

}  // namespace

QString fixStepKindName(FixStepKind kind) {
  switch (kind) {
    case FixStepKind::duplicates: return u"duplicates"_s;
    case FixStepKind::repair: return u"repair"_s;
    case FixStepKind::tags: return u"tags"_s;
    case FixStepKind::covers: return u"covers"_s;
  }
  return {};
}

std::optional<FixStepKind> FixAllRun::currentStep() const {
  if (!running || index < 0 || index >= steps.size()) return std::nullopt;
  return steps[index];
}

LibraryToolsController::LibraryToolsController(LibraryToolsParts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)) {}

void LibraryToolsController::publishScan(ToolsScan scan) {
  scan_ = std::move(scan);
  emit changed();
}

void LibraryToolsController::publishRepair(RepairScan repair) {
  repair_ = std::move(repair);
  emit changed();
}

void LibraryToolsController::publishCovers(CoverScan covers) {
  covers_ = std::move(covers);
  emit changed();
}

QCoro::Task<> LibraryToolsController::run(TrackList tracks) {
  if (scan_.running) co_return;
  scanStopper_ = Stopper();
  const Stopper stop = scanStopper_;
  const TrackList files = scannableFiles(tracks);
  const int n = int(files.size());
  if (n == 0) {
    publishScan({false, 0, 0, {}, std::make_shared<const FactsMap>(), true});
    co_return;
  }
  const QString reading = appWords()->awReadingFiles;
  publishScan({true, 0, n, reading, std::make_shared<const FactsMap>(), false});
  QList<IdPath> pairs;
  QHash<QString, QString> pathOf;
  for (const TrackPtr& track : files) {
    const QString path = LocalMediaSource::absolutePath(track->ref);
    pairs.append({track->id, path});
    pathOf.insert(track->id, path);
  }
  const auto onRead = [this, n, reading, stop](int done) {
    if (!stop.stopped()) publishScan({true, done, n, reading, std::make_shared<const FactsMap>(), false});
  };
  std::function<std::optional<FileFacts>(const IdPath&)> readOne = [](const IdPath& p) {
    return std::optional<FileFacts>(readFileFactsAt(p.first, p.second));
  };
  const std::optional<QList<std::optional<FileFacts>>> read =
      co_await tools::inWorkers<IdPath, std::optional<FileFacts>>(pairs, readOne, std::nullopt, {40, 90s, 20s}, onRead,
                                                                  stop);
  if (!read) co_return;
  FactsMap facts;
  QHash<QString, qint64> sizes;
  for (const std::optional<FileFacts>& one : *read) {
    if (!one) continue;
    facts.insert(one->id, *one);
    sizes.insert(one->id, one->sizeBytes);
  }
  const QSet<QString> candidates = hashCandidates(sizes);
  if (!candidates.isEmpty()) {
    QStringList ids;
    for (const IdPath& p : pairs)
      if (candidates.contains(p.first)) ids.append(p.first);
    QStringList paths;
    for (const QString& id : ids) paths.append(pathOf.value(id));
    const QString comparing = appWords()->awComparingFiles;
    const int total = int(ids.size());
    const auto onHash = [this, total, comparing, stop](int done) {
      if (!stop.stopped()) publishScan({true, done, total, comparing, std::make_shared<const FactsMap>(), false});
    };
    std::function<std::optional<QString>(const QString&)> hashOne = [](const QString& path) { return hashFileAt(path); };
    const std::optional<QList<std::optional<QString>>> hashes =
        co_await tools::inWorkers<QString, std::optional<QString>>(paths, hashOne, std::nullopt, {8, 180s, 60s},
                                                                   onHash, stop);
    if (!hashes) co_return;
    for (qsizetype i = 0; i < ids.size(); ++i) facts[ids[i]].hash = hashes->value(i);
  }
  publishScan({false, n, n, {}, std::make_shared<const FactsMap>(std::move(facts)), true});
}

void LibraryToolsController::cancel() {
  if (!scan_.running) return;
  scanStopper_.stop();
  publishScan({});
}

void LibraryToolsController::reset() {
  if (scan_.running) return;
  if (!fixAll_.running) fixAll_ = {};
  publishScan({});
}

void LibraryToolsController::memoFor(const TrackList& tracks) {
  if (memoTracks_ == tracks.constData() && memoCount_ == tracks.size() && memoFacts_ == scan_.facts) return;
  memoTracks_ = tracks.constData();
  memoCount_ = tracks.size();
  memoFacts_ = scan_.facts;
  memoReport_.clear();
  for (HealthIssue issue : healthIssues) memoReport_.insert(issue, {});
  for (const TrackPtr& track : tracks) {
    const auto it = memoFacts_->constFind(track->id);
    for (HealthIssue issue : healthIssuesOf(*track, it == memoFacts_->cend() ? nullptr : &*it))
      memoReport_[issue].append(track);
  }
  memoGroups_ = findDuplicates(tracks, *memoFacts_);
}

QMap<HealthIssue, TrackList> LibraryToolsController::report(const TrackList& tracks) {
  memoFor(tracks);
  return memoReport_;
}

QList<DuplicateGroup> LibraryToolsController::duplicates(const TrackList& tracks) {
  memoFor(tracks);
  return memoGroups_;
}

bool LibraryToolsController::writerBusy() const {
  return repair_.running || covers_.running || (parts_.otherWriterBusy && parts_.otherWriterBusy());
}

QCoro::Task<> LibraryToolsController::runFixAll(QList<FixStep> steps, std::function<bool()> keepGoing) {
  if (fixAll_.running || steps.isEmpty()) co_return;
  fixAllStopper_ = Stopper();
  const Stopper stop = fixAllStopper_;
  FixAllRun run;
  for (const FixStep& step : steps) {
    run.steps.append(step.kind);
    run.counts.insert(step.kind, step.count);
  }
  run.running = true;
  const auto publish = [&](int index, bool running) {
    run.index = index;
    run.running = running;
    run.stopped = stop.stopped();
    fixAll_ = run;
    emit changed();
  };
  for (int i = 0; i < steps.size() && !stop.stopped(); ++i) {
    if (!keepGoing || !keepGoing()) {
      fixAllStopper_.stop();
      break;
    }
    publish(i, true);
    const FixStep& step = steps[i];
    const std::optional<Expected<bool, QString>> ran = co_await orGiveUp(step.run(), std::nullopt, stop);
    if (stop.stopped()) {
      if (step.onStop) step.onStop();
      break;
    }
    FixStepOutcome outcome = FixStepOutcome::done;
    if (ran && !*ran) {
      qDebug().noquote() << u"Pylo: fix-all step "_s + fixStepKindName(step.kind) + u" failed ("_s + ran->error() + u')';
      run.errors.append({step.kind, ran->error()});
      outcome = FixStepOutcome::failed;
    } else if (ran && !ran->value()) {
      outcome = FixStepOutcome::skipped;
    }
    run.outcomes.insert(step.kind, outcome);
  }
  publish(-1, false);
}

void LibraryToolsController::stopFixAll() {
  if (!fixAll_.running) return;
  fixAllStopper_.stop();
  emit changed();
}

StagingRoots LibraryToolsController::roots() const {
  return {parts_.musicFolders ? parts_.musicFolders() : QStringList()};
}

}  // namespace pylo
