#include "ui/actions/edit_sheets.h"

#include <QDebug>
#include <QQmlComponent>

#include "core/async/completion.h"
#include "l10n/messages.h"
#include "ui/actions/edit_form_state.h"
#include "ui/actions/image_crop_state.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/sheet_stack.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

KitDialogs* dialogsOf(QQmlEngine* engine) {
  if (!engine) return nullptr;
  return engine->singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
}

}  // namespace

QQmlComponent* sheetComponent(QQmlEngine& engine, const QString& file) {
  const QString name = u"pyloSheet:"_s + file;
  if (auto* made = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly)) return made;
  auto* component = new QQmlComponent(&engine, QUrl(u"qrc:/qt/qml/Pylo/sheets/"_s + file), &engine);
  component->setObjectName(name);
  if (component->isError()) qWarning().noquote() << u"Pylo: sheet not loaded ("_s + component->errorString().trimmed() + u')';
  return component;
}

void releaseWithSheet(SheetStack& sheets, int id, QObject* state) {
  QObject::connect(&sheets, &SheetStack::rowsRemoved, state, [&sheets, id, state] {
    for (int row = 0; row < sheets.rowCount(); ++row)
      if (sheets.data(sheets.index(row), SheetStack::SheetIdRole).toInt() == id) return;
    state->deleteLater();
  });
}

QCoro::Task<std::optional<QStringList>> showEditSheet(QPointer<QQmlEngine> engine, EditForm form) {
  SheetStack* sheets = EngineObjects::find<SheetStack>(engine);
  if (!engine || !sheets) co_return std::nullopt;
  QPointer<KitDialogs> dialogs = dialogsOf(engine);
  auto* state = new EditFormState(std::move(form), sheets);
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  QPointer<EditFormState> guard(state);
  state->askDiscard = [dialogs](std::function<void(bool)> answer) {
    if (dialogs) dialogs->discardChanges(std::move(answer));
    else answer(true);
  };
  Completion<std::optional<QStringList>> answered;
  SheetStack::Options options;
  options.enableDrag = false;
  options.heightFactor = 0.9;
  options.properties = {{u"form"_s, QVariant::fromValue(state)}};
  options.mayDismiss = [guard] { return !guard || guard->mayLeave(); };
  const int id = sheets->showSheet(sheetComponent(*engine, u"EditInfoSheet.qml"_s),
                                   [answered](std::optional<QVariant> texts) mutable {
                                     answered.complete(texts && texts->isValid()
                                                           ? std::optional<QStringList>(texts->toStringList())
                                                           : std::nullopt);
                                   },
                                   std::move(options));
  QPointer<SheetStack> stack(sheets);
  state->finished = [stack, id](std::optional<QStringList> texts) {
    if (stack) stack->close(id, texts ? QVariant(*texts) : QVariant());
  };
  releaseWithSheet(*sheets, id, state);
  co_return co_await answered;
}

QCoro::Task<std::optional<QByteArray>> showImageCropSheet(QPointer<QQmlEngine> engine, QByteArray picture,
                                                          QString hint, QString action) {
  SheetStack* sheets = EngineObjects::find<SheetStack>(engine);
  if (!engine || !sheets) co_return std::nullopt;
  const L& l = L::of();
  QPointer<KitDialogs> dialogs = dialogsOf(engine);
  auto* state = new ImageCropState(std::move(picture), hint.isEmpty() ? l.taDragToFrame() : hint,
                                   action.isEmpty() ? l.taUseAsCover() : action, sheets);
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  state->failed = [dialogs] {
    if (dialogs) dialogs->error(L::of().pfCropFailed(), {}, std::nullopt, std::nullopt, {}, {}, {}, {});
  };
  Completion<std::optional<QByteArray>> answered;
  SheetStack::Options options;
  // Dragging belongs to the frame.
  options.enableDrag = false;
  options.heightFactor = 0.9;
  options.scrollable = false;
  options.properties = {{u"crop"_s, QVariant::fromValue(state)}};
  const int id = sheets->showSheet(sheetComponent(*engine, u"ImageCropSheet.qml"_s),
                                   [answered](std::optional<QVariant> bytes) mutable {
                                     answered.complete(bytes && bytes->isValid()
                                                           ? std::optional<QByteArray>(bytes->toByteArray())
                                                           : std::nullopt);
                                   },
                                   std::move(options));
  QPointer<SheetStack> stack(sheets);
  state->finished = [stack, id](std::optional<QByteArray> bytes) {
    if (stack) stack->close(id, bytes ? QVariant(*bytes) : QVariant());
  };
  releaseWithSheet(*sheets, id, state);
  co_return co_await answered;
}

}  // namespace pylo
