#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/expected.h"
#include "data/tools/audio_damage.h"

namespace pylo {

struct RepairOutcome {
  AudioDamage damage = AudioDamage::none;
  bool repaired = false;
};

// How a repair stops. `timedOut` is the repair pass's own, never raised here.
enum class RepairFault { earlierCopyPending, copyFailedCheck, writeIncomplete, writeMismatch, timedOut };
QString repairFaultName(RepairFault fault);

// A repair that stopped: with a fault, or a file-system failure (no fault) in `detail`.
struct RepairError {
  std::optional<RepairFault> fault;
  QString path;
  QString detail;
  QString text() const;
};

template <typename T>
using RepairResult = Expected<T, RepairError>;
// A file-system failure in words.
template <typename T = void>
using FileResult = Expected<T, QString>;

// Puts a staged copy in place of a song file; the failure in words.
using WriteBack = std::function<FileResult<>(const QString& copy, const QString& song)>;

// Copies into a private ".pylofix" sibling and renames it over the target; when that fails,
// streams the copy into the target itself.
FileResult<> putInPlace(const QString& copy, const QString& song);

// Diagnoses the file and undoes its damage through a staged copy in `staging`: a marker names
// the song, the copy is checked, written back and compared byte for byte. A write-back cut
// short keeps the copy and its marker, so a sweep or a later put back completes it.
RepairResult<RepairOutcome> repairFile(const QString& song, const QString& staging, const WriteBack& writeBack = putInPlace);

bool sameBytes(const QString& a, const QString& b);
// The song file is shorter than the copy and equals its start.
bool isStrictPrefix(const QString& song, const QString& copy);
// MD5 of the path, then the song's extension.
QString stagedFileFor(const QString& song, const QString& staging);

// Where marker paths may point; an empty list lets a marker name any song whose staged copy
// it is. A marker naming a path outside the folders, or one whose copy is not that path's, is
// treated as unreadable.
struct StagingRoots {
  QStringList folders;
  bool admits(const QString& song, const QString& markerPath) const;
};

// False only when a waiting copy exists and could not be put back.
FileResult<bool> putBackWaitingCopy(const QString& song, const QString& staging, const WriteBack& writeBack,
                                    const StagingRoots& roots = {});

// One marker of the staging folder with its copy, and the song it names when readable.
struct StagedPair {
  QString marker;
  QString copy;
  std::optional<QString> song;
};

struct StagingListing {
  QList<StagedPair> pairs;
  QStringList others;  // every file that is neither a marker nor a marked copy
};

FileResult<StagingListing> listStaging(const QString& staging, const StagingRoots& roots = {});
// Completes a cut-short pair and deletes it unless its put back failed; true when kept.
FileResult<bool> settlePair(const StagedPair& pair, const WriteBack& writeBack);
// Settles every pair and deletes the other files. An error listing or comparing ends it before
// anything is deleted.
FileResult<> sweepRepairStaging(const QString& staging, const WriteBack& writeBack, const StagingRoots& roots = {});
// The songs whose copies wait, in listing order.
FileResult<QStringList> interruptedRepairs(const QString& staging, const StagingRoots& roots = {});

}  // namespace pylo
