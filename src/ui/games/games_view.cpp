#include "ui/games/games_view.h"

#include <QQmlEngine>

#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/games_wiring.h"
#include "ui/games/game_cards.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

GamesView::GamesView(QQuickItem* parent) : ServicesItem(parent) {}

GamesView::~GamesView() {
  if (nav_ && backStep_ != 0) nav_->removeBackStep(backStep_);
  hub_.reset();
  if (!game_) return;
  // The clip player goes once its player has been let go; the music stays paused.
  TuneGameController* leaving = game_.release();
  leaving->dispose().then([leaving] { leaving->deleteLater(); });
}

QStringList GamesView::cards() const { return gameCardSources(); }

void GamesView::bind(AppServices& services, QQmlEngine& engine) {
  game_ = makeTuneGame(services);
  NavController& nav = services.nav();
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  TuneHubState::Hooks hooks;
  hooks.openFolders = [&nav] { nav.openUtil(AppScreen::folders); };
  if (toasts)
    hooks.toast = [toasts](const QString& message, std::function<void()> action, const QString& label) {
      toasts->show(message, std::move(action), label);
    };
  hub_ = std::make_unique<TuneHubState>(*game_, std::move(hooks));
  QQmlEngine::setObjectOwnership(hub_.get(), QQmlEngine::CppOwnership);
  TuneHubState* hub = hub_.get();
  TuneGameController* game = game_.get();
  // A scan that ends while the hub is open can bring the library to enough songs.
  connect(&services.library(), &LibraryController::changed, hub, [game, hub] {
    game->refreshPool();
    emit hub->changed();
  });
  nav_ = &nav;
  backStep_ = nav.addBackStep([hub, &nav] {
    if (nav.screen() != AppScreen::games || !hub->round()) return false;
    hub->closeRound();
    return true;
  });
  followCatalogue(engine, hub);
  services.settings().dismissGamesTip();
  emit tuneChanged();
}

}  // namespace pylo
