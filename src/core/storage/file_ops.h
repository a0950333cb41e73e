#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/storage/storage_error.h"

// Blocking file work behind the application storage and the preferences store. Each runs
// on whatever thread calls it; none keeps state.
namespace pylo::fileops {

// The ".new" sibling that an atomic write goes through.
QString newSiblingOf(const QString& path);

// Nothing when the file does not exist.
StorageResult<std::optional<QByteArray>> readFile(const QString& path);
StorageResult<std::optional<QString>> readTextFile(const QString& path);

// Creates the parent folders, writes the ".new" sibling, flushes it to the disk and renames
// it over the target, so that a reader sees the old content or the new, never a mixture.
// A sibling that cannot be written whole is removed again; the target stays as it was.
// An empty `rename` uses the file system's rename.
StorageResult<> writeFileAtomically(const QString& path, const QByteArray& bytes, const RenameStep& rename = {});
// The same for content made in pieces, written one after the other.
StorageResult<> writeFileAtomically(const QString& path, const QList<QByteArray>& pieces,
                                    const RenameStep& rename = {});
// Creates the parent folders and overwrites the file directly (no sibling, no flush).
StorageResult<> writeFileInPlace(const QString& path, const QByteArray& bytes);

// A missing file is no error.
StorageResult<> removeFile(const QString& path);

// Copies the file to `copyPath` unless a copy is there already, then deletes the file; the
// first damaged version is the one kept. False only when no copy exists afterwards (the
// file is then left in place).
StorageResult<bool> quarantineFile(const QString& path, const QString& copyPath);

// Every file below `root`/`folder` (folder empty: the root itself), as "/"-joined paths
// relative to `root`, in the order the walk meets them. Links are followed, but never back
// into a folder the walk is already inside. A missing folder gives an empty list.
StorageResult<QStringList> listFiles(const QString& root, const QString& folder);

}  // namespace pylo::fileops
