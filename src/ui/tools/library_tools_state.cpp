#include "ui/tools/library_tools_state.h"

#include <QDateTime>

#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/tagfill/tag_fill_controller.h"
#include "state/tools/tools_history.h"
#include "ui/tools/library_tools_words.h"
#include "ui/tools/tools_history_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// From the end of a clean fix-everything run until its tick has played, for the whole run.
bool fixAllJustDone = false;

const TagFillProgress idleFill;

const TagFillProgress& fillOf(const LibraryToolsPorts& ports) { return ports.fill ? ports.fill->progress() : idleFill; }

QString kindName(FixStepKind kind) { return fixStepKindName(kind); }

std::optional<FixStepKind> kindNamed(const QString& name) {
  for (FixStepKind kind : {FixStepKind::duplicates, FixStepKind::repair, FixStepKind::tags, FixStepKind::covers})
    if (kindName(kind) == name) return kind;
  return std::nullopt;
}

QString outcomeName(std::optional<FixStepOutcome> outcome) {
  if (!outcome) return {};
  switch (*outcome) {
    case FixStepOutcome::done: return u"done"_s;
    case FixStepOutcome::skipped: return u"skipped"_s;
    case FixStepOutcome::failed: return u"failed"_s;
  }
  return {};
}

QString outcomeValue(const L& l, std::optional<FixStepOutcome> outcome) {
  if (!outcome) return {};
  switch (*outcome) {
    case FixStepOutcome::done: return l.commonDone();
    case FixStepOutcome::skipped: return l.dtSkipped();
    case FixStepOutcome::failed: return l.ltStepFailed();
  }
  return {};
}

QVariantMap progressOf(const L& l, FixStepKind kind, const LibraryToolsController& tools, const TagFillProgress& fill) {
  if (kind == FixStepKind::repair && tools.repair().running)
    return {{u"words"_s, repairLine(l, tools.repair())}, {u"fraction"_s, fractionOf(tools.repair().done, tools.repair().total)}};
  if (kind == FixStepKind::covers && tools.covers().running) {
    const CoverScan& c = tools.covers();
    return {{u"words"_s, l.ltCoversSearching(c.done, c.total, c.added)}, {u"fraction"_s, fractionOf(c.done, c.total)}};
  }
  if (kind == FixStepKind::tags && fill.running)
    return {{u"words"_s, tagsLine(l, fill)}, {u"fraction"_s, fractionOf(fill.done, fill.total)}};
  return {};
}

QSet<QString> idsOf(const TrackList& tracks) {
  QSet<QString> ids;
  for (const TrackPtr& t : tracks) ids.insert(t->id);
  return ids;
}

}  // namespace

LibraryToolsState::LibraryToolsState(LibraryToolsPorts ports, QObject* parent)
    : QObject(parent), ports_(std::move(ports)) {
  history_ = new ToolsHistoryState(ports_, this);
  connect(ports_.tools, &LibraryToolsController::changed, this, &LibraryToolsState::changed);
  connect(ports_.library, &LibraryController::changed, this, &LibraryToolsState::changed);
  if (ports_.fill) connect(ports_.fill, &TagFillController::changed, this, &LibraryToolsState::changed);
  if (ports_.history) connect(ports_.history, &ToolsHistory::changed, this, &LibraryToolsState::changed);
  connect(this, &LibraryToolsState::changed, this, &LibraryToolsState::followIssue);
}

LibraryToolsState::~LibraryToolsState() = default;

const TrackList& LibraryToolsState::tracks() const { return ports_.library->tracks(); }

bool LibraryToolsState::busy() const {
  return ports_.tools->fixAll().running || ports_.tools->repair().running || ports_.tools->covers().running ||
         fillOf(ports_).running;
}

bool LibraryToolsState::sayWhatIsRunning() const {
  const QString words = whatIsRunning(L::of(), *ports_.tools, fillOf(ports_));
  if (words.isEmpty()) return false;
  if (ports_.toast) ports_.toast(words);
  return true;
}

QVariantList LibraryToolsState::running() const {
  const L& l = L::of();
  QVariantList rows;
  for (const RunningRow& row : runningRows(l, *ports_.tools, fillOf(ports_))) {
    rows << QVariantMap{{u"key"_s, row.key},
                        {u"title"_s, row.title},
                        {u"detail"_s, row.detail},
                        {u"fraction"_s, row.fraction},
                        {u"determinate"_s, row.fraction > 0 && row.fraction < 1},
                        {u"stopName"_s, l.tfStop() + u": "_s + row.title}};
  }
  return rows;
}

bool LibraryToolsState::scanComplete() const { return ports_.tools->scan().complete; }

QVariantMap LibraryToolsState::scanCard() const {
  const L& l = L::of();
  const ToolsScan& scan = ports_.tools->scan();
  const LibraryStatus status = ports_.library->status();
  return {{u"running"_s, scan.running},
          {u"waiting"_s, !scan.running && (status == LibraryStatus::loading || status == LibraryStatus::scanning)},
          {u"fraction"_s, fractionOf(scan.done, scan.total)},
          {u"line"_s, scan.running ? l.ltScanProgress(scan.label, scan.done, scan.total) : QString()},
          {u"button"_s, l.ltScanSongs(tracks().size())}};
}

TrackList LibraryToolsState::extraCopies() const {
  return pylo::extraCopies(ports_.tools->duplicates(tracks()), *ports_.tools->scan().facts);
}

TrackList LibraryToolsState::missingTagSongs() const {
  return ports_.tools->report(tracks()).value(HealthIssue::missingTags);
}

TrackList LibraryToolsState::missingCoverSongs() const {
  return LibraryToolsController::missingCovers(tracks(), ports_.canEditTags ? ports_.canEditTags
                                                                            : [](const Track&) { return false; });
}

QList<FixStepKind> LibraryToolsState::offeredSteps() const {
  const FixAllRun& run = ports_.tools->fixAll();
  if (run.shown()) return run.steps;
  QList<FixStepKind> steps;
  if (!extraCopies().isEmpty()) steps << FixStepKind::duplicates;
  steps << FixStepKind::repair;
  if (!missingTagSongs().isEmpty()) steps << FixStepKind::tags;
  if (!missingCoverSongs().isEmpty()) steps << FixStepKind::covers;
  return steps;
}

QVariantMap LibraryToolsState::fixAll() const {
  const L& l = L::of();
  const FixAllRun& run = ports_.tools->fixAll();
  const TagFillProgress& fill = fillOf(ports_);
  const qsizetype extra = extraCopies().size(), tags = missingTagSongs().size(), covers = missingCoverSongs().size();
  const bool visible = run.shown() || extra > 0 || tags > 0 || covers > 0;
  const auto liveSize = [&](FixStepKind kind) -> qsizetype {
    switch (kind) {
      case FixStepKind::duplicates: return extra;
      case FixStepKind::repair: return 1;
      case FixStepKind::tags: return tags;
      case FixStepKind::covers: return covers;
    }
    return 0;
  };
  const std::optional<FixStepKind> current = run.currentStep();
  QString status;
  bool statusBold = false;
  if (current) {
    status = l.ltFixStepOf(run.index + 1, run.steps.size(), fixStepName(l, *current));
    statusBold = true;
  } else if (run.shown() && !run.running) {
    status = run.stopped ? l.ltFixAllStopped() : l.ltFixAllDone();
  }
  QVariantMap progress;
  bool hasProgress = false;
  if (current) {
    progress = progressOf(l, *current, *ports_.tools, fill);
    hasProgress = true;
  } else {
    for (FixStepKind kind : {FixStepKind::repair, FixStepKind::covers, FixStepKind::tags}) {
      progress = progressOf(l, kind, *ports_.tools, fill);
      if (!progress.isEmpty()) {
        hasProgress = true;
        break;
      }
    }
  }
  QVariantList steps;
  for (FixStepKind kind : offeredSteps()) {
    const qsizetype live = liveSize(kind);
    const qsizetype count = live >= 1 ? live : run.counts.value(kind, 0);
    QString text;
    switch (kind) {
      case FixStepKind::duplicates: text = l.ltStepDupes(count); break;
      case FixStepKind::repair: text = l.ltStepRepair(); break;
      case FixStepKind::tags: text = l.ltFillTagsFor(count); break;
      case FixStepKind::covers: text = l.ltStepCovers(count); break;
    }
    const std::optional<FixStepOutcome> outcome =
        run.outcomes.contains(kind) ? std::optional(run.outcomes.value(kind)) : std::nullopt;
    steps << QVariantMap{{u"kind"_s, kindName(kind)},
                         {u"text"_s, text},
                         {u"outcome"_s, outcomeName(outcome)},
                         {u"value"_s, outcomeValue(l, outcome)},
                         {u"current"_s, current == kind},
                         {u"dimmed"_s, hasProgress && current != kind},
                         {u"tappable"_s, live != 0}};
  }
  const double fraction = progress.value(u"fraction"_s).toDouble();
  return {{u"visible"_s, visible},
          {u"status"_s, status},
          {u"statusBold"_s, statusBold},
          {u"hasProgress"_s, hasProgress},
          {u"words"_s, progress.value(u"words"_s).toString()},
          {u"fraction"_s, std::min(fraction, 1.0)},
          {u"determinate"_s, fraction > 0},
          {u"steps"_s, steps},
          {u"running"_s, run.running},
          {u"failed"_s, !run.running && !run.errors.isEmpty()},
          {u"justDone"_s, fixAllJustDone}};
}

QVariantMap LibraryToolsState::duplicates() const {
  const L& l = L::of();
  const QList<DuplicateGroup> groups = ports_.tools->duplicates(tracks());
  const FactsMap& facts = *ports_.tools->scan().facts;
  QVariantList shown;
  for (qsizetype i = 0; i < groups.size(); ++i) {
    const TrackList copies = facts.isEmpty() ? groups[i].tracks : rankCopies(groups[i].tracks, facts);
    QVariantList rows;
    for (qsizetype c = 0; c < copies.size(); ++c) {
      const auto it = facts.constFind(copies[c]->id);
      rows << QVariantMap{{u"id"_s, copies[c]->id},
                          {u"title"_s, copies[c]->title},
                          {u"facts"_s, copyFactsLine(*copies[c], it == facts.cend() ? nullptr : &*it)},
                          {u"kept"_s, c == 0}};
    }
    shown << QVariantMap{{u"index"_s, int(i)},
                         {u"same"_s, groups[i].sameContent},
                         {u"label"_s, groups[i].sameContent ? l.ltIdenticalFiles() : l.ltSameSong()},
                         {u"copies"_s, rows},
                         {u"deleteLabel"_s, l.ltDeleteOther(copies.size() - 1)}};
  }
  return {{u"subtitle"_s, groups.isEmpty() ? l.ltNoneFound() : l.ltDupesFound(l.countGroups(groups.size()))},
          {u"groups"_s, shown}};
}

QVariantMap LibraryToolsState::health() const {
  const L& l = L::of();
  const QMap<HealthIssue, TrackList> report = ports_.tools->report(tracks());
  qsizetype count = 0;
  QVariantList tiles;
  for (HealthIssue issue : healthIssues) {
    const TrackList& songs = report.value(issue);
    count += songs.size();
    if (songs.isEmpty()) continue;
    tiles << QVariantMap{{u"issue"_s, int(issue)},
                         {u"label"_s, healthIssueLabel(l, issue)},
                         {u"count"_s, int(songs.size())},
                         {u"countText"_s, l.countSongs(songs.size())}};
  }
  return {{u"subtitle"_s, count > 0 ? l.ltWorthLook(count) : l.ltNothingToFix()}, {u"tiles"_s, tiles}};
}

QVariantMap LibraryToolsState::passCard(bool running, bool finished, int done, int total) const {
  const double fraction = fractionOf(done, total);
  return {{u"state"_s, running ? u"running"_s : finished ? u"finished"_s : u"idle"_s},
          {u"fraction"_s, fraction},
          {u"determinate"_s, fraction > 0 && fraction < 1}};
}

QVariantMap LibraryToolsState::repairCard() const {
  const L& l = L::of();
  const RepairScan& r = ports_.tools->repair();
  QVariantMap card = passCard(r.running, r.finished, r.done, r.total);
  card.insert(u"line"_s, r.running ? repairLine(l, r) : QString());
  card.insert(u"summary"_s, r.finished ? repairSummary(l, r) : QString());
  card.insert(u"danger"_s, r.finished && repairSummaryIsDanger(r));
  card.insert(u"failure"_s, r.finished && r.firstFailure ? repairFailureWords(l, *r.firstFailure) : QString());
  return card;
}

QVariantMap LibraryToolsState::coversCard() const {
  const L& l = L::of();
  const CoverScan& c = ports_.tools->covers();
  QVariantMap card = passCard(c.running, c.finished, c.done, c.total);
  card.insert(u"line"_s, c.running ? l.ltCoversSearching(c.done, c.total, c.added) : QString());
  QString summary;
  if (c.finished) {
    summary = c.missing == 0 ? l.ltCoversNone() : c.declined ? l.ltCoversDenied(c.missing) : l.ltCoversDone(c.added, c.missing);
  }
  card.insert(u"summary"_s, summary);
  card.insert(u"danger"_s, c.finished && c.missing > 0 && c.declined);
  return card;
}

void LibraryToolsState::scan() {
  if (ports_.tools->scan().running) return;
  QCoro::Task<> scanning = ports_.tools->run(tracks());
}

void LibraryToolsState::stop(const QString& key) {
  if (key == u"running-scan"_s) ports_.tools->cancel();
  else if (key == u"running-fixAll"_s) ports_.tools->stopFixAll();
  else if (key == u"running-repair"_s) ports_.tools->cancelRepair();
  else if (key == u"running-covers"_s) ports_.tools->cancelCovers();
  else if (key == u"running-tags"_s && ports_.fill) ports_.fill->cancel();
}

void LibraryToolsState::scanAgain() { ports_.tools->reset(); }

QCoro::Task<bool> ToolsActions::deleteDuplicates(LibraryToolsPorts ports, TrackList copies,
                                                 QHash<QString, TrackPtr> kept) {
  const bool deleted = ports.deleteCopies ? co_await ports.deleteCopies(copies) : false;
  std::shared_ptr<HistoryRun> run = ports.history ? ports.history->start(HistoryPass::duplicates) : nullptr;
  if (run && deleted) {
    const QSet<QString> present = idsOf(ports.library->tracks());
    for (const TrackPtr& copy : copies) {
      if (!present.contains(copy->id)) {
        const TrackPtr stays = kept.value(copy->id);
        run->add(*copy, {HistoryChange::duplicateDeleted, false, HistoryCloud::none,
                         stays ? std::optional(ToolsHistory::fileOf(*stays)) : std::nullopt});
      } else {
        run->add(*copy, {HistoryChange::failed, false, HistoryCloud::none, std::nullopt, u"notDeleted"_s});
      }
    }
    co_await run->save();
  }
  co_return deleted;
}

QCoro::Task<> ToolsActions::repair(LibraryToolsPorts ports) {
  co_await ports.tools->repairDamaged(ports.library->tracks(), ports.askWriteAccess, ports.reread);
}

QCoro::Task<> ToolsActions::covers(LibraryToolsPorts ports) {
  co_await ports.tools->fillMissingCovers(ports.library->tracks(), ports.canEditTags, ports.findCover,
                                          ports.askWriteAccess, ports.writeCover, ports.reread);
}

QCoro::Task<> ToolsActions::settle(LibraryToolsPorts ports) {
  const auto idle = [ports] {
    return !ports.tools->repair().running && !ports.tools->covers().running &&
           !(ports.fill && ports.fill->progress().running);
  };
  if (idle()) co_return;
  Done done;
  const auto check = [idle, done]() mutable {
    if (idle()) done.complete({});
  };
  const QMetaObject::Connection a = QObject::connect(ports.tools, &LibraryToolsController::changed, check);
  QMetaObject::Connection b;
  if (ports.fill) b = QObject::connect(ports.fill, &TagFillController::changed, check);
  co_await done;
  QObject::disconnect(a);
  QObject::disconnect(b);
}

QList<FixStep> LibraryToolsState::stepsToRun() {
  const LibraryToolsPorts ports = ports_;
  QList<FixStep> steps;
  const TrackList extra = extraCopies();
  if (!extra.isEmpty()) {
    const QHash<QString, TrackPtr> kept = keptCopies(ports_.tools->duplicates(tracks()), *ports_.tools->scan().facts);
    steps << FixStep{FixStepKind::duplicates,
                     [ports, extra, kept]() -> QCoro::Task<Expected<bool, QString>> {
                       co_return co_await ToolsActions::deleteDuplicates(ports, extra, kept);
                     },
                     int(extra.size()), {}};
  }
  steps << FixStep{FixStepKind::repair,
                   [ports]() -> QCoro::Task<Expected<bool, QString>> {
                     co_await ToolsActions::repair(ports);
                     co_return ports.tools->repair().finished && !ports.tools->repair().declined;
                   },
                   0, [tools = ports.tools] { tools->cancelRepair(); }};
  const TrackList tags = missingTagSongs();
  if (!tags.isEmpty()) {
    steps << FixStep{FixStepKind::tags,
                     [ports, tags]() -> QCoro::Task<Expected<bool, QString>> {
                       const QSet<QString> present = idsOf(ports.library->tracks());
                       TrackList still;
                       for (const TrackPtr& t : tags)
                         if (present.contains(t->id)) still << t;
                       if (still.isEmpty() || !ports.fillTags || !co_await ports.fillTags(still)) co_return false;
                       co_await ToolsActions::settle(ports);
                       co_return ports.fill && ports.fill->progress().total > 0;
                     },
                     int(tags.size()), [fill = ports.fill] {
                       if (fill) fill->cancel();
                     }};
  }
  const qsizetype covers = missingCoverSongs().size();
  if (covers > 0) {
    steps << FixStep{FixStepKind::covers,
                     [ports]() -> QCoro::Task<Expected<bool, QString>> {
                       co_await ToolsActions::settle(ports);
                       if (ports.tools->fixAll().running) co_await ToolsActions::covers(ports);
                       co_return ports.tools->covers().finished && !ports.tools->covers().declined;
                     },
                     int(covers), [tools = ports.tools] { tools->cancelCovers(); }};
  }
  return steps;
}

void LibraryToolsState::runAll() {
  if (busy()) {
    sayWhatIsRunning();
    return;
  }
  const QPointer<LibraryToolsState> shown(this);
  LibraryToolsController* tools = ports_.tools;
  auto running = [](LibraryToolsController* tools, QList<FixStep> steps, QPointer<LibraryToolsState> shown) -> QCoro::Task<> {
    co_await tools->runFixAll(std::move(steps), [shown, tools] { return shown && tools->scan().complete; });
    const FixAllRun& run = tools->fixAll();
    bool clean = run.shown() && !run.running && !run.stopped && run.errors.isEmpty();
    for (FixStepOutcome outcome : run.outcomes) clean = clean && outcome != FixStepOutcome::failed;
    if (clean) {
      fixAllJustDone = true;
      emit tools->changed();
    }
  };
  QCoro::Task<> task = running(tools, stepsToRun(), shown);
}

void LibraryToolsState::fixAllTickPlayed() {
  if (!fixAllJustDone) return;
  fixAllJustDone = false;
  emit changed();
}

void LibraryToolsState::runOne(const QString& name) {
  const std::optional<FixStepKind> kind = kindNamed(name);
  if (!kind) return;
  if (busy()) {
    sayWhatIsRunning();
    return;
  }
  switch (*kind) {
    case FixStepKind::duplicates: {
      QCoro::Task<bool> deleting = ToolsActions::deleteDuplicates(
          ports_, extraCopies(), keptCopies(ports_.tools->duplicates(tracks()), *ports_.tools->scan().facts));
      break;
    }
    case FixStepKind::repair: repair(); break;
    case FixStepKind::tags: {
      if (ports_.fillTags) QCoro::Task<bool> filling = ports_.fillTags(missingTagSongs());
      break;
    }
    case FixStepKind::covers: findCovers(); break;
  }
}

void LibraryToolsState::deleteGroup(int index) {
  const QList<DuplicateGroup> groups = ports_.tools->duplicates(tracks());
  if (index < 0 || index >= groups.size()) return;
  const QList<DuplicateGroup> one{groups[index]};
  const FactsMap& facts = *ports_.tools->scan().facts;
  QCoro::Task<bool> deleting = ToolsActions::deleteDuplicates(ports_, pylo::extraCopies(one, facts), keptCopies(one, facts));
}

QVariantMap LibraryToolsState::issue() const {
  if (!openIssue_) return {};
  const L& l = L::of();
  return {{u"title"_s, healthIssueLabel(l, *openIssue_)},
          {u"countText"_s, l.countSongs(issueSongs_.count())},
          {u"fill"_s, *openIssue_ == HealthIssue::missingTags ? l.cmnFillFromMusicBrainz() : QString()}};
}

void LibraryToolsState::openIssue(int issue) {
  if (std::find(std::begin(healthIssues), std::end(healthIssues), HealthIssue(issue)) == std::end(healthIssues)) return;
  openIssue_ = HealthIssue(issue);
  emit changed();
}

void LibraryToolsState::closeIssue() {
  if (!openIssue_) return;
  openIssue_.reset();
  issueSongs_.setTracks({});
  emit changed();
}

void LibraryToolsState::followIssue() {
  if (openIssue_) issueSongs_.setTracks(ports_.tools->report(tracks()).value(*openIssue_));
}

void LibraryToolsState::fillIssue() {
  if (!ports_.fillTags) return;
  QCoro::Task<bool> filling = ports_.fillTags(missingTagSongs());
}

void LibraryToolsState::repair() {
  if (ports_.tools->writerBusy() || busy()) {
    sayWhatIsRunning();
    return;
  }
  QCoro::Task<> repairing = ToolsActions::repair(ports_);
}

void LibraryToolsState::resetRepair() { ports_.tools->resetRepair(); }

void LibraryToolsState::findCovers() {
  if (ports_.tools->writerBusy() || busy()) {
    sayWhatIsRunning();
    return;
  }
  QCoro::Task<> finding = ToolsActions::covers(ports_);
}

void LibraryToolsState::resetCovers() { ports_.tools->resetCovers(); }

}  // namespace pylo
