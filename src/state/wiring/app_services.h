#pragma once

#include <QList>
#include <QSet>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/async/stopper.h"
#include "core/config/services_file.h"
#include "core/startup/host.h"
#include "core/stores/system_notices.h"
#include "core/theme/colour.h"
#include "domain/library/media_source.h"
#include "state/settings/service_keys.h"
#include "state/wiring/language_wiring.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/playback_wiring.h"
#include "state/wiring/wiring_step.h"

namespace pylo {

class ChannelEnd;
class DeepLinkHandler;
class EqualizerController;
class OutputsController;
class LaunchArrivals;
class LibraryController;
class MediaOps;
class PlaybackStateStore;
class Preferences;
class SelectionController;
class MilestonesController;
class MixerController;
class MusicFoldersController;
class NavController;
class NotificationsService;
class PlaylistRelinker;
class SettingsController;
class ShortcutsController;
class SettingsStore;
class SmartPlaylistsController;
class SystemAccentSource;
class UpdateController;
class TagFillController;
struct TagFillWiring;
struct LibraryWiring;
struct LibraryToolsWiring;
class LibraryToolsController;
class ToolsHistory;
class CoverFetcher;
class DiscoverController;
class RecommendationsController;
class RecsStore;
struct MixerWiring;
struct NotificationsWiring;
struct SourcesWiring;
struct SocialWiring;
class ProfileController;
class FriendsController;
class BlocksController;
class PresenceController;
struct ScrobbleWiring;
class ScrobbleController;
class DiscordController;
struct MediaServersWiring;
class JellyfinController;
class SubsonicController;
class CloudClient;
class DevicesController;
struct DevicesWiring;
struct DevicesSignOutStep;
struct AccountWiring;
class AuthController;

// What the start-up hands the service container: the cloud back end's start (true when it
// is up), the open preferences store and the accent colour read at start.
struct ServicesInputs {
  Completion<bool> cloudReady;
  Preferences* preferences = nullptr;
  std::optional<Argb> accent;
  // The host record, the process's own unless the caller gives another.
  Host host = processHost();
  // Where later accent changes come from while the host's accent is live; none hears none.
  SystemAccentSource* accentSource = nullptr;
  // Where the library keeps its cache and covers; empty stands for the application-support
  // folder.
  QString supportFolder;
  // The application's end of the host's channels; none where no host hands files over.
  ChannelEnd* channels = nullptr;
  // mpv's audio output; empty leaves mpv's own list of outputs, "null" plays nothing.
  QString audioOutput;
  // Publishes the desktop's media controls; filled where the desktop layer is linked.
  AudioServiceStart startAudioService;
  // Told why the wiring stopped when one of its steps failed.
  std::function<void(const QString& why)> failed;
  // Every outside service's address and key; the environment's entries unless the caller
  // read the user's file.
  ServicesFile services = environmentServices();
  // Where the user's own service keys are kept; none keeps only the services file's keys.
  SecretStore* secrets = nullptr;
  // The cloud client of this run, once it started; none without a cloud.
  std::function<CloudClient*()> cloud;
  // Hands an address to the desktop's browser (the sign-in); the desktop's URL handler when empty.
  std::function<bool(const QUrl&)> openBrowser;
  // Brings the window forward (the browser came back from a sign-in).
  std::function<void()> raiseWindow;
};

// The service container: owns every store and controller for the whole run. Built once by
// bootstrap, in a fixed order of wiring steps; nothing in it is ever replaced or torn down.
class AppServices : public QObject {
  Q_OBJECT
 public:
  ~AppServices() override;

  // The wiring steps in their order. Each step is awaited and the event loop turns between
  // steps, so that the start-up step's time limit catches a step that hangs; once `stop`
  // fires or a step fails, no further step runs and the answer is none.
  static QList<WiringStep> wiringSteps();
  static QCoro::Task<std::unique_ptr<AppServices>> bootstrap(ServicesInputs inputs, Stopper stop = {});
  static QCoro::Task<std::unique_ptr<AppServices>> build(ServicesInputs inputs, QList<WiringStep> steps,
                                                         Stopper stop);

  // None until the late members are set.
  SettingsStore* settingsStore() const { return settingsStore_.get(); }
  SettingsController& settings() const { return *settings_; }
  MediaSourceRegistry& sources() const;
  MediaOps& mediaOps() const;
  LibraryController& library() const;
  SelectionController& selection() const { return *selection_; }
  MusicFoldersController& musicFolders() const { return *musicFolders_; }
  NavController& nav() const { return *nav_; }
  UpdateController& update() const { return *update_; }
  TagFillController& tagFill() const;
  // The outside services' keys, the user's own first.
  ServiceKeys& serviceKeys() const { return *serviceKeys_; }
  // The media-server accounts whose songs join the library.
  JellyfinController& jellyfin() const;
  SubsonicController& subsonic() const;
  // The signed-in cloud user and the sign-out steps.
  AuthController& auth() const;
  // The library tools, their history and the cover fetcher.
  LibraryToolsController& libraryTools() const;
  ToolsHistory& toolsHistory() const;
  CoverFetcher& coverFetcher() const;
  DiscoverController& discover() const;
  RecommendationsController& recommendations() const;
  // The library reads these references again, and the queue takes the tracks it read.
  QCoro::Task<> rereadRefs(QSet<QString> refs) const;
  // Writes what the stores and the player hold back, for a window on its way out of sight.
  void flushForBackground();
  // Writes what must reach the disk before the process ends (the listening log).
  QCoro::Task<> flushBeforeExit();
  AppLanguage& language() const { return language_->language(); }
  ListenerStores& stores() const { return *stores_; }
  PlayerController& player() const { return *playback_->player; }
  PlaylistsController& playlists() const { return *stores_->playlists; }
  StatsController& stats() const { return *stores_->stats; }
  MilestonesController& milestones() const;
  // The DJ mixer's and the beat maker's state.
  MixerController& mixer() const;
  NotificationsService& notifications() const;
  // The router of incoming links.
  DeepLinkHandler& deepLinks() const { return *deepLinks_; }
  // The keyboard shortcuts with the user's keys.
  ShortcutsController& shortcuts() const { return *shortcuts_; }
  ListenLog& listenLog() const { return *stores_->listenLog; }
  // Plays sent to the scrobbling services.
  ScrobbleController& scrobble() const;
  // This device among the account's devices; none without a cloud back end.
  DevicesController* devices() const;
  // What a sign-out runs for this device's row; empty without a cloud back end.
  DevicesSignOutStep devicesSignOutStep() const;
  // Profiles, friends and blocks; none without a cloud back end.
  ProfileController* profile() const;
  FriendsController* friends() const;
  BlocksController* blocks() const;
  PresenceController* presence() const;
  // The playing song as the user's presence in the chat app.
  DiscordController& discord() const { return *discord_; }
  LyricsWiring& lyrics() const { return *stores_->lyrics; }
  PlaylistResolver& playlistResolver() const { return *stores_->playlistResolver; }
  SmartPlaylistsController& smartPlaylists() const;
  PlaylistRelinker& playlistRelinker() const { return *relinker_; }
  PyloAudioHandler& audioHandler() const { return *playback_->handler; }
  EqualizerController& equalizer() const { return *playback_->equalizer; }
  OutputsController& outputs() const { return *outputs_; }
  // None until the late members are set.
  PlaybackStateStore* playbackState() const { return playbackState_; }
  // The system notices raised in this run.
  SystemNotices& systemNotices() const { return *systemNotices_; }
  // Completed once the media-session steps have ended.
  const Done& mediaSession() const { return playback_->mediaSession; }

  // The track of an id from any source, or none ("missing:" placeholders give none).
  TrackPtr trackFor(const QString& id) const;
  // Likes are routed by kind: stations, podcast episodes, other songs.
  void toggleTrackLike(const Track& track);
  bool trackLiked(const Track& track) const;

  // Completed once the library can be browsed.
  const Done& libraryReady() const { return libraryReady_; }
  bool libraryInitStarted() const { return libraryInitStarted_; }
  // Starts the library load once, and only after the settings store is set.
  void startLibraryInit();
  // Rescans the library once its load has started; before that, starts the load instead.
  QCoro::Task<> readNewSongs();
  // Completed once the library's first load and the restore attempt after it have ended.
  const Done& libraryLoaded() const { return libraryLoaded_; }

  // One attempt to restore the last session; set by the playback step, which makes the
  // player. The library load tries it on every library change and once more at its end.
  std::function<QCoro::Task<>()> attemptRestore;

 private:
  AppServices(std::unique_ptr<LanguageWiring> language, std::unique_ptr<ListenerStores> stores);

  static QCoro::Task<> makeSettingsStore(ServicesBuild& build);
  static QCoro::Task<> makeSettingsController(ServicesBuild& build);
  static QCoro::Task<> wireSources(ServicesBuild& build);
  static QCoro::Task<> wireLibrary(ServicesBuild& build);
  static QCoro::Task<> wireServiceKeys(ServicesBuild& build);
  static QCoro::Task<> makeSelection(ServicesBuild& build);
  static QCoro::Task<> wireKaraoke(ServicesBuild& build);
  static QCoro::Task<> makeMusicFolders(ServicesBuild& build);
  static QCoro::Task<> wireLanguage(ServicesBuild& build);
  static QCoro::Task<> noteStartAccent(ServicesBuild& build);
  static QCoro::Task<> listenForAccent(ServicesBuild& build);
  static QCoro::Task<> wireListenerStores(ServicesBuild& build);
  static QCoro::Task<> makeNavigation(ServicesBuild& build);
  static QCoro::Task<> wireScrobble(ServicesBuild& build);
  static QCoro::Task<> makeDiscordPresence(ServicesBuild& build);
  static QCoro::Task<> wirePlayback(ServicesBuild& build);
  static QCoro::Task<> wireDeepLinks(ServicesBuild& build);
  static QCoro::Task<> wireSocial(ServicesBuild& build);
  static QCoro::Task<> wireAuth(ServicesBuild& build);
  static QCoro::Task<> makeNotificationsService(ServicesBuild& build);
  static QCoro::Task<> wireSurfaces(ServicesBuild& build);
  static QCoro::Task<> wireNotifications(ServicesBuild& build);
  static QCoro::Task<> makeUpdates(ServicesBuild& build);
  static QCoro::Task<> installServiceWords(ServicesBuild& build);
  static QCoro::Task<> wireArrivals(ServicesBuild& build);
  static QCoro::Task<> wireMixer(ServicesBuild& build);
  static QCoro::Task<> makeToolsHistory(ServicesBuild& build);
  static QCoro::Task<> wireLibraryTools(ServicesBuild& build);
  static QCoro::Task<> makeCoverFetcher(ServicesBuild& build);
  static QCoro::Task<> makeDiscover(ServicesBuild& build);
  static QCoro::Task<> makeRecommendations(ServicesBuild& build);
  static QCoro::Task<> makeContainer(ServicesBuild& build);
  static QCoro::Task<> setLateMembers(ServicesBuild& build);
  static QCoro::Task<> giveTrackLookup(ServicesBuild& build);
  static QCoro::Task<> wireMilestones(ServicesBuild& build);
  static QCoro::Task<> wireStreakReminder(ServicesBuild& build);
  static QCoro::Task<> startLibraryOrRelease(ServicesBuild& build);
  QCoro::Task<> loadLibraryAndRestore();
  void markBrowseReady();
  void tryRestore();

  std::unique_ptr<LanguageWiring> language_;
  std::unique_ptr<ListenerStores> stores_;
  std::unique_ptr<SettingsStore> settingsStore_;
  // Each lives longer than those made over it.
  std::unique_ptr<SettingsController> settings_;
  std::unique_ptr<ServiceKeys> serviceKeys_;
  std::unique_ptr<SourcesWiring> sources_;
  std::unique_ptr<MediaServersWiring> mediaServers_;
  std::unique_ptr<AccountWiring> account_;
  std::unique_ptr<LibraryWiring> libraryWiring_;
  // Listens to the library and the playlists, so it goes before them.
  std::unique_ptr<PlaylistRelinker> relinker_;
  std::unique_ptr<SelectionController> selection_;
  std::unique_ptr<MusicFoldersController> musicFolders_;
  std::unique_ptr<NavController> nav_;
  // Before the player, whose hooks reach them.
  std::unique_ptr<DiscordController> discord_;
  std::unique_ptr<ScrobbleWiring> scrobble_;
  std::unique_ptr<PlaybackWiring> playback_;
  // Made over the player's handler: it goes first.
  std::unique_ptr<OutputsController> outputs_;
  std::unique_ptr<NotificationsWiring> notifications_;
  std::unique_ptr<UpdateController> update_;
  std::unique_ptr<MixerWiring> mixer_;
  // Goes after the arrivals, which hand it their links.
  std::unique_ptr<DeepLinkHandler> deepLinks_;
  std::unique_ptr<LaunchArrivals> arrivals_;
  std::unique_ptr<ShortcutsController> shortcuts_;
  std::unique_ptr<TagFillWiring> tagFill_;
  std::unique_ptr<LibraryToolsWiring> libraryTools_;
  std::unique_ptr<DiscoverController> discover_;
  std::unique_ptr<RecsStore> recsStore_;
  std::unique_ptr<RecommendationsController> recommendations_;
  // Made over the player and the library: it goes first.
  std::unique_ptr<DevicesWiring> devices_;
  std::unique_ptr<SocialWiring> social_;
  PlaybackStateStore* playbackState_ = nullptr;
  std::unique_ptr<SystemNotices> systemNotices_ = std::make_unique<SystemNotices>();
  bool libraryInitStarted_ = false;
  Done libraryReady_;
  Done libraryLoaded_;
};

// The pieces of the container while the wiring steps make them, handed from step to step.
struct ServicesBuild {
  ServicesInputs inputs;
  std::unique_ptr<SettingsStore> settingsStore;
  std::unique_ptr<LanguageWiring> language;
  std::unique_ptr<ListenerStores> stores;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<SettingsController> settings;
  std::unique_ptr<SourcesWiring> sources;
  std::unique_ptr<MediaServersWiring> mediaServers;
  std::unique_ptr<AccountWiring> account;
  std::unique_ptr<LibraryWiring> library;
  std::unique_ptr<PlaylistRelinker> relinker;
  std::unique_ptr<SelectionController> selection;
  std::unique_ptr<MusicFoldersController> musicFolders;
  std::unique_ptr<NavController> nav;
  std::unique_ptr<DiscordController> discord;
  std::unique_ptr<ScrobbleWiring> scrobble;
  std::unique_ptr<PlaybackWiring> playback;
  std::unique_ptr<DeepLinkHandler> deepLinks;
  std::unique_ptr<NotificationsService> notificationsService;
  std::unique_ptr<OutputsController> outputs;
  std::unique_ptr<NotificationsWiring> notifications;
  std::unique_ptr<MixerWiring> mixer;
  std::unique_ptr<UpdateController> updates;
  std::unique_ptr<TagFillWiring> tagFill;
  std::unique_ptr<LibraryToolsWiring> libraryTools;
  std::unique_ptr<DiscoverController> discover;
  std::unique_ptr<RecsStore> recsStore;
  std::unique_ptr<RecommendationsController> recommendations;
  std::unique_ptr<ServiceKeys> serviceKeys;
  std::unique_ptr<DevicesWiring> devices;
  std::unique_ptr<SocialWiring> social;

  // Set by a step that failed; no further step runs.
  std::optional<QString> failure;

  const Host& host() const { return inputs.host; }
  QString supportFolder() const;
};

}  // namespace pylo
