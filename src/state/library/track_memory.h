#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "core/util/ordered_map.h"
#include "domain/library/track.h"

namespace pylo {

class Preferences;
class PendingTimer;
class TimerSource;

// "trackMemory": the remembered songs as one JSON object of compact tracks, oldest first.
class TrackMemoryStore {
 public:
  explicit TrackMemoryStore(Preferences& preferences);

  // An unreadable value is set aside and reads as empty; members that are no track are dropped.
  OrderedMap<TrackPtr> load() const;
  // Not awaited.
  void save(const OrderedMap<TrackPtr>& tracks);

  Preferences& preferences() const { return prefs_; }

 private:
  Preferences& prefs_;
};

// The last known record of songs that are not local files, so that an id met in a playlist,
// a like, a pin or a restored queue can still be shown and played after a restart. At most
// 400 are kept beyond those in use and those restored from a backup in this run.
class TrackMemory : public QObject {
  Q_OBJECT
 public:
  static constexpr int kLimit = 400;

  explicit TrackMemory(TrackMemoryStore& store, TimerSource* timers = nullptr, QObject* parent = nullptr);
  ~TrackMemory() override;

  // Ids that are never evicted; unset: none.
  std::function<QSet<QString>()> inUse;

  TrackPtr get(const QString& id) const;
  qsizetype size() const { return tracks_.size(); }
  // Oldest first.
  QStringList ids() const { return tracks_.keys(); }

  void remember(const TrackPtr& track);
  void rememberAll(const TrackList& tracks);
  // Saved at once; kept for the run whatever comes after.
  void restoreCarried(const TrackList& tracks);
  // Saved at once when any was dropped.
  void forgetSource(const QString& sourceId);
  void flush();
  void dispose();

 signals:
  void changed();

 private:
  bool add(const Track& track);
  void evict();
  void scheduleSave();
  void notify();

  TrackMemoryStore& store_;
  TimerSource& timers_;
  OrderedMap<TrackPtr> tracks_;
  QSet<QString> carried_;
  bool dirty_ = false;
  bool disposed_ = false;
  std::unique_ptr<PendingTimer> saveTimer_;
};

}  // namespace pylo
