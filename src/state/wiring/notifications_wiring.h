#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "core/async/completion.h"
#include "data/notifications/notifications_service.h"
#include "domain/library/track.h"
#include "state/listening/milestones_controller.h"
#include "state/listening/streak_reminder.h"

namespace pylo {

class HomeSettings;
class LibraryController;
class ListenLog;
class NavController;
class PendingTimer;
class PlaylistsController;
class PodcastsController;
class Preferences;
class StatsController;
class TimerSource;

// Runs `check` at most once per spacing: a poke once the spacing has passed since the last
// check checks at once (the first poke always does), an earlier one starts a timer for the
// rest of the spacing unless one is waiting.
class SpacedChecks {
 public:
  SpacedChecks(std::function<void()> check, std::chrono::milliseconds spacing, TimerSource& timers,
               std::function<qint64()> nowMs);
  ~SpacedChecks();

  void poke();

 private:
  void runCheck();

  std::function<void()> check_;
  std::chrono::milliseconds spacing_;
  TimerSource& timers_;
  std::function<qint64()> nowMs_;
  qint64 lastMs_ = 0;
  std::unique_ptr<PendingTimer> pending_;
};

// What the milestones are judged on.
struct MilestoneInputs {
  LibraryController& library;
  Done libraryReady;
  ListenLog& listenLog;
  PlaylistsController& playlists;
  StatsController& stats;
  std::function<TrackPtr(const QString& id)> trackFor;
};

// The library's and the playlists' side of the facts as they stand: albums keyed as the
// library groups them (name and album artist), a local song's album by the same key.
MilestoneSources milestoneSourcesOf(LibraryController& library, const PlaylistsController& playlists,
                                    std::function<TrackPtr(const QString& id)> trackFor);

// The notifications service with the words of the active language and the pages its taps
// open, and the milestones controller with its titles in that language, announcing each
// unlock through the service.
struct NotificationsWiring {
  static constexpr std::chrono::seconds checkSpacing{180};

  std::unique_ptr<NotificationsService> service;
  std::unique_ptr<MilestonesController> milestones;
  // Made by `wireMilestoneChecks`.
  std::unique_ptr<SpacedChecks> checks;
  // The daily listening-streak reminder, made in the "streak reminder" step.
  std::unique_ptr<StreakReminder> streak;

  // Starts the service and, once it is up, gives the monthly recap notice when one is due
  // at `now`.
  static std::unique_ptr<NotificationsWiring> wire(Preferences& preferences, std::unique_ptr<NotificationsService> service,
                                                   NavController& nav, HomeSettings& settings, QDateTime now);
};

// The previous month's recap notice when it is due at `now`; once a server took it, the
// month is remembered, so that it comes once.
QCoro::Task<> announceRecap(NotificationsService& service, HomeSettings& settings, QDateTime now);

// The podcasts' new-episode sentences go to `show` while "New episodes" is switched on.
void wireEpisodeNotices(PodcastsController& podcasts, HomeSettings& settings,
                        std::function<void(const QString& sentence)> show);

// Installs the facts of the moment, primes the milestones once both the library and the listen
// log have loaded, and checks after changes of the log at most once per `checkSpacing`.
void wireMilestoneChecks(NotificationsWiring& wiring, MilestoneInputs inputs, TimerSource& timers,
                         std::function<qint64()> nowMs);

}  // namespace pylo
