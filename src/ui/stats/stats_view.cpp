#include "ui/stats/stats_view.h"

#include "core/stores/settings_store.h"
#include "data/listening/listen_log.h"
#include "state/library/library_tabs.h"
#include "state/listening/listening_stats_controller.h"
#include "state/nav/nav_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/listening_stats_wiring.h"
#include "ui/actions/track_actions.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"
#include "ui/home/play_something.h"
#include "ui/stats/stats_share_sheet.h"
#include "ui/tagfill/tag_fill_sheets.h"

namespace pylo {

namespace {

DayTotals dayTotalsOf(const ListenLogData& log) {
  DayTotals days;
  days.reserve(log.days.size());
  for (const QString& key : log.days.keys()) days.insert(key, log.days.at(key).totalMs());
  return days;
}

}  // namespace

// The page's own counter, for as long as the page lives.
struct StatsView::Counter {
  std::unique_ptr<ListeningStatsController> controller;
  ~Counter() {
    if (controller) controller->dispose();
  }
};

StatsView::StatsView(QQuickItem* parent) : ServicesItem(parent) {}

StatsView::~StatsView() {
  // The state asks the counter while it goes; the counter goes last.
  state_.reset();
  counter_.reset();
}

void StatsView::setShown(bool value) {
  if (value == shown_) return;
  shown_ = value;
  emit shownChanged();
  if (state_) state_->setShown(value);
}

void StatsView::share() {
  if (!state_ || !state_->hasListening()) return;
  showStatsShareCard(ActionScope{services_, engine_, this}, statsCardFactsOf(state_->stats()), state_->periodTitle());
}

void StatsView::bind(AppServices& services, QQmlEngine& engine) {
  services_ = &services;
  engine_ = &engine;
  counter_ = std::make_unique<Counter>();
  const ListenLog& log = services.listenLog();
  counter_->controller = makeListeningStatsController(log, services.library(), *services.stores().tags);
  ListeningStatsController* counter = counter_->controller.get();
  StatsScreenInputs inputs;
  inputs.statsFor = [counter](const StatsQuery& query) { return counter->statsFor(query); };
  inputs.shown = [counter](bool shown) { counter->setShown(shown); };
  inputs.logDays = [&log] { return dayTotalsOf(log.data()); };
  inputs.playCount = [&log] { return int(log.data().plays.size()); };
  inputs.hasBucket = [&log](const QString& dayKey) { return log.data().days.contains(dayKey); };
  inputs.today = [] { return QDate::currentDate(); };
  inputs.locale = [&services] {
    const LocaleTag& tag = services.language().locale();
    return UiLocale{tag.language, tag.script, tag.country};
  };
  inputs.chosenSources = [&services] {
    SettingsStore* store = services.settingsStore();
    return stats_sources::choiceOf(store ? store->statsSources() : QStringList()).chosen;
  };
  inputs.librarySongs = [&services] { return libraryHasAnySongs(services.library()); };
  inputs.trackKnown = [&services](const QString& id) { return services.trackFor(id) != nullptr; };
  if (ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine))
    inputs.toast = [toasts](const QString& message) { toasts->show(message); };
  inputs.playSomething = [&services] {
    playSomethingAction(services.library(), services.player(), services.nav()).run();
  };
  inputs.openFolders = [&services] { services.nav().openUtil(AppScreen::folders); };
  inputs.editTags = [this, &services](const QString& trackId) {
    TrackPtr track = services.trackFor(trackId);
    if (track) QCoro::Task<> editing = showEditTagsSheet({services_, engine_, this}, std::move(track));
  };
  inputs.browseSongs = [&services] { services.nav().goLibrary(LibraryTab::songs); };
  state_ = std::make_unique<StatsScreenState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  connect(&services.settings(), &SettingsController::changed, state_.get(), [this] {
    if (shown_) state_->refresh();
  });
  connect(counter, &ListeningStatsController::changed, state_.get(), &StatsScreenState::refresh);
  counter->setShown(shown_);
  emit statsChanged();
}

}  // namespace pylo
