#include "ui/stats/achievements_view.h"

#include "data/listening/listen_log.h"
#include "state/listening/milestones_controller.h"
#include "state/listening/stats_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

AchievementsView::AchievementsView(QQuickItem* parent) : ServicesItem(parent) {}

AchievementsView::~AchievementsView() = default;

void AchievementsView::bind(AppServices& services, QQmlEngine& engine) {
  MilestonesController& milestones = services.milestones();
  state_ = std::make_unique<AchievementsGridState>([&milestones] { return milestones.all(); });
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  connect(&services.listenLog(), &ListenLog::changed, state_.get(), &AchievementsGridState::refresh);
  connect(services.stores().stats.get(), &StatsController::changed, state_.get(), &AchievementsGridState::refresh);
  connect(&services.playlists(), &PlaylistsController::changed, state_.get(), &AchievementsGridState::refresh);
  followCatalogue(engine, state_.get());
  emit gridChanged();
}

}  // namespace pylo
