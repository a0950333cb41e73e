#include "ui/folders/folders_view.h"

#include <QDebug>

#include "core/system/folder_chooser.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

FoldersView::FoldersView(QQuickItem* parent) : ServicesItem(parent) {}

FoldersView::~FoldersView() = default;

void FoldersView::bind(AppServices& services, QQmlEngine& engine) {
  FolderChooser* chooser = EngineObjects::find<FolderChooser>(&engine);
  if (!chooser) qWarning().noquote() << "Pylo: the folders page has no folder chooser (engine without one)";
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  FoldersScreenState::Toast toast;
  if (toasts) toast = [toasts](const QString& message) { toasts->show(message); };
  state_ = std::make_unique<FoldersScreenState>(services.musicFolders(), services.settings(), services.library(),
                                                chooser, std::move(toast));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit foldersChanged();
}

}  // namespace pylo
