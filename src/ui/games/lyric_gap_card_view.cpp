#include "ui/games/lyric_gap_card_view.h"

#include <QQmlEngine>

#include "data/lyrics/lyrics_store.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/games_wiring.h"
#include "state/wiring/lyrics_wiring.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"

namespace pylo {

LyricGapCardView::LyricGapCardView(QQuickItem* parent) : ServicesItem(parent) {}

LyricGapCardView::~LyricGapCardView() {
  if (nav_ && backStep_ != 0) nav_->removeBackStep(backStep_);
  card_.reset();
  if (!game_) return;
  LyricGapController* leaving = game_.release();
  leaving->disconnect();
  leaving->dispose().then([leaving] { leaving->deleteLater(); });
}

void LyricGapCardView::bind(AppServices& services, QQmlEngine& engine) {
  game_ = makeLyricGap(services);
  NavController& nav = services.nav();
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  LyricGapCardState::Hooks hooks;
  hooks.openSettings = [&nav] { nav.openUtil(AppScreen::settings); };
  if (toasts)
    hooks.toast = [toasts](const QString& message, std::function<void()> action, const QString& label) {
      toasts->show(message, std::move(action), label);
    };
  card_ = std::make_unique<LyricGapCardState>(*game_, std::move(hooks));
  QQmlEngine::setObjectOwnership(card_.get(), QQmlEngine::CppOwnership);
  LyricGapController* game = game_.get();
  LyricGapCardState* card = card_.get();
  // The pool follows the library and the lyrics; unchanged songs keep their cut lines.
  const auto refresh = [game, card] {
    game->refreshPool();
    emit card->changed();
  };
  connect(&services.library(), &LibraryController::changed, card, refresh);
  connect(services.lyrics().store.get(), &LyricsStore::changed, card, refresh);
  nav_ = &nav;
  backStep_ = nav.addBackStep([card, &nav] {
    if (nav.screen() != AppScreen::games || !card->round()) return false;
    card->closeRound();
    return true;
  });
  followCatalogue(engine, card);
  emit cardChanged();
}

}  // namespace pylo
