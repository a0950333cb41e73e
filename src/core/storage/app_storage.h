#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/storage/storage_error.h"

namespace pylo {

// The files the application keeps for itself, addressed by storage keys: relative paths whose
// segments are joined by "/" ("lyrics.json", "listen_log/2024-05.json"). A key must be made of
// plain names: an empty, ".", ".." or "\"-holding segment, or a leading "/", fails with
// invalidKey and touches nothing, so that a key built from an outside identifier cannot leave
// the folder. Operations complete on the UI thread; their file work runs in the background.
// Writes of one key must not overlap (they share one ".new" sibling): each owner keeps its own
// writes apart.
class AppStorage {
 public:
  virtual ~AppStorage() = default;

  // Nothing when the file does not exist; notText when it is not UTF-8.
  virtual QCoro::Task<StorageResult<std::optional<QString>>> readString(QString key) = 0;
  virtual QCoro::Task<StorageResult<std::optional<QByteArray>>> readBytes(QString key) = 0;
  // Atomic: the ".new" sibling is written, flushed to the disk and renamed over the file.
  virtual QCoro::Task<StorageResult<>> writeString(QString key, QString text) = 0;
  virtual QCoro::Task<StorageResult<>> writeBytes(QString key, QByteArray bytes) = 0;
  // Overwrites the file directly, for often-rewritten caches where a torn write costs nothing.
  virtual QCoro::Task<StorageResult<>> writeStringInPlace(QString key, QString text) = 0;
  virtual QCoro::Task<StorageResult<bool>> exists(QString key) = 0;
  // A missing file is no error.
  virtual QCoro::Task<StorageResult<>> remove(QString key) = 0;
  // Every file key that starts with `prefix`, found by walking the folder named by the
  // prefix's part before its last "/" (the whole root without one). Unsorted; ".new" and
  // ".corrupt" leftovers are included. A missing folder gives an empty list.
  virtual QCoro::Task<StorageResult<QStringList>> list(QString prefix) = 0;
  // Copies the key's file to `copyKey` unless a copy is there already, then deletes it.
  // False only when no copy exists afterwards; the file is then left in place.
  virtual QCoro::Task<StorageResult<bool>> quarantine(QString key, QString copyKey) = 0;
};

// Yields the root folder; asked afresh for every operation.
using RootFolderProvider = std::function<QCoro::Task<QString>()>;

class FileAppStorage final : public AppStorage {
 public:
  explicit FileAppStorage(RootFolderProvider rootFolder);

  // The full path of a key's file, for components that open files by path.
  QCoro::Task<StorageResult<QString>> fileOf(QString key);

  QCoro::Task<StorageResult<std::optional<QString>>> readString(QString key) override;
  QCoro::Task<StorageResult<std::optional<QByteArray>>> readBytes(QString key) override;
  QCoro::Task<StorageResult<>> writeString(QString key, QString text) override;
  QCoro::Task<StorageResult<>> writeBytes(QString key, QByteArray bytes) override;
  QCoro::Task<StorageResult<>> writeStringInPlace(QString key, QString text) override;
  QCoro::Task<StorageResult<bool>> exists(QString key) override;
  QCoro::Task<StorageResult<>> remove(QString key) override;
  QCoro::Task<StorageResult<QStringList>> list(QString prefix) override;
  QCoro::Task<StorageResult<bool>> quarantine(QString key, QString copyKey) override;

  // The last step of every atomic write; empty: the file system's rename. Called on a
  // background thread. Tests replace it to cut a write short before the rename.
  RenameStep renameStep;

 private:
  QCoro::Task<StorageResult<QString>> root();

  RootFolderProvider rootFolder_;
};

// The per-user application-support folder: $XDG_DATA_HOME/org.pylo.Pylo, or
// ~/.local/share/org.pylo.Pylo when the variable is unset or not an absolute path.
QString applicationSupportFolder();

// Why a storage key is refused, or nothing when it is a relative path of plain names.
std::optional<StorageError> checkStorageKey(const QString& key);

}  // namespace pylo
