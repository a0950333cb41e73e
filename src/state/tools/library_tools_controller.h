#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/stopper.h"
#include "core/expected.h"
#include "data/tools/cover_fetcher.h"
#include "data/tools/repair_staging.h"
#include "domain/tools/library_health.h"

namespace pylo {

class HistoryRun;
class ToolsHistory;

// The health scan's state; `facts` holds the last finished scan's results.
struct ToolsScan {
  bool running = false;
  int done = 0;
  int total = 0;
  QString label;
  std::shared_ptr<const FactsMap> facts = std::make_shared<const FactsMap>();
  bool complete = false;
};

struct RepairFailure {
  QString title;
  TrackPtr track;
  std::optional<QString> detail;
  std::optional<RepairFault> fault;
};

struct RepairScan {
  bool running = false;
  bool repairing = false;
  int done = 0;
  int total = 0;
  int damaged = 0;
  int repaired = 0;
  bool finished = false;
  bool declined = false;
  std::optional<RepairFailure> firstFailure;
  int stillCutShort = 0;
};

struct CoverScan {
  bool running = false;
  int done = 0;
  int total = 0;
  TrackPtr firstMiss;
  int missing = 0;
  int added = 0;
  std::optional<QString> current;
  bool finished = false;
  bool declined = false;
};

enum class FixStepKind { duplicates, repair, tags, covers };
enum class FixStepOutcome { done, skipped, failed };
QString fixStepKindName(FixStepKind kind);

// One step of a fix-everything run: true when it did its work, false when it skipped it.
struct FixStep {
  FixStepKind kind = FixStepKind::repair;
  std::function<QCoro::Task<Expected<bool, QString>>()> run;
  int count = 0;
  std::function<void()> onStop;
};

struct FixAllRun {
  QList<FixStepKind> steps;
  QMap<FixStepKind, int> counts;
  int index = -1;
  QMap<FixStepKind, FixStepOutcome> outcomes;
  QList<std::pair<FixStepKind, QString>> errors;  // in the order they came
  bool running = false;
  bool stopped = false;

  std::optional<FixStepKind> currentStep() const;
  bool shown() const { return !steps.isEmpty(); }
};

// What the controller reaches outside itself; the wiring fills it.
struct LibraryToolsParts {
  ToolsHistory* history = nullptr;
  std::function<QString()> stagingFolder;
  // Puts a staged copy in place of its song; runs in a worker.
  WriteBack writeBack = putInPlace;
  std::function<bool()> otherWriterBusy;
  // Where staging markers may point (the music folders); empty admits any song of its copy.
  std::function<QStringList()> musicFolders;
  // Told of every file fixed on this device.
  std::function<void(const Track& track, HistoryRun* run, bool art)> onFixedOnDevice;
  // Per-file limits of the passes; tests shorten them.
  std::chrono::milliseconds repairLimit{120000};
  std::chrono::milliseconds coverLimit{120000};
  std::chrono::milliseconds coverGap{250};
};

using AskWriteAccess = std::function<QCoro::Task<bool>(TrackList tracks)>;
// Re-reads the songs of these references in the library and the queue.
using Reread = std::function<QCoro::Task<>(QSet<QString> refs)>;
using FindCover = std::function<QCoro::Task<std::optional<FoundCover>>(TrackPtr track)>;
using WriteCover = std::function<QCoro::Task<Expected<void, QString>>(TrackPtr track, FoundCover cover)>;

// The library tools: the health scan, the repair pass, the covers pass and the fix-everything
// run, each with its own state record (replaced whole on every change) and its own stopper.
// UI thread; the file work runs in workers.
class LibraryToolsController : public QObject {
  Q_OBJECT
 public:
  explicit LibraryToolsController(LibraryToolsParts parts, QObject* parent = nullptr);

  const ToolsScan& scan() const { return scan_; }
  const RepairScan& repair() const { return repair_; }
  const CoverScan& covers() const { return covers_; }
  const FixAllRun& fixAll() const { return fixAll_; }
  ToolsHistory* history() const { return parts_.history; }

  // The scan: reading every local file, then hashing the files whose sizes repeat.
  QCoro::Task<> run(TrackList tracks);
  void cancel();
  void reset();
  QMap<HealthIssue, TrackList> report(const TrackList& tracks);
  QList<DuplicateGroup> duplicates(const TrackList& tracks);

  // The repair pass: repair_pass.cpp.
  QCoro::Task<> repairDamaged(TrackList tracks, AskWriteAccess askWriteAccess, Reread reread);
  void cancelRepair();
  void resetRepair();
  bool writerBusy() const;

  // The covers pass: covers_pass.cpp.
  static TrackList missingCovers(const TrackList& tracks, const std::function<bool(const Track&)>& canEditTags);
  QCoro::Task<> fillMissingCovers(TrackList tracks, std::function<bool(const Track&)> canEditTags, FindCover findCover,
                                  AskWriteAccess askWriteAccess, WriteCover writeCover, Reread reread);
  void cancelCovers();
  void resetCovers();

  QCoro::Task<> runFixAll(QList<FixStep> steps, std::function<bool()> keepGoing);
  void stopFixAll();

 signals:
  void changed();

 private:
  void publishScan(ToolsScan scan);
  void publishRepair(RepairScan repair);
  void publishCovers(CoverScan covers);
  void memoFor(const TrackList& tracks);
  QCoro::Task<> repairPass(TrackList tracks, AskWriteAccess askWriteAccess, Reread reread, HistoryRun* run);
  QCoro::Task<std::optional<RepairResult<RepairOutcome>>> repairInTurn(QString path, QString staging, Stopper stop);
  QCoro::Task<> sweep(QString staging, Stopper stop);
  QCoro::Task<QMap<QString, TrackPtr>> cutShortSongs(const TrackList& tracks);
  QCoro::Task<int> stillCutShort(QMap<QString, TrackPtr> cutShort, HistoryRun* run);
  QCoro::Task<int> putBack(QMap<QString, TrackPtr> cutShort, AskWriteAccess askWriteAccess, Reread reread,
                           Stopper stop, HistoryRun* run);
  QCoro::Task<bool> askConsent(AskWriteAccess askWriteAccess, TrackList tracks, Stopper stop);
  QCoro::Task<> coversPass(TrackList tracks, std::function<bool(const Track&)> canEditTags, FindCover findCover,
                           AskWriteAccess askWriteAccess, WriteCover writeCover, Reread reread, HistoryRun* run);
  StagingRoots roots() const;

  LibraryToolsParts parts_;
  ToolsScan scan_;
  Stopper scanStopper_;
  RepairScan repair_;
  bool repairCancelled_ = false;
  Stopper repairStopper_;
  CoverScan covers_;
  bool coversCancelled_ = false;
  Stopper coversStopper_;
  FixAllRun fixAll_;
  Stopper fixAllStopper_;

  const void* memoTracks_ = nullptr;
  qsizetype memoCount_ = -1;
  std::shared_ptr<const FactsMap> memoFacts_;
  QMap<HealthIssue, TrackList> memoReport_;
  QList<DuplicateGroup> memoGroups_;
};

}  // namespace pylo
