#include "state/wiring/listening_stats_wiring.h"

#include "data/listening/listen_log.h"
#include "state/library/library_controller.h"
#include "state/library/tags_controller.h"
#include "state/listening/listening_stats_controller.h"

namespace pylo {

std::unique_ptr<ListeningStatsController> makeListeningStatsController(const ListenLog& log,
                                                                       const LibraryController& library,
                                                                       const TagsController& tags,
                                                                       TimerSource& timers, QObject* parent) {
  ListeningStatsController::Inputs inputs{
      [&log]() -> const ListenLogData& { return log.data(); },
      [&library, &tags] {
        return StatsLibrary{library.byId(), tags.trackTags(), {}, library.folderAsAlbum()};
      },
      [] { return QDate::currentDate(); }};
  auto controller = std::make_unique<ListeningStatsController>(std::move(inputs), timers, parent);
  controller->listenTo(&log, &ListenLog::changed);
  controller->listenTo(&library, &LibraryController::changed);
  controller->listenTo(&tags, &TagsController::changed);
  return controller;
}

}  // namespace pylo
