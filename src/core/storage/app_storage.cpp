#include "core/storage/app_storage.h"

#include <QDir>
#include <QFileInfo>

#include "core/async/in_background.h"

#include "core/storage/file_ops.h"

namespace pylo {

namespace {

const QString kApplicationId = QStringLiteral("org.pylo.Pylo");

StorageError invalidKey(const QString& key, const QString& why) {
  return {StorageFailure::invalidKey, QStringLiteral("storage key \"") + key + QStringLiteral("\" refused (") + why + u')'};
}

// The folder part of a list prefix: what comes before its last "/".
QString folderOfPrefix(const QString& prefix) {
  const qsizetype slash = prefix.lastIndexOf(u'/');
  return slash < 0 ? QString() : prefix.left(slash);
}

}  // namespace

std::optional<StorageError> checkStorageKey(const QString& key) {
  if (key.isEmpty()) return invalidKey(key, QStringLiteral("empty"));
  if (key.startsWith(u'/')) return invalidKey(key, QStringLiteral("absolute"));
  for (const QString& segment : key.split(u'/')) {
    if (segment.isEmpty()) return invalidKey(key, QStringLiteral("empty segment"));
    if (segment == u"." || segment == u"..") return invalidKey(key, QStringLiteral("dot segment"));
    if (segment.contains(u'\\')) return invalidKey(key, QStringLiteral("backslash"));
    if (segment.contains(QChar(0))) return invalidKey(key, QStringLiteral("null character"));
  }
  return std::nullopt;
}

FileAppStorage::FileAppStorage(RootFolderProvider rootFolder) : rootFolder_(std::move(rootFolder)) {}

QCoro::Task<StorageResult<QString>> FileAppStorage::root() {
  QString folder = co_await rootFolder_();
  if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
    co_return Unexpected{StorageError{StorageFailure::invalidRoot, QStringLiteral("storage root is not an absolute folder")}};
  }
  co_return QDir::cleanPath(folder);
}

QCoro::Task<StorageResult<QString>> FileAppStorage::fileOf(QString key) {
  if (auto refused = checkStorageKey(key)) co_return Unexpected{*refused};
  auto folder = co_await root();
  if (!folder) co_return Unexpected{folder.error()};
  co_return QDir::toNativeSeparators(*folder + u'/' + key);
}

// Each operation resolves its key on the UI thread, then does the file work in the background.
// The work is named before it is awaited: GCC 12 destroys a lambda temporary inside a co_await
// expression twice.
QCoro::Task<StorageResult<std::optional<QString>>> FileAppStorage::readString(QString key) {
  const auto path = co_await fileOf(key);
  if (!path) co_return Unexpected{path.error()};
  auto work = [file = *path] { return fileops::readTextFile(file); };
  auto read = co_await inBackground(std::move(work));
  co_return read;
}

QCoro::Task<StorageResult<std::optional<QByteArray>>> FileAppStorage::readBytes(QString key) {
  const auto path = co_await fileOf(key);
  if (!path) co_return Unexpected{path.error()};
  auto work = [file = *path] { return fileops::readFile(file); };
  auto read = co_await inBackground(std::move(work));
  co_return read;
}

QCoro::Task<StorageResult<>> FileAppStorage::writeString(QString key, QString text) {
  return writeBytes(std::move(key), text.toUtf8());
}

QCoro::Task<StorageResult<>> FileAppStorage::writeBytes(QString key, QByteArray bytes) {
  const auto path = co_await fileOf(key);
  if (!path) co_return Unexpected{path.error()};
  auto work = [file = *path, bytes = std::move(bytes), rename = renameStep] {
    return fileops::writeFileAtomically(file, bytes, rename);
  };
  auto written = co_await inBackground(std::move(work));
  co_return written;
}

QCoro::Task<StorageResult<>> FileAppStorage::writeStringInPlace(QString key, QString text) {
  const auto path = co_await fileOf(key);
  if (!path) co_return Unexpected{path.error()};
  auto work = 
      [file = *path, bytes = text.toUtf8()] { return fileops::writeFileInPlace(file, bytes); };
  auto written = co_await inBackground(std::move(work));
  co_return written;
}

QCoro::Task<StorageResult<bool>> FileAppStorage::exists(QString key) {
  const auto path = co_await fileOf(key);
  if (!path) co_return Unexpected{path.error()};
  auto work = [file = *path] { return QFileInfo::exists(file); };
  const bool found = co_await inBackground(std::move(work));
  co_return found;
}

QCoro::Task<StorageResult<>> FileAppStorage::remove(QString key) {
  const auto path = co_await fileOf(key);
  if (!path) co_return Unexpected{path.error()};
  auto work = [file = *path] { return fileops::removeFile(file); };
  auto removed = co_await inBackground(std::move(work));
  co_return removed;
}

QCoro::Task<StorageResult<QStringList>> FileAppStorage::list(QString prefix) {
  const QString folder = folderOfPrefix(prefix);
  if (prefix.startsWith(u'/')) co_return Unexpected{invalidKey(prefix, QStringLiteral("absolute"))};
  if (!folder.isEmpty()) {
    if (auto refused = checkStorageKey(folder)) co_return Unexpected{*refused};
  }
  const auto rootFolder = co_await root();
  if (!rootFolder) co_return Unexpected{rootFolder.error()};
  auto work = [top = *rootFolder, folder, prefix]() -> StorageResult<QStringList> {
    auto keys = fileops::listFiles(top, folder);
    if (!keys) return keys;
    QStringList kept;
    for (const QString& key : *keys) {
      if (key.startsWith(prefix)) kept.append(key);
    }
    return kept;
  };
  auto listed = co_await inBackground(std::move(work));
  co_return listed;
}

QCoro::Task<StorageResult<bool>> FileAppStorage::quarantine(QString key, QString copyKey) {
  const auto path = co_await fileOf(key);
  if (!path) co_return Unexpected{path.error()};
  const auto copyPath = co_await fileOf(copyKey);
  if (!copyPath) co_return Unexpected{copyPath.error()};
  auto work = 
      [file = *path, copy = *copyPath] { return fileops::quarantineFile(file, copy); };
  auto setAside = co_await inBackground(std::move(work));
  co_return setAside;
}

QString applicationSupportFolder() {
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  const QString base = !dataHome.isEmpty() && QDir::isAbsolutePath(dataHome)
                           ? dataHome
                           : QDir::homePath() + QStringLiteral("/.local/share");
  return QDir::cleanPath(base + u'/' + kApplicationId);
}

}  // namespace pylo
