#include "ui/home/home_pages_view.h"

#include "l10n/messages.h"
#include "state/nav/nav_entry.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

HomeListView::HomeListView(QQuickItem* parent) : ServicesItem(parent) {}

HomeListView::~HomeListView() = default;

void HomeListView::bind(AppServices& services, QQmlEngine& engine) {
  const auto* entry = qobject_cast<const NavEntry*>(entry_.data());
  const QString name = entry ? entry->args().homeList.value_or(QString()) : QString();
  HomeListState::Ports ports{services.library(), services.stats(), services.player(), services.nav(), {}};
  state_ = std::make_unique<HomeListState>(std::move(ports), homeListKindNamed(name).value_or(HomeListKind::recent));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit listChanged();
}

PickerView::PickerView(QQuickItem* parent) : ServicesItem(parent) {}

PickerView::~PickerView() = default;

void PickerView::bind(AppServices& services, QQmlEngine& engine) {
  const auto* entry = qobject_cast<const NavEntry*>(entry_.data());
  const qint64 id = entry ? entry->args().pickerPlaylistId.value_or(0) : 0;
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  PickerState::Ports ports{services.library(), *services.stores().favorites, services.playlists(), {}};
  if (toasts)
    ports.toast = [toasts](const QString& message, std::function<void()> undo) {
      toasts->show(message, std::move(undo), L::of().commonUndo());
    };
  state_ = std::make_unique<PickerState>(std::move(ports), id);
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit pickerChanged();
}

}  // namespace pylo
