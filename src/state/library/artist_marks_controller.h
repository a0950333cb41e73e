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

// "artistMarks": the artist marks by name.
class ArtistMarksStore : public MarkMapStore<ArtistMark> {
 public:
  explicit ArtistMarksStore(Preferences& preferences);
};

// The user's marks on artists, named as shown with blanks trimmed: a like and a rating.
// Every change is saved at once.
class ArtistMarksController : public QObject {
  Q_OBJECT
 public:
  explicit ArtistMarksController(ArtistMarksStore& store, QObject* parent = nullptr);

  bool isLiked(const QString& name) const;
  std::optional<int> starsFor(const QString& name) const;
  // The most recently liked first.
  QStringList likedNewestFirst() const;

  void toggleLike(const QString& name);
  // A rating equal to the current one clears it instead.
  void setStars(const QString& name, int stars);
  void clearStars(const QString& name);

 signals:
  void changed();

 private:
  ArtistMark markFor(const QString& name) const;
  void update(const QString& name, const std::function<void(ArtistMark&)>& change);

  ArtistMarksStore& store_;
  OrderedMap<ArtistMark> marks_;
};

}  // namespace pylo
