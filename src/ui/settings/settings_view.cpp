#include "ui/settings/settings_view.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>

#include "core/startup/host.h"
#include "core/system/image_chooser.h"
#include "state/nav/nav_controller.h"
#include "state/settings/settings_controller.h"
#include "l10n/lookup.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/toast_queue.h"
#include "data/update/app_version.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/settings/data_download.h"
#include "data/cloud/cloud_client.h"
#include "state/account/account_deletion.h"
#include "state/account/auth_controller.h"
#include "state/discord/discord_controller.h"
#include "state/scrobble/scrobble_controller.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/lyrics_wiring.h"
#include "state/wiring/podcasts_wiring.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/track_actions.h"
#include "state/audio/outputs_controller.h"
#include "state/library/library_controller.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/settings/listening_export.h"
#include "ui/tagfill/tag_fill_sheets.h"
#include "ui/tools/library_tools_view.h"

namespace pylo {
namespace {

QCoro::Task<> choosePhoto(QPointer<QQmlEngine> engine, std::function<void(const QString&)> done) {
  ImageChooser* chooser = engine ? EngineObjects::find<ImageChooser>(engine.data()) : nullptr;
  if (!chooser) co_return;
  const QString picked = co_await chooser->chooseImage();
  if (engine) done(picked);
}

AccountRowPorts accountRowPorts(const ActionScope& scope, std::function<void(const QString&)> toast) {
  AppServices& services = *scope.services;
  const QPointer<KitDialogs> dialogs = kitDialogsOf(scope);
  AccountRowPorts ports;
  ports.auth = &services.auth();
  ports.makeDeletion = [auth = &services.auth()]() -> std::unique_ptr<AccountDeletion> {
    CloudClient* client = auth->cloud();
    if (!client) return nullptr;
    return std::make_unique<AccountDeletion>(AccountDeletion::Ports{client->auth(), client->db(), client->files(), nullptr});
  };
  ports.downloadData = [scope] { return downloadMyData(scope); };
  ports.confirm = [dialogs](QString confirmLabel, QString body, QString title) -> QCoro::Task<bool> {
    const std::optional<QVariant> answer = co_await askChoice(dialogs, confirmLabel, body, title, false);
    co_return answer && answer->toBool();
  };
  ports.showError = [dialogs](QString title, QString message, std::function<void()> retry) {
    if (dialogs) dialogs->error(title, message, std::nullopt, std::nullopt, QVariant(), QString(), std::move(retry), {});
  };
  ports.toast = std::move(toast);
  return ports;
}

QCoro::Task<> showVersion(QPointer<SettingsScreenState> state) {
  const AppVersion version = co_await AppVersion::load();
  if (state) state->setVersion(version.version);
}

}  // namespace

SettingsView::SettingsView(QQuickItem* parent) : ServicesItem(parent) {}

SettingsView::~SettingsView() = default;

void SettingsView::bind(AppServices& services, QQmlEngine& engine) {
  const ActionScope scope{&services, &engine, this};
  SettingsScreenState::Ports ports{services.settings(), services.library()};
  ports.marks = services.stores().songMarks.get();
  ports.systemAccentLive = hostOf(scope).systemAccent == SystemAccent::live;
  ports.exportListening = [scope] { QCoro::Task<> exporting = exportListening(scope); };
  ports.choosePhotoFile = [engine = QPointer<QQmlEngine>(&engine)](std::function<void(const QString&)> done) {
    QCoro::Task<> choosing = choosePhoto(engine, std::move(done));
  };
  ports.toast = [toasts = QPointer<ToastQueue>(EngineObjects::find<ToastQueue>(&engine))](const QString& message) {
    if (toasts) toasts->show(message);
  };
  ports.openThemes = [nav = &services.nav()] { nav->openUtil(QStringLiteral("themes")); };
  if (KitDialogs* dialogs = kitDialogsOf(scope); dialogs && dialogs->canReport())
    ports.tellDevelopers = [dialogs = QPointer<KitDialogs>(dialogs)] {
      if (dialogs) dialogs->tellDevelopers();
    };
  ports.shortcuts = &services.shortcuts();
  ports.update = &services.update();
  ports.updatesFromSite = hostOf(scope).updateChannel == UpdateChannel::site;
  ports.lyrics = services.lyrics().controller.get();
  ports.tagFill = &services.tagFill();
  ports.loudness = services.stores().marks.get();
  ports.outputs = &services.outputs();
  ports.fillLibrary = [scope, &services] {
    QCoro::Task<bool> showing = showLibraryFillSheet(scope, services.library().tracks());
  };
  ports.tags = services.stores().tags.get();
  AppServices* held = &services;
  ports.openLibraryTools = [held] { held->nav().openUtil(QStringLiteral("libraryTools")); };
  ports.openTags = [held] { held->nav().openTags(); };
  ports.locale = [held] { return uiLocaleOf(held->language().locale()); };
  ports.setToolsHistory = [held, engine = QPointer<QQmlEngine>(&engine), caller = QPointer<QObject>(this)](bool on) {
    setToolsHistory(*held, engine, caller, on);
  };
  if (PodcastsWiring* podcasts = PodcastsWiring::of(services.sources())) {
    ports.podcasts = podcasts->podcasts.get();
    ports.openPodcasts = [held] { held->nav().openUtil(QStringLiteral("podcasts")); };
  }
  ports.serviceKeys = &services.serviceKeys();
  ports.scrobble = &services.scrobble();
  if (hostOf(scope).discordIpc) ports.discord = &services.discord();
  ports.handOffs.openUrl = [](const QUrl& address) { return QDesktopServices::openUrl(address); };
  ports.handOffs.clipboardText = [] { return QGuiApplication::clipboard()->text(); };
  ports.subsonic = &services.subsonic();
  ports.jellyfin = &services.jellyfin();
  ports.devices = services.devices();
  ports.recommendations = &services.recommendations();
  ports.openServerSongs = [held](MediaServerKind kind) {
    held->nav().openServerSongs(kind == MediaServerKind::jellyfin ? QStringLiteral("jellyfin") : QStringLiteral("subsonic"));
  };
  ports.account = accountRowPorts(scope, ports.toast);
  state_ = std::make_unique<SettingsScreenState>(std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  if (MarksController* marks = services.stores().marks.get())
    if (KitTexts* texts = EngineObjects::find<KitTexts>(&engine)) {
      preamp_ = std::make_unique<LoudnessPreampRowState>(*marks, *texts);
      QQmlEngine::setObjectOwnership(preamp_.get(), QQmlEngine::CppOwnership);
    }
  followCatalogue(engine, state_.get());
  QCoro::Task<> reading = showVersion(state_.get());
  emit settingsChanged();
}

}  // namespace pylo
