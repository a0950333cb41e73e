#include "ui/stats/stats_view.h"

#include "core/stores/settings_store.h"
#include "state/library/library_tabs.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

// What the page owns for as long as it lives.
struct StatsView::Counter {};

StatsView::StatsView(QQuickItem* parent) : ServicesItem(parent) {}

StatsView::~StatsView() = default;

void StatsView::setShown(bool value) {
  if (value == shown_) return;
  shown_ = value;
  emit shownChanged();
  if (state_) state_->setShown(value);
}

void StatsView::bind(AppServices& services, QQmlEngine& engine) {
  counter_ = std::make_unique<Counter>();
  StatsScreenInputs inputs;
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
  state_ = std::make_unique<StatsScreenState>(std::move(inputs));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  followCatalogue(engine, state_.get());
  connect(&services.settings(), &SettingsController::changed, state_.get(), [this] {
    if (shown_) state_->refresh();
  });
  emit statsChanged();
}

}  // namespace pylo
