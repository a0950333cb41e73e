#include "state/wiring/podcasts_wiring.h"

#include <QHash>

#include "core/config/services_file.h"
#include "core/startup/network_state.h"
#include "core/storage/app_storage.h"
#include "core/stores/podcast_store.h"
#include "core/stores/radio_store.h"
#include "core/stores/settings_store.h"
#include "data/podcasts/podcast_cache.h"
#include "data/podcasts/podcast_directories.h"
#include "data/podcasts/podcast_rss.h"
#include "data/podcasts/podcast_source.h"
#include "data/radio/radio_browser.h"
#include "data/radio/radio_source.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"
#include "state/library/favorites_controller.h"
#include "state/library/like_rehoming.h"
#include "state/library/marks_controller.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/radio/radio_controller.h"
#include "state/wiring/listener_stores.h"

namespace pylo {

namespace {

QHash<const MediaSourceRegistry*, PodcastsWiring*>& byRegistry() {
  static QHash<const MediaSourceRegistry*, PodcastsWiring*> wirings;
  return wirings;
}

// Where the station directory is asked: its mirrors, unless the services file names one
// address that stands for every mirror.
RadioBrowserOptions radioOptions(const ServicesFile& services) {
  RadioBrowserOptions options;
  const QUrl base = services.entry(service::radioDirectory).base;
  if (!base.isEmpty()) options.addressOf = [base](const QString&) { return base; };
  return options;
}

// The show directories at the services file's addresses. The signed directory's key and
// secret are the service keys' (without them it is not asked).
DirectoryOptions directoryOptions(const ServicesFile& services) {
  DirectoryOptions options;
  if (const QUrl base = services.entry(service::podcastSearch).base; !base.isEmpty()) options.itunes = base;
  const ServiceEntry index = services.entry(service::podcastIndex);
  if (!index.base.isEmpty()) options.podcastIndex = index.base;
  options.apiKey = index.key;
  options.apiSecret = index.secret;
  return options;
}

}  // namespace

PodcastsWiring::~PodcastsWiring() {
  if (registry_) byRegistry().remove(registry_);
}

PodcastsWiring* PodcastsWiring::of(const MediaSourceRegistry& registry) { return byRegistry().value(&registry); }

std::unique_ptr<PodcastsWiring> PodcastsWiring::wire(SettingsStore& settings, const QString& supportFolder,
                                                     MediaSourceRegistry& registry, const ServicesFile& services) {
  Preferences& preferences = settings.preferences();
  auto w = std::make_unique<PodcastsWiring>();
  w->podcastStore = std::make_unique<PodcastStore>(preferences);
  w->storage = std::make_unique<FileAppStorage>([supportFolder]() -> QCoro::Task<QString> { co_return supportFolder; });
  w->cache = std::make_unique<PodcastCache>(*w->storage, supportFolder);
  w->rss = std::make_unique<PodcastRss>();
  w->podcasts = std::make_unique<PodcastsController>(*w->podcastStore, *w->cache, *w->rss);
  w->directories = std::make_unique<PodcastDirectories>(directoryOptions(services));
  w->podcasts->directories = w->directories.get();
  w->podcasts->wifiOnly = [&settings] { return settings.podcastWifiOnly(); };
  w->podcasts->onShowOpened = [&settings](const QString& feed) { QCoro::Task<> noting = settings.setLastPodcastFeed(feed); };
  w->podcasts->unmetered = unmeteredBySystem;
  w->radioStore = std::make_unique<RadioStore>(preferences);
  w->browser = std::make_unique<RadioBrowser>(radioOptions(services));
  w->radio = std::make_unique<RadioController>(*w->radioStore, *w->browser);

  registry.registerSource(std::make_shared<RadioSource>());
  PodcastsController* podcasts = w->podcasts.get();
  registry.registerSource(std::make_shared<PodcastSource>(
      [podcasts](QString reference) { return podcasts->findEpisode(std::move(reference)); },
      [podcasts](const QString& reference) { return podcasts->localFile(reference); },
      [podcasts] { return podcasts->followedFeeds(); }));
  w->registry_ = &registry;
  byRegistry().insert(&registry, w.get());
  return w;
}

void rehomeStationLikes(ListenerStores& stores, RadioController& radio) {
  stores.radio = &radio;
  applyLikeRehoming(planLikeRehoming(*stores.favorites), *stores.favorites, *stores.episodeFavorites, &radio);
}

void wirePodcastPlayback(PlayerController& player, PyloAudioHandler& handler, PodcastsWiring& wiring,
                         ListenerStores& stores) {
  PodcastsController& podcasts = *wiring.podcasts;
  RadioController& radio = *wiring.radio;
  player.isPodcast = [](const Track& track) { return PodcastSource::isPodcast(&track); };
  player.notePosition = [&podcasts, &handler](const Track& track, qint64 ms) {
    if (!PodcastSource::isPodcast(&track)) return;
    const qint64 length = track.durationMs > 0 ? track.durationMs : handler.player().durationMs().value_or(0);
    podcasts.notePosition(track.ref, length, ms);
  };
  player.podcastSpeedFor = [&podcasts](const Track& track) {
    return PodcastSource::isPodcast(&track) ? podcasts.speedFor(track.ref) : 0.0;
  };
  player.savePodcastSpeed = [&podcasts](const Track& track, double speed) {
    if (!PodcastSource::isPodcast(&track)) return false;
    const QString feed = podcasts.feedOfRef(track.ref);
    if (!podcasts.isSubscribed(feed)) return false;
    podcasts.setSpeedFor(feed, speed);
    return true;
  };
  MarksController* marks = stores.marks.get();
  podcasts.onPlayed = [marks](const QString& reference) {
    if (marks) marks->clearResume(PodcastSource::trackPrefix + reference);
  };

  // On every playback event: the entry now playing, then the stream's own title, which the
  // media controls show as the artist while the station plays.
  const auto tellRadio = [&player, &handler, &radio] {
    const TrackPtr current = player.currentTrack();
    radio.setNowPlayingStation(current ? current->title : QString());
    const bool station = RadioSource::isRadio(current.get());
    radio.setIcyTitle(station ? handler.player().icyTitle().trimmed() : QString());
    const std::optional<MediaItem>& shown = handler.publishedItem();
    if (!station || !shown || shown->id != current->id) return;
    MediaItem item = *shown;
    item.artist = radio.icyTitle().isEmpty() ? current->artist : radio.icyTitle();
    if (item != *shown) handler.replaceQueueItems({{item.id, item}});
  };
  QObject::connect(&player, &PlayerController::changed, &radio, tellRadio);
  QObject::connect(&handler.player(), &MediaPlayer::icyTitleChanged, &radio, tellRadio);
}

}  // namespace pylo
