#include "ui/playlists/import_sheets.h"

#include <QLocale>

#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlist_resolver.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/toast_queue.h"
#include "ui/playlists/import_seams.h"
#include "ui/playlists/link_sheet_state.h"
#include "ui/playlists/missing_list_export.h"
#include "ui/playlists/placeholder_choice.h"
#include "ui/playlists/playlist_sheet_kit.h"

namespace pylo {

using namespace Qt::StringLiterals;

ImportSummaryState::ImportSummaryState(ImportSummary summary, SummaryTexts texts, QObject* parent)
    : QObject(parent), summary_(std::move(summary)), texts_(std::move(texts)) {}

void ImportSummaryState::check() {
  if (finished) finished(u"review"_s);
}

void ImportSummaryState::exportList() {
  if (exportMissing) exportMissing();
}

void ImportSummaryState::done() {
  if (finished) finished(u"done"_s);
}

namespace {

void showFileError(const ActionScope& scope, ImportFileProblem problem, const QString& detail) {
  KitDialogs* dialogs = kitDialogsOf(scope);
  if (!dialogs) return;
  const L& l = L::of();
  const QString title = l.errReadFile();
  FailureReport report;
  report.area = u"import.playlistFile"_s;
  report.where = title;
  if (problem == ImportFileProblem::notAPlaylist) {
    report.code = u"import.notAPlaylist"_s;
    report.detail = detail;
    dialogs->error(title, l.libBadPlaylistFile(), std::nullopt, report, {}, {}, {}, {});
    return;
  }
  const Failure failure{u"PlaylistReadFailure"_s, QString(), detail};
  report.code = errorCode(failure);
  dialogs->error(title, QString(), failure, report, {}, {}, {}, {});
}

}  // namespace

ImportFlowPorts filePortsOf(const ActionScope& scope) {
  ImportFlowPorts ports;
  ImportSeams& seams = importSeams();
  ports.pickFile = seams.pickPlaylistFile;
  ports.readFile = seams.readPlaylistFile;
  ports.whichPlaylist = [scope](QList<ImportedPlaylist> playlists) -> QCoro::Task<std::optional<int>> {
    const std::optional<QVariant> picked =
        co_await askRows(scope.engine, L::of().impWhichPlaylist(), whichPlaylistRows(L::of(), playlists), false);
    if (!picked) co_return std::nullopt;
    co_return picked->toInt();
  };
  ports.libraryTracks = [scope] { return scope.services ? scope.services->library().tracks() : TrackList(); };
  ports.create = [scope](const QString& name, const QStringList& ids, const MissingSongMap& missing) {
    return scope.services ? scope.services->playlists().createWithTracks(name, ids, missing) : Playlist();
  };
  ports.openPlaylist = [scope](qint64 id) {
    if (scope.services) scope.services->nav().openPlaylist(id);
  };
  ports.showError = [scope](ImportFileProblem problem, const QString& detail) { showFileError(scope, problem, detail); };
  ports.showSummary = [scope](ImportSummary summary) { return showImportSummary(scope, std::move(summary)); };
  ports.shown = [scope] { return scope.shown(); };
  ports.askLink = [scope] { return showLinkSheet(scope); };
  return ports;
}

QCoro::Task<> startPlaylistImport(ActionScope scope) {
  if (!scope.shown()) co_return;
  const L& l = L::of();
  const QVariantList rows{QVariantMap{{u"icon"_s, u"\u2913"_s},
                                      {u"label"_s, l.impChooseFile()},
                                      {u"detail"_s, l.impChooseFileSub()},
                                      {u"value"_s, u"file"_s}},
                          QVariantMap{{u"icon"_s, u"\u2197"_s},
                                      {u"label"_s, l.impFromLink()},
                                      {u"detail"_s, l.impLinkSub()},
                                      {u"value"_s, u"link"_s}}};
  const std::optional<QVariant> picked = co_await askRows(scope.engine, l.libImportPlaylist(), rows, false);
  if (!picked || !scope.shown()) co_return;
  if (picked->toString() == u"file"_s) co_await importPlaylistFile(scope);
  else co_await importPlaylistLink(scope);
}

QCoro::Task<std::optional<qint64>> importPlaylistLink(ActionScope scope) {
  co_return co_await importPlaylistLink(filePortsOf(scope));
}

QCoro::Task<std::optional<LinkFetch>> showLinkSheet(ActionScope scope) {
  if (!scope.shown()) co_return std::nullopt;
  const LinkImporterMaker& make = linkImporterFor();
  std::shared_ptr<LinkImporter> importer = make ? std::shared_ptr<LinkImporter>(make()) : nullptr;
  auto* state = new LinkSheetState;
  QPointer<SheetStack> sheets = EngineObjects::find<SheetStack>(scope.engine.data());
  auto id = std::make_shared<int>(0);
  auto fetched = std::make_shared<std::optional<LinkFetch>>();
  if (importer) state->fetch = [importer](PlaylistLink link) { return importer->fetch(std::move(link)); };
  state->openOutside = importSeams().openOutside;
  state->finished = [sheets, id, fetched](const LinkFetch& fetch) {
    *fetched = fetch;
    if (sheets && sheets->isActive(*id)) sheets->close(*id, true);
  };
  QPointer<LinkSheetState> guard(state);
  const std::optional<QVariant> done =
      co_await showStateSheet(scope.engine, u"playlists/LinkSheet.qml"_s, state, u"link"_s, false, std::nullopt, id.get());
  if (guard) guard->closed();
  if (importer) importer->close();
  if (!done) co_return std::nullopt;
  co_return *fetched;
}

QCoro::Task<std::optional<qint64>> importPlaylistFile(ActionScope scope) {
  co_return co_await importPlaylistFile(filePortsOf(scope));
}

QCoro::Task<> showImportSummary(ActionScope scope, ImportSummary summary) {
  if (!scope.shown()) co_return;
  auto* state = new ImportSummaryState(summary, summaryTexts(L::of(), summary));
  QPointer<SheetStack> sheets = EngineObjects::find<SheetStack>(scope.engine.data());
  auto id = std::make_shared<int>(0);
  state->finished = [sheets, id](const QString& how) {
    if (sheets && sheets->isActive(*id)) sheets->close(*id, how);
  };
  const qint64 playlistId = summary.playlistId;
  state->exportMissing = [scope, playlistId] { exportMissingList(scope, playlistId); };
  const std::optional<QVariant> how =
      co_await showStateSheet(scope.engine, u"playlists/ImportSummarySheet.qml"_s, state, u"summary"_s, false,
                              std::nullopt, id.get());
  if (!how || !scope.shown()) co_return;
  if (how->toString() == u"review"_s) {
    openImportReview(scope, playlistId);
  } else if (scope.services->playlists().byId(playlistId)) {
    NavController& nav = scope.services->nav();
    const NavEntry* top = nav.currentEntry();
    const bool onIt = top && top->screen() == AppScreen::playlist && top->args().playlistId == playlistId;
    if (!onIt) nav.openPlaylist(playlistId);
  }
}

void openImportReview(const ActionScope& scope, qint64 playlistId) {
  if (!scope.services) return;
  scope.services->nav().push(std::make_shared<NavEntry>(AppScreen::importReview, NavEntryArgs{.playlistId = playlistId}));
}

PlaceholderSheetInputs placeholderInputsOf(const ActionScope& scope) {
  PlaceholderSheetInputs inputs;
  ImportSeams& seams = importSeams();
  AppServices* services = scope.services;
  if (!services) return inputs;
  inputs.playlists = &services->playlists();
  inputs.trackFor = [services](const QString& id) { return services->trackFor(id); };
  inputs.newClip = seams.newPreviewClip;
  PlaylistResolver* resolver = &services->playlistResolver();
  inputs.findOne = [resolver](QString id) { return resolver->findOne(std::move(id)); };
  inputs.fillAll = [resolver](qint64 playlistId) { resolver->fill(playlistId); };
  inputs.fillRunning = [resolver] { return resolver->running(); };
  inputs.previewUri = [resolver](CatalogueMatch match) { return resolver->previewUri(std::move(match)); };
  inputs.mainPlaying = [services] { return services->player().playing(); };
  inputs.pauseMain = [services] { services->player().toggle(); };
  inputs.chooseCandidate = [scope](MissingSong record, TrackList candidates) {
    return chooseCandidate(scope, std::move(record), std::move(candidates));
  };
  inputs.pickFromLibrary = [scope](QString search) { return pickFromLibrary(scope, std::move(search)); };
  inputs.accept = [scope](const PlaceholderFills& choices) { acceptChosen(scope, choices, true); };
  inputs.openOutside = seams.openOutside;
  QPointer<SheetStack> sheets = EngineObjects::find<SheetStack>(scope.engine.data());
  inputs.closeSheets = [sheets] {
    if (sheets) closeAllSheets(*sheets);
  };
  QPointer<ToastQueue> toasts = toastsOf(scope);
  inputs.toast = [toasts](const QString& message, std::function<void()> action, const QString& label) {
    if (toasts) toasts->show(message, std::move(action), label);
  };
  QPointer<KitDialogs> dialogs = kitDialogsOf(scope);
  inputs.failure = [dialogs](const QString& message, const QString& error) {
    if (dialogs) dialogs->failure(message, Failure{u"PreviewFailure"_s, QString(), error}, std::nullopt, {}, {}, {});
  };
  inputs.languageCode = services->language().locale().language;
  inputs.countryCode = QLocale::territoryToCode(QLocale::system().territory());
  return inputs;
}

QCoro::Task<> showPlaceholderSheet(ActionScope scope, qint64 playlistId, QString placeholderId) {
  if (!scope.shown()) co_return;
  auto* state = new PlaceholderSheetState(placeholderInputsOf(scope), playlistId, placeholderId);
  // Candidates that leave or join the library change the sheet as well.
  QObject::connect(&scope.services->library(), &LibraryController::changed, state, &PlaceholderSheetState::refresh);
  QObject::connect(&scope.services->playlistResolver(), &PlaylistResolver::changed, state,
                   &PlaceholderSheetState::refresh);
  QPointer<PlaceholderSheetState> guard(state);
  co_await showStateSheet(scope.engine, u"playlists/PlaceholderSheet.qml"_s, state, u"placeholder"_s, false, 0.9);
  if (guard) guard->closed();
}

}  // namespace pylo
