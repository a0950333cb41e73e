#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "core/util/timer_source.h"
#include "domain/library/track.h"
#include "playback/queue_handler.h"

namespace pylo {

// One slot of the queue; identity matters, so entries are held by pointer.
struct QueueEntry {
  TrackPtr track;
  bool pending = false;
  std::optional<QDateTime> filledAt;
  std::optional<QDateTime> failedAt;
};
using QueueEntryPtr = std::shared_ptr<QueueEntry>;

inline QueueEntryPtr makeEntry(TrackPtr track, bool pending = false) {
  auto entry = std::make_shared<QueueEntry>();
  entry->track = std::move(track);
  entry->pending = pending;
  return entry;
}

struct SessionTicket {
  int stamp = 0;
  bool byUser = false;
  bool ended = false;
};

enum class TransactionOutcome { done, timedOut };

enum class SessionPhase { cold, resolving, installing, live };

struct QueueState {
  SessionPhase phase = SessionPhase::live;
  int index = 0;
  qint64 position = 0;
  bool fromStart = false;
  int holds = 0;
};

class QueueModel;

// The only way to change the entry list or the session record; handed to a body by transact.
class QueueTransaction {
 public:
  explicit QueueTransaction(QueueModel& model) : model_(model) {}

  QCoro::Task<PlayerResult> insert(int index, QueueEntryPtr entry, MediaItem item,
                                   PlayableSource source);
  QCoro::Task<PlayerResult> removeAt(int index);
  QCoro::Task<PlayerResult> move(int from, int to);
  QCoro::Task<PlayerResult> fill(int index, PlayableSource source,
                                 std::optional<QDateTime> filledAt,
                                 std::optional<MediaItem> item = std::nullopt);
  QCoro::Task<PlayerResult> jumpTo(int index);
  QCoro::Task<PlayerResult> install(QList<QueueEntryPtr> entries, QList<MediaItem> items,
                                    QList<PlayableSource> sources, int start);
  QCoro::Task<PlayerResult> clear();
  QCoro::Task<PlayerResult> loadRestored(QList<QueueEntryPtr> entries, QList<MediaItem> items,
                                         QList<PlayableSource> sources, int index,
                                         qint64 position);
  void goLive();
  void restoreCold(const TrackList& tracks, int index, qint64 position);
  void insertCold(int index, TrackPtr track);
  void appendCold(TrackPtr track);
  void removeCold(int index);
  void moveCold(int from, int to);

 private:
  QueueModel& model_;
};

using QueueBody = std::function<QCoro::Task<PlayerResult>(QueueTransaction&)>;
using TransactResult = Expected<TransactionOutcome, PlayerError>;

// The play queue: entries parallel to the handler's sources, the counters that tell a stale
// operation from a current one, and the session record. Changes run as serialised
// transactions, each waiting at most waitDeadline for the one before.
class QueueModel {
 public:
  static constexpr std::chrono::milliseconds waitDeadline{20000};

  QueueModel(QueueHandler& handler, QueueState& state, TimerSource& timers = TimerSource::system());

  const QList<QueueEntryPtr>& entries() const { return entries_; }
  const QueueState& state() const { return state_; }
  int currentIndex() const;
  QueueEntryPtr currentEntry() const;
  TrackPtr currentTrack() const;
  TrackList tracks() const;
  int indexOf(const QueueEntryPtr& entry) const;
  TrackPtr trackAt(int index) const { return entries_.at(index)->track; }
  QList<int> playOrder() const;
  QList<QueueEntryPtr> ahead(bool wrap) const;
  TrackList refreshTracks(const QHash<QString, TrackPtr>& byId);

  int edits() const { return edits_; }
  int sessions() const { return sessions_; }
  int userSessions() const { return userSessions_; }
  int fetches() const { return fetches_; }
  std::optional<int> installIndex() const { return installIndex_; }

  SessionTicket beginSession(bool byUser = false);
  SessionTicket beginInstall();
  void endInstall(SessionTicket& ticket);
  void beginFetch() { ++fetches_; }
  void endFetch() { --fetches_; }
  void hold();
  void release();
  void beginRestoredLoad();
  void restoredLoadEnded();
  void seekRestored(qint64 ms) { state_.position = ms; }
  void aimRestored(int index);

  QCoro::Task<TransactResult> transact(QueueBody body, bool dropOnTimeout = true);

  // Called after the entry list was replaced wholesale.
  std::function<void()> onChanged;

 private:
  friend class QueueTransaction;
  void changedWholesale();
  // True when `predecessor` completed within the deadline.
  QCoro::Task<bool> waitAtMost(Done predecessor);

  QueueHandler& handler_;
  QueueState& state_;
  TimerSource& timers_;
  QList<QueueEntryPtr> entries_;
  std::optional<int> installIndex_;
  int edits_ = 0;
  int sessions_ = 0;
  int userSessions_ = 0;
  int fetches_ = 0;
  Done tail_;
};

}  // namespace pylo
