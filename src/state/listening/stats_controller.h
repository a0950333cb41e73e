#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/util/ordered_map.h"
#include "domain/listening/day_part.h"

namespace pylo {

class PendingTimer;
class StatsStore;
class TimerSource;

// Plays per song, in the order songs were first counted (or loaded).
using PlayCountMap = OrderedMap<qint64>;
// Plays per song per part of the day (by the part's stored name); a part without plays has
// no entry.
using PlayTimeMap = OrderedMap<OrderedMap<qint64>>;

// The one play counter: plays per song, the eight most recent songs and plays per song per
// part of the day. The count tables are saved 5 s after the first change since the last save
// (later plays do not restart the wait) or at once on `flush`; the recent songs at once on
// every play, except while saves are held.
class StatsController : public QObject {
  Q_OBJECT
 public:
  static constexpr int kRecents = 8;

  explicit StatsController(StatsStore& store, TimerSource* timers = nullptr, QObject* parent = nullptr);
  ~StatsController() override;

  // The local time of a play; the current time when unset.
  std::function<QDateTime()> clock;

  // Live tables; the same objects for the whole run, refilled by `reload`.
  const PlayCountMap& playCounts() const { return playCounts_; }
  const QStringList& recents() const { return recents_; }
  const PlayTimeMap& playTimes() const { return playTimes_; }

  void noteListen(const QString& trackId);

  // Every counted song, most plays first.
  QStringList mostPlayedIds() const;
  // The songs with plays in the part, most plays there first.
  QStringList idsForDayPart(DayPart part) const;
  qint64 dayPartPlays(const QString& trackId, DayPart part) const;

  // Writes pending count changes now (window hidden, quit, before a backup or a restore).
  void flush();
  // A restore is replacing the stored tables: nothing is written until `reload`.
  void holdSaves();
  // Reads all three tables from the store again and resumes saving.
  void reload();
  // Flushes; no listener is told afterwards.
  void dispose();

 signals:
  void changed();

 private:
  void load();
  void scheduleSave();
  void saveInBackground();
  void tell();

  StatsStore& store_;
  TimerSource& timers_;
  PlayCountMap playCounts_;
  QStringList recents_;
  PlayTimeMap playTimes_;
  std::unique_ptr<PendingTimer> saveTimer_;
  bool dirty_ = false;
  bool held_ = false;
  bool disposed_ = false;
};

}  // namespace pylo
