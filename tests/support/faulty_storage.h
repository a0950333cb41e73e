#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "core/storage/app_storage.h"

namespace pylo::test {

// A FileAppStorage over a private folder whose operations can be made to fail per key, for
// the save, fail and retry paths of the stores that write through an AppStorage.
class FaultyStorage final : public AppStorage {
 public:
  FaultyStorage() : files_([this]() -> QCoro::Task<QString> { co_return folder_.path(); }) {}

  QString root() const { return folder_.path(); }
  QString pathOf(const QString& key) const { return folder_.path() + u'/' + key; }

  // Each says whether the operation on the key fails; none: it never does.
  std::function<bool(const QString& key)> failRead;
  std::function<bool(const QString& key)> failWrite;
  std::function<bool(const QString& key)> failRemove;
  bool failList = false;
  int writes = 0;

  QCoro::Task<StorageResult<std::optional<QString>>> readString(QString key) override {
    if (failRead && failRead(key)) co_return Unexpected{error(StorageFailure::readFailed, key)};
    co_return co_await files_.readString(key);
  }
  QCoro::Task<StorageResult<std::optional<QByteArray>>> readBytes(QString key) override {
    if (failRead && failRead(key)) co_return Unexpected{error(StorageFailure::readFailed, key)};
    co_return co_await files_.readBytes(key);
  }
  QCoro::Task<StorageResult<>> writeString(QString key, QString text) override {
    ++writes;
    if (failWrite && failWrite(key)) co_return Unexpected{error(StorageFailure::writeFailed, key)};
    co_return co_await files_.writeString(key, text);
  }
  QCoro::Task<StorageResult<>> writeBytes(QString key, QByteArray bytes) override {
    ++writes;
    if (failWrite && failWrite(key)) co_return Unexpected{error(StorageFailure::writeFailed, key)};
    co_return co_await files_.writeBytes(key, bytes);
  }
  QCoro::Task<StorageResult<>> writeStringInPlace(QString key, QString text) override {
    return writeString(std::move(key), std::move(text));
  }
  QCoro::Task<StorageResult<bool>> exists(QString key) override { co_return co_await files_.exists(key); }
  QCoro::Task<StorageResult<>> remove(QString key) override {
    if (failRemove && failRemove(key)) co_return Unexpected{error(StorageFailure::removeFailed, key)};
    co_return co_await files_.remove(key);
  }
  QCoro::Task<StorageResult<QStringList>> list(QString prefix) override {
    if (failList) co_return Unexpected{error(StorageFailure::listFailed, prefix)};
    co_return co_await files_.list(prefix);
  }
  QCoro::Task<StorageResult<bool>> quarantine(QString key, QString copyKey) override {
    co_return co_await files_.quarantine(key, copyKey);
  }

 private:
  static StorageError error(StorageFailure kind, const QString& key) {
    return StorageError{kind, QStringLiteral("failed on purpose: ") + key};
  }

  QTemporaryDir folder_;
  FileAppStorage files_;
};

}  // namespace pylo::test
