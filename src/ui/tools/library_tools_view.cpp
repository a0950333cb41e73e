#include "ui/tools/library_tools_view.h"

#include "core/startup/app_locale.h"
#include "data/media/media_ops.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/settings/settings_controller.h"
#include "state/tagfill/tag_fill_controller.h"
#include "state/tools/tools_history.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/tagfill/tag_fill_sheets.h"

namespace pylo {

namespace {

QCoro::Task<bool> askYes(ActionScope scope, QString confirm, QString body, QString title) {
  const std::optional<QVariant> answer = co_await askChoice(kitDialogsOf(scope), confirm, body, title, true);
  co_return answer && answer->toBool();
}

QCoro::Task<Expected<void, QString>> writeCover(AppServices* services, TrackPtr track, FoundCover cover) {
  TagEdit edit;
  edit.artwork = cover.bytes;
  edit.artworkMime = cover.mime;
  const MediaOpsResult<QSet<TagField>> written = co_await services->mediaOps().writeTags(track, edit);
  if (!written) co_return Unexpected{written.error().message};
  co_return Expected<void, QString>();
}

LibraryToolsPorts portsFor(AppServices& services, ActionScope scope) {
  AppServices* held = &services;
  LibraryToolsPorts ports;
  ports.tools = &services.libraryTools();
  ports.library = &services.library();
  ports.fill = &services.tagFill();
  ports.history = &services.toolsHistory();
  ports.historyOn = [held] { return held->settings().toolsHistoryOn(); };
  ports.setHistoryOn = [held](bool on) { held->settings().setToolsHistoryOn(on); };
  ports.deleteCopies = [scope](TrackList copies) { return TrackActions::trashCopies(scope, std::move(copies)); };
  ports.askWriteAccess = [held](TrackList tracks) { return held->mediaOps().ensureWriteAccess(std::move(tracks)); };
  ports.reread = [held](QSet<QString> refs) { return held->rereadRefs(std::move(refs)); };
  ports.findCover = [held](TrackPtr track) { return held->coverFetcher().findFor(std::move(track)); };
  ports.writeCover = [held](TrackPtr track, FoundCover cover) { return writeCover(held, std::move(track), std::move(cover)); };
  ports.canEditTags = [](const Track& track) { return MediaOps::canEditTags(track); };
  ports.fillTags = [scope](TrackList songs) { return showLibraryFillSheet(scope, std::move(songs)); };
  ports.toast = [scope](const QString& text) { toastIn(scope, text); };
  ports.confirmClear = [scope] {
    const L& l = L::of();
    return askYes(scope, l.lthClear(), l.lthClearBody(), l.lthClearTitle());
  };
  ports.askClearToo = [scope] {
    const L& l = L::of();
    return askYes(scope, l.lthOffClear(), l.lthOffBody(), l.lthOffTitle());
  };
  ports.locale = [held] { return uiLocaleOf(held->language().locale()); };
  return ports;
}

}  // namespace

LibraryToolsView::LibraryToolsView(QQuickItem* parent) : ServicesItem(parent) {}

LibraryToolsView::~LibraryToolsView() = default;

void LibraryToolsView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<LibraryToolsState>(portsFor(services, ActionScope{&services, &engine, this}));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  QQmlEngine::setObjectOwnership(state_->history(), QQmlEngine::CppOwnership);
  connect(&services.settings(), &SettingsController::changed, state_->history(), &ToolsHistoryState::changed);
  emit toolsChanged();
}

void setToolsHistory(AppServices& services, QQmlEngine* engine, QObject* caller, bool on) {
  services.settings().setToolsHistoryOn(on);
  if (on) return;
  const ActionScope scope{&services, engine, caller};
  auto asking = [](ActionScope scope, ToolsHistory* history) -> QCoro::Task<> {
    if (co_await history->sizeBytes() <= 0 || !scope.shown()) co_return;
    const L& l = L::of();
    if (co_await askYes(scope, l.lthOffClear(), l.lthOffBody(), l.lthOffTitle())) co_await history->clear();
  };
  QCoro::Task<> task = asking(scope, &services.toolsHistory());
}

}  // namespace pylo
