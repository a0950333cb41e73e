#include "ui/queue/queue_view.h"

#include <QDebug>

#include "core/startup/host.h"
#include "core/stores/settings_store.h"
#include "state/library/library_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

QueueView::QueueView(QQuickItem* parent) : ServicesItem(parent) {}

QueueView::~QueueView() = default;

void QueueView::bind(AppServices& services, QQmlEngine& engine) {
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  if (!toasts) {
    qWarning().noquote() << "Pylo: the queue has no toasts to show its undo (engine without screen objects)";
    return;
  }
  LibraryController& library = services.library();
  state_ = std::make_unique<QueueScreenState>(
      services.player(), *toasts, [&library] { return library.sortedSongs(); }, processHost().pathKeys);
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  if (SettingsStore* settings = services.settingsStore())
    state_->artTint = [settings] { return settings->artTintOn(); };
  PlaylistsController& playlists = services.playlists();
  state_->keepAsPlaylist = [&playlists](const TrackList& tracks) { playlists.createFromQueue(tracks); };
  followCatalogue(engine, state_.get());
  emit queueChanged();
}

}  // namespace pylo
