#include "ui/sheets/sheet_views.h"

#include <QPointer>
#include <QQmlEngine>

#include "core/stores/settings_store.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

SongView& viewNamed(LibraryController& library, const QString& name) {
  if (name == u"search") return library.searchView();
  if (name == u"picker") return library.pickerView();
  return library.libraryView();
}

FilterSheetAsking kitAsking(QQmlEngine& engine) {
  FilterSheetAsking asking;
  if (ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine))
    asking.toast = [toasts](const QString& message) { toasts->show(message); };
  const QPointer<KitDialogs> dialogs = engine.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
  if (!dialogs) return asking;
  asking.askName = [dialogs](std::function<void(const QString&)> named) {
    if (!dialogs) return;
    const L& l = L::of();
    dialogs->textPrompt(l.commonSave(), l.fsSaveFilter(), {{u"hint"_s, l.fsFilterNameHint()}},
                        [named = std::move(named)](std::optional<QVariant> text) {
                          if (text) named(text->toString());
                        });
  };
  asking.confirmDelete = [dialogs](const QString& name, std::function<void()> confirmed) {
    if (!dialogs) return;
    const L& l = L::of();
    dialogs->choice(l.commonDelete(), l.fsDeleteFilterBody(), l.icuDeleteNameQ(name), QString(), true,
                    [confirmed = std::move(confirmed)](std::optional<QVariant> answer) {
                      if (answer && answer->toBool()) confirmed();
                    });
  };
  return asking;
}

}  // namespace

FilterSheetView::FilterSheetView(QQuickItem* parent) : ServicesItem(parent) {}
FilterSheetView::~FilterSheetView() = default;

void FilterSheetView::bind(AppServices& services, QQmlEngine& engine) {
  LibraryController& library = services.library();
  state_ = std::make_unique<FilterSheetState>(library, *services.stores().tags, viewNamed(library, view_),
                                              includeStreaming_, kitAsking(engine));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit stateChanged();
}

TrimSheetView::TrimSheetView(QQuickItem* parent) : ServicesItem(parent) {}
TrimSheetView::~TrimSheetView() = default;

void TrimSheetView::bind(AppServices& services, QQmlEngine& engine) {
  state_ = std::make_unique<TrimSheetState>(*services.stores().marks, services.player(), trackId_,
                                            services.trackFor(trackId_));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit stateChanged();
}

NoteSheetView::NoteSheetView(QQuickItem* parent) : ServicesItem(parent) {}
NoteSheetView::~NoteSheetView() = default;

void NoteSheetView::bind(AppServices& services, QQmlEngine&) {
  state_ = std::make_unique<NoteSheetState>(*services.stores().songMarks, trackId_, services.trackFor(trackId_));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  emit stateChanged();
}

StreakReminderView::StreakReminderView(QQuickItem* parent) : ServicesItem(parent) {}

StreakReminderView::~StreakReminderView() = default;

void StreakReminderView::bind(AppServices& services, QQmlEngine& engine) {
  SettingsStore& store = services.settings().store();
  StreakReminderInputs inputs;
  inputs.storedMinutes = int(store.streakReminderAt());
  inputs.store = [&store](int minutes) { store.setStreakReminderAt(minutes); };
  inputs.locale = [&services] { return uiLocaleOf(services.language().locale()); };
  state_ = std::make_unique<StreakReminderState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit stateChanged();
}

}  // namespace pylo
