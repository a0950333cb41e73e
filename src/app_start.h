#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include <qcoro/qcorotask.h>

#include "core/startup/startup_sequence.h"
#include "core/secrets/secret_store.h"
#include "core/storage/preferences.h"
#include "core/system/portal_folder_chooser.h"
#include "core/system/portal_image_chooser.h"
#include "core/system/settings_portal.h"
#include "core/termination_watch.h"
#include "desktop/desktop_chrome.h"
#include "desktop/folder_dialog_chooser.h"
#include "desktop/image_dialog_chooser.h"
#include "data/cloud/cloud_client.h"
#include "data/library/folder_access.h"
#include "state/wiring/app_services.h"
#include "ui/folders/non_music_question.h"
#include "ui/shell/pylo_app.h"
#include "ui/shell/resume_watch.h"
#include "ui/shell/screen_objects.h"
#include "ui/shell/shell_prompts.h"
#include "ui/shell/startup_failure_screen.h"

class QQmlApplicationEngine;
class QQmlComponent;

namespace pylo {

class ChannelEnd;
class DesktopShortcuts;
class SystemSignals;
class WindowLook;
class DesktopWiring;
class DevReportBackend;
class KitDialogs;
class ReportSheetOpener;

// The start-up of this program: the real bodies of the start-up steps, in the window that
// the application module made for the host.
class AppStart : public QObject, public StartupPlan {
  Q_OBJECT
 public:
  // `channels` is the application's end of the host's channels; `screens` the objects the
  // engine's screens bind to, already handed to it.
  AppStart(QQmlApplicationEngine& engine, QQuickWindow* window, ChannelEnd& channels,
           std::unique_ptr<ScreenObjects> screens);
  ~AppStart() override;

  void start();

  int installTrustedRoots() override;
  bool offersDataImport() const override { return host_.platform == HostPlatform::linux; }
  QCoro::Task<StepOutcome<std::optional<LinuxDataImport>>> checkDataImport() override;
  QCoro::Task<bool> askDataImport(const LinuxDataImport& import) override;
  QCoro::Task<StepOutcome<Nothing>> openPreferences() override;
  QString savedLanguage() override;
  QCoro::Task<StepOutcome<Nothing>> prepareWindow() override;
  QCoro::Task<StepOutcome<Nothing>> startCloud() override;
  const ServicesFile& servicesFile();
  QCoro::Task<StepOutcome<std::optional<Argb>>> readAccent() override;
  QCoro::Task<StepOutcome<Nothing>> restoreFolderAccess() override;
  QCoro::Task<StepOutcome<int>> loadWebFonts() override;
  QCoro::Task<StepOutcome<Nothing>> prepareDateFormats() override;
  QCoro::Task<StepOutcome<Nothing>> buildServices(Completion<bool> cloudReady, std::optional<Argb> accent) override;
  void sendHeldCrashReports(Completion<bool> cloudReady) override;
  void installErrorHooks() override;
  void watchFirstFrame() override;
  void showRoot() override;
  void showFailure(const StartupProblem& problem, const std::optional<QString>& savedLanguage) override;

 private:
  QCoro::Task<Expected<QQmlComponent*, QString>> loadComponent(QUrl url);
  void fillWindow(QQuickItem* item);
  void raiseWindow();
  // The desktop's light or dark scheme, told to the settings at once and on every change.
  void followPlatformBrightness();
  // The desktop's reduced motion and high contrast, followed for the whole run.
  void followSystemSignals();
  // Server covers reach the image provider by their art ids.
  void showServerCovers();
  // The start-up notices, the player's messages and the first-close question, over `root`.
  void startPrompts(QObject* root);
  void startReports(KitDialogs* dialogs);
  void startDesktopShell(QObject* root);

  QQmlApplicationEngine& engine_;
  QPointer<QQuickWindow> window_;
  ChannelEnd& channels_;
  // Detected once, for the whole run.
  const Host host_;
  TerminationWatch termination_;
  FolderBookmarks folderBookmarks_;
  // Outlives every screen made here.
  std::unique_ptr<ScreenObjects> screens_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<SettingsPortal> portal_;
  std::unique_ptr<SystemSignals> systemSignals_;
  // The desktop's secret service, which the container's service keys read.
  std::unique_ptr<SecretStore> secrets_;
  // The services file, read once for the run by whichever step asks first.
  std::optional<ServicesFile> servicesFile_;
  // None when the services file names no cloud project: the run stays signed out.
  std::unique_ptr<CloudClient> cloud_;
  // Stops the container's wiring once the start-up has given up on it.
  Stopper servicesStop_;
  std::unique_ptr<AppServices> services_;
  // What the desktop chrome's screens bind to; given the shell once there is one.
  DesktopChrome chrome_{nullptr};
  // Goes before the services, whose player its media controls answer for.
  std::unique_ptr<DesktopWiring> desktop_;
  std::unique_ptr<PyloApp> app_;
  std::unique_ptr<ResumeWatch> resumeWatch_;
  std::unique_ptr<ShellPrompts> prompts_;
  std::unique_ptr<NonMusicQuestion> nonMusicQuestion_;
  // The report sheet behind every "Tell the developers", and where its reports go.
  std::unique_ptr<DevReportBackend> reportBackend_;
  std::unique_ptr<ReportSheetOpener> reports_;
  std::unique_ptr<DesktopShortcuts> shortcuts_;
  std::unique_ptr<WindowLook> windowLook_;
  // The folders page's chooser: the portal's where it answers, else Qt's dialog.
  FolderDialogChooser folderDialog_;
  PortalFolderChooser folderChooser_{&folderDialog_};
  // The cover picker's chooser, the same way round.
  ImageDialogChooser imageDialog_;
  PortalImageChooser imageChooser_{&imageDialog_};
  QQmlComponent* rootScreen_ = nullptr;
  StartupFailureScreen* failure_ = nullptr;
  std::optional<QCoro::Task<>> running_;
};

}  // namespace pylo
