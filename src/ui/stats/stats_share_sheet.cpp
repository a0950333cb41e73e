#include "ui/stats/stats_share_sheet.h"

#include <QQuickItem>

#include "core/stores/settings_store.h"
#include "l10n/messages.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "ui/actions/action_prompts.h"
#include "ui/actions/share_picture.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/kit_texts.h"
#include "ui/playlists/playlist_sheet_kit.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

constexpr double kCardPixelRatio = 3.5;

StatsCardInputs cardInputs(const ActionScope& scope, StatsCardFacts facts, QString periodTitle) {
  SettingsStore& store = scope.services->settings().store();
  StatsCardInputs inputs;
  inputs.facts = std::move(facts);
  inputs.periodTitle = std::move(periodTitle);
  inputs.icons = [&store] { return store.statsCardIcons(); };
  inputs.setIcons = [&store](bool on) { store.setStatsCardIcons(on); };
  // Nothing stored chooses every source, as on the statistics page.
  inputs.chosenSources = [&store] { return stats_sources::choiceOf(store.statsSources()).chosen; };
  inputs.exportCard = [scope](QPointer<QQuickItem> card, QString text) {
    // The card is the caller: once its sheet is gone, nothing is handed on.
    const ActionScope own{scope.services, scope.engine, card.data()};
    return sharePicture(own, std::move(card), PictureShare{u"pylo_stats_"_s, kCardPixelRatio, std::move(text)});
  };
  inputs.failed = [scope](const Failure& failure, std::function<void()> retry) {
    if (KitDialogs* dialogs = kitDialogsOf(scope))
      dialogs->failure(L::of().errExportCard(), failure, std::nullopt, {}, {}, std::move(retry));
  };
  return inputs;
}

}  // namespace

QCoro::Task<> showStatsShareCard(ActionScope scope, StatsCardFacts facts, QString periodTitle) {
  if (!scope.shown()) co_return;
  auto* state = new StatsShareCardState(cardInputs(scope, std::move(facts), std::move(periodTitle)));
  followCatalogue(*scope.engine, state);
  QObject::connect(&scope.services->settings(), &SettingsController::changed, state,
                   &StatsShareCardState::settingsChanged);
  QPointer<StatsShareCardState> alive(state);
  co_await showStateSheet(scope.engine, u"StatsShareSheet.qml"_s, state, u"card"_s, false, 0.9);
  if (alive) alive->closed();
}

}  // namespace pylo
