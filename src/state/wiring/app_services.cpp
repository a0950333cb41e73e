#include "state/wiring/app_services.h"

#include "core/startup/startup_log.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/library/like_rehoming.h"

namespace pylo {
namespace {

// A step whose controllers are not built yet: its place in the order is kept.
const std::function<QCoro::Task<>(ServicesBuild&)> notBuiltYet;

}  // namespace

AppServices::AppServices(std::unique_ptr<LanguageWiring> language, std::unique_ptr<ListenerStores> stores)
    : language_(std::move(language)), stores_(std::move(stores)) {}

AppServices::~AppServices() = default;

QList<WiringStep> AppServices::wiringSteps() {
  return {
      {QStringLiteral("settings store"), &makeSettingsStore},
      // The settings controller over the settings store, then its two settle calls.
      {QStringLiteral("settings controller"), notBuiltYet},
      {QStringLiteral("language"), &wireLanguage},
      // The accent read at start, told to the settings controller.
      {QStringLiteral("system accent"), notBuiltYet},
      // Later accent changes, heard while the host's accent is live.
      {QStringLiteral("accent listener"), notBuiltYet},
      {QStringLiteral("folder access"), notBuiltYet},
      {QStringLiteral("listener stores"), &wireListenerStores},
      {QStringLiteral("navigation"), notBuiltYet},
      {QStringLiteral("art tints"), notBuiltYet},
      {QStringLiteral("discord"), notBuiltYet},
      {QStringLiteral("music folders"), notBuiltYet},
      {QStringLiteral("sources"), notBuiltYet},
      {QStringLiteral("library"), notBuiltYet},
      {QStringLiteral("scrobble"), notBuiltYet},
      // The player, the equalizer, the cast controller and the playback state store.
      {QStringLiteral("playback"), notBuiltYet},
      {QStringLiteral("deep links"), notBuiltYet},
      // The auth controller with its "driveAccount." read and write hooks.
      {QStringLiteral("auth"), notBuiltYet},
      // Browser hosts only.
      {QStringLiteral("browser drive"), notBuiltYet},
      {QStringLiteral("drive account names"), notBuiltYet},
      {QStringLiteral("updates"), notBuiltYet},
      // Outputs and the desktop shell.
      {QStringLiteral("playback surfaces"), notBuiltYet},
      {QStringLiteral("streaming"), notBuiltYet},
      {QStringLiteral("notifications service"), notBuiltYet},
      // The milestones controller.
      {QStringLiteral("notifications"), notBuiltYet},
      // The words of the milestones, the notifications and the streaming service, kept in
      // the active language.
      {QStringLiteral("service words"), notBuiltYet},
      // Sync, sharing, friends, presence, sessions and devices, with their sign-out steps.
      {QStringLiteral("social"), notBuiltYet},
      // Browser hosts only.
      {QStringLiteral("web account"), notBuiltYet},
      // The settings copy in the cloud drive; its apply and build hooks reach the container.
      {QStringLiteral("drive copy"), notBuiltYet},
      {QStringLiteral("tools history"), notBuiltYet},
      {QStringLiteral("cloud fixes"), notBuiltYet},
      {QStringLiteral("karaoke"), notBuiltYet},
      {QStringLiteral("selection"), notBuiltYet},
      {QStringLiteral("library tools"), notBuiltYet},
      {QStringLiteral("cover fetcher"), notBuiltYet},
      {QStringLiteral("mixer"), notBuiltYet},
      {QStringLiteral("recommendations"), notBuiltYet},
      {QStringLiteral("discover"), notBuiltYet},
      {QStringLiteral("container"), &makeContainer},
      {QStringLiteral("sign-in refresh"), notBuiltYet},
      // The desktop shell's before-exit hook and the exit request.
      {QStringLiteral("exit hooks"), notBuiltYet},
      // The deep-link handler's start and the arrivals of opened files.
      {QStringLiteral("arrivals"), notBuiltYet},
      {QStringLiteral("late members"), &setLateMembers},
      // The container's track lookup, given to the scrobble and marks controllers.
      {QStringLiteral("track lookup"), &giveTrackLookup},
      {QStringLiteral("milestone checks"), notBuiltYet},
      {QStringLiteral("streak reminder"), notBuiltYet},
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
    co_await nextEventLoopTurn();
  }
  co_return std::move(build.services);
}

QCoro::Task<> AppServices::makeSettingsStore(ServicesBuild& build) {
  build.settingsStore = std::make_unique<SettingsStore>(*build.inputs.preferences);
  co_return;
}

QCoro::Task<> AppServices::wireLanguage(ServicesBuild& build) {
  build.language = LanguageWiring::wire(*build.inputs.preferences);
  co_return;
}

QCoro::Task<> AppServices::wireListenerStores(ServicesBuild& build) {
  build.stores = ListenerStores::wire(*build.inputs.preferences);
  co_return;
}

QCoro::Task<> AppServices::makeContainer(ServicesBuild& build) {
  build.services.reset(new AppServices(std::move(build.language), std::move(build.stores)));
  co_return;
}

QCoro::Task<> AppServices::setLateMembers(ServicesBuild& build) {
  build.services->settingsStore_ = std::move(build.settingsStore);
  co_return;
}

QCoro::Task<> AppServices::giveTrackLookup(ServicesBuild& build) {
  AppServices* services = build.services.get();
  services->stores().marks->trackLookup = [services](const QString& id) { return services->trackFor(id); };
  co_return;
}

TrackPtr AppServices::trackFor(const QString& id) const {
  if (id.startsWith(QStringLiteral("missing:"))) return nullptr;
  if (TrackPtr track = stores_->favorites->snapshotFor(id)) return track;
  if (TrackPtr track = stores_->episodeFavorites->snapshotFor(id)) return track;
  return stores_->trackMemory->get(id);
}

void AppServices::toggleTrackLike(const Track& track) {
  toggleLikeFor(track, *stores_->favorites, *stores_->episodeFavorites, stores_->radio);
}

bool AppServices::trackLiked(const Track& track) const {
  return likeStateFor(track, *stores_->favorites, *stores_->episodeFavorites, stores_->radio);
}

QCoro::Task<> AppServices::startLibraryOrRelease(ServicesBuild& build) {
  AppServices& services = *build.services;
  if (build.inputs.preferences->getBool(QStringLiteral("onboardingDone")).value_or(false)) {
    services.startLibraryInit();
  } else {
    // Onboarding loads the library later; nothing waits for it meanwhile.
    services.libraryReady_.complete({});
  }
  co_return;
}

void AppServices::startLibraryInit() {
  if (libraryInitStarted_ || !settingsStore_) return;
  libraryInitStarted_ = true;
  loadLibraryAndRestore();
}

void AppServices::loadLibraryAndRestore() {
  // The library's load and the restore of the last session come with the library
  // controller. Until then the load ends at once with no tracks, which, as any load that
  // ends without tracks, releases whoever waits for the library.
  libraryReady_.complete({});
}

}  // namespace pylo
