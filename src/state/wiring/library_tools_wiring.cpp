#include "state/wiring/library_tools_wiring.h"

#include <QUrl>

#include "core/config/services_file.h"
#include "core/stores/settings_store.h"
#include "data/media/media_ops.h"
#include "data/tools/cover_fetcher.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/tagfill/tag_fill_controller.h"
#include "state/tools/library_tools_controller.h"
#include "state/tools/tools_history.h"
#include "state/wiring/app_services.h"

namespace pylo {

LibraryToolsWiring::~LibraryToolsWiring() = default;

std::unique_ptr<LibraryToolsWiring> LibraryToolsWiring::makeHistory(AppStorage& storage, SettingsStore& settings) {
  auto wiring = std::make_unique<LibraryToolsWiring>();
  wiring->history = std::make_unique<ToolsHistory>([&settings] { return settings.toolsHistoryOn(); }, storage);
  return wiring;
}

void LibraryToolsWiring::wireTools(SettingsStore& settings, MediaOps& media, TagFillController* tagFill,
                                   LibraryController& library_, PlayerController* player_) {
  library = &library_;
  player = player_;
  LibraryToolsParts parts;
  parts.history = history.get();
  parts.stagingFolder = [&media] { return media.repairStaging(); };
  parts.writeBack = MediaOps::writeBack;
  parts.otherWriterBusy = [tagFill] { return tagFill && tagFill->progress().running; };
  parts.musicFolders = [&settings] { return settings.musicFolders(); };
  tools = std::make_unique<LibraryToolsController>(std::move(parts));
  if (tagFill) {
    ToolsHistory* kept = history.get();
    tagFill->startHistory = [kept] { return kept->start(HistoryPass::tags); };
  }
}

void LibraryToolsWiring::makeCoverFetcher(const ServicesFile& services) {
  covers = std::make_unique<CoverFetcher>(catalogueOptions(services));
}

QCoro::Task<> LibraryToolsWiring::reread(QSet<QString> refs) const {
  co_await library->rescan(refs);
  TrackList fresh;
  for (const TrackPtr& track : library->tracks())
    if (refs.contains(track->ref)) fresh << track;
  if (!fresh.isEmpty() && player) player->refreshTracks(fresh);
}

}  // namespace pylo
