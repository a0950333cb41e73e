#include "data/tools/repair_staging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 piece = 65536;

QString errnoText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

Unexpected<QString> fsError(const QString& what, const QString& path) {
  return Unexpected{what + u" ("_s + QFileInfo(path).fileName() + u')'};
}

bool samePrefix(const QString& a, const QString& b, qint64 n) {
  QFile fa(a), fb(b);
  if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
  while (n > 0) {
    const qint64 want = std::min(n, piece);
    const QByteArray x = fa.read(want), y = fb.read(want);
    if (x.size() != want || y.size() != want || x != y) return false;
    n -= want;
  }
  return true;
}

void discard(const QString& copy) {
  QFile::remove(copy);
  QFile::remove(copy + u".target"_s);
}

// Writes `from`'s bytes in [start, end) to `out`.
FileResult<> copyRange(QFile& from, qint64 start, qint64 end, QFile& out) {
  if (!from.seek(start)) return Unexpected{from.errorString()};
  while (start < end) {
    const QByteArray bytes = from.read(std::min(end - start, piece));
    if (bytes.isEmpty()) return Unexpected{u"short read"_s};
    if (out.write(bytes) != bytes.size()) return Unexpected{out.errorString()};
    start += bytes.size();
  }
  return {};
}

FileResult<> plainCopy(const QString& song, const QString& copy) {
  QFile in(song), out(copy);
  if (!in.open(QIODevice::ReadOnly)) return Unexpected{in.errorString()};
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Unexpected{out.errorString()};
  FileResult<> copied = copyRange(in, 0, in.size(), out);
  if (copied && !out.flush()) return Unexpected{out.errorString()};
  return copied;
}

FileResult<> writeMarker(const QString& marker, const QString& song) {
  QSaveFile file(marker);
  if (!file.open(QIODevice::WriteOnly)) return Unexpected{file.errorString()};
  file.write(song.toUtf8());
  if (!file.commit()) return Unexpected{file.errorString()};
  return {};
}

std::optional<QString> readMarker(const QString& marker) {
  QFile file(marker);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(1 << 16);
  if (bytes.isEmpty()) return std::nullopt;
  return QString::fromUtf8(bytes);
}

RepairError faultOf(RepairFault fault, const QString& song, QString detail = {}) { return {fault, song, std::move(detail)}; }

using CopyMaker = std::function<FileResult<>(const QString& copy)>;

RepairResult<void> replaceThroughStaging(const QString& song, const CopyMaker& make, const QString& staging,
                                         const WriteBack& writeBack) {
  if (!QDir().mkpath(staging)) return Unexpected{RepairError{std::nullopt, song, u"cannot make the staging folder"_s}};
  const QString copy = stagedFileFor(song, staging);
  const QString marker = copy + u".target"_s;
  if (QFileInfo::exists(marker)) return Unexpected{faultOf(RepairFault::earlierCopyPending, song)};
  if (FileResult<> written = writeMarker(marker, song); !written)
    return Unexpected{RepairError{std::nullopt, song, written.error()}};
  if (FileResult<> made = make(copy); !made) {
    discard(copy);
    return Unexpected{RepairError{std::nullopt, song, made.error()}};
  }
  if (diagnose(copy) != AudioDamage::none) {
    discard(copy);
    return Unexpected{faultOf(RepairFault::copyFailedCheck, song)};
  }
  // The error the write-back left: a fault when it completed with other bytes, else its words.
  std::optional<RepairError> pending;
  if (FileResult<> back = writeBack(copy, song); !back) {
    pending = RepairError{std::nullopt, song, back.error()};
  } else if (sameBytes(copy, song)) {
    discard(copy);
    return {};
  } else {
    pending = faultOf(RepairFault::writeIncomplete, song);
  }
  if (isStrictPrefix(song, copy)) {
    if (writeBack(copy, song) && sameBytes(copy, song)) {
      discard(copy);
      return {};
    }
    if (pending->fault) return Unexpected{*pending};
    return Unexpected{faultOf(RepairFault::writeIncomplete, song, pending->detail)};
  }
  discard(copy);
  if (pending->fault == RepairFault::writeIncomplete) return Unexpected{faultOf(RepairFault::writeMismatch, song)};
  return Unexpected{*pending};
}

RepairResult<bool> repairStackedId3(const QString& song, const QString& staging, const WriteBack& writeBack) {
  QList<qint64> blocks;
  {
    QFile file(song);
    if (!file.open(QIODevice::ReadOnly)) return Unexpected{RepairError{std::nullopt, song, file.errorString()}};
    try {
      blocks = id3BlockSizes(file);
    } catch (const ContainerReadError& e) {
      return Unexpected{RepairError{std::nullopt, song, QString::fromUtf8(e.what())}};
    }
  }
  if (blocks.size() < 2) return false;
  qint64 total = 0;
  for (qint64 size : blocks) total += size;
  const qint64 first = blocks.first();
  const auto make = [&](const QString& copy) -> FileResult<> {
    QFile in(song), out(copy);
    if (!in.open(QIODevice::ReadOnly)) return Unexpected{in.errorString()};
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Unexpected{out.errorString()};
    if (FileResult<> head = copyRange(in, 0, first, out); !head) return head;
    if (FileResult<> rest = copyRange(in, total, in.size(), out); !rest) return rest;
    if (!out.flush()) return Unexpected{out.errorString()};
    return {};
  };
  if (RepairResult<void> done = replaceThroughStaging(song, make, staging, writeBack); !done) return Unexpected{done.error()};
  return true;
}

RepairResult<bool> repairM4aOffsets(const QString& song, const QString& staging, const WriteBack& writeBack) {
  std::optional<qint64> delta;
  try {
    delta = m4aOffsetDelta(song);
  } catch (const ContainerReadError& e) {
    return Unexpected{RepairError{std::nullopt, song, QString::fromUtf8(e.what())}};
  }
  if (!delta) return false;
  const auto make = [&](const QString& copy) -> FileResult<> {
    if (FileResult<> copied = plainCopy(song, copy); !copied) return copied;
    QFile out(copy);
    if (!out.open(QIODevice::ReadWrite)) return Unexpected{out.errorString()};
    QList<ChunkOffset> entries;
    try {
      entries = moovChunkOffsets(out);
    } catch (const ContainerReadError& e) {
      return Unexpected{QString::fromUtf8(e.what())};
    }
    if (entries.isEmpty()) return Unexpected{u"no moov box in the copy"_s};
    for (const ChunkOffset& entry : entries) {
      const quint64 moved = entry.value + quint64(*delta);
      char bytes[8];
      if (entry.width == 4) {
        qToBigEndian<quint32>(quint32(moved), bytes);
      } else {
        qToBigEndian<quint64>(moved, bytes);
      }
      if (!out.seek(entry.position) || out.write(bytes, entry.width) != entry.width) return Unexpected{out.errorString()};
    }
    if (!out.flush()) return Unexpected{out.errorString()};
    return {};
  };
  if (RepairResult<void> done = replaceThroughStaging(song, make, staging, writeBack); !done) return Unexpected{done.error()};
  return true;
}

RepairResult<bool> repairFlacChain(const QString& song, const QString& staging, const WriteBack& writeBack) {
  std::optional<FlacFix> fix;
  try {
    fix = flacChainFix(song);
  } catch (const ContainerReadError& e) {
    return Unexpected{RepairError{std::nullopt, song, QString::fromUtf8(e.what())}};
  }
  if (!fix) return false;
  const auto make = [&](const QString& copy) -> FileResult<> {
    if (FileResult<> copied = plainCopy(song, copy); !copied) return copied;
    QFile out(copy);
    if (!out.open(QIODevice::ReadWrite)) return Unexpected{out.errorString()};
    const char byte = char(fix->value);
    if (!out.seek(fix->position) || out.write(&byte, 1) != 1 || !out.flush()) return Unexpected{out.errorString()};
    return {};
  };
  if (RepairResult<void> done = replaceThroughStaging(song, make, staging, writeBack); !done) return Unexpected{done.error()};
  return true;
}

// Streams the copy into a new file that no one else can have made, with the song's mode.
FileResult<> copyExclusive(const QString& copy, const QString& target, mode_t mode) {
  const QByteArray name = QFile::encodeName(target);
  ::unlink(name.constData());
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return Unexpected{errnoText(errno)};
  QFile out;
  if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return Unexpected{out.errorString()};
  }
  QFile in(copy);
  if (!in.open(QIODevice::ReadOnly)) return Unexpected{in.errorString()};
  if (FileResult<> copied = copyRange(in, 0, in.size(), out); !copied) return copied;
  if (!out.flush() || ::fsync(out.handle()) != 0) return Unexpected{errnoText(errno)};
  return {};
}

}  // namespace

QString repairFaultName(RepairFault fault) {
  switch (fault) {
    case RepairFault::earlierCopyPending: return u"earlierCopyPending"_s;
    case RepairFault::copyFailedCheck: return u"copyFailedCheck"_s;
    case RepairFault::writeIncomplete: return u"writeIncomplete"_s;
    case RepairFault::writeMismatch: return u"writeMismatch"_s;
    case RepairFault::timedOut: return u"timedOut"_s;
  }
  return {};
}

QString RepairError::text() const {
  if (!fault) return detail;
  QString words = u"repair of "_s + path + u" stopped: "_s + repairFaultName(*fault);
  if (!detail.isEmpty()) words += u" ("_s + detail + u')';
  return words;
}

FileResult<> putInPlace(const QString& copy, const QString& song) {
  struct stat facts {};
  const mode_t mode = ::stat(QFile::encodeName(song).constData(), &facts) == 0 ? (facts.st_mode & 07777) : 0644;
  const QString temporary = song + u".pylofix"_s;
  FileResult<> staged = copyExclusive(copy, temporary, mode);
  if (staged && ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(song).constData()) == 0) return {};
  QFile::remove(temporary);
  QFile out(song), in(copy);
  if (!in.open(QIODevice::ReadOnly)) return Unexpected{in.errorString()};
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Unexpected{out.errorString()};
  FileResult<> streamed = copyRange(in, 0, in.size(), out);
  if (streamed && !out.flush()) return Unexpected{out.errorString()};
  return streamed;
}

RepairResult<RepairOutcome> repairFile(const QString& song, const QString& staging, const WriteBack& writeBack) {
  const AudioDamage damage = diagnose(song);
  RepairResult<bool> repaired = false;
  switch (damage) {
    case AudioDamage::stackedId3: repaired = repairStackedId3(song, staging, writeBack); break;
    case AudioDamage::shiftedChunkOffsets: repaired = repairM4aOffsets(song, staging, writeBack); break;
    case AudioDamage::brokenFlacChain: repaired = repairFlacChain(song, staging, writeBack); break;
    case AudioDamage::none:
    case AudioDamage::unreadable: break;
  }
  if (!repaired) return Unexpected{repaired.error()};
  return RepairOutcome{damage, *repaired};
}

bool sameBytes(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  if (!fa.exists() || !fb.exists() || fa.size() != fb.size()) return false;
  return samePrefix(a, b, fa.size());
}

bool isStrictPrefix(const QString& song, const QString& copy) {
  const QFileInfo fs(song), fc(copy);
  if (!fs.exists() || !fc.exists() || fs.size() >= fc.size()) return false;
  return samePrefix(song, copy, fs.size());
}

QString stagedFileFor(const QString& song, const QString& staging) {
  const QString digest =
      QString::fromLatin1(QCryptographicHash::hash(song.toUtf8(), QCryptographicHash::Md5).toHex());
  const qsizetype dot = song.lastIndexOf(u'.');
  const qsizetype slash = std::max(song.lastIndexOf(u'/'), song.lastIndexOf(u'\\'));
  const QString extension = dot > slash ? song.mid(dot) : QString();
  return QDir(staging).filePath(digest + extension);
}

bool StagingRoots::admits(const QString& song, const QString& markerPath) const {
  if (!QFileInfo(song).isAbsolute()) return false;
  const QString copy = markerPath.chopped(int(qstrlen(".target")));
  if (stagedFileFor(song, QFileInfo(copy).absolutePath()) != copy) return false;
  if (folders.isEmpty()) return true;
  const QString clean = QDir::cleanPath(song);
  for (const QString& folder : folders) {
    const QString root = QDir::cleanPath(folder);
    if (clean.startsWith(root + u'/')) return true;
  }
  return false;
}

FileResult<bool> putBackWaitingCopy(const QString& song, const QString& staging, const WriteBack& writeBack,
                                    const StagingRoots& roots) {
  const QString copy = stagedFileFor(song, staging);
  const QString marker = copy + u".target"_s;
  if (!QFileInfo::exists(marker)) return true;
  if (!roots.admits(song, marker) || !isStrictPrefix(song, copy)) return true;
  if (writeBack(copy, song) && sameBytes(copy, song)) {
    discard(copy);
    return true;
  }
  return false;
}

FileResult<StagingListing> listStaging(const QString& staging, const StagingRoots& roots) {
  StagingListing listing;
  const QDir folder(staging);
  if (!folder.exists()) return listing;
  const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name);
  QSet<QString> marked;
  for (const QFileInfo& file : files) {
    const QString path = file.absoluteFilePath();
    if (!path.endsWith(u".target"_s)) continue;
    StagedPair pair{path, path.chopped(7), readMarker(path)};
    if (pair.song && !roots.admits(*pair.song, path)) pair.song.reset();
    marked.insert(pair.copy);
    listing.pairs.append(pair);
  }
  for (const QFileInfo& file : files) {
    const QString path = file.absoluteFilePath();
    if (!path.endsWith(u".target"_s) && !marked.contains(path)) listing.others.append(path);
  }
  return listing;
}

FileResult<bool> settlePair(const StagedPair& pair, const WriteBack& writeBack) {
  bool kept = false;
  if (pair.song && isStrictPrefix(*pair.song, pair.copy)) {
    kept = !(writeBack(pair.copy, *pair.song) && sameBytes(pair.copy, *pair.song));
  }
  if (!kept) discard(pair.copy);
  return kept;
}

FileResult<> sweepRepairStaging(const QString& staging, const WriteBack& writeBack, const StagingRoots& roots) {
  const FileResult<StagingListing> listing = listStaging(staging, roots);
  if (!listing) return Unexpected{listing.error()};
  for (const StagedPair& pair : listing->pairs) {
    if (pair.song && QFileInfo::exists(*pair.song) && !QFileInfo(*pair.song).isReadable())
      return fsError(u"cannot read the song file"_s, *pair.song);
  }
  for (const StagedPair& pair : listing->pairs) settlePair(pair, writeBack);
  for (const QString& other : listing->others) QFile::remove(other);
  return {};
}

FileResult<QStringList> interruptedRepairs(const QString& staging, const StagingRoots& roots) {
  const FileResult<StagingListing> listing = listStaging(staging, roots);
  if (!listing) return Unexpected{listing.error()};
  QStringList songs;
  for (const StagedPair& pair : listing->pairs)
    if (pair.song && isStrictPrefix(*pair.song, pair.copy)) songs.append(*pair.song);
  return songs;
}

}  // namespace pylo
