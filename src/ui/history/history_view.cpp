#include "ui/history/history_view.h"

#include "data/listening/listen_log.h"
#include "state/library/library_controller.h"
#include "state/library/library_tabs.h"
#include "state/nav/nav_controller.h"
#include "state/wiring/app_services.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

HistoryView::HistoryView(QQuickItem* parent) : ServicesItem(parent) {}

HistoryView::~HistoryView() = default;

void HistoryView::bind(AppServices& services, QQmlEngine& engine) {
  ListenLog& log = services.listenLog();
  LibraryController& library = services.library();
  HistoryInputs inputs;
  inputs.log = [&log]() -> const ListenLogData& { return log.data(); };
  inputs.trackFor = [&services](const QString& id) { return services.trackFor(id); };
  inputs.today = [] { return QDate::currentDate(); };
  inputs.locale = [&services] { return uiLocaleOf(services.language().locale()); };
  inputs.play = [&services](TrackPtr track) { services.player().playFromTracks({std::move(track)}, 0); };
  inputs.libraryHasSongs = [&library] { return libraryHasAnySongs(library); };
  inputs.shuffleLibrary = [&services, &library] {
    services.player().shuffleTracks(shuffleQueueForTab(library, LibraryTab::songs, {}));
  };
  inputs.chooseFolders = [&services] { services.nav().openUtil(AppScreen::folders); };
  std::optional<QString> day;
  if (day_.typeId() == QMetaType::QString) day = day_.toString();
  state_ = std::make_unique<HistoryScreenState>(std::move(inputs), std::move(day));
  QQmlEngine::setObjectOwnership(state_.get(), QQmlEngine::CppOwnership);
  connect(&log, &ListenLog::changed, state_.get(), &HistoryScreenState::refresh);
  connect(&library, &LibraryController::changed, state_.get(), &HistoryScreenState::refresh);
  followCatalogue(engine, state_.get());
  emit historyChanged();
}

}  // namespace pylo
