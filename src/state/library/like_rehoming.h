#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "domain/library/track.h"
#include "domain/radio/station.h"

namespace pylo {

class FavoritesController;

// What the like routing needs of the radio controller: its station favourites and the
// station lists it has on show.
class RadioFavourites {
 public:
  virtual ~RadioFavourites() = default;
  virtual bool isFavourite(const QString& key) const = 0;
  // Removes every favourite with the station's key, or puts the station first.
  virtual void toggleFavourite(const Station& station) = 0;
  virtual QList<Station> favourites() const = 0;
  virtual QList<Station> stationsOnShow() const = 0;
  virtual QList<Station> popularStations() const = 0;
};

// Old likes of stations and episodes found among the liked songs, newest like first.
struct LikeRehomingPlan {
  QStringList takeOut;
  TrackList episodes;
  QList<Station> stations;
};

// A like of a track goes to its proper place: stations to the radio favourites, podcast
// episodes to the liked episodes, every other track to the liked songs.
void toggleLikeFor(const Track& track, FavoritesController& songs, FavoritesController& episodes,
                   RadioFavourites* radio);
bool likeStateFor(const Track& track, const FavoritesController& songs, const FavoritesController& episodes,
                  const RadioFavourites* radio);

LikeRehomingPlan planLikeRehoming(const FavoritesController& songs);
void applyLikeRehoming(const LikeRehomingPlan& plan, FavoritesController& songs, FavoritesController& episodes,
                       RadioFavourites* radio);
Station stationFromLikedTrack(const Track& track);

}  // namespace pylo
