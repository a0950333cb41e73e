#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QObject>

#include "core/util/timer_source.h"
#include "domain/listening/listening_stats.h"

namespace pylo {

// The statistics page's counter: keeps the last count and, while the page is shown, counts
// again 300 ms after its inputs change; while hidden it only marks the count stale.
class ListeningStatsController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
 public:
  // Where the inputs of a count come from, filled by whoever makes the controller.
  struct Inputs {
    std::function<const ListenLogData&()> log;
    std::function<StatsLibrary()> library;
    std::function<QDate()> today;  // the day the current streak counts from
  };

  explicit ListeningStatsController(Inputs inputs, TimerSource& timers = TimerSource::system(),
                                    QObject* parent = nullptr);
  ~ListeningStatsController() override;

  // Hears `signal` of `sender` as a change of the inputs, until dispose.
  template <typename Sender, typename Signal>
  void listenTo(const Sender* sender, Signal signal) {
    connections_.push_back(connect(sender, signal, this, &ListeningStatsController::inputsChanged));
  }

  // The count of `query`: the kept one when the query and the inputs are unchanged, else a
  // new count at once. Does not notify.
  const ListeningStats& statsFor(const StatsQuery& query);

  bool shown() const { return shown_; }
  void setShown(bool shown);

  // Stops hearing the inputs and drops a pending recount; nothing is told after it.
  void dispose();

  void inputsChanged();

 signals:
  // A recount replaced the kept count.
  void changed();
  void shownChanged();

 private:
  void count();

  Inputs inputs_;
  TimerSource& timers_;
  std::vector<QMetaObject::Connection> connections_;
  std::optional<StatsQuery> query_;
  std::optional<ListeningStats> cached_;
  std::unique_ptr<PendingTimer> recount_;
  bool shown_ = true;
  bool stale_ = false;
  bool disposed_ = false;
};

}  // namespace pylo
