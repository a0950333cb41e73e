#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include "domain/library/track.h"

namespace pylo {

class Preferences;

// Where one list of likes lives: the ids as a string list, the snapshots as one JSON object
// of compact tracks.
class FavoritesStore {
 public:
  FavoritesStore(Preferences& preferences, QString idsKey, QString snapshotsKey);

  // Oldest like first, repeats collapsed.
  QStringList loadIds() const;
  // An unreadable value is set aside and reads as no snapshots; entries without the required
  // fields are skipped.
  QHash<QString, TrackPtr> loadSnapshots() const;
  // Snapshots in the order of `ids`. Not awaited.
  void save(const QStringList& ids, const QHash<QString, TrackPtr>& snapshots);

 private:
  Preferences& prefs_;
  QString idsKey_;
  QString snapshotsKey_;
};

// One list of liked ids, oldest first, with a snapshot of every liked track that is not a
// local file so that it can still be shown and played. Tracks of refused sources are never
// liked here.
class FavoritesController : public QObject {
  Q_OBJECT
 public:
  FavoritesController(FavoritesStore& store, QSet<QString> refuses = {}, QObject* parent = nullptr);

  bool isLiked(const QString& id) const { return likedSet_.contains(id); }
  QStringList idsNewestFirst() const;
  // Oldest first, as stored.
  const QStringList& ids() const { return liked_; }
  int count() const { return int(liked_.size()); }
  TrackPtr snapshotFor(const QString& id) const { return snapshots_.value(id); }
  bool refuses(const QString& sourceId) const { return refuses_.contains(sourceId); }

  void toggle(const QString& id, const Track& track);
  // The ids newly liked, in order.
  QStringList addAll(const TrackList& tracks);
  void removeAll(const QStringList& ids);
  // The liked tracks newest first: the library's own first, else the snapshot.
  TrackList resolve(const QHash<QString, TrackPtr>& byId) const;
  // Puts back likes just removed at their places in `order` (the liked order before removal).
  void restore(const TrackList& tracks, const QStringList& order);

 signals:
  void changed();

 private:
  void add(const QString& id);
  void keepSnapshot(const Track& track);
  void save();

  FavoritesStore& store_;
  QSet<QString> refuses_;
  QStringList liked_;
  QSet<QString> likedSet_;
  QHash<QString, TrackPtr> snapshots_;
};

}  // namespace pylo
