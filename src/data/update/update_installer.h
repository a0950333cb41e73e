#pragma once

#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "core/expected.h"

class QNetworkAccessManager;

namespace pylo {

class TimerSource;

// Where an installation stands; the three middle ones are busy.
enum class UpdateStep { idle, checking, downloading, installing, failed };

enum class UpdateFailureKind { status, offline, stoppedEarly, stalled, mismatch, refused, unsupported, notWritable, unknown };

// Why an installation did not happen; `reason` is its English text for the log.
struct UpdateFailure {
  UpdateFailureKind kind = UpdateFailureKind::unknown;
  int status = 0;  // the download's HTTP status, for `status`
  QString detail;

  QString reason() const;
  bool operator==(const UpdateFailure&) const = default;
};

template <typename T>
using UpdateResult = Expected<T, UpdateFailure>;
using UpdateDone = UpdateResult<std::monostate>;

struct UpdateInstallerOptions {
  // This install replaces its own AppImage; any other install never replaces itself.
  bool appImage = false;
  // The running image (the environment's "APPIMAGE").
  QString runningImage;
  // Where the private download folder is made: the system's temporary folder unless given.
  QString tempFolder;
  qint64 processId = 0;
  std::chrono::milliseconds answerWait{30000};
  std::chrono::milliseconds silenceWait{30000};
  std::chrono::milliseconds hashLimit{120000};
  std::chrono::milliseconds startLimit{20000};
  std::chrono::milliseconds exitPause{400};
  TimerSource* timers = nullptr;
  // Starts "sh <script>" detached; false when it did not start.
  std::function<QCoro::Task<bool>(const QString& script)> startScript;
  // Ends this process once the relaunch script runs: every store held back is written first.
  std::function<void()> endProcess;
};

// Downloads an offered update into a private folder, proves that its bytes hash to the signed
// value and, for an AppImage, puts the verified image in place of the running one (a staged
// copy renamed over it, so a failure leaves the old file whole) and hands over to a script that
// starts the new image once this process has ended.
class UpdateInstaller {
 public:
  using StepReport = std::function<void(UpdateStep step, double progress)>;
  using Progress = std::function<void(double fraction)>;

  explicit UpdateInstaller(UpdateInstallerOptions options);
  ~UpdateInstaller();

  // The whole installation; on success the process is on its way out.
  QCoro::Task<UpdateDone> run(QString expectedSha256, StepReport step, QUrl address);

  QCoro::Task<UpdateDone> fetch(QUrl address, QString file, Progress progress);
  QCoro::Task<UpdateDone> verify(QString file, QString expectedSha256);
  // A new folder "pylo-update-…" in the temporary folder, mode 0700 and empty.
  QCoro::Task<UpdateResult<QString>> privateUpdateDir();
  QCoro::Task<UpdateDone> handOff(QString file, QString expectedSha256);

  // The installation closes the program and opens the new build.
  bool installRestartsApp() const { return options_.appImage; }

  static UpdateDone checkPrivate(const QString& folder);
  // The package's name: the address's last path segment, else "pylo-update".
  static QString packageName(const QUrl& address);
  // An ELF file with the AppImage type marker (bytes 8 and 9 "AI", byte 10 1 or 2).
  static bool isAppImage(const QString& file);
  static QString appImageRelaunchScript(const QString& image, const QString& log, qint64 processId);
  // The lower-case hexadecimal SHA-256 of a file's bytes; empty when it cannot be read.
  static QString sha256Of(const QString& file);

 private:
  QCoro::Task<UpdateDone> appImageSwap(QString file, QString expectedSha256);
  QCoro::Task<UpdateDone> stageOver(QString file, QString expectedSha256, QString image);
  TimerSource& timers() const;

  UpdateInstallerOptions options_;
  std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace pylo
