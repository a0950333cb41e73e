#pragma once

#include <QString>
#include <memory>

namespace pylo {

class FileAppStorage;
class MediaSourceRegistry;
class PlayerController;
class PodcastCache;
class PodcastDirectories;
class PodcastRss;
class PodcastsController;
class PodcastStore;
class PyloAudioHandler;
class RadioBrowser;
class RadioController;
class RadioStore;
class SettingsStore;
struct ListenerStores;
struct ServicesFile;

// Podcasts and radio: their stores, clients and controllers, and the "radio" and "podcast"
// sources in the registry (after the others, radio before podcast).
struct PodcastsWiring {
  std::unique_ptr<PodcastStore> podcastStore;
  std::unique_ptr<FileAppStorage> storage;
  std::unique_ptr<PodcastCache> cache;
  std::unique_ptr<PodcastRss> rss;
  std::unique_ptr<PodcastDirectories> directories;
  std::unique_ptr<PodcastsController> podcasts;
  std::unique_ptr<RadioStore> radioStore;
  std::unique_ptr<RadioBrowser> browser;
  std::unique_ptr<RadioController> radio;

  ~PodcastsWiring();
  static std::unique_ptr<PodcastsWiring> wire(SettingsStore& settings, const QString& supportFolder,
                                              MediaSourceRegistry& registry, const ServicesFile& services);
  // The podcasts and radio of the container whose registry holds their sources; none before
  // the sources step.
  static PodcastsWiring* of(const MediaSourceRegistry& registry);

 private:
  const MediaSourceRegistry* registry_ = nullptr;
};

// The station likes the liked songs held while there were no radio favourites move there.
void rehomeStationLikes(ListenerStores& stores, RadioController& radio);

// The player's podcast and radio hooks: the position marks episodes played, each show keeps its
// speed, a played episode loses its resume mark, and the radio hears the stream's title.
void wirePodcastPlayback(PlayerController& player, PyloAudioHandler& handler, PodcastsWiring& wiring,
                         ListenerStores& stores);

}  // namespace pylo
