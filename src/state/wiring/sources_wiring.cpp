#include "state/wiring/sources_wiring.h"

#include <QStandardPaths>

#include "core/startup/host.h"
#include "core/stores/settings_store.h"
#include "data/catalogue/deezer_api.h"
#include "data/catalogue/deezer_preview.h"
#include "data/library/documents_folder_discovery.h"
#include "data/library/local_media_source.h"
#include "domain/library/external_media_source.h"
#include "state/wiring/podcasts_wiring.h"

namespace pylo {

std::unique_ptr<SourcesWiring> SourcesWiring::wire(const Host& host, SettingsStore& settings,
                                                   const QString& supportFolder, const ServicesFile& services) {
  auto sources = std::make_unique<SourcesWiring>();
  std::shared_ptr<AudioFileDiscovery> discovery;
  if (host.pickedFolders) {
    discovery = std::make_shared<PickedFoldersDiscovery>(settings);
  } else {
    sources->documentsDiscovery = std::make_shared<DocumentsFolderDiscovery>(
        [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); });
    discovery = sources->documentsDiscovery;
  }
  sources->librarySource = std::make_shared<LocalMediaSource>(std::move(discovery), supportFolder);
  sources->registry = std::make_unique<MediaSourceRegistry>();
  sources->registry->registerSource(sources->librarySource);
  sources->registry->registerSource(std::make_shared<ExternalMediaSource>());
  sources->registry->registerSource(std::make_shared<DeezerPreviewSource>(catalogueOptions(services)));
  sources->podcasts = PodcastsWiring::wire(settings, supportFolder, *sources->registry, services);
  sources->mediaOps = std::make_unique<MediaOps>(*sources->registry, supportFolder);
  return sources;
}

SourcesWiring::SourcesWiring() = default;
SourcesWiring::~SourcesWiring() = default;

}  // namespace pylo
