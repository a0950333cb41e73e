#pragma once

#include <QString>
#include <functional>

// Blocking file steps behind moving and deleting song files. Each runs on whatever thread
// calls it and keeps no state; none ever replaces a file that is already there.
namespace pylo::filemoves {

// The operating system's words for an errno value.
QString systemReason(int code);

// Renames `from` to `to` unless something exists at `to`: 0, or the errno value (EEXIST when
// the name is taken). Where the file system cannot rename without replacing, the file is
// linked under the new name and its old name removed.
int renameNoReplace(const QString& from, const QString& to);
using RenameNoReplace = std::function<int(const QString& from, const QString& to)>;

enum class MoveOutcome { moved, targetExists, failed };

struct MoveResult {
  MoveOutcome outcome = MoveOutcome::moved;
  QString reason;  // the system's words when it failed
};

// Copies the file into a private new file in `to`'s folder and gives that its name without
// replacing anything; a partial copy never stays behind.
MoveResult copyNoReplace(const QString& from, const QString& to);

// Moves the file to `to` (a path that must not exist yet). When the rename fails (another
// file system, a refusal) the file is copied and its old name removed; when that removal
// fails the copy goes again, so the song stays only where it was.
MoveResult moveNoReplace(const QString& from, const QString& to, const RenameNoReplace& rename = renameNoReplace);

// Removes the file's name: 0, or the errno value.
int removeFile(const QString& path);

}  // namespace pylo::filemoves
