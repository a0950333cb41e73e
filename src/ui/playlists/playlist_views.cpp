#include "ui/playlists/playlist_views.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "core/async/completion.h"
#include "core/async/workers.h"
#include "core/storage/app_storage.h"
#include "core/startup/host.h"
#include "core/storage/file_ops.h"
#include "core/system/image_chooser.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlist_resolver.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/cover_picture.h"
#include "ui/actions/edit_sheets.h"
#include "ui/actions/share_out.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/sheet_stack.h"
#include "ui/kit/toast_queue.h"
#include "ui/library/group_views.h"
#include "ui/library/library_screen_state.h"
#include "ui/shell/shell_pages.h"
#include "l10n/messages.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

TrackLookup trackLookupOf(AppServices& services) {
  AppServices* held = &services;
  return [held](const QString& id) { return held->trackFor(id); };
}

std::function<void(qint64)> pickerOf(AppServices& services) {
  if (!ShellPages::built(AppScreen::picker)) return {};
  NavController* nav = &services.nav();
  return [nav](qint64 id) { nav->openPicker(id); };
}

QCoro::Task<bool> askYes(QPointer<KitDialogs> dialogs, QString title, QString body, QString confirm) {
  const std::optional<QVariant> answer = co_await askChoice(dialogs, confirm, body, title, true);
  co_return answer && answer->toBool();
}

QCoro::Task<std::optional<QString>> askLine(QPointer<KitDialogs> dialogs, QString title, QString confirm,
                                            QVariantMap options) {
  if (!dialogs) co_return std::nullopt;
  Completion<std::optional<QVariant>> answered;
  dialogs->textPrompt(confirm, title, options,
                      [answered](std::optional<QVariant> text) mutable { answered.complete(std::move(text)); });
  const std::optional<QVariant> text = co_await answered;
  if (!text) co_return std::nullopt;
  co_return text->toString();
}

QCoro::Task<QString> saveLocationIn(QPointer<QQmlEngine> engine, QString suggestedName) {
  if (DesktopShareActions* given = EngineObjects::find<DesktopShareActions>(engine.data()))
    co_return co_await given->saveLocation(suggestedName);
  static SystemShareActions own;
  co_return co_await own.saveLocation(suggestedName);
}

QCoro::Task<std::optional<QByteArray>> pickCoverPicture(QPointer<QQmlEngine> engine) {
  ImageChooser* chooser = EngineObjects::find<ImageChooser>(engine.data());
  if (!chooser) co_return std::nullopt;
  const QString path = co_await chooser->chooseImage();
  if (path.isEmpty()) co_return std::nullopt;
  WorkerResult<std::optional<QByteArray>> read =
      co_await runOffUi([path] { return coverPictureFrom(path); }, u"playlist cover"_s);
  if (!read || !*read) {
    qDebug().noquote() << u"Pylo: chosen picture not read (not an image)"_s;
    co_return std::nullopt;
  }
  co_return **read;
}

void closeSheetChain(QPointer<QQmlEngine> engine, int sheetId) {
  if (SheetStack* sheets = EngineObjects::find<SheetStack>(engine.data())) sheets->closeChain(sheetId);
}

// The selection's actions of the library besides moving files: add to the queue and to a
// playlist first, then edit and delete after the page's own removal.
std::pair<QList<SelectionAction>, QList<SelectionAction>> selectionActionsOf(PlayerController& player,
                                                                             const ActionScope& scope) {
  QList<SelectionAction> leading;
  QList<SelectionAction> trailing;
  for (const SelectionAction& action : LibraryScreenState::libraryActions(player, scope)) {
    if (action.label == u"queueTitle"_s || action.label == u"commonPlaylistWord"_s) leading.append(action);
    else if (action.label != u"cmnMove"_s) trailing.append(action);
  }
  return {leading, trailing};
}

// Where the resolver's run stands, as the fill banner reads it; none while it is idle.
std::optional<FillRun> fillRunOf(const PlaylistResolver& resolver) {
  if (!resolver.activePlaylistId() && !resolver.queuedPlaylistId()) return std::nullopt;
  return FillRun{resolver.activePlaylistId(), resolver.queuedPlaylistId(), resolver.stopping(),
                 resolver.total(),          resolver.done(),           resolver.found()};
}

}  // namespace

PlaylistScreenView::~PlaylistScreenView() = default;
PlaylistMenuView::~PlaylistMenuView() = default;
PlaylistDetailsView::~PlaylistDetailsView() = default;

void PlaylistScreenView::bind(AppServices& services, QQmlEngine& engine) {
  FavoritesController* favorites = services.stores().favorites.get();
  if (!favorites) return;
  LibraryController& library = services.library();
  PlayerController& player = services.player();
  NavController& nav = services.nav();
  const ActionScope scope{&services, &engine, this};
  QPointer<KitDialogs> dialogs = EngineObjects::find<KitDialogs>(&engine);

  PlaylistScreenPorts ports;
  ports.trackFor = trackLookupOf(services);
  ports.libraryById = [&library] { return library.byId(); };
  ports.player = groupPlayerOf(player);
  ports.openPicker = pickerOf(services);
  ports.goLibrary = [&nav] { nav.goLibrary(); };
  ports.confirm = [dialogs](RemoveQuestion question) {
    return askYes(dialogs, question.title, question.body, question.confirm);
  };
  std::tie(ports.leading, ports.trailing) = selectionActionsOf(player, scope);
  PlaylistResolver& resolver = services.playlistResolver();
  ports.fill = [&resolver] { return fillRunOf(resolver); };
  ports.stopFill = [&resolver] { resolver.cancel(); };
  ports.librarySongs = [&library] { return library.sortedSongs(); };
  ports.pathKeys = processHost().pathKeys;
  ports.like = [&services](const Track& track) { services.toggleTrackLike(track); };

  state_ = std::make_unique<PlaylistScreenState>(services.playlists(), *favorites, services.selection(),
                                                 EngineObjects::find<ToastQueue>(&engine), std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  connect(&library, &LibraryController::changed, state_.get(), &PlaylistScreenState::sync);
  connect(&player, &PlayerController::changed, state_.get(), &PlaylistScreenState::playerChanged);
  connect(&resolver, &PlaylistResolver::changed, state_.get(), &PlaylistScreenState::sync);
  followCatalogue(engine, state_.get());
  emit stateChanged();
}

void PlaylistMenuView::setPlaylistId(qint64 id) {
  if (id == id_) return;
  id_ = id;
  if (state_) state_->setPlaylistId(id);
  emit playlistIdChanged();
}

void PlaylistMenuView::bind(AppServices& services, QQmlEngine& engine) {
  PinsController* pins = services.stores().pins.get();
  if (!pins) return;
  QPointer<QQmlEngine> held(&engine);
  QPointer<KitDialogs> dialogs = EngineObjects::find<KitDialogs>(&engine);
  QPointer<ToastQueue> toasts = EngineObjects::find<ToastQueue>(&engine);
  QPointer<QObject> screen = screen_;
  const int sheetId = sheetId_;
  NavController* nav = &services.nav();

  PlaylistMenuPorts ports;
  ports.trackFor = trackLookupOf(services);
  ports.openPicker = pickerOf(services);
  ports.askText = [dialogs](QString title, QString confirm, QString initial) {
    return askLine(dialogs, title, confirm, {{u"initial"_s, initial}});
  };
  ports.confirm = [dialogs](QString title, QString body, QString confirm) {
    return askYes(dialogs, title, body, confirm);
  };
  ports.saveLocation = [held](QString name) { return saveLocationIn(held, name); };
  ports.write = [](QString path, QByteArray bytes) { return fileops::writeFileAtomically(path, bytes); };
  ports.failed = [dialogs](QString message, QString error, std::function<void()> retry) {
    if (dialogs) dialogs->failure(message, Failure{u"StorageError"_s, {}, error}, std::nullopt, {}, {}, std::move(retry));
  };
  ports.toast = [toasts](QString message) {
    if (toasts) toasts->show(message);
  };
  ports.closeSheets = [held, sheetId] { closeSheetChain(held, sheetId); };
  ports.screenShown = [screen] { return !screen.isNull(); };
  ports.forgetPages = [nav](qint64 id) {
    nav->forget([id](const NavEntry& entry) {
      return entry.screen() == AppScreen::playlist && entry.args().playlistId == id;
    });
  };
  state_ = std::make_unique<PlaylistMenuState>(services.playlists(), *pins, services.selection(), std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  state_->setPlaylistId(id_);
  emit stateChanged();
}

void PlaylistDetailsView::setPlaylistId(qint64 id) {
  if (id == id_) return;
  id_ = id;
  if (state_) state_->setPlaylistId(id);
  emit playlistIdChanged();
}

void PlaylistDetailsView::bind(AppServices& services, QQmlEngine& engine) {
  QPointer<QQmlEngine> held(&engine);
  QPointer<KitDialogs> dialogs = EngineObjects::find<KitDialogs>(&engine);
  const int sheetId = sheetId_;
  PlaylistDetailsPorts ports;
  ports.trackFor = trackLookupOf(services);
  ports.pickPicture = [held] { return pickCoverPicture(held); };
  ports.cropSquare = [held](QByteArray picture) {
    const L& words = L::of();
    return showImageCropSheet(held, std::move(picture), words.pdDragToFrame(), words.taUseAsCover());
  };
  ports.coversFolder = services.playlists().coversFolder.value_or(applicationSupportFolder() + u"/covers"_s);
  ports.showError = [dialogs](QString title, QString message) {
    if (dialogs) dialogs->error(title, message, std::nullopt, std::nullopt, {}, {}, {}, {});
  };
  ports.askFolder = [dialogs] {
    const L& words = L::of();
    return askLine(dialogs, words.pdNewFolder(), words.pfCreate(), {{u"hint"_s, words.pdFolderHint()}});
  };
  ports.closeSheets = [held, sheetId] { closeSheetChain(held, sheetId); };
  state_ = std::make_unique<PlaylistDetailsState>(services.playlists(), std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  state_->setPlaylistId(id_);
  emit stateChanged();
}

void PlaylistPages::showMenu(QQuickItem* item, qint64 playlistId, QObject* screen) {
  QQmlEngine* engine = item ? qmlEngine(item) : nullptr;
  SheetStack* sheets = engine ? EngineObjects::find<SheetStack>(engine) : nullptr;
  if (!sheets) return;
  SheetStack::Options options;
  options.heightFactor = 0.7;
  options.properties = {{u"playlistId"_s, playlistId}, {u"screen"_s, QVariant::fromValue(screen)}};
  sheets->showSheet(sheetComponent(*engine, u"playlists/PlaylistMenuSheet.qml"_s), {}, std::move(options));
}

void PlaylistPages::showDetails(QQuickItem* item, qint64 playlistId) {
  QQmlEngine* engine = item ? qmlEngine(item) : nullptr;
  SheetStack* sheets = engine ? EngineObjects::find<SheetStack>(engine) : nullptr;
  if (!sheets) return;
  SheetStack::Options options;
  options.heightFactor = 0.9;
  options.properties = {{u"playlistId"_s, playlistId}};
  sheets->showSubSheet(sheetComponent(*engine, u"playlists/PlaylistDetailsSheet.qml"_s), {}, std::move(options));
}

}  // namespace pylo
