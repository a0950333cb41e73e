#include "ui/tools/library_tools_words.h"

#include <QDateTime>

#include "core/text/dates.h"
#include "l10n/messages.h"
#include "state/tagfill/tag_fill_controller.h"
#include "ui/tagfill/tag_fill_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QList<std::pair<QString, TagField>> fieldOrder = {
    {u"title"_s, TagField::title},       {u"artist"_s, TagField::artist},   {u"albumArtist"_s, TagField::albumArtist},
    {u"album"_s, TagField::album},       {u"composer"_s, TagField::composer}, {u"year"_s, TagField::year},
    {u"trackNumber"_s, TagField::trackNumber}, {u"genre"_s, TagField::genre}, {u"language"_s, TagField::language}};

QString failureReason(const L& l, const HistoryEntry& row) {
  const QString fault = row.fault.value_or(QString());
  const QString detail = row.detail.value_or(QString());
  if (fault == u"copyFailedCheck"_s) return l.ltRepairFaultCheck();
  if (fault == u"writeIncomplete"_s) return detail.isEmpty() ? l.ltRepairFaultIncomplete() : l.ltRepairFaultKept(detail);
  if (fault == u"writeMismatch"_s) return l.ltRepairFaultMismatch();
  if (fault == u"earlierCopyPending"_s) return l.ltRepairFaultPending();
  if (fault == u"timedOut"_s) return row.pass == HistoryPass::repair ? l.ltRepairFaultTimedOut() : l.lthFailTimedOut();
  if (fault == u"notWritten"_s) return l.lthFailNotWritten();
  if (fault == u"notDeleted"_s) return l.lthFailNotDeleted();
  return detail;
}

}  // namespace

double fractionOf(int done, int total) { return total <= 0 ? 0.0 : double(done) / double(total); }

QList<ToolsPass> runningPasses(const LibraryToolsController& tools, const TagFillProgress& fill) {
  QList<ToolsPass> passes;
  if (tools.scan().running) passes << ToolsPass::scan;
  if (tools.fixAll().running) passes << ToolsPass::fixAll;
  if (tools.repair().running) passes << ToolsPass::repair;
  if (tools.covers().running) passes << ToolsPass::covers;
  if (fill.running) passes << ToolsPass::tags;
  return passes;
}

QList<RunningRow> runningRows(const L& l, const LibraryToolsController& tools, const TagFillProgress& fill) {
  QList<RunningRow> rows;
  const ToolsScan& scan = tools.scan();
  const RepairScan& repair = tools.repair();
  const CoverScan& covers = tools.covers();
  for (ToolsPass pass : runningPasses(tools, fill)) {
    RunningRow row;
    row.pass = pass;
    switch (pass) {
      case ToolsPass::scan:
        row = {pass, u"running-scan"_s, l.ltPassScan(), l.ltScanProgress(scan.label, scan.done, scan.total),
               fractionOf(scan.done, scan.total)};
        break;
      case ToolsPass::fixAll: {
        const FixAllRun& run = tools.fixAll();
        row = {pass, u"running-fixAll"_s, l.ltPassFixAll(), {}, 0};
        if (const std::optional<FixStepKind> step = run.currentStep()) {
          row.detail = l.ltFixStepOf(run.index + 1, run.steps.size(), fixStepName(l, *step));
          if (*step == FixStepKind::repair) row.fraction = fractionOf(repair.done, repair.total);
          if (*step == FixStepKind::covers) row.fraction = fractionOf(covers.done, covers.total);
          if (*step == FixStepKind::tags) row.fraction = fractionOf(fill.done, fill.total);
        }
        break;
      }
      case ToolsPass::repair:
        row = {pass, u"running-repair"_s, l.ltPassRepair(), repairLine(l, repair), fractionOf(repair.done, repair.total)};
        break;
      case ToolsPass::covers:
        row = {pass, u"running-covers"_s, l.ltPassCovers(), l.ltCoversSearching(covers.done, covers.total, covers.added),
               fractionOf(covers.done, covers.total)};
        break;
      case ToolsPass::tags:
        row = {pass, u"running-tags"_s, l.ltPassTags(), tagsLine(l, fill), fractionOf(fill.done, fill.total)};
        break;
    }
    rows << row;
  }
  return rows;
}

QString whatIsRunning(const L& l, const LibraryToolsController& tools, const TagFillProgress& fill) {
  if (tools.fixAll().running) return l.ltBusyFixAll();
  if (tools.repair().running) return l.ltBusyRepair();
  if (tools.covers().running) return l.ltBusyCovers();
  if (fill.running) return l.ltBusyTags();
  return {};
}

QString tagsLine(const L& l, const TagFillProgress& fill) { return l.ltTagsFillingCount(fill.done, fill.total, fill.written); }

QString repairLine(const L& l, const RepairScan& repair) {
  return repair.repairing ? l.ltRepairFixingCount(repair.done, repair.total, repair.repaired)
                          : l.ltRepairCheckingCount(repair.done, repair.total);
}

QString fixStepName(const L& l, FixStepKind kind) {
  switch (kind) {
    case FixStepKind::duplicates: return l.ltFixNameDupes();
    case FixStepKind::repair: return l.ltFixNameRepair();
    case FixStepKind::tags: return l.ltFixNameTags();
    case FixStepKind::covers: return l.ltFixNameCovers();
  }
  return {};
}

QString healthIssueLabel(const L& l, HealthIssue issue) {
  switch (issue) {
    case HealthIssue::missingArtwork: return l.awNoArtwork();
    case HealthIssue::missingTags: return l.awMissingTags();
    case HealthIssue::lowBitrate: return l.awLowBitrate();
    case HealthIssue::corruptTags: return l.awDamagedTagBlock();
    case HealthIssue::unreadable: return l.awUnreadableFile();
  }
  return {};
}

QString repairSummary(const L& l, const RepairScan& r) {
  if (r.damaged == 0) return r.stillCutShort == 0 ? l.ltRepairNone() : l.ltRepairNoneButWaiting(r.stillCutShort);
  QString words = r.declined ? l.ltRepairDenied(r.damaged) : l.ltRepairDone(r.repaired, r.damaged);
  if (r.stillCutShort > 0) words += u' ' + l.ltRepairAlsoWaiting(r.stillCutShort);
  return words;
}

bool repairSummaryIsDanger(const RepairScan& r) {
  return r.stillCutShort != 0 || (r.damaged != 0 && r.damaged != r.repaired);
}

QString repairFailureWords(const L& l, const RepairFailure& failure) {
  QString reason;
  if (!failure.fault) {
    reason = failure.detail.value_or(QString());
  } else {
    switch (*failure.fault) {
      case RepairFault::copyFailedCheck: reason = l.ltRepairFaultCheck(); break;
      case RepairFault::writeIncomplete:
        reason = failure.detail ? l.ltRepairFaultKept(*failure.detail) : l.ltRepairFaultIncomplete();
        break;
      case RepairFault::writeMismatch: reason = l.ltRepairFaultMismatch(); break;
      case RepairFault::earlierCopyPending: reason = l.ltRepairFaultPending(); break;
      case RepairFault::timedOut: reason = l.ltRepairFaultTimedOut(); break;
    }
  }
  return l.ltRepairFirstFailure(failure.title, reason);
}

QString historyPassName(const L& l, HistoryPass pass) {
  switch (pass) {
    case HistoryPass::repair: return l.ltRepairTitle();
    case HistoryPass::covers: return l.ltCoversTitle();
    case HistoryPass::tags: return l.lthPassTags();
    case HistoryPass::duplicates: return l.lthPassDupes();
  }
  return {};
}

QString historyChangeWords(const L& l, const HistoryEntry& row) {
  const QString detail = row.detail.value_or(QString());
  switch (row.change) {
    case HistoryChange::repaired:
      if (detail == u"stackedId3"_s) return l.lthRepairedId3();
      if (detail == u"shiftedChunkOffsets"_s) return l.lthRepairedM4a();
      if (detail == u"brokenFlacChain"_s) return l.lthRepairedFlac();
      return l.lthRepairedBare();
    case HistoryChange::restored: return l.lthRestored();
    case HistoryChange::coverAdded: return l.lthCoverAdded();
    case HistoryChange::tagsFilled: {
      QStringList items;
      for (const auto& [name, field] : fieldOrder)
        if (row.fields.contains(name)) items << l.lthFieldValue(tagFieldLabel(l, field), row.fields.value(name));
      const QString list = items.join(u", "_s);
      return row.bySound ? l.lthTagsBySound(list) : l.lthTagsFilled(list);
    }
    case HistoryChange::duplicateDeleted: return detail.isEmpty() ? l.lthDupeDeletedBare() : l.lthDupeDeleted(detail);
    case HistoryChange::failed: {
      const QString reason = failureReason(l, row);
      return reason.isEmpty() ? l.lthFailedBare() : l.lthFailed(reason);
    }
  }
  return {};
}

QString historyDayHeading(const L& l, const UiLocale& locale, qint64 runMs, const QDate& today) {
  const QDateTime start = QDateTime::fromMSecsSinceEpoch(runMs);
  const qint64 days = start.date().daysTo(today);
  if (days == 0) return l.stToday();
  if (days == 1) return l.stYesterday();
  return fullDate(locale, start);
}

QString copyFactsLine(const Track& track, const FileFacts* facts) {
  QStringList parts;
  if (facts && facts->kbps && *facts->kbps > 0) parts << QString::number(*facts->kbps) + u" kbps"_s;
  if (facts && facts->sizeBytes > 0) parts << QString::number(double(facts->sizeBytes) / 1048576.0, 'f', 1) + u" MB"_s;
  parts << track.ref.mid(std::max(track.ref.lastIndexOf(u'/'), track.ref.lastIndexOf(u'\\')) + 1);
  return parts.join(u" \u00B7 "_s);
}

}  // namespace pylo
