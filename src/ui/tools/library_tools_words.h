#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "data/tools/tools_history_store.h"
#include "state/tools/library_tools_controller.h"

namespace pylo {

class L;
struct TagFillProgress;
struct UiLocale;

// The passes that can run, in the running strip's order.
enum class ToolsPass { scan, fixAll, repair, covers, tags };

// One row of the running strip.
struct RunningRow {
  ToolsPass pass = ToolsPass::scan;
  QString key;    // "running-" and the pass name
  QString title;
  QString detail;
  double fraction = 0;
};

double fractionOf(int done, int total);

QList<ToolsPass> runningPasses(const LibraryToolsController& tools, const TagFillProgress& fill);
QList<RunningRow> runningRows(const L& l, const LibraryToolsController& tools, const TagFillProgress& fill);
// The busy toast for the first writing pass that runs; empty when none does.
QString whatIsRunning(const L& l, const LibraryToolsController& tools, const TagFillProgress& fill);

QString tagsLine(const L& l, const TagFillProgress& fill);
QString repairLine(const L& l, const RepairScan& repair);
QString fixStepName(const L& l, FixStepKind kind);
QString healthIssueLabel(const L& l, HealthIssue issue);

QString repairSummary(const L& l, const RepairScan& repair);
bool repairSummaryIsDanger(const RepairScan& repair);
QString repairFailureWords(const L& l, const RepairFailure& failure);

QString historyPassName(const L& l, HistoryPass pass);
QString historyChangeWords(const L& l, const HistoryEntry& row);
QString historyDayHeading(const L& l, const UiLocale& locale, qint64 runMs, const QDate& today);

// " · "-joined facts of a duplicate copy: its rate, its size in MB and its file name.
QString copyFactsLine(const Track& track, const FileFacts* facts);

}  // namespace pylo
