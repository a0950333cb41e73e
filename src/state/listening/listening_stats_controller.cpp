#include "state/listening/listening_stats_controller.h"

#include <chrono>

namespace pylo {

using namespace std::chrono_literals;

ListeningStatsController::ListeningStatsController(Inputs inputs, TimerSource& timers, QObject* parent)
    : QObject(parent), inputs_(std::move(inputs)), timers_(timers) {}

ListeningStatsController::~ListeningStatsController() { dispose(); }

const ListeningStats& ListeningStatsController::statsFor(const StatsQuery& query) {
  if (cached_ && !stale_ && query_ == query) return *cached_;
  query_ = query;
  stale_ = false;
  recount_.reset();
  count();
  return *cached_;
}

void ListeningStatsController::setShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  if (!shown_ && recount_) {
    recount_.reset();
    stale_ = true;
  }
  emit shownChanged();
}

void ListeningStatsController::inputsChanged() {
  if (disposed_ || !query_) return;
  if (!shown_) {
    stale_ = true;
    return;
  }
  if (recount_) return;
  recount_ = timers_.start(300ms, [this] {
    recount_.reset();
    if (!query_) return;
    stale_ = false;
    count();
    emit changed();
  });
}

void ListeningStatsController::dispose() {
  if (disposed_) return;
  disposed_ = true;
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  recount_.reset();
}

void ListeningStatsController::count() {
  cached_ = countListeningStats(*query_, inputs_.log(), inputs_.library(), inputs_.today());
}

}  // namespace pylo
