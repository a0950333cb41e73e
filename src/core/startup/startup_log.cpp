#include "core/startup/startup_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <cerrno>

namespace pylo {
namespace {

bool isPrivateFolder(const QByteArray& path) {
  struct stat info {};
  if (lstat(path.constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

// Makes every missing folder of `path`; the last one private to this user.
bool makePrivateFolder(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const QString parent = QFileInfo(path).path();
  if (!QDir().mkpath(parent)) return false;
  if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) return false;
  return (info.st_mode & 077) == 0 || chmod(native.constData(), 0700) == 0;
}

QString absoluteVariable(const QProcessEnvironment& environment, const char* name) {
  const QString value = environment.value(QString::fromLatin1(name));
  return value.startsWith(QLatin1Char('/')) ? value : QString();
}

struct LogState {
  QStringList lines;
  QSet<QString> said;
  QElapsedTimer clock;
  std::function<qint64()> testClock;
  int fd = -1;
  QString path;
};

LogState& state() {
  static LogState s;
  return s;
}

void closeFile() {
  LogState& s = state();
  if (s.fd >= 0) close(s.fd);
  s.fd = -1;
  s.path.clear();
}

bool writeLine(int fd, const QString& line) {
  const QByteArray bytes = line.toUtf8() + '\n';
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

}  // namespace

std::optional<QString> startupLogFolder(const QProcessEnvironment& environment, bool linuxHost,
                                        const QString& temporaryFolder) {
  if (!linuxHost) return temporaryFolder;
  const QString runtime = absoluteVariable(environment, "XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && isPrivateFolder(QFile::encodeName(runtime))) return runtime;
  QString base = absoluteVariable(environment, "XDG_CACHE_HOME");
  if (base.isEmpty()) {
    const QString home = absoluteVariable(environment, "HOME");
    if (home.isEmpty()) return std::nullopt;
    base = home + QStringLiteral("/.cache");
  }
  const QString folder = base + QStringLiteral("/pylo");
  if (!makePrivateFolder(folder)) return std::nullopt;
  return folder;
}

QString withoutSecrets(const QString& text) {
  static const QRegularExpression address(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://[^\s"'<>()]+)"));
  QString out;
  qsizetype from = 0;
  for (auto it = address.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    out += QStringView(text).mid(from, match.capturedStart() - from);
    QUrl url(match.captured(), QUrl::TolerantMode);
    if (url.isValid()) {
      url.setUserInfo(QString());
      url.setQuery(QString());
      url.setFragment(QString());
      out += url.toString(QUrl::FullyEncoded);
    } else {
      out += QStringLiteral("(an address)");
    }
    from = match.capturedEnd();
  }
  out += QStringView(text).mid(from);
  return out;
}

void StartupLog::begin(const QString& firstLine, const std::optional<QString>& folder) {
  LogState& s = state();
  s.clock.start();
  s.lines = {firstLine};
  s.said.clear();
  closeFile();
  if (!folder) return;
  const QString path = *folder + QStringLiteral("/pylo-startup.log");
  const int fd = open(QFile::encodeName(path).constData(),
                      O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !writeLine(fd, firstLine)) {
    close(fd);
    return;
  }
  s.fd = fd;
  s.path = path;
}

void StartupLog::note(const QString& line) {
  LogState& s = state();
  const QString clean = withoutSecrets(line);
  s.lines.append(clean);
  if (s.fd >= 0) writeLine(s.fd, clean);
}

void StartupLog::once(const QString& line) {
  LogState& s = state();
  if (s.said.contains(line)) return;
  s.said.insert(line);
  note(line);
}

std::optional<QString> StartupLog::path() {
  const LogState& s = state();
  if (s.fd < 0) return std::nullopt;
  return s.path;
}

QStringList StartupLog::lines() { return state().lines; }

QString StartupLog::transcript() { return state().lines.join(QLatin1Char('\n')); }

qint64 StartupLog::elapsedMs() {
  LogState& s = state();
  if (s.testClock) return s.testClock();
  if (!s.clock.isValid()) s.clock.start();
  return s.clock.elapsed();
}

void StartupLog::setClock(std::function<qint64()> elapsedMs) { state().testClock = std::move(elapsedMs); }

}  // namespace pylo
