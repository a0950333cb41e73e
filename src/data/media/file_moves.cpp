#include "data/media/file_moves.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pylo::filemoves {

namespace {

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// Closes a descriptor when its holder leaves.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

int writeAll(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t put = ::write(fd, data, size_t(size));
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += put;
    size -= put;
  }
  return 0;
}

int copyBytes(int in, int out) {
  static constexpr ssize_t chunk = 1 << 18;
  QByteArray buffer(chunk, Qt::Uninitialized);
  for (;;) {
    const ssize_t got = ::read(in, buffer.data(), size_t(chunk));
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    if (const int e = writeAll(out, buffer.constData(), got)) return e;
  }
}

}  // namespace

QString systemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

int renameNoReplace(const QString& from, const QString& to) {
  const QByteArray source = encoded(from);
  const QByteArray target = encoded(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return 0;
  const int refused = errno;
  // EINVAL: the file system knows no rename that refuses to replace.
  if (refused != EINVAL && refused != ENOSYS) return refused;
  if (::link(source.constData(), target.constData()) != 0) return errno;
  if (::unlink(source.constData()) != 0) {
    const int kept = errno;
    ::unlink(target.constData());
    return kept;
  }
  return 0;
}

MoveResult copyNoReplace(const QString& from, const QString& to) {
  Fd in{::open(encoded(from).constData(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) return {MoveOutcome::failed, systemReason(errno)};
  struct stat facts {};
  if (::fstat(in.fd, &facts) != 0) return {MoveOutcome::failed, systemReason(errno)};

  QByteArray name = encoded(QFileInfo(to).absolutePath() + QStringLiteral("/.pylo-move-XXXXXX"));
  Fd out{::mkostemp(name.data(), O_CLOEXEC)};
  if (out.fd < 0) return {MoveOutcome::failed, systemReason(errno)};
  int problem = copyBytes(in.fd, out.fd);
  if (!problem && ::fchmod(out.fd, facts.st_mode & 07777) != 0) problem = errno;
  if (!problem && ::fsync(out.fd) != 0) problem = errno;
  if (!problem && ::close(std::exchange(out.fd, -1)) != 0) problem = errno;
  if (!problem) problem = renameNoReplace(QFile::decodeName(name), to);
  if (problem) {
    ::unlink(name.constData());
    if (problem == EEXIST) return {MoveOutcome::targetExists, {}};
    return {MoveOutcome::failed, systemReason(problem)};
  }
  return {};
}

MoveResult moveNoReplace(const QString& from, const QString& to, const RenameNoReplace& rename) {
  struct stat there {};
  if (::lstat(encoded(to).constData(), &there) == 0) return {MoveOutcome::targetExists, {}};
  const int refused = rename(from, to);
  if (refused == 0) return {};
  if (refused == EEXIST || refused == ENOTEMPTY) return {MoveOutcome::targetExists, {}};

  const MoveResult copied = copyNoReplace(from, to);
  if (copied.outcome != MoveOutcome::moved) return copied;
  if (const int kept = removeFile(from)) {
    removeFile(to);
    return {MoveOutcome::failed, systemReason(kept)};
  }
  return {};
}

int removeFile(const QString& path) { return ::unlink(encoded(path).constData()) == 0 ? 0 : errno; }

}  // namespace pylo::filemoves
