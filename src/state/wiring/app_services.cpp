#include "state/wiring/app_services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>

#include "core/startup/host.h"
#include "core/startup/startup_log.h"
#include "core/storage/app_storage.h"
#include "core/storage/preferences.h"
#include "core/theme/theme_fonts.h"
#include "core/stores/settings_store.h"
#include "core/system/system_accent.h"
#include "core/util/timer_source.h"
#include "data/library/local_media_source.h"
#include "data/listening/listen_log.h"
#include "playback/play_time_sampler.h"
#include "playback/playback_session.h"
#include "state/account/auth_controller.h"
#include "state/library/library_controller.h"
#include "state/library/music_folders_controller.h"
#include "state/library/selection_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlist_relinker.h"
#include "state/podcasts/podcasts_controller.h"
#include "state/links/deep_link_handler.h"
#include "state/servers/jellyfin_controller.h"
#include "state/servers/subsonic_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/account_wiring.h"
#include "state/shortcuts/shortcuts_controller.h"
#include "state/wiring/launch_wiring.h"
#include "state/wiring/library_wiring.h"
#include "state/wiring/mixer_wiring.h"
#include "state/wiring/lyrics_wiring.h"
#include "state/wiring/music_folders_wiring.h"
#include "state/wiring/notifications_wiring.h"
#include "state/wiring/resolver_wiring.h"
#include "state/wiring/service_keys_wiring.h"
#include "state/wiring/relinker_wiring.h"
#include "state/wiring/podcasts_wiring.h"
#include "state/wiring/media_servers_wiring.h"
#include "state/wiring/sources_wiring.h"
#include "state/wiring/update_wiring.h"
#include "state/update/update_controller.h"
#include "state/wiring/tag_fill_wiring.h"
#include "state/wiring/library_tools_wiring.h"
#include "state/discover/discover_controller.h"
#include "state/discover/recommendations_controller.h"
#include "core/stores/recs_store.h"
#include "data/catalogue/deezer_api.h"
#include "state/wiring/devices_wiring.h"
#include "state/wiring/social_wiring.h"
#include "state/social/blocks_controller.h"
#include "state/social/friends_controller.h"
#include "state/social/presence_controller.h"
#include "state/social/profile_controller.h"
#include "state/wiring/discord_wiring.h"
#include "state/wiring/scrobble_wiring.h"
#include "state/wiring/surfaces_wiring.h"
#include "state/scrobble/scrobble_controller.h"
#include "state/discord/discord_controller.h"
#include "state/audio/outputs_controller.h"
#include "state/playlists/smart_playlists_controller.h"
#include "state/library/like_rehoming.h"

namespace pylo {
namespace {

// A step whose controllers are not built yet: its place in the order is kept.
const std::function<QCoro::Task<>(ServicesBuild&)> notBuiltYet;

}  // namespace

AppServices::AppServices(std::unique_ptr<LanguageWiring> language, std::unique_ptr<ListenerStores> stores)
    : language_(std::move(language)), stores_(std::move(stores)) {}

AppServices::~AppServices() = default;

QString ServicesBuild::supportFolder() const {
  return inputs.supportFolder.isEmpty() ? applicationSupportFolder() : inputs.supportFolder;
}

MediaSourceRegistry& AppServices::sources() const { return *sources_->registry; }

MediaOps& AppServices::mediaOps() const { return *sources_->mediaOps; }

LibraryController& AppServices::library() const { return *libraryWiring_->library; }

SmartPlaylistsController& AppServices::smartPlaylists() const { return *libraryWiring_->smartPlaylists; }

MilestonesController& AppServices::milestones() const { return *notifications_->milestones; }

JellyfinController& AppServices::jellyfin() const { return *mediaServers_->jellyfin; }
SubsonicController& AppServices::subsonic() const { return *mediaServers_->subsonic; }
AuthController& AppServices::auth() const { return *account_->auth; }

MixerController& AppServices::mixer() const { return *mixer_->mixer; }
ScrobbleController& AppServices::scrobble() const { return *scrobble_->scrobble; }

DevicesController* AppServices::devices() const { return devices_ ? devices_->devices.get() : nullptr; }
DevicesSignOutStep AppServices::devicesSignOutStep() const { return devices_ ? devices_->signOutStep() : DevicesSignOutStep{}; }
ProfileController* AppServices::profile() const { return social_ ? social_->profile.get() : nullptr; }
FriendsController* AppServices::friends() const { return social_ ? social_->friends.get() : nullptr; }
BlocksController* AppServices::blocks() const { return social_ ? social_->blocks.get() : nullptr; }
PresenceController* AppServices::presence() const { return social_ ? social_->presence.get() : nullptr; }
NotificationsService& AppServices::notifications() const { return *notifications_->service; }

QList<WiringStep> AppServices::wiringSteps() {
  return {
      {QStringLiteral("settings store"), &makeSettingsStore},
      {QStringLiteral("settings controller"), &makeSettingsController},
      {QStringLiteral("language"), &wireLanguage},
      // The accent read at start, told to the settings controller.
      {QStringLiteral("system accent"), &noteStartAccent},
      // Later accent changes, heard while the host's accent is live.
      {QStringLiteral("accent listener"), &listenForAccent},
      {QStringLiteral("folder access"), notBuiltYet},
      {QStringLiteral("listener stores"), &wireListenerStores},
      {QStringLiteral("navigation"), &makeNavigation},
      {QStringLiteral("art tints"), notBuiltYet},
      {QStringLiteral("discord"), &makeDiscordPresence},
      {QStringLiteral("music folders"), &makeMusicFolders},
      {QStringLiteral("sources"), &wireSources},
      {QStringLiteral("library"), &wireLibrary},
      {QStringLiteral("scrobble"), &wireScrobble},
      // The player, the equalizer, the cast controller and the playback state store.
      {QStringLiteral("playback"), &wirePlayback},
      {QStringLiteral("deep links"), &wireDeepLinks},
      // The auth controller with its "driveAccount." read and write hooks.
      {QStringLiteral("auth"), &wireAuth},
      // Browser hosts only.
      {QStringLiteral("browser drive"), notBuiltYet},
      {QStringLiteral("drive account names"), notBuiltYet},
      {QStringLiteral("updates"), &makeUpdates},
      // Outputs and the desktop shell.
      {QStringLiteral("playback surfaces"), &wireSurfaces},
      {QStringLiteral("streaming"), notBuiltYet},
      {QStringLiteral("notifications service"), &makeNotificationsService},
      // The service's words and taps, the monthly recap notice and the milestones controller.
      {QStringLiteral("notifications"), &wireNotifications},
      // The words of the milestones, the notifications and the streaming service, kept in
      // the active language.
      {QStringLiteral("service words"), &installServiceWords},
      // Sync, sharing, friends, presence, sessions and devices, with their sign-out steps.
      {QStringLiteral("social"), &wireSocial},
      // Browser hosts only.
      {QStringLiteral("web account"), notBuiltYet},
      // The settings copy in the cloud drive; its apply and build hooks reach the container.
      {QStringLiteral("drive copy"), notBuiltYet},
      {QStringLiteral("tools history"), &makeToolsHistory},
      {QStringLiteral("cloud fixes"), notBuiltYet},
      {QStringLiteral("karaoke"), &wireKaraoke},
      {QStringLiteral("selection"), &makeSelection},
      {QStringLiteral("library tools"), &wireLibraryTools},
      {QStringLiteral("cover fetcher"), &makeCoverFetcher},
      {QStringLiteral("mixer"), &wireMixer},
      {QStringLiteral("recommendations"), &makeRecommendations},
      {QStringLiteral("discover"), &makeDiscover},
      {QStringLiteral("container"), &makeContainer},
      {QStringLiteral("sign-in refresh"), notBuiltYet},
      // The desktop shell's before-exit hook and the exit request.
      {QStringLiteral("exit hooks"), notBuiltYet},
      // The deep-link handler's start and the arrivals of opened files (LaunchArrivals, which
      // waits for the player).
      {QStringLiteral("arrivals"), &wireArrivals},
      {QStringLiteral("late members"), &setLateMembers},
      // The container's track lookup, given to the scrobble and marks controllers.
      {QStringLiteral("track lookup"), &giveTrackLookup},
      {QStringLiteral("milestone checks"), &wireMilestones},
      {QStringLiteral("streak reminder"), &wireStreakReminder},
      {QStringLiteral("library init"), &startLibraryOrRelease},
  };
}

QCoro::Task<std::unique_ptr<AppServices>> AppServices::bootstrap(ServicesInputs inputs, Stopper stop) {
  QCoro::Task<std::unique_ptr<AppServices>> building = build(std::move(inputs), wiringSteps(), std::move(stop));
  co_return co_await std::move(building);
}

QCoro::Task<std::unique_ptr<AppServices>> AppServices::build(ServicesInputs inputs, QList<WiringStep> steps,
                                                             Stopper stop) {
  ServicesBuild build{std::move(inputs), {}, {}, {}, {}};
  for (const WiringStep& step : steps) {
    if (stop.stopped()) co_return std::unique_ptr<AppServices>();
    if (!step.body) continue;
    StartupLog::note(QStringLiteral("   services: ") + step.name);
    QCoro::Task<> running = step.body(build);
    co_await std::move(running);
    if (build.failure) {
      if (build.inputs.failed) build.inputs.failed(step.name + QStringLiteral(": ") + *build.failure);
      co_return std::unique_ptr<AppServices>();
    }
    co_await nextEventLoopTurn();
  }
  co_return std::move(build.services);
}

QCoro::Task<> AppServices::makeSettingsStore(ServicesBuild& build) {
  build.settingsStore = std::make_unique<SettingsStore>(*build.inputs.preferences);
  co_return;
}

QCoro::Task<> AppServices::makeSettingsController(ServicesBuild& build) {
  build.settings = std::make_unique<SettingsController>(*build.settingsStore);
  build.settings->setSupportFolder(build.supportFolder());
  build.settings->settleNonMusicDefault();
  build.settings->settleSettingsSection();
  co_return;
}

QCoro::Task<> AppServices::wireLanguage(ServicesBuild& build) {
  build.language = LanguageWiring::wire(*build.settings);
  co_return;
}

QCoro::Task<> AppServices::noteStartAccent(ServicesBuild& build) {
  build.settings->noteSystemAccent(build.inputs.accent);
  co_return;
}

QCoro::Task<> AppServices::listenForAccent(ServicesBuild& build) {
  if (build.host().systemAccent != SystemAccent::live) co_return;
  SettingsController* settings = build.settings.get();
  listenForSystemAccent(build.inputs.accentSource,
                        [settings](std::optional<Argb> colour) { settings->noteSystemAccent(colour); });
  co_return;
}

QCoro::Task<> AppServices::wireListenerStores(ServicesBuild& build) {
  build.stores = ListenerStores::wire(*build.inputs.preferences);
  wireListenLog(*build.stores, build.supportFolder());
  build.stores->artTints = std::make_unique<ArtTintResolver>(*build.stores->storage);
  build.stores->artTints->load();
  build.stores->themeFonts = std::make_unique<ThemeFonts>(*build.stores->storage);
  build.stores->lyrics =
      LyricsWiring::wireStore(*build.stores->storage, *build.inputs.preferences, build.stores->onQuarantine);
  wirePlaylists(*build.stores, *build.settingsStore, build.supportFolder());
  wirePlaylistResolver(*build.stores);
  co_return;
}

QCoro::Task<> AppServices::makeNavigation(ServicesBuild& build) {
  build.nav = std::make_unique<NavController>();
  co_return;
}

QCoro::Task<> AppServices::wireSources(ServicesBuild& build) {
  build.sources = SourcesWiring::wire(build.host(), *build.settingsStore, build.supportFolder(), build.inputs.services);
  build.mediaServers = MediaServersWiring::wire(build.host(), *build.sources->registry, build.inputs.secrets,
                                                *build.inputs.preferences, *build.stores->trackMemory);
  rehomeStationLikes(*build.stores, *build.sources->podcasts->radio);
  co_return;
}

QCoro::Task<> AppServices::wireAuth(ServicesBuild& build) {
  build.account = AccountWiring::wire(AccountWiring::Inputs{build.inputs.cloudReady, build.inputs.cloud,
                                                            build.inputs.secrets, build.inputs.preferences,
                                                            build.inputs.openBrowser, build.inputs.raiseWindow});
  co_return;
}

QCoro::Task<> AppServices::makeMusicFolders(ServicesBuild& build) {
  build.musicFolders = std::make_unique<MusicFoldersController>(*build.settingsStore);
  co_return;
}

QCoro::Task<> AppServices::wireLibrary(ServicesBuild& build) {
  build.library = LibraryWiring::wire(build.host(), *build.sources, *build.inputs.preferences, *build.settingsStore);
  wireListenerAnswers(*build.library->library, *build.stores);
  if (build.mediaServers) build.mediaServers->joinLibrary(*build.library->library);
  wireSmartPlaylists(*build.library, *build.stores, *build.inputs.preferences);
  wireLyricSearch(*build.library->library, *build.stores->lyrics->store);
  if (build.musicFolders) wireMusicFolders(*build.musicFolders, *build.library->library);
  // The playlist relinker, made here for want of the settings-copy step.
  build.relinker = wireRelinker(*build.library->library, *build.stores->playlists, *build.stores->trackMemory,
                                *build.settingsStore);
  build.tagFill = TagFillWiring::wire(build.host(), build.inputs.channels, *build.sources->mediaOps,
                                      *build.settingsStore, *build.library->library, build.inputs.services);
  co_await wireServiceKeys(build);
}

// The user's own service keys over the file's, read from the secret store without holding up
// the start.
QCoro::Task<> AppServices::wireServiceKeys(ServicesBuild& build) {
  build.serviceKeys = std::make_unique<ServiceKeys>(build.inputs.services, build.inputs.secrets);
  PodcastsWiring* podcasts = build.sources ? build.sources->podcasts.get() : nullptr;
  pylo::wireServiceKeys(*build.serviceKeys, build.tagFill ? build.tagFill->acoustId.get() : nullptr,
                        podcasts ? podcasts->directories.get() : nullptr, podcasts ? podcasts->podcasts.get() : nullptr);
  QCoro::Task<> loading = build.serviceKeys->load();
  co_return;
}

QCoro::Task<> AppServices::makeDiscordPresence(ServicesBuild& build) {
  build.discord = makeDiscord(*build.settingsStore, build.host(), build.inputs.services);
  co_return;
}

QCoro::Task<> AppServices::wireScrobble(ServicesBuild& build) {
  build.scrobble = ScrobbleWiring::wire(*build.inputs.preferences, build.inputs.secrets, build.inputs.services,
                                        *build.settingsStore);
  co_return;
}

QCoro::Task<> AppServices::wirePlayback(ServicesBuild& build) {
  const PlaybackInputs inputs{*build.stores,         *build.library, *build.inputs.preferences, *build.settingsStore,
                              *build.sources,        build.supportFolder(), build.inputs.audioOutput,
                              build.host()};
  build.playback = PlaybackWiring::wire(inputs, build.inputs.startAudioService);
  followPlaybackForScrobbles(*build.scrobble->scrobble, *build.playback->sampler, *build.playback->player,
                             *build.settingsStore);
  followPlayerForPresence(*build.discord, *build.playback->player, *build.settingsStore);
  if (build.mediaServers) build.mediaServers->reportPlayback(*build.playback->player, *build.settingsStore);
  if (build.tagFill) build.tagFill->followPlayer(*build.playback->player);
  co_return;
}

QCoro::Task<> AppServices::wireSocial(ServicesBuild& build) {
  CloudClient* cloud = build.inputs.cloud ? build.inputs.cloud() : nullptr;
  if (!cloud) co_return;
  build.social = SocialWiring::wire(*cloud, *build.inputs.preferences, *build.playback->player, *build.settings);
  build.devices = DevicesWiring::wire(*cloud, *build.inputs.preferences, *build.playback->player,
                                      *build.library->library, *build.settings);
  if (!build.account || !build.account->auth || !build.devices) co_return;
  // What this user plays goes with them.
  PresenceController* presence = build.social->presence.get();
  SignOutStep presenceStep;
  presenceStep.name = QStringLiteral("presence");
  presenceStep.suspend = [presence] { presence->suspend(); };
  presenceStep.cleanup = [presence]() -> QCoro::Task<Expected<void, QString>> {
    co_await presence->cleanUp();
    co_return Expected<void, QString>();
  };
  presenceStep.resume = [presence] { presence->resume(); };
  build.account->auth->signOutCoordinator().add(std::move(presenceStep));
  // This device's row goes with its user.
  const DevicesSignOutStep devices = build.devices->signOutStep();
  SignOutStep step;
  step.name = QStringLiteral("devices");
  step.suspend = devices.suspend;
  step.cleanup = [cleanUp = devices.cleanUp]() -> QCoro::Task<Expected<void, QString>> {
    co_await cleanUp();
    co_return Expected<void, QString>();
  };
  step.resume = devices.resume;
  build.account->auth->signOutCoordinator().add(std::move(step));
}

QCoro::Task<> AppServices::wireDeepLinks(ServicesBuild& build) {
  build.deepLinks = pylo::wireDeepLinks(*build.stores->favorites, *build.library->library, *build.nav,
                                        *build.playback->player);
  co_return;
}

QCoro::Task<> AppServices::makeNotificationsService(ServicesBuild& build) {
  // Only a Linux desktop has a notification server to speak to.
  std::optional<QDBusConnection> bus;
  if (build.host().platform == HostPlatform::linux) bus = QDBusConnection::sessionBus();
  build.notificationsService = std::make_unique<NotificationsService>(std::move(bus));
  co_return;
}

QCoro::Task<> AppServices::wireSurfaces(ServicesBuild& build) {
  build.outputs = wireOutputs(build.host(), *build.settingsStore, *build.playback->handler, *build.playback->player);
  co_return;
}

QCoro::Task<> AppServices::wireNotifications(ServicesBuild& build) {
  build.notifications = NotificationsWiring::wire(*build.inputs.preferences, std::move(build.notificationsService),
                                                  *build.nav, *build.settingsStore, QDateTime::currentDateTime());
  if (build.sources && build.sources->podcasts) {
    const QPointer<NotificationsService> notices(build.notifications->service.get());
    wireEpisodeNotices(*build.sources->podcasts->podcasts, *build.settingsStore, [notices](const QString& sentence) {
      if (notices) QCoro::Task<bool> showing = notices->showNewEpisodes(sentence);
    });
  }
  co_return;
}

QCoro::Task<> AppServices::installServiceWords(ServicesBuild& build) {
  NotificationsService* service = build.notifications->service.get();
  AppLanguage& language = build.language->language();
  QObject::connect(&language, &AppLanguage::changed, service, [service, &language] {
    const L words = language.words();
    service->setWords(NotificationWords::of(words, words.localeName()));
  });
  co_return;
}

QCoro::Task<> AppServices::makeUpdates(ServicesBuild& build) {
  build.updates = wireUpdates(build.host(), *build.settingsStore, QProcessEnvironment::systemEnvironment());
  co_return;
}

QCoro::Task<> AppServices::wireKaraoke(ServicesBuild& build) {
  wireLyricsLookups(*build.stores->lyrics, *build.settingsStore, *build.playback->player,
                    lyricsServiceOptions(build.inputs.services));
  co_return;
}

QCoro::Task<> AppServices::makeSelection(ServicesBuild& build) {
  build.selection = std::make_unique<SelectionController>();
  co_return;
}

QCoro::Task<> AppServices::wireMixer(ServicesBuild& build) {
  build.mixer = MixerWiring::wire(*build.settingsStore, build.supportFolder());
  co_return;
}

QCoro::Task<> AppServices::makeToolsHistory(ServicesBuild& build) {
  build.libraryTools = LibraryToolsWiring::makeHistory(*build.stores->storage, *build.settingsStore);
  co_return;
}

QCoro::Task<> AppServices::wireLibraryTools(ServicesBuild& build) {
  TagFillController* fill = build.tagFill ? build.tagFill->controller.get() : nullptr;
  build.libraryTools->wireTools(*build.settingsStore, *build.sources->mediaOps, fill, *build.library->library,
                                build.playback->player.get());
  co_return;
}

QCoro::Task<> AppServices::makeCoverFetcher(ServicesBuild& build) {
  build.libraryTools->makeCoverFetcher(build.inputs.services);
  co_return;
}

QCoro::Task<> AppServices::makeDiscover(ServicesBuild& build) {
  build.discover = std::make_unique<DiscoverController>(*build.stores->storage, catalogueOptions(build.inputs.services));
  build.discover->findHosts = findHostsOf(build.inputs.services);
  co_return;
}

// Switching suggestions off forgets every scope's list.
QCoro::Task<> AppServices::makeRecommendations(ServicesBuild& build) {
  SettingsStore* settings = build.settingsStore.get();
  build.recsStore = std::make_unique<RecsStore>(settings->preferences());
  build.recommendations = std::make_unique<RecommendationsController>(
      *build.recsStore, catalogueOptions(build.inputs.services), [settings] { return settings->suggestionsOn(); });
  RecommendationsController* recommendations = build.recommendations.get();
  build.settings->suggestionsHook = [recommendations](bool on) {
    if (!on) recommendations->clear();
  };
  co_return;
}

DiscoverController& AppServices::discover() const { return *discover_; }
RecommendationsController& AppServices::recommendations() const { return *recommendations_; }

LibraryToolsController& AppServices::libraryTools() const { return *libraryTools_->tools; }
ToolsHistory& AppServices::toolsHistory() const { return *libraryTools_->history; }
CoverFetcher& AppServices::coverFetcher() const { return *libraryTools_->covers; }
QCoro::Task<> AppServices::rereadRefs(QSet<QString> refs) const { return libraryTools_->reread(std::move(refs)); }

QCoro::Task<> AppServices::makeContainer(ServicesBuild& build) {
  build.services.reset(new AppServices(std::move(build.language), std::move(build.stores)));
  AppServices& services = *build.services;
  services.settings_ = std::move(build.settings);
  services.sources_ = std::move(build.sources);
  services.mediaServers_ = std::move(build.mediaServers);
  services.account_ = std::move(build.account);
  services.libraryWiring_ = std::move(build.library);
  services.relinker_ = std::move(build.relinker);
  services.selection_ = std::move(build.selection);
  services.musicFolders_ = std::move(build.musicFolders);
  services.nav_ = std::move(build.nav);
  services.discord_ = std::move(build.discord);
  services.scrobble_ = std::move(build.scrobble);
  services.playback_ = std::move(build.playback);
  services.outputs_ = std::move(build.outputs);
  services.notifications_ = std::move(build.notifications);
  services.mixer_ = std::move(build.mixer);
  services.update_ = std::move(build.updates);
  services.shortcuts_ = std::make_unique<ShortcutsController>(*build.settingsStore);
  services.deepLinks_ = std::move(build.deepLinks);
  services.tagFill_ = std::move(build.tagFill);
  services.serviceKeys_ = std::move(build.serviceKeys);
  services.libraryTools_ = std::move(build.libraryTools);
  services.discover_ = std::move(build.discover);
  services.recsStore_ = std::move(build.recsStore);
  services.recommendations_ = std::move(build.recommendations);
  services.devices_ = std::move(build.devices);
  services.social_ = std::move(build.social);
  AppServices* held = &services;
  if (services.update_)
    services.update_->endProcess = [held] {
      QCoro::Task<> ending = flushAndExit(*held, [] { QCoreApplication::exit(0); });
    };
  services.playback_->prepareRestore(
      services.library(), *build.settingsStore, [held](const QString& id) { return held->trackFor(id); },
      [held] { return held->libraryInitStarted_; });
  services.attemptRestore = [held] { return held->playback_->restore.attempt(); };
  co_return;
}

QCoro::Task<> AppServices::wireArrivals(ServicesBuild& build) {
  AppServices& services = *build.services;
  services.deepLinks_->init();
  if (build.inputs.channels) {
    services.arrivals_ = LaunchArrivals::wire(build.host(), *build.inputs.channels, services.library(), services.player(),
                                              TimerSource::system(), services.deepLinks_.get());
    AppServices* held = &services;
    services.arrivals_->loadStarted = [held] { return held->libraryInitStarted_; };
  }
  co_return;
}

QCoro::Task<> AppServices::setLateMembers(ServicesBuild& build) {
  build.services->settingsStore_ = std::move(build.settingsStore);
  build.services->playbackState_ = build.services->playback_->playbackState.get();
  co_return;
}

QCoro::Task<> AppServices::giveTrackLookup(ServicesBuild& build) {
  AppServices* services = build.services.get();
  services->stores().marks->trackLookup = [services](const QString& id) { return services->trackFor(id); };
  services->scrobble().trackFor = [services](const QString& id) { return services->trackFor(id); };
  co_return;
}

QCoro::Task<> AppServices::wireMilestones(ServicesBuild& build) {
  AppServices* services = build.services.get();
  const MilestoneInputs inputs{services->library(), services->libraryReady_, services->listenLog(),
                               services->playlists(), services->stats(),
                               [services](const QString& id) { return services->trackFor(id); }};
  wireMilestoneChecks(*services->notifications_, inputs, TimerSource::system(),
                      [] { return QDateTime::currentMSecsSinceEpoch(); });
  co_return;
}

QCoro::Task<> AppServices::wireStreakReminder(ServicesBuild& build) {
  AppServices* services = build.services.get();
  NotificationsWiring& notices = *services->notifications_;
  const QPointer<NotificationsService> service(notices.service.get());
  notices.streak = std::make_unique<StreakReminder>(
      *services->settingsStore(), [services]() -> const ListenLogData& { return services->listenLog().data(); },
      [service](int streak) {
        if (service) QCoro::Task<bool> showing = service->showStreakReminder(streak);
      },
      TimerSource::system(), [] { return QDateTime::currentDateTime(); });
  StreakReminder* streak = notices.streak.get();
  // The switch and the time are settings: a change of either sets the next reminder anew.
  QObject::connect(&services->settings(), &SettingsController::changed, streak, &StreakReminder::reschedule);
  streak->reschedule();
  co_return;
}

void AppServices::flushForBackground() {
  stores_->marks->flush();
  stores_->playlists->flush();
  stores_->stats->flush();
  stores_->trackMemory->flush();
  // The sampler first: its last stretch goes into the log's write.
  playback_->sampler->flush();
  QCoro::Task<> writing = stores_->listenLog->flush();
  QCoro::Task<> lyricsWriting = stores_->lyrics->store->flush();
  playback_->session->flushPosition();
}

QCoro::Task<> AppServices::flushBeforeExit() {
  playback_->sampler->flush();
  co_await stores_->listenLog->flush();
  co_await stores_->lyrics->store->flush();
}

TrackPtr AppServices::trackFor(const QString& id) const {
  if (id.startsWith(QStringLiteral("missing:"))) return nullptr;
  if (TrackPtr track = libraryWiring_ ? library().byId().value(id) : nullptr) return track;
  if (TrackPtr track = stores_->favorites->snapshotFor(id)) return track;
  if (TrackPtr track = stores_->episodeFavorites->snapshotFor(id)) return track;
  if (TrackPtr track = stores_->trackMemory->get(id)) return track;
  // A catalogue preview is known only to the queue that plays it.
  if (playback_)
    for (const TrackPtr& track : player().queue())
      if (track->id == id) return track;
  return nullptr;
}

void AppServices::toggleTrackLike(const Track& track) {
  toggleLikeFor(track, *stores_->favorites, *stores_->episodeFavorites, stores_->radio);
}

bool AppServices::trackLiked(const Track& track) const {
  return likeStateFor(track, *stores_->favorites, *stores_->episodeFavorites, stores_->radio);
}

QCoro::Task<> AppServices::startLibraryOrRelease(ServicesBuild& build) {
  AppServices& services = *build.services;
  if (services.settingsStore()->onboardingDone()) {
    services.startLibraryInit();
  } else {
    // Onboarding loads the library later; nothing waits for it meanwhile. The last session
    // comes back from the songs the container remembers all the same.
    services.libraryReady_.complete({});
    services.tryRestore();
  }
  co_return;
}

void AppServices::startLibraryInit() {
  if (libraryInitStarted_ || !settingsStore_ || !libraryWiring_) return;
  libraryInitStarted_ = true;
  QCoro::Task<> loading = loadLibraryAndRestore();
}

QCoro::Task<> AppServices::readNewSongs() {
  if (!libraryInitStarted_) {
    startLibraryInit();
    co_return;
  }
  QCoro::Task<> rescanning = library().rescan();
  co_await std::move(rescanning);
}

QCoro::Task<> AppServices::loadLibraryAndRestore() {
  LibraryController& library = *libraryWiring_->library;
  connect(&library, &LibraryController::changed, this, [this] {
    markBrowseReady();
    tryRestore();
  });
  const QPointer<AppServices> alive(this);
  QCoro::Task<> loading = library.init();
  co_await std::move(loading);
  if (!alive) co_return;
  libraryReady_.complete({});
  if (attemptRestore) {
    QCoro::Task<> restoring = attemptRestore();
    co_await std::move(restoring);
    if (!alive) co_return;
  }
  libraryLoaded_.complete({});
}

void AppServices::markBrowseReady() {
  if (libraryReady_.isComplete()) return;
  // A cached library can be browsed before its rescan ends; a load that ends empty still
  // releases whoever waits.
  if (libraryWiring_->library->answered()) libraryReady_.complete({});
}

void AppServices::tryRestore() {
  if (!attemptRestore) return;
  QCoro::Task<> restoring = attemptRestore();
}

}  // namespace pylo
