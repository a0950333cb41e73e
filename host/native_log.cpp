#include "host/native_log.h"

#include <QDir>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/startup/startup_log.h"

namespace pylo {

QString privateRuntimeFolder() {
  return startupLogFolder(QProcessEnvironment::systemEnvironment(), true, QDir::tempPath()).value_or(QString());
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
