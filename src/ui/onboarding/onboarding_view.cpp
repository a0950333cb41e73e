#include "ui/onboarding/onboarding_view.h"

#include "core/system/folder_chooser.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

OnboardingView::OnboardingView(QQuickItem* parent) : ServicesItem(parent) {}

OnboardingView::~OnboardingView() = default;

void OnboardingView::bind(AppServices& services, QQmlEngine& engine) {
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  OnboardingState::Ports ports{services.settings(), services.library(), services.musicFolders(),
                               EngineObjects::find<FolderChooser>(&engine), [&services] { services.startLibraryInit(); },
                               {}};
  if (toasts) ports.toast = [toasts](const QString& message) { toasts->show(message); };
  state_ = std::make_unique<OnboardingState>(std::move(ports));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  emit flowChanged();
}

}  // namespace pylo
