#include "state/wiring/notifications_wiring.h"

#include <QPointer>

#include "core/stores/home_settings.h"
#include "core/util/timer_source.h"
#include "data/listening/listen_log.h"
#include "domain/library/group_sort.h"
#include "domain/listening/recap.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/listening/stats_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/podcasts/podcasts_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

// Keyed as the library groups albums (name and album artist), so that two albums of one name
// by different artists are two albums.
AlbumSizes albumSizesOf(LibraryController& library) {
  AlbumSizes sizes;
  for (const AlbumGroup& group : library.albums()) sizes.insert(albumFilterKey(group), int(group.tracks.size()));
  return sizes;
}

// Callbacks rather than a waiting coroutine: a run that ends before both loads leaks nothing.
void primeOnceLoaded(QPointer<MilestonesController> milestones, const Done& library, Done log) {
  library.whenComplete([milestones, log] {
    log.whenComplete([milestones] {
      if (milestones) milestones->primeIfFirstRun();
    });
  });
}

}  // namespace

MilestoneSources milestoneSourcesOf(LibraryController& library, const PlaylistsController& playlists,
                                    std::function<TrackPtr(const QString& id)> trackFor) {
  MilestoneSources sources;
  sources.playlists = playlists.playlists().size();
  sources.albumSizes = albumSizesOf(library);
  sources.artistOf = [trackFor](const QString& id) {
    const TrackPtr track = trackFor(id);
    return track ? track->artist : QString();
  };
  sources.albumOf = [trackFor](const QString& id) -> std::optional<AlbumPlay> {
    const TrackPtr track = trackFor(id);
    if (!track || track->sourceId != u"local"_s) return std::nullopt;
    return AlbumPlay{albumFilterKeyOf(*track), track->trackNumber};
  };
  return sources;
}

SpacedChecks::SpacedChecks(std::function<void()> check, std::chrono::milliseconds spacing, TimerSource& timers,
                           std::function<qint64()> nowMs)
    : check_(std::move(check)), spacing_(spacing), timers_(timers), nowMs_(std::move(nowMs)) {}

SpacedChecks::~SpacedChecks() = default;

void SpacedChecks::poke() {
  const qint64 since = nowMs_() - lastMs_;
  if (since >= spacing_.count()) {
    runCheck();
    return;
  }
  if (pending_) return;
  pending_ = timers_.start(spacing_ - std::chrono::milliseconds(since), [this] { runCheck(); });
}

void SpacedChecks::runCheck() {
  pending_.reset();
  lastMs_ = nowMs_();
  check_();
}

std::unique_ptr<NotificationsWiring> NotificationsWiring::wire(Preferences& preferences,
                                                               std::unique_ptr<NotificationsService> service,
                                                               NavController& nav, HomeSettings& settings,
                                                               QDateTime now) {
  auto wiring = std::make_unique<NotificationsWiring>();
  wiring->service = std::move(service);
  NotificationsService* notices = wiring->service.get();
  notices->setWords(NotificationWords::of(L::of(), L::of().localeName()));
  notices->openStats = [&nav] { nav.openUtil(AppScreen::stats); };
  notices->openPodcasts = [&nav] { nav.openUtil(AppScreen::podcasts); };
  wiring->milestones = std::make_unique<MilestonesController>(preferences);
  // Read at every use, so a change of language reaches the next announcement.
  wiring->milestones->titleOf = [](MilestoneKind kind) { return milestoneTitleIn(L::of(), kind); };
  const QPointer<NotificationsService> held(notices);
  wiring->milestones->announce = [held](MilestoneKind, const QString& title) {
    if (!held) return;
    QCoro::Task<bool> showing = held->showMilestone(title);
  };
  QCoro::Task<> announcing = announceRecap(*notices, settings, std::move(now));
  return wiring;
}

QCoro::Task<> announceRecap(NotificationsService& service, HomeSettings& settings, QDateTime now) {
  const QPointer<NotificationsService> held(&service);
  co_await service.start();
  // The service goes with the container, the settings with it.
  if (!held) co_return;
  const std::optional<QDate> month = recapNoticeDue(now, settings.monthlyRecapNotify(), settings.recapNotifiedFor());
  if (!month) co_return;
  if (co_await held->showRecap(*month)) co_await settings.setRecapNotifiedFor(recapNoticeKey(now.date()));
}

void announceNewEpisodes(PodcastsController& podcasts, NotificationsService& service, HomeSettings& settings) {
  const QPointer<NotificationsService> held(&service);
  podcasts.onNewEpisodes = [held, &settings](const QString& sentence) {
    if (!held || !settings.notifPodcasts()) return;
    QCoro::Task<bool> showing = held->showNewEpisodes(sentence);
  };
}

void wireMilestoneChecks(NotificationsWiring& wiring, MilestoneInputs inputs, TimerSource& timers,
                         std::function<qint64()> nowMs) {
  MilestonesController* milestones = wiring.milestones.get();
  ListenLog& log = inputs.listenLog;
  const Done logLoaded = log.firstLoad();
  const Done libraryReady = inputs.libraryReady;
  milestones->facts = [inputs = std::move(inputs)] {
    return milestoneFactsFrom(inputs.listenLog.data(), inputs.stats.playCounts(),
                              milestoneSourcesOf(inputs.library, inputs.playlists, inputs.trackFor));
  };
  primeOnceLoaded(milestones, libraryReady, logLoaded);
  wiring.checks = std::make_unique<SpacedChecks>([milestones] { milestones->check(); },
                                                 NotificationsWiring::checkSpacing, timers, std::move(nowMs));
  SpacedChecks* checks = wiring.checks.get();
  QObject::connect(&log, &ListenLog::changed, milestones, [checks] { checks->poke(); });
}

}  // namespace pylo
