#include "ui/games/games_tip_view.h"

#include "domain/games/tune_rules.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"

namespace pylo {

GamesTipView::GamesTipView(QQuickItem* parent) : ServicesItem(parent) {}

void GamesTipView::bind(AppServices& services, QQmlEngine&) {
  settings_ = &services.settings();
  library_ = &services.library();
  nav_ = &services.nav();
  connect(settings_, &SettingsController::changed, this, &GamesTipView::refresh);
  connect(library_, &LibraryController::changed, this, &GamesTipView::refresh);
  refresh();
}

void GamesTipView::refresh() {
  bool shown = settings_->gamesTipPending();
  if (shown) {
    // Counted again only when the library moved.
    if (countedAt_ != library_->revision()) {
      countedAt_ = library_->revision();
      enough_ = tuneEnoughSongs(library_->tracks(), {});
    }
    shown = enough_;
  }
  if (shown == shown_) return;
  shown_ = shown;
  emit shownChanged();
}

void GamesTipView::close() {
  if (settings_) settings_->dismissGamesTip();
}

void GamesTipView::play() {
  if (!settings_) return;
  settings_->dismissGamesTip();
  nav_->openUtil(AppScreen::games);
}

}  // namespace pylo
