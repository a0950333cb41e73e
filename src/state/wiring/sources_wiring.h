#pragma once

#include <QString>
#include <memory>

#include "data/media/media_ops.h"
#include "domain/library/media_source.h"

namespace pylo {

struct Host;
class DocumentsFolderDiscovery;
class LocalMediaSource;
class SettingsStore;
struct PodcastsWiring;
struct ServicesFile;

// The song sources and the registry that maps a track's source id to its source. The sources
// of cloud songs, podcasts, radio, catalogue previews and media servers join the registry, in
// their places, with the clients they need.
struct SourcesWiring {
  // The source of the scanned library: the local source.
  std::shared_ptr<LocalMediaSource> librarySource;
  // Set where music comes from the documents folder rather than from picked folders.
  std::shared_ptr<DocumentsFolderDiscovery> documentsDiscovery;
  std::unique_ptr<MediaSourceRegistry> registry;
  // Built once every source is registered.
  std::unique_ptr<MediaOps> mediaOps;
  // The podcasts and the radio with their sources.
  std::unique_ptr<PodcastsWiring> podcasts;

  SourcesWiring();
  ~SourcesWiring();

  // `supportFolder` keeps the library's cache and its covers.
  static std::unique_ptr<SourcesWiring> wire(const Host& host, SettingsStore& settings, const QString& supportFolder,
                                             const ServicesFile& services);
};

}  // namespace pylo
