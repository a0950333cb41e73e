#include "app_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlError>
#include <QStandardPaths>

#include <qcoro/qcorosignal.h>

#include "core/licenses/native_notices.h"
#include "core/config/services_file.h"
#include "core/startup/app_locale.h"
#include "core/startup/crash_reports.h"
#include "core/text/file_types.h"
#include "core/startup/trusted_roots.h"
#include "core/startup/uncaught_errors.h"
#include "core/stores/settings_store.h"
#include "app_shortcuts.h"
#include "core/system/system_accent.h"
#include "core/system/system_signals.h"
#include "data/notifications/notifications_service.h"
#include "data/secrets/keychain_secret_store.h"
#include "desktop/close_notice.h"
#include "desktop/desktop_shell.h"
#include "desktop/desktop_shortcuts.h"
#include "desktop/desktop_wiring.h"
#include "desktop/file_dialog.h"
#include "desktop/window_look.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"
#include "state/settings/settings_controller.h"
#include "state/update/update_controller.h"
#include "state/links/deep_link_handler.h"
#include "state/shortcuts/shortcuts_controller.h"
#include "core/startup/network_state.h"
#include "core/storage/app_storage.h"
#include "data/cloud/cloud_auth.h"
#include "data/reports/dev_reporter.h"
#include "core/theme/pylo_colors.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/wiring/podcasts_wiring.h"
#include "ui/actions/share_out.h"
#include "ui/folders/non_music_dialog.h"
#include "ui/shell/data_import_question.h"
#include "ui/kit/engine_objects.h"
#include "ui/art/art_image_provider.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/subsonic_controller.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/lyrics/lyrics_editor_view.h"
#include "ui/mixer/pad_sound_picker.h"
#include "ui/podcasts/podcast_menu.h"
#include "ui/themes/theme_file_pickers.h"
#include "ui/motion/pylo_haptics.h"
#include "ui/playlists/import_seams.h"
#include "ui/reports/report_sheet_opener.h"
#include "ui/shell/shell_prompts_screen.h"

namespace pylo {
namespace {

// The first-close question in the kit's choice dialog.
QCoro::Task<CloseChoice> askInDialog(KitDialogs* dialogs, ClosedTo to, KeyLabelOf labels) {
  Completion<CloseChoice> answered;
  const L& l = L::of();
  dialogs->choice(l.closeNoticeKeep(), closeNoticeBody(l, to, quitKeyLabel(labels)), l.closeNoticeTitle(),
                  l.closeNoticeQuit(), false, [answered](std::optional<QVariant> answer) mutable {
                    if (!answer) {
                      answered.complete(CloseChoice::dismissed);
                    } else {
                      answered.complete(answer->toBool() ? CloseChoice::keep : CloseChoice::quit);
                    }
                  });
  co_return co_await answered;
}

QCoro::Task<std::optional<bool>> askOnFirstClose(SettingsStore* settings, KitDialogs* dialogs, const SheetStack* sheets,
                                                  ClosedTo to, KeyLabelOf labels) {
  // With no sheet host on screen the question could never be answered: this close keeps
  // playing, and the next one asks again.
  if (!dialogs || sheets->windowWidth() <= 0) co_return true;
  co_return co_await askKeepPlayingOnFirstClose(*settings,
                                                [dialogs, to, labels] { return askInDialog(dialogs, to, labels); });
}

}  // namespace

AppStart::AppStart(QQmlApplicationEngine& engine, QQuickWindow* window, ChannelEnd& channels,
                   std::unique_ptr<ScreenObjects> screens)
    : QObject(&engine),
      engine_(engine),
      window_(window),
      channels_(channels),
      host_(processHost()),
      screens_(std::move(screens)) {
  DesktopChrome::provide(engine_, chrome_);
  EngineObjects::provide<FolderChooser>(engine_, folderChooser_);
  EngineObjects::provide<ImageChooser>(engine_, imageChooser_);
  importSeams().pickWithoutPortal = [] {
    return chooseByDialog([](QFileDialog& dialog) {
      dialog.setFileMode(QFileDialog::ExistingFile);
      dialog.setNameFilter(L::of().tabPlaylists() + QStringLiteral(" (") + playlistFilePatterns().join(u' ') + u')');
    });
  };
  themePickDialog() = [](ThemePickKind kind) {
    return chooseByDialog([kind](QFileDialog& dialog) {
      dialog.setFileMode(QFileDialog::ExistingFile);
      const QString label = kind == ThemePickKind::font ? L::of().thmFontsTitle() : L::of().thmThemes();
      dialog.setNameFilter(label + QStringLiteral(" (") + themePickPatterns(kind).join(u' ') + u')');
    });
  };
  opmlPickDialog() = [] {
    return chooseByDialog([](QFileDialog& dialog) {
      dialog.setFileMode(QFileDialog::ExistingFile);
      dialog.setNameFilter(PyloFileTypes::opml().nameFilter());
    });
  };
  saveDialog() = [](QString suggestedName) {
    return chooseByDialog([suggestedName](QFileDialog& dialog) {
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      dialog.setWindowTitle(L::of().shSaveAs());
      dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
      dialog.selectFile(suggestedName);
    });
  };
  lyricsFileDialog() = [] {
    return chooseByDialog([](QFileDialog& dialog) {
      dialog.setFileMode(QFileDialog::ExistingFile);
      dialog.setNameFilter(PyloFileTypes::lyrics(L::of().lyLyrics()).nameFilter());
    });
  };
  padSoundDialog() = [] {
    return chooseByDialog([](QFileDialog& dialog) {
      dialog.setFileMode(QFileDialog::ExistingFile);
      dialog.setNameFilter(L::of().cmnAudio() + QStringLiteral(" (") + padSoundPatterns().join(u' ') + u')');
    });
  };
}

AppStart::~AppStart() = default;

void AppStart::start() {
  registerBundledLicenses(host_.platform == HostPlatform::linux);
  running_.emplace(runStartup(*this, host_,
                              startupLogFolder(QProcessEnvironment::systemEnvironment(), host_.xdgLogFolder,
                                               QDir::tempPath())));
}

int AppStart::installTrustedRoots() {
  DefaultTrustContext context;
  return installBundledRoots(host_, context);
}

QCoro::Task<StepOutcome<std::optional<LinuxDataImport>>> AppStart::checkDataImport() {
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  QHash<QString, QString> values;
  for (const QString& key : environment.keys()) values.insert(key, environment.value(key));
  std::optional<LinuxDataImport> found = LinuxDataImport::find(values, host_.installKind, applicationSupportFolder());
  if (found && !found->due()) found.reset();
  co_return found;
}

QCoro::Task<bool> AppStart::askDataImport(const LinuxDataImport& import) {
  Completion<bool> answered;
  PyloColors::setBrightness(Brightness::dark);
  auto* question = new DataImportQuestion(lookupL(failureLocale(std::nullopt, systemLocales())), import,
                                          qEnvironmentVariable("HOME"),
                                          [answered](bool copy) mutable { answered.complete(copy); }, this);
  QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/DataImportQuestion.qml")));
  QObject* made = component.createWithInitialProperties({{QStringLiteral("question"), QVariant::fromValue(question)}});
  if (!made) {
    qWarning().noquote() << QStringLiteral("Pylo: the data import question did not load (") +
                                component.errorString().trimmed() + QStringLiteral(")");
    co_return false;
  }
  fillWindow(qobject_cast<QQuickItem*>(made));
  const bool copy = co_await answered;
  // The main interface takes the window's place once the start-up goes on.
  made->deleteLater();
  co_return copy;
}

QCoro::Task<StepOutcome<Nothing>> AppStart::openPreferences() {
  preferences_ = std::make_unique<Preferences>(Preferences::defaultPath(), &termination_);
  co_await preferences_->load();
  co_return Nothing{};
}

QString AppStart::savedLanguage() { return preferences_->getString(QStringLiteral("language")).value_or(QString()); }

QCoro::Task<StepOutcome<Nothing>> AppStart::prepareWindow() {
  if (!window_) co_return stepFailed(QStringLiteral("the application has no window"));
  desktop_ = std::make_unique<DesktopWiring>(MediaControlsHooks{[this] { raiseWindow(); }, [] { QCoreApplication::quit(); }});
  // The host gives the window its first place once the module's entry returns; the saved
  // place goes over it, never under.
  co_await nextEventLoopTurn();
  co_await desktop_->prepareWindow(window_, *preferences_, host_, &channels_);
  co_return Nothing{};
}

const ServicesFile& AppStart::servicesFile() {
  if (!servicesFile_) {
    servicesFile_ = loadServices(QProcessEnvironment::systemEnvironment());
    // What the file spoils is said in the log, once.
    for (const QString& problem : servicesFile_->problems) qWarning().noquote() << problem;
  }
  return *servicesFile_;
}

QCoro::Task<StepOutcome<Nothing>> AppStart::startCloud() {
  QStringList problems;
  CloudOptions options = cloudOptionsOf(servicesFile(), &problems);
  for (const QString& problem : problems) qWarning().noquote() << problem;
  if (!options.configured()) co_return stepFailed(QStringLiteral("the cloud is not configured"));
  cloud_ = std::make_unique<CloudClient>(std::move(options));
  const QString started = QStringLiteral("cloud client started (") + cloud_->describe() + QLatin1Char(')');
  StartupLog::note(QStringLiteral("   ") + started);
  qInfo().noquote() << QStringLiteral("Pylo: ") + started;
  co_return Nothing{};
}

QCoro::Task<StepOutcome<std::optional<Argb>>> AppStart::readAccent() {
  if (host_.systemAccent != SystemAccent::live) co_return std::optional<Argb>();
  portal_ = std::make_unique<SettingsPortal>();
  const std::optional<Argb> accent = co_await readSystemAccent(portal_.get());
  co_return accent;
}

void AppStart::followPlatformBrightness() {
  if (!portal_) return;
  SettingsController* settings = &services_->settings();
  const auto note = [settings](std::optional<PortalColorScheme> scheme) {
    settings->notePlatformBrightness(scheme == PortalColorScheme::light ? Brightness::light : Brightness::dark);
  };
  portal_->listenColorScheme(note);
  QCoro::connect(portal_->colorScheme(), settings, note);
}

void AppStart::followSystemSignals() {
  if (!portal_) return;
  SystemSignals::Hooks hooks;
  PyloMotion* motion = &screens_->motion;
  SettingsController* settings = &services_->settings();
  hooks.reducedMotion = [motion](bool reduced) { motion->setSystem(reduced); };
  hooks.heard = [motion](bool heard) { motion->setSystemHeard(heard); };
  hooks.contrastChanged = [settings] { settings->noteContrast(); };
  systemSignals_ = std::make_unique<SystemSignals>(std::move(hooks));
  systemSignals_->follow(*portal_);
}

QCoro::Task<StepOutcome<Nothing>> AppStart::restoreFolderAccess() {
  QCoro::Task<> restoring = folderBookmarks_.restore();
  co_await std::move(restoring);
  co_return Nothing{};
}

QCoro::Task<StepOutcome<int>> AppStart::loadWebFonts() {
  // No web fonts are kept yet, so none is loaded.
  co_return 0;
}

QCoro::Task<StepOutcome<Nothing>> AppStart::prepareDateFormats() {
  // ICU carries its date data with it; nothing to load.
  co_return Nothing{};
}

QCoro::Task<StepOutcome<Nothing>> AppStart::buildServices(Completion<bool> cloudReady, std::optional<Argb> accent) {
  ServicesInputs inputs{std::move(cloudReady), preferences_.get(), accent, host_};
  inputs.accentSource = portal_.get();
  inputs.channels = &channels_;
  QString wiringFailure;
  inputs.failed = [&wiringFailure](const QString& why) { wiringFailure = why; };
  if (desktop_) inputs.startAudioService = desktop_->audioServiceStart();
  inputs.services = servicesFile();
  secrets_ = std::make_unique<KeychainSecretStore>();
  inputs.secrets = secrets_.get();
  inputs.cloud = [this] { return cloud_.get(); };
  inputs.raiseWindow = [this] { raiseWindow(); };
  QCoro::Task<std::unique_ptr<AppServices>> building = AppServices::bootstrap(std::move(inputs), servicesStop_);
  services_ = co_await std::move(building);
  if (!services_)
    co_return stepFailed(wiringFailure.isEmpty() ? QStringLiteral("the start-up gave up on the services") : wiringFailure);
  QCoro::Task<Expected<QQmlComponent*, QString>> loading =
      loadComponent(QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/Main.qml")));
  const Expected<QQmlComponent*, QString> root = co_await std::move(loading);
  if (!root) co_return stepFailed(root.error());
  rootScreen_ = *root;
  co_return Nothing{};
}

void AppStart::raiseWindow() {
  if (!window_) return;
  window_->show();
  window_->raise();
  window_->requestActivate();
}

QCoro::Task<Expected<QQmlComponent*, QString>> AppStart::loadComponent(QUrl url) {
  auto* component = new QQmlComponent(&engine_, url, QQmlComponent::Asynchronous, this);
  if (component->isLoading()) co_await qCoro(component, &QQmlComponent::statusChanged);
  if (!component->isReady()) {
    const QString why = component->errorString().trimmed();
    component->deleteLater();
    co_return Unexpected{why};
  }
  co_return component;
}

void AppStart::sendHeldCrashReports(Completion<bool> cloudReady) {
  SettingsStore* settings = services_->settingsStore();
  CrashReports::sendHeldOnceUp(std::move(cloudReady), [settings] { return settings->crashReports(); });
}

void AppStart::installErrorHooks() {
  installUncaughtHook();
  connect(&engine_, &QQmlEngine::warnings, this, [](const QList<QQmlError>& errors) {
    for (const QQmlError& error : errors) {
      StartupLog::note(QStringLiteral("framework error: ") + error.toString());
      CrashReports::recordFrameworkError(error.toString());
    }
  });
}

void AppStart::watchFirstFrame() {
  if (!window_) return;
  auto drawn = std::make_shared<QMetaObject::Connection>();
  *drawn = connect(window_, &QQuickWindow::afterRendering, this, [drawn] {
    QObject::disconnect(*drawn);
    StartupLog::note(QStringLiteral("first frame drawn (") + QString::number(StartupLog::elapsedMs()) +
                     QStringLiteral(" ms since start)"));
  }, Qt::QueuedConnection);
  auto shown = std::make_shared<QMetaObject::Connection>();
  *shown = connect(window_, &QQuickWindow::frameSwapped, this, [shown] {
    QObject::disconnect(*shown);
    StartupLog::note(QStringLiteral("first frame on screen (") + QString::number(StartupLog::elapsedMs()) +
                     QStringLiteral(" ms since start)"));
  }, Qt::QueuedConnection);
}

void AppStart::fillWindow(QQuickItem* item) {
  if (!window_ || !item) return;
  QQuickItem* content = window_->contentItem();
  item->setParentItem(content);
  item->setParent(window_);
  item->setSize(content->size());
  connect(content, &QQuickItem::widthChanged, item, [item, content] { item->setWidth(content->width()); });
  connect(content, &QQuickItem::heightChanged, item, [item, content] { item->setHeight(content->height()); });
}

void AppStart::showServerCovers() {
  auto* art = dynamic_cast<ArtImageProvider*>(engine_.imageProvider(QStringLiteral("pylo-art")));
  if (!art) return;
  // The engine's provider may outlive the services at exit.
  QPointer<SubsonicController> subsonic = &services_->subsonic();
  QPointer<JellyfinController> jellyfin = &services_->jellyfin();
  art->setServerArt([subsonic, jellyfin](const QString& artId) -> std::optional<QUrl> {
    if (subsonic)
      if (auto url = subsonic->source()->coverUrlFor(artId)) return url;
    if (jellyfin) return jellyfin->source()->coverUrlFor(artId);
    return std::nullopt;
  });
}

void AppStart::showRoot() {
  services_->selection().entered = [haptics = &screens_->haptics] { haptics->select(); };
  screens_->followLanguage(services_->language());
  screens_->followSettings(services_->settings());
  followPlatformBrightness();
  followSystemSignals();
  showServerCovers();
  // The update check runs once the root is built and again on every return to the window.
  UpdateController& update = services_->update();
  QCoro::Task<> checkingUpdates = update.check();
  if (window_) {
    LibraryController& library = services_->library();
    PodcastsWiring* podcasts = PodcastsWiring::of(services_->sources());
    resumeWatch_ = std::make_unique<ResumeWatch>(*window_, [&library, &update, podcasts] {
      QCoro::Task<> checking = library.maybeRescanOnResume();
      QCoro::Task<> checkingUpdates = update.check();
      if (podcasts) QCoro::Task<> refreshing = podcasts->podcasts->refreshAutoDownloadShows();
    });
  }
  app_ = std::make_unique<PyloApp>(*services_);
  QObject* made = rootScreen_->createWithInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app_.get())}});
  if (!made) {
    qWarning().noquote() << QStringLiteral("Pylo: the root screen did not load (") +
                                rootScreen_->errorString().trimmed() + QStringLiteral(")");
    return;
  }
  fillWindow(qobject_cast<QQuickItem*>(made));
  startPrompts(made);
  if (desktop_) startDesktopShell(made);
  app_->built();
}

void AppStart::startPrompts(QObject* root) {
  auto* dialogs = engine_.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
  const QPointer<QObject> shell(root);
  PromptScreen promptScreen =
      kitPromptScreen(dialogs, screens_->sheets, screens_->toasts, [shell] { return !shell.isNull(); });
  NavController* nav = &services_->nav();
  promptScreen.openSettings = [nav] { nav->openUtil(AppScreen::settings); };
  prompts_ = std::make_unique<ShellPrompts>(*preferences_, services_->systemNotices(), std::move(promptScreen));
  prompts_->attachPlayer(services_->player());
  ToastQueue* toasts = &screens_->toasts;
  services_->deepLinks().setOnMessage([toasts](const QString& message) { toasts->show(message); });
  nonMusicQuestion_ = std::make_unique<NonMusicQuestion>(
      services_->settings(), services_->library(), services_->nav(),
      NonMusicAsking{[shell] { return !shell.isNull(); }, nonMusicDialog(engine_, screens_->sheets),
                     [toasts](const QString& message) { toasts->show(message); }});
  NonMusicQuestion* nonMusic = nonMusicQuestion_.get();
  prompts_->oneTimeQuestions.insert(prompts_->oneTimeQuestions.begin(), [nonMusic] { return nonMusic->step(); });
  prompts_->start();
  startReports(dialogs);
  screens_->toastChrome.followPlatformAccessibility();
  if (window_) {
    ShellPrompts* prompts = prompts_.get();
    QObject::connect(window_, &QQuickWindow::frameSwapped, prompts, [prompts] { prompts->askOneTimeQuestions(); },
                     Qt::SingleShotConnection);
  }
}

void AppStart::startReports(KitDialogs* dialogs) {
  if (!dialogs) return;
  if (cloud_) reportBackend_ = std::make_unique<CloudDevReportBackend>(cloud_->db(), cloud_->files());
  CloudClient* cloud = cloud_.get();
  LibraryController* library = &services_->library();
  ReportSheetOpener::Deps deps;
  deps.dialogs = dialogs;
  deps.toasts = &screens_->toasts;
  deps.window = [this] { return window_.data(); };
  deps.trackById = [library](const QString& id) { return library->byId().value(id); };
  deps.uid = [cloud] {
    const std::optional<CloudUser> user = cloud ? cloud->auth().currentUser() : std::nullopt;
    return user ? user->uid : QString();
  };
  deps.env = [os = host_.osVersion] { return devReportEnv(os); };
  deps.unmetered = unmeteredBySystem;
  deps.backend = reportBackend_.get();
  deps.preferences = preferences_.get();
  reports_ = std::make_unique<ReportSheetOpener>(std::move(deps));
  ReportSheetOpener* reports = reports_.get();
  dialogs->setOpenReport([reports](const std::optional<FailureReport>& report, const QVariant& song) {
    reports->open(report, song);
  });
}

void AppStart::startDesktopShell(QObject* root) {
  DesktopShell* shell = desktop_->startShell(*services_, [this] { chrome_.requestSettings(); });
  if (!shell) return;
  if (window_) shortcuts_ = startShortcuts(*window_, *services_, root, shell);
  windowLook_ = std::make_unique<WindowLook>(channels_, host_, services_->settings(), window_);
  windowLook_->sync();
  chrome_.setGlass(&windowLook_->glass());
  chrome_.setShell(shell);
  chrome_.setClosedTo(closedTo(host_, shell->trayUp()));
  services_->notifications().showWindow = [held = QPointer<DesktopShell>(shell)] {
    if (held) held->show();
  };
  const KeyLabelOf labels = keyLabelsOf(services_->shortcuts());
  const auto words = [this, shell, labels] {
    shell->setWords(trayWordsOf(L::of(), labels));
    chrome_.languageChanged();
  };
  words();
  connect(&services_->language(), &AppLanguage::changed, shell, words);
  connect(&services_->shortcuts(), &ShortcutsController::changed, shell, words);
  // The prompts own the first-close question while the shell is on screen; a definite answer
  // takes the hook back, so that later closes do what it said without asking.
  SettingsStore* settings = services_->settingsStore();
  if (!settings || !prompts_ || !prompts_->wantsCloseNotice()) return;
  KitDialogs* dialogs = engine_.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
  const ClosedTo to = closedTo(host_, shell->trayUp());
  const SheetStack* sheets = &screens_->sheets;
  prompts_->askKeepPlayingOnFirstClose = [settings, dialogs, sheets, to, labels] {
    return askOnFirstClose(settings, dialogs, sheets, to, labels);
  };
  const QPointer<DesktopShell> held(shell);
  prompts_->letCloseNoticeGo = [held] {
    if (held) held->closeNotice = nullptr;
  };
  ShellPrompts* prompts = prompts_.get();
  shell->closeNotice = [prompts] { return prompts->closeNotice(); };
}

void AppStart::showFailure(const StartupProblem& problem, const std::optional<QString>& savedLanguage) {
  servicesStop_.stop();
  const LocaleTag locale = failureLocale(savedLanguage, systemLocales());
  failure_ = new StartupFailureScreen(problem, lookupL(locale), host_, StartupLog::path(), StartupLog::transcript(),
                                      [](int code) { QCoreApplication::exit(code); }, this);
  QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/Pylo/shell/StartupFailure.qml")));
  QObject* made = component.createWithInitialProperties({{QStringLiteral("screen"), QVariant::fromValue(failure_)}});
  if (!made) {
    qWarning().noquote() << QStringLiteral("Pylo: the failure screen did not load (") + component.errorString().trimmed() +
                                QStringLiteral(")");
    return;
  }
  fillWindow(qobject_cast<QQuickItem*>(made));
}

}  // namespace pylo
