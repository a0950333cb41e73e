#include "host/native_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pylo {
namespace {

bool isPrivateFolder(const QByteArray& path) {
  struct stat info {};
  if (lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

QByteArray environmentPath(const char* name) {
  const QByteArray value = qgetenv(name);
  return value.startsWith('/') ? value : QByteArray();
}

// Makes `path` a folder of this user that nobody else can enter.
bool makePrivateFolder(const QByteArray& path) {
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) return false;
  if ((info.st_mode & 077) != 0 && chmod(path.constData(), 0700) != 0) return false;
  return true;
}

QByteArray cacheFolder() {
  const QByteArray cache = environmentPath("XDG_CACHE_HOME");
  if (!cache.isEmpty()) return cache;
  const QByteArray home = environmentPath("HOME");
  return home.isEmpty() ? QByteArray() : home + "/.cache";
}

}  // namespace

QString privateRuntimeFolder() {
  const QByteArray runtime = environmentPath("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && isPrivateFolder(runtime)) return QString::fromLocal8Bit(runtime);
  const QByteArray cache = cacheFolder();
  if (cache.isEmpty()) return {};
  if (mkdir(cache.constData(), 0700) != 0 && errno != EEXIST) return {};
  const QByteArray own = cache + "/org.pylo.Pylo";
  return makePrivateFolder(own) ? QString::fromLocal8Bit(own) : QString();
}

void appendStartupLog(const QByteArray& text, bool truncate) {
  const QString folder = privateRuntimeFolder();
  if (folder.isEmpty()) return;
  const QByteArray path = folder.toLocal8Bit() + "/pylo-native.log";
  const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (truncate ? O_TRUNC : 0);
  const int fd = open(path.constData(), flags, 0600);
  if (fd < 0) return;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    const QByteArray line = text + "\r\n";
    [[maybe_unused]] const auto written = write(fd, line.constData(), size_t(line.size()));
  }
  close(fd);
}

}  // namespace pylo
