#pragma once

#include <QSet>
#include <QString>
#include <memory>

#include <qcoro/qcorotask.h>

namespace pylo {

class AppStorage;
class CoverFetcher;
struct ServicesFile;
class LibraryController;
class LibraryToolsController;
class MediaOps;
class PlayerController;
class SettingsStore;
class TagFillController;
class ToolsHistory;

// The library tools: the tools history over the support folder's storage, the controller with
// the media operations' staging folder and write-back, and the cover fetcher over the music
// catalogue (the services file's "catalogue" address, such as a fake, in place of the
// catalogue's). Written and repaired files are read again by the library and the queue.
struct LibraryToolsWiring {
  std::unique_ptr<ToolsHistory> history;
  std::unique_ptr<LibraryToolsController> tools;
  std::unique_ptr<CoverFetcher> covers;
  LibraryController* library = nullptr;
  PlayerController* player = nullptr;

  ~LibraryToolsWiring();

  // One step each, in this order.
  static std::unique_ptr<LibraryToolsWiring> makeHistory(AppStorage& storage, SettingsStore& settings);
  void wireTools(SettingsStore& settings, MediaOps& media, TagFillController* tagFill, LibraryController& library,
                 PlayerController* player);
  void makeCoverFetcher(const ServicesFile& services);
  // The library reads these references again, and the queue takes the tracks it read.
  QCoro::Task<> reread(QSet<QString> refs) const;
};

}  // namespace pylo
