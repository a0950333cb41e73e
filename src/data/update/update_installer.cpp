#include "data/update/update_installer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <algorithm>
#include <optional>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "core/async/completion.h"
#include "core/async/timer_wait.h"
#include "core/async/workers.h"
#include "core/util/timer_source.h"
#include "data/update/deadline.h"

namespace pylo {
namespace {

constexpr qint64 kChunkBytes = 256 * 1024;

QString errorName(QNetworkReply::NetworkError error) {
  const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
  return name ? QString::fromLatin1(name) : QStringLiteral("network error");
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Wakes the download's waits on the reply's signals; one wait at a time.
struct ReplyWake {
  std::optional<Completion<bool>> pending;  // true: the wait ran out

  void wake() {
    if (pending) pending->complete(false);
  }
};

// Waits for the next signal of the reply, at most `limit`; true when the limit came first.
QCoro::Task<bool> ranOut(std::shared_ptr<ReplyWake> wake, TimerSource& timers, std::chrono::milliseconds limit) {
  wake->pending.emplace();
  Completion<bool> next = *wake->pending;
  const std::unique_ptr<PendingTimer> timer = timers.start(limit, [next]() mutable { next.complete(true); });
  const bool timedOut = co_await next;
  wake->pending.reset();
  co_return timedOut;
}

bool answered(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

qint64 expectedLength(const QNetworkReply& reply) {
  if (!reply.rawHeader("content-encoding").trimmed().isEmpty()) return 0;
  const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
  return length.isValid() ? length.toLongLong() : 0;
}

UpdateFailure failure(UpdateFailureKind kind, QString detail = {}, int status = 0) {
  return UpdateFailure{kind, status, std::move(detail)};
}

QString shellQuoted(const QString& text) {
  QString quoted = text;
  quoted.replace(u'\'', QStringLiteral("'\\''"));
  return u'\'' + quoted + u'\'';
}

QCoro::Task<bool> startDetachedSh(const QString& script) {
  co_return QProcess::startDetached(QStringLiteral("sh"), {script});
}

// The folder and everything in it; errors are ignored, the caller has failed already.
void removeFolder(const QString& folder) {
  if (!folder.isEmpty()) QDir(folder).removeRecursively();
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  return written && ::fsync(file.handle()) == 0;
}

}  // namespace

QString UpdateFailure::reason() const {
  switch (kind) {
    case UpdateFailureKind::status: return QStringLiteral("The download returned %1.").arg(status);
    case UpdateFailureKind::offline: return QStringLiteral("The download could not start (%1).").arg(detail);
    case UpdateFailureKind::stoppedEarly: return QStringLiteral("The download stopped early (%1).").arg(detail);
    case UpdateFailureKind::stalled: return QStringLiteral("The download stalled (%1).").arg(detail);
    case UpdateFailureKind::mismatch:
      return QStringLiteral("The download does not match what the site published. Nothing has been installed.");
    case UpdateFailureKind::refused: return QStringLiteral("The install did not start (%1).").arg(detail);
    case UpdateFailureKind::unsupported: return QStringLiteral("Pylo cannot install its own updates here.");
    case UpdateFailureKind::notWritable:
      return QStringLiteral("The AppImage cannot be replaced where it is (%1).").arg(detail);
    case UpdateFailureKind::unknown:
      return detail.isEmpty() ? QStringLiteral("The update could not be installed.")
                              : QStringLiteral("The update could not be installed (%1).").arg(detail);
  }
  return {};
}

UpdateInstaller::UpdateInstaller(UpdateInstallerOptions options)
    : options_(std::move(options)), network_(std::make_unique<QNetworkAccessManager>()) {
  if (!options_.startScript) options_.startScript = startDetachedSh;
  if (!options_.endProcess) options_.endProcess = [] { QCoreApplication::exit(0); };
  if (options_.tempFolder.isEmpty()) options_.tempFolder = QDir::tempPath();
  if (options_.processId == 0) options_.processId = QCoreApplication::applicationPid();
}

UpdateInstaller::~UpdateInstaller() = default;

TimerSource& UpdateInstaller::timers() const { return options_.timers ? *options_.timers : TimerSource::system(); }

QString UpdateInstaller::packageName(const QUrl& address) {
  const QString name = address.fileName();
  return name.isEmpty() ? QStringLiteral("pylo-update") : name;
}

QCoro::Task<UpdateDone> UpdateInstaller::run(QString expectedSha256, StepReport step, QUrl address) {
  const UpdateResult<QString> folder = co_await privateUpdateDir();
  if (!folder) co_return Unexpected{folder.error()};
  const QString package = *folder + u'/' + packageName(address);
  auto failed = [&](const UpdateFailure& why) {
    step(UpdateStep::failed, 0.0);
    QFile::remove(package);
    removeFolder(*folder);
    return Unexpected{why};
  };

  step(UpdateStep::downloading, 0.0);
  const UpdateDone fetched =
      co_await fetch(address, package, [step](double fraction) { step(UpdateStep::downloading, fraction); });
  if (!fetched) co_return failed(fetched.error());

  step(UpdateStep::checking, 1.0);
  if (expectedSha256.trimmed().isEmpty()) co_return failed(failure(UpdateFailureKind::mismatch, QStringLiteral("no published hash")));
  const UpdateDone verified = co_await verify(package, expectedSha256);
  if (!verified) co_return failed(verified.error());

  step(UpdateStep::installing, 1.0);
  const UpdateDone handed = co_await handOff(package, expectedSha256);
  if (!handed) co_return failed(handed.error());
  co_return UpdateDone{};
}

QCoro::Task<UpdateDone> UpdateInstaller::fetch(QUrl address, QString file, Progress progress) {
  QNetworkRequest request(address);
  request.setRawHeader("accept-encoding", "identity");
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  const std::unique_ptr<QNetworkReply> reply(network_->get(request));
  auto wake = std::make_shared<ReplyWake>();
  const auto wakeUp = [wake] { wake->wake(); };
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), wakeUp);
  QObject::connect(reply.get(), &QIODevice::readyRead, reply.get(), wakeUp);
  QObject::connect(reply.get(), &QNetworkReply::finished, reply.get(), wakeUp);

  while (!answered(*reply) && !reply->isFinished()) {
    if (co_await ranOut(wake, timers(), options_.answerWait)) {
      reply->abort();
      co_return Unexpected{failure(UpdateFailureKind::stalled,
                                   QStringLiteral("no answer in %1 s").arg(options_.answerWait.count() / 1000))};
    }
  }
  if (!answered(*reply)) co_return Unexpected{failure(UpdateFailureKind::offline, errorName(reply->error()))};
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status != 200) {
    reply->abort();
    co_return Unexpected{failure(UpdateFailureKind::status, {}, status)};
  }

  const qint64 expected = expectedLength(*reply);
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    reply->abort();
    co_return Unexpected{failure(UpdateFailureKind::unknown, QStringLiteral("the download cannot be written: ") + out.errorString())};
  }
  qint64 received = 0;
  for (;;) {
    while (reply->bytesAvailable() > 0) {
      const QByteArray chunk = reply->read(kChunkBytes);
      if (out.write(chunk) != chunk.size()) {
        reply->abort();
        co_return Unexpected{failure(UpdateFailureKind::unknown, QStringLiteral("the download cannot be written: ") + out.errorString())};
      }
      received += chunk.size();
      if (expected > 0) progress(std::clamp(double(received) / double(expected), 0.0, 1.0));
    }
    if (reply->isFinished()) break;
    if (co_await ranOut(wake, timers(), options_.silenceWait)) {
      reply->abort();
      out.close();
      co_return Unexpected{failure(UpdateFailureKind::stalled, QStringLiteral("%1 bytes, then nothing for %2 s")
                                                                   .arg(received)
                                                                   .arg(options_.silenceWait.count() / 1000))};
    }
  }
  out.close();
  if (expected > 0 && expected != received)
    co_return Unexpected{failure(UpdateFailureKind::stoppedEarly, QStringLiteral("%1 of %2 bytes").arg(received).arg(expected))};
  if (reply->error() != QNetworkReply::NoError)
    co_return Unexpected{failure(UpdateFailureKind::stoppedEarly,
                                 QStringLiteral("%1 bytes, then %2").arg(received).arg(errorName(reply->error())))};
  co_return UpdateDone{};
}

QString UpdateInstaller::sha256Of(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&in)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

QCoro::Task<UpdateDone> UpdateInstaller::verify(QString file, QString expectedSha256) {
  const WorkerResult<QString> hashed = co_await runWorker([file] { return sha256Of(file); }, QStringLiteral("update-hash"),
                                                          {.deadline = options_.hashLimit, .timers = options_.timers});
  if (!hashed) {
    if (hashed.error().kind == WorkerFailure::gaveNoAnswer)
      co_return Unexpected{failure(UpdateFailureKind::unknown, QStringLiteral("the download took too long to check"))};
    co_return Unexpected{failure(UpdateFailureKind::unknown, hashed.error().message)};
  }
  if (hashed->isEmpty() || *hashed != expectedSha256.trimmed().toLower())
    co_return Unexpected{failure(UpdateFailureKind::mismatch)};
  co_return UpdateDone{};
}

UpdateDone UpdateInstaller::checkPrivate(const QString& folder) {
  struct stat facts {};
  const QByteArray path = QFile::encodeName(folder);
  const bool ok = ::lstat(path.constData(), &facts) == 0 && S_ISDIR(facts.st_mode) && (facts.st_mode & 077) == 0 &&
                  facts.st_uid == ::geteuid();
  if (!ok) return Unexpected{failure(UpdateFailureKind::notWritable, QStringLiteral("the download folder is not private: ") + folder)};
  return std::monostate{};
}

QCoro::Task<UpdateResult<QString>> UpdateInstaller::privateUpdateDir() {
  QByteArray pattern = QFile::encodeName(options_.tempFolder + QStringLiteral("/pylo-update-XXXXXX"));
  if (!::mkdtemp(pattern.data()))
    co_return Unexpected{failure(UpdateFailureKind::notWritable, QStringLiteral("mkdtemp: ") + systemError())};
  const QString folder = QFile::decodeName(pattern);
  auto failed = [&folder](const UpdateFailure& why) {
    removeFolder(folder);
    return Unexpected{why};
  };
  if (::chmod(pattern.constData(), 0700) != 0)
    co_return failed(failure(UpdateFailureKind::notWritable, QStringLiteral("chmod: ") + systemError()));
  if (const UpdateDone isPrivate = checkPrivate(folder); !isPrivate) co_return failed(isPrivate.error());
  if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
    co_return failed(failure(UpdateFailureKind::notWritable, QStringLiteral("the download folder was not empty: ") + folder));
  co_return folder;
}

QCoro::Task<UpdateDone> UpdateInstaller::handOff(QString file, QString expectedSha256) {
  if (!options_.appImage) co_return Unexpected{failure(UpdateFailureKind::unsupported)};
  co_return co_await appImageSwap(std::move(file), std::move(expectedSha256));
}

bool UpdateInstaller::isAppImage(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = in.read(11);
  if (head.size() != 11) return false;
  return head.startsWith("\x7F" "ELF") && head.at(8) == 'A' && head.at(9) == 'I' && (head.at(10) == 1 || head.at(10) == 2);
}

QCoro::Task<UpdateDone> UpdateInstaller::stageOver(QString file, QString expectedSha256, QString image) {
  const QString imageFolder = QFileInfo(image).absolutePath();
  auto notWritable = [&imageFolder](const QString& what) {
    return Unexpected{failure(UpdateFailureKind::notWritable, what + QStringLiteral(": ") + imageFolder)};
  };
  // A private folder beside the image: the verified copy is renamed over the image within one
  // file system, so the old image stays whole until the new one replaces it in one step.
  QByteArray pattern = QFile::encodeName(imageFolder + QStringLiteral("/.pylo-update-XXXXXX"));
  if (!::mkdtemp(pattern.data())) co_return notWritable(systemError());
  const QString staging = QFile::decodeName(pattern);
  const QString staged = staging + u'/' + QFileInfo(image).fileName();
  auto failed = [&staging](UpdateDone why) {
    removeFolder(staging);
    return why;
  };
  if (const UpdateDone isPrivate = checkPrivate(staging); !isPrivate) co_return failed(isPrivate);
  if (!QFile::copy(file, staged)) co_return failed(notWritable(QStringLiteral("the new image cannot be copied")));
  if (::chmod(QFile::encodeName(staged).constData(), 0755) != 0)
    co_return failed(notWritable(QStringLiteral("chmod: ") + systemError()));
  if (!isAppImage(staged))
    co_return failed(Unexpected{failure(UpdateFailureKind::mismatch, QStringLiteral("the download is not an AppImage"))});
  if (const UpdateDone verified = co_await verify(staged, expectedSha256); !verified) co_return failed(verified);
  if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(image).constData()) != 0)
    co_return failed(notWritable(QStringLiteral("rename: ") + systemError()));
  removeFolder(staging);
  co_return UpdateDone{};
}

QCoro::Task<UpdateDone> UpdateInstaller::appImageSwap(QString file, QString expectedSha256) {
  const QString image = options_.runningImage;
  if (image.isEmpty() || !QFileInfo(image).isFile())
    co_return Unexpected{failure(UpdateFailureKind::unsupported, QStringLiteral("APPIMAGE does not name the running image"))};
  if (!isAppImage(file))
    co_return Unexpected{failure(UpdateFailureKind::mismatch, QStringLiteral("the download is not an AppImage"))};
  if (const UpdateDone staged = co_await stageOver(file, expectedSha256, image); !staged) co_return staged;
  QFile::remove(file);

  const QString folder = QFileInfo(file).absolutePath();
  const QString script = folder + QStringLiteral("/pylo-update.sh");
  const QString log = folder + QStringLiteral("/pylo-update.log");
  if (!writeWhole(script, appImageRelaunchScript(image, log, options_.processId).toUtf8()))
    co_return Unexpected{failure(UpdateFailureKind::refused, QStringLiteral("the relaunch script cannot be written"))};
  const std::optional<bool> started = co_await withinLimit(options_.startScript(script), options_.startLimit, timers());
  if (!started || !*started)
    co_return Unexpected{failure(UpdateFailureKind::refused, QStringLiteral("the relaunch script did not start"))};
  co_await restFor(timers(), options_.exitPause);
  options_.endProcess();
  co_return UpdateDone{};
}

QString UpdateInstaller::appImageRelaunchScript(const QString& image, const QString& log, qint64 processId) {
  const QString pid = QString::number(processId);
  return QStringLiteral("#!/bin/sh\n") +
         QStringLiteral("# Pylo's AppImage update: start the new image once the old Pylo is gone.\n") +
         QStringLiteral("exec >") + shellQuoted(log) + QStringLiteral(" 2>&1\n") + QStringLiteral("i=0\n") +
         QStringLiteral("while kill -0 ") + pid + QStringLiteral(" 2>/dev/null && [ \"$i\" -lt 300 ]; do\n") +
         QStringLiteral("  sleep 0.2\n") + QStringLiteral("  i=$((i + 1))\n") + QStringLiteral("done\n") +
         QStringLiteral("unset APPIMAGE APPDIR ARGV0 OWD\n") + QStringLiteral("exec ") + shellQuoted(image) + u'\n';
}

}  // namespace pylo
