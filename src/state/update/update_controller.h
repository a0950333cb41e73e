#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/startup/host.h"
#include "data/update/update_installer.h"
#include "data/update/update_manifest.h"
#include "data/update/update_site.h"

namespace pylo {

class SettingsStore;
class TimerSource;

enum class UpdateCheckOutcome { none, upToDate, updateFound, failed };
enum class UpdateCheckFailure { offline, timedOut, server, unreadable, unknownVersion, other };

struct UpdateControllerInputs {
  SettingsStore& settings;
  Host host;
  UpdateSite site;
  std::unique_ptr<UpdateInstaller> installer;
  // The running build's number, fixed when the program is built.
  qint64 currentBuild = 0;
  TimerSource* timers = nullptr;
  std::function<qint64()> now;
};

// Tells a user of the site build that a newer build is published, keeps what was found and
// drives its installation. Checks never fail: their result is in the state; an installation
// ends in `installFailure` when it does not happen. Nothing is installed unless the manifest's
// signature over the package's hash verified and the download hashes to it.
class UpdateController : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kCheckSpacing{3600000};
  static constexpr std::chrono::milliseconds kLookupLimit{20000};
  static constexpr std::chrono::milliseconds kRequestLimit{10000};
  static constexpr std::chrono::milliseconds kVersionLimit{5000};

  explicit UpdateController(UpdateControllerInputs inputs, QObject* parent = nullptr);
  ~UpdateController() override;

  // One check: at most hourly unless forced, never while automatic checks are off unless forced.
  QCoro::Task<> check(bool force = false);
  bool enabled() const;
  void setEnabled(bool on);
  // Automatic checks stay silent about the offered build and older ones from now on.
  void dismiss();
  QCoro::Task<> install();
  void clearInstallError();
  QCoro::Task<QList<ReleaseNote>> releaseNotes();

  // Ends the process after the hand-off to the new build; filled by the wiring, which writes
  // every store that holds writes back first.
  std::function<void()> endProcess;

  bool offered() const { return latestCode_.has_value(); }
  std::optional<qint64> latestCode() const { return latestCode_; }
  const QString& latestName() const { return latestName_; }
  const QString& latestSha256() const { return latestSha256_; }
  bool signatureOk() const { return signatureOk_; }
  const QString& linuxUrl() const { return linuxUrl_; }
  const QList<ReleaseNote>& unseen() const { return unseen_; }
  qint64 currentBuild() const { return currentBuild_; }
  bool selfInstall() const { return host_.selfInstall; }
  bool installRestartsApp() const { return installer_->installRestartsApp(); }
  // The product site's start page, the download page of a hand-made update.
  QUrl downloadPage() const { return site_.startPage(); }
  // Checks and the update card exist only for a build updated from the site, and one that
  // knows the site's address.
  bool checksHere() const { return host_.updateChannel == UpdateChannel::site && site_.known(); }

  bool checking() const { return checking_; }
  UpdateCheckOutcome lastOutcome() const { return lastOutcome_; }
  std::optional<UpdateCheckFailure> lastFailure() const { return lastFailure_; }
  int lastStatus() const { return lastStatus_; }

  UpdateStep step() const { return step_; }
  bool busy() const;
  double progress() const { return progress_; }
  const std::optional<UpdateFailure>& installFailure() const { return installFailure_; }

 signals:
  void changed();

 private:
  struct Look {
    UpdateCheckOutcome outcome = UpdateCheckOutcome::none;
    std::optional<UpdateCheckFailure> failure;
    int status = 0;
  };

  QCoro::Task<Look> bounded(bool force);
  QCoro::Task<Look> look(bool force);
  Look offerWindows(const LatestManifest& manifest, bool force, const QString& runningName);
  Look offerLinux(const LatestManifest& manifest, bool force, const QString& runningName);
  Look offerTopLevel(const LatestManifest& manifest, bool force, const QString& runningName);
  void offer(qint64 code, QString name, QString sha256, bool signatureOk, QString linuxUrl, QList<ReleaseNote> unseen);
  void withdraw();
  void forget();
  void setStep(UpdateStep step, double progress);
  TimerSource& timers() const;
  qint64 now() const;

  SettingsStore& settings_;
  const Host host_;
  const UpdateSite site_;
  std::unique_ptr<UpdateInstaller> installer_;
  const qint64 builtNumber_;
  TimerSource* timers_;
  std::function<qint64()> now_;

  qint64 currentBuild_ = 0;
  std::optional<qint64> latestCode_;
  QString latestName_;
  QString latestSha256_;
  bool signatureOk_ = false;
  QString linuxUrl_;
  QList<ReleaseNote> unseen_;
  QList<ReleaseNote> releases_;

  bool checking_ = false;
  UpdateCheckOutcome lastOutcome_ = UpdateCheckOutcome::none;
  std::optional<UpdateCheckFailure> lastFailure_;
  int lastStatus_ = 0;
  int checkRun_ = 0;

  UpdateStep step_ = UpdateStep::idle;
  double progress_ = 0;
  std::optional<UpdateFailure> installFailure_;
};

}  // namespace pylo
