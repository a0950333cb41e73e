#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/util/ordered_map.h"
#include "domain/library/song_mark.h"
#include "state/library/mark_map_store.h"

namespace pylo {

// "songMarks": the song marks by track id.
class SongMarksStore : public MarkMapStore<SongMark> {
 public:
  explicit SongMarksStore(Preferences& preferences);
};

// The user's marks on single songs: a star rating, a note and the never-play flag. Every
// change is saved at once.
class SongMarksController : public QObject {
  Q_OBJECT
 public:
  explicit SongMarksController(SongMarksStore& store, QObject* parent = nullptr);

  SongMark markFor(const QString& id) const;
  std::optional<int> starsFor(const QString& id) const { return markFor(id).stars; }
  QString noteFor(const QString& id) const { return markFor(id).note; }
  bool isNeverPlay(const QString& id) const { return markFor(id).neverPlay; }
  bool playable(const QString& id) const { return !isNeverPlay(id); }
  QStringList neverPlayIds() const;

  // A rating equal to the current one clears it instead.
  void setStars(const QString& id, int stars);
  void clearStars(const QString& id);
  void setNote(const QString& id, const QString& note);
  void setNeverPlay(const QString& id, bool value);

 signals:
  void changed();

 private:
  void update(const QString& id, const std::function<void(SongMark&)>& change);

  SongMarksStore& store_;
  OrderedMap<SongMark> marks_;
};

}  // namespace pylo
