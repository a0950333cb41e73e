#include "state/wiring/service_keys_wiring.h"

#include "data/chromaprint/acoustid_client.h"
#include "data/podcasts/podcast_directories.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/settings/service_keys.h"

namespace pylo {

void wireServiceKeys(ServiceKeys& keys, AcoustIdClient* fingerprint, PodcastDirectories* directories,
                     PodcastsController* podcasts) {
  const auto apply = [&keys, fingerprint, directories, podcasts] {
    if (fingerprint) fingerprint->setClientKey(keys.keyOf(KeyedService::fingerprint).key);
    if (!directories) return;
    const bool wasKeyed = directories->keyed();
    const ServiceKey directory = keys.keyOf(KeyedService::podcastDirectory);
    directories->setKey(directory.key, directory.secret);
    if (podcasts && directories->keyed() && !wasKeyed) {
      QCoro::Task<bool> trending = podcasts->loadTrending(podcasts->trendingCategory());
    }
  };
  apply();
  QObject::connect(&keys, &ServiceKeys::changed, &keys, apply);
}

}  // namespace pylo
