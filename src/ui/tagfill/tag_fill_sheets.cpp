#include "ui/tagfill/tag_fill_sheets.h"

#include <QQmlEngine>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/edit_sheets.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/failure_report.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/sheet_stack.h"
#include "state/wiring/listener_stores.h"
#include "ui/tagfill/edit_tags_sheet_state.h"
#include "ui/tagfill/library_fill_sheet_state.h"
#include "ui/tagfill/tag_fill_sheet_state.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<std::optional<TagFillPlan>> lookUpAndReview(const ActionScope& scope, TrackPtr track) {
  SheetStack* sheets = EngineObjects::find<SheetStack>(scope.engine);
  if (!scope.shown() || !sheets) co_return std::nullopt;
  auto* state = new TagFillSheetState(scope.services->tagFill(), std::move(track), sheets);
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  Completion<std::optional<TagFillPlan>> answered;
  SheetStack::Options options;
  options.heightFactor = 0.7;
  options.properties = {{u"fill"_s, QVariant::fromValue(state)}};
  QPointer<TagFillSheetState> guard(state);
  const int id = sheets->showSheet(sheetComponent(*scope.engine, u"TagFillSheet.qml"_s),
                                   [answered, guard](std::optional<QVariant>) mutable {
                                     // Closed from outside (dismissed): no plan.
                                     if (guard) guard->close();
                                     answered.complete(std::nullopt);
                                   },
                                   std::move(options));
  QPointer<SheetStack> stack(sheets);
  state->finished = [answered, stack, id](std::optional<TagFillPlan> plan) mutable {
    answered.complete(std::move(plan));
    if (stack) stack->close(id, QVariant());
  };
  releaseWithSheet(*sheets, id, state);
  state->start();
  co_return co_await answered;
}

void showWriteFailure(const ActionScope& scope, const QString& words) {
  KitDialogs* dialogs = kitDialogsOf(scope);
  if (!scope.shown() || !dialogs) return;
  dialogs->failure(L::of().errWriteTags(), Failure{u"TagFillWrite"_s, QString(), words}, std::nullopt, QVariant(),
                   QString(), {});
}

}  // namespace

QCoro::Task<> showTagFillSheet(ActionScope scope, TrackPtr track) {
  if (!scope.shown() || !track) co_return;
  const L& l = L::of();
  if (!MediaOps::canEditTags(*track)) {
    if (KitDialogs* dialogs = kitDialogsOf(scope)) {
      dialogs->error(l.errTitleCantEditFile(), l.taNoTagSupport(), std::nullopt, std::nullopt, {}, {}, {}, {});
    }
    co_return;
  }
  const std::optional<TagFillPlan> plan = co_await lookUpAndReview(scope, track);
  if (!plan || !scope.shown()) co_return;
  if (!co_await scope.services->mediaOps().ensureWriteAccess({track})) {
    toastIn(scope, l.toastNeedsPermission());
    co_return;
  }
  const bool anyTicked = !plan->accepted().isEmpty();
  const Expected<bool, QString> wrote = co_await scope.services->tagFill().apply(*plan);
  if (!wrote) {
    showWriteFailure(scope, wrote.error());
    co_return;
  }
  if (*wrote && scope.services) co_await TrackActions::reread(*scope.services, {track});
  if (!scope.shown()) co_return;
  toastIn(scope, *wrote ? l.tfDetailsUpdated() : anyTicked ? l.tfNothingWritten() : l.tfNothingSelected());
}

QCoro::Task<bool> showLibraryFillSheet(ActionScope scope, TrackList songs) {
  SheetStack* sheets = EngineObjects::find<SheetStack>(scope.engine);
  if (!scope.shown() || !sheets) co_return false;
  auto* state = new LibraryFillSheetState(scope.services->tagFill(), std::move(songs), sheets);
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  Completion<bool> closed;
  SheetStack::Options options;
  options.heightFactor = 0.7;
  options.properties = {{u"fill"_s, QVariant::fromValue(state)}};
  const int id = sheets->showSheet(sheetComponent(*scope.engine, u"LibraryFillSheet.qml"_s),
                                   [closed](std::optional<QVariant>) mutable { closed.complete(true); },
                                   std::move(options));
  releaseWithSheet(*sheets, id, state);
  co_return co_await closed;
}

QCoro::Task<> showEditTagsSheet(ActionScope scope, TrackPtr track) {
  SheetStack* sheets = EngineObjects::find<SheetStack>(scope.engine);
  if (!scope.shown() || !sheets || !track) co_return;
  auto* state = new EditTagsSheetState(*scope.services->stores().tags, std::move(track), sheets);
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  Completion<bool> closed;
  SheetStack::Options options;
  options.heightFactor = 0.7;
  options.properties = {{u"tags"_s, QVariant::fromValue(state)}};
  const int id = sheets->showSheet(sheetComponent(*scope.engine, u"EditTagsSheet.qml"_s),
                                   [closed](std::optional<QVariant>) mutable { closed.complete(true); },
                                   std::move(options));
  releaseWithSheet(*sheets, id, state);
  co_await closed;
}

}  // namespace pylo
