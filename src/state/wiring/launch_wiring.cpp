#include "state/wiring/launch_wiring.h"

#include "core/startup/host.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"

namespace pylo {

LaunchArrivals::LaunchArrivals(LibraryController& library, PlayerController& player, PathKeys pathKeys,
                               TimerSource& timers)
    : library_(library), player_(player), pathKeys_(pathKeys), timers_(timers) {}

LaunchArrivals::~LaunchArrivals() {
  for (Wait& wait : waits_) QObject::disconnect(wait.settled);
}

std::unique_ptr<LaunchArrivals> LaunchArrivals::wire(const Host& host, ChannelEnd& channels, LibraryController& library,
                                                     PlayerController& player, TimerSource& timers) {
  auto arrivals = std::make_unique<LaunchArrivals>(library, player, host.pathKeys, timers);
  if (!host.openedFiles) return arrivals;
  arrivals->channel_ = std::make_unique<MethodChannel>(channels, QStringLiteral("pylo/open"));
  LaunchArrivals* self = arrivals.get();
  OpenedFileHandlers handlers;
  // App links are the deep-link handler's; until it exists they are not taken for songs.
  handlers.isPyloLink = [](const QUrl& url) { return url.scheme() == QLatin1String("pylo"); };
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
