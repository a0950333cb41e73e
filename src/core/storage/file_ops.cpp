#include "core/storage/file_ops.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#else
#include <io.h>
#endif

namespace pylo::fileops {

namespace {

Unexpected<StorageError> failure(StorageFailure kind, const QString& what, const QString& path, const QString& why) {
  return Unexpected{StorageError{kind, what + u' ' + path + QStringLiteral(" (") + why + u')'}};
}

bool syncToDisk(QFile& file) {
#ifdef Q_OS_UNIX
  return ::fsync(file.handle()) == 0;
#else
  return ::_commit(file.handle()) == 0;
#endif
}

// Makes a rename inside `folder` durable; best effort, the rename itself has happened.
void syncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  Q_UNUSED(folder);
#endif
}

StorageResult<> renameReplacing(const QString& from, const QString& to) {
  std::error_code ec;
  std::filesystem::rename(QFileInfo(from).filesystemFilePath(), QFileInfo(to).filesystemFilePath(), ec);
  if (ec) return failure(StorageFailure::writeFailed, QStringLiteral("cannot replace"), to, QString::fromStdString(ec.message()));
  return {};
}

StorageResult<> makeParentFolder(const QString& path) {
  const QString parent = QFileInfo(path).absolutePath();
  if (QDir().mkpath(parent)) return {};
  return failure(StorageFailure::writeFailed, QStringLiteral("cannot create folder"), parent,
                 QFileInfo::exists(parent) ? QStringLiteral("not a folder") : QStringLiteral("mkpath failed"));
}

StorageResult<> writeWhole(const QString& path, const QList<QByteArray>& pieces, bool sync) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return failure(StorageFailure::writeFailed, QStringLiteral("cannot open"), path, file.errorString());
  }
  for (const QByteArray& piece : pieces) {
    if (file.write(piece) != piece.size()) {
      return failure(StorageFailure::writeFailed, QStringLiteral("cannot write"), path, file.errorString());
    }
  }
  if (!file.flush()) {
    return failure(StorageFailure::writeFailed, QStringLiteral("cannot write"), path, file.errorString());
  }
  if (sync && !syncToDisk(file)) {
    return failure(StorageFailure::writeFailed, QStringLiteral("cannot flush"), path, QStringLiteral("fsync failed"));
  }
  file.close();
  return {};
}

class Walk {
 public:
  explicit Walk(QStringList& keys) : keys_(keys) {}

  StorageResult<> folder(const QString& path, const QString& relative) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (inside_.contains(canonical)) return {};  // a link back into a folder being walked
    if (!info.isReadable() || !info.isExecutable()) {
      return failure(StorageFailure::listFailed, QStringLiteral("cannot list"), path, QStringLiteral("permission denied"));
    }
    inside_.append(canonical);
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
      it.next();
      const QFileInfo entry = it.fileInfo();
      const QString key = relative.isEmpty() ? entry.fileName() : relative + u'/' + entry.fileName();
      if (entry.isDir()) {
        if (auto walked = folder(entry.filePath(), key); !walked) return walked;
      } else if (entry.isFile()) {
        keys_.append(key);
      }
    }
    inside_.removeLast();
    return {};
  }

 private:
  QStringList& keys_;
  QStringList inside_;
};

}  // namespace

QString newSiblingOf(const QString& path) { return path + QStringLiteral(".new"); }

StorageResult<std::optional<QByteArray>> readFile(const QString& path) {
  if (!QFileInfo::exists(path)) return std::optional<QByteArray>();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return failure(StorageFailure::readFailed, QStringLiteral("cannot open"), path, file.errorString());
  }
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return failure(StorageFailure::readFailed, QStringLiteral("cannot read"), path, file.errorString());
  }
  return std::optional<QByteArray>(std::move(bytes));
}

StorageResult<std::optional<QString>> readTextFile(const QString& path) {
  auto bytes = readFile(path);
  if (!bytes) return Unexpected{bytes.error()};
  if (!bytes->has_value()) return std::optional<QString>();
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  QString text = decoder.decode(**bytes);
  if (decoder.hasError()) return failure(StorageFailure::notText, QStringLiteral("cannot decode"), path, QStringLiteral("not UTF-8"));
  return std::optional<QString>(std::move(text));
}

StorageResult<> writeFileAtomically(const QString& path, const QByteArray& bytes, const RenameStep& rename) {
  return writeFileAtomically(path, QList<QByteArray>{bytes}, rename);
}

StorageResult<> writeFileAtomically(const QString& path, const QList<QByteArray>& pieces, const RenameStep& rename) {
  if (auto made = makeParentFolder(path); !made) return made;
  const QString sibling = newSiblingOf(path);
  if (auto written = writeWhole(sibling, pieces, true); !written) {
    // A part written on a full disk would hold the space that every later write needs.
    QFile::remove(sibling);
    return written;
  }
  auto renamed = rename ? rename(sibling, path) : renameReplacing(sibling, path);
  if (!renamed) return renamed;
  syncFolder(QFileInfo(path).absolutePath());
  return {};
}

StorageResult<> writeFileInPlace(const QString& path, const QByteArray& bytes) {
  if (auto made = makeParentFolder(path); !made) return made;
  return writeWhole(path, {bytes}, false);
}

StorageResult<> removeFile(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isSymLink() && !file.exists()) return {};
  if (!file.remove()) return failure(StorageFailure::removeFailed, QStringLiteral("cannot delete"), path, file.errorString());
  return {};
}

StorageResult<bool> quarantineFile(const QString& path, const QString& copyPath) {
  if (!QFileInfo::exists(copyPath)) {
    if (!QFileInfo::exists(path)) return true;
    if (auto made = makeParentFolder(copyPath); !made) return Unexpected{made.error()};
    QFile file(path);
    if (!file.copy(copyPath)) {
      return failure(StorageFailure::writeFailed, QStringLiteral("cannot set aside"), path, file.errorString());
    }
  }
  if (!QFileInfo::exists(copyPath)) return false;
  if (auto removed = removeFile(path); !removed) return Unexpected{removed.error()};
  return true;
}

StorageResult<QStringList> listFiles(const QString& root, const QString& folder) {
  const QString start = folder.isEmpty() ? root : root + u'/' + folder;
  QStringList keys;
  if (!QFileInfo(start).isDir()) return keys;
  if (auto walked = Walk(keys).folder(start, folder); !walked) return Unexpected{walked.error()};
  return keys;
}

}  // namespace pylo::fileops
