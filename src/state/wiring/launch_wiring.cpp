#include "state/wiring/launch_wiring.h"

#include "core/startup/host.h"
#include "core/startup/restart.h"
#include "domain/links/deep_links.h"
#include "playback/player_controller.h"
#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/links/deep_link_handler.h"
#include "state/nav/nav_controller.h"

namespace pylo {

LaunchArrivals::LaunchArrivals(LibraryController& library, PlayerController& player, PathKeys pathKeys,
                               TimerSource& timers)
    : library_(library), player_(player), pathKeys_(pathKeys), timers_(timers) {}

LaunchArrivals::~LaunchArrivals() {
  for (Wait& wait : waits_) QObject::disconnect(wait.settled);
}

namespace {

void shuffleIfAny(PlayerController& player, TrackList tracks) {
  if (!tracks.isEmpty()) QCoro::Task<> playing = player.shuffleTracks(std::move(tracks));
}

}  // namespace

std::unique_ptr<DeepLinkHandler> wireDeepLinks(FavoritesController& favorites, LibraryController& library,
                                               NavController& nav, PlayerController& player) {
  auto shortcut = [&favorites, &library, &nav, &player](const QString& name) {
    if (name == QLatin1String("shuffle")) shuffleIfAny(player, library.sortedSongs());
    if (name == QLatin1String("liked")) shuffleIfAny(player, favorites.resolve(library.byId()));
    if (name == QLatin1String("search")) nav.goSearch();
    if (name == QLatin1String("radio")) nav.openUtil(AppScreen::radio);
  };
  return std::make_unique<DeepLinkHandler>(library, player, nav, std::move(shortcut), kPyloSiteHosts);
}

std::unique_ptr<LaunchArrivals> LaunchArrivals::wire(const Host& host, ChannelEnd& channels, LibraryController& library,
                                                     PlayerController& player, TimerSource& timers,
                                                     DeepLinkHandler* links) {
  auto arrivals = std::make_unique<LaunchArrivals>(library, player, host.pathKeys, timers);
  if (!host.openedFiles) return arrivals;
  arrivals->channel_ = std::make_unique<MethodChannel>(channels, QStringLiteral("pylo/open"));
  LaunchArrivals* self = arrivals.get();
  OpenedFileHandlers handlers;
  // App links and the site's song and listen links are the deep-link handler's.
  handlers.isPyloLink = [](const QUrl& url) { return isPyloLink(url, kPyloSiteHosts); };
  if (links) handlers.onLink = [links](const QUrl& url) { links->open(url); };
  handlers.onAudio = [self](const QList<OpenedAudio>& files) { self->playOpened(files); };
  listenForOpenedFiles(*arrivals->channel_, std::move(handlers));
  return arrivals;
}

bool LaunchArrivals::libraryBusy() const {
  return (!loadStarted || loadStarted()) && loadingOrScanning(library_.status());
}

void LaunchArrivals::play(const QList<OpenedAudio>& files) {
  const TrackList& songs = library_.sortedSongs();
  TrackList tracks;
  for (const OpenedAudio& opened : files) {
    TrackPtr match = matchOpenedFile(songs, opened, pathKeys_);
    tracks.append(match ? match : makeTrack(externalTrack(opened)));
  }
  player_.playFromTracks(tracks, 0);
}

void LaunchArrivals::playOpened(const QList<OpenedAudio>& files) {
  waits_.remove_if([](const Wait& wait) { return wait.over; });
  if (!libraryBusy()) {
    play(files);
    return;
  }
  Wait& wait = waits_.emplace_back();
  wait.files = files;
  wait.settled = QObject::connect(&library_, &LibraryController::changed, &library_, [this, &wait] {
    if (libraryBusy()) return;
    QObject::disconnect(wait.settled);
    play(wait.files);
  });
  wait.limit = timers_.start(settleLimit, [this, &wait] { giveUpWaiting(wait); });
}

void LaunchArrivals::giveUpWaiting(Wait& wait) {
  // Runs inside the limit's own timer: the wait is dropped at the next opening, not here.
  wait.over = true;
  QObject::disconnect(wait.settled);
  if (!player_.currentEntry()) play(wait.files);
}

}  // namespace pylo
