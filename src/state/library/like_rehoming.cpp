#include "state/library/like_rehoming.h"

#include <algorithm>

#include "state/library/favorites_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

const QString kRadioPrefix = u"radio|"_s;
const QString kPodcastPrefix = u"podcast|"_s;

bool isRadio(const Track& track) { return track.sourceId == u"radio"_s; }
bool isPodcast(const Track& track) { return track.sourceId == u"podcast"_s; }
QString stationKey(const Track& track) { return track.id.mid(kRadioPrefix.size()); }

std::optional<Station> findStation(const QList<Station>& stations, const QString& key) {
  const auto it = std::find_if(stations.begin(), stations.end(), [&key](const Station& s) { return s.key == key; });
  if (it == stations.end()) return std::nullopt;
  return *it;
}

}  // namespace

Station stationFromLikedTrack(const Track& track) {
  Station station;
  station.key = stationKey(track);
  station.name = track.title;
  station.stream = track.ref;
  station.favicon = track.artUrl.value_or(QString());
  return station;
}

void toggleLikeFor(const Track& track, FavoritesController& songs, FavoritesController& episodes,
                   RadioFavourites* radio) {
  if (isRadio(track)) {
    if (!radio) return;
    const QString key = stationKey(track);
    std::optional<Station> station = findStation(radio->favourites(), key);
    if (!station) station = findStation(radio->stationsOnShow(), key);
    if (!station) station = findStation(radio->popularStations(), key);
    radio->toggleFavourite(station ? *station : stationFromLikedTrack(track));
  } else if (isPodcast(track)) {
    episodes.toggle(track.id, track);
  } else {
    songs.toggle(track.id, track);
  }
}

bool likeStateFor(const Track& track, const FavoritesController& songs, const FavoritesController& episodes,
                  const RadioFavourites* radio) {
  if (isRadio(track)) return radio && radio->isFavourite(stationKey(track));
  if (isPodcast(track)) return episodes.isLiked(track.id);
  return songs.isLiked(track.id);
}

LikeRehomingPlan planLikeRehoming(const FavoritesController& songs) {
  LikeRehomingPlan plan;
  for (const QString& id : songs.idsNewestFirst()) {
    const TrackPtr snapshot = songs.snapshotFor(id);
    if (!snapshot) continue;
    if (id.startsWith(kRadioPrefix)) {
      plan.takeOut.append(id);
      plan.stations.append(stationFromLikedTrack(*snapshot));
    } else if (id.startsWith(kPodcastPrefix)) {
      plan.takeOut.append(id);
      plan.episodes.append(snapshot);
    }
  }
  return plan;
}

void applyLikeRehoming(const LikeRehomingPlan& plan, FavoritesController& songs, FavoritesController& episodes,
                       RadioFavourites* radio) {
  if (plan.takeOut.isEmpty()) return;
  if (radio) {
    // Oldest first: each goes to the front, so the newest old like ends first.
    for (auto it = plan.stations.crbegin(); it != plan.stations.crend(); ++it) {
      if (!radio->isFavourite(it->key)) radio->toggleFavourite(*it);
    }
  }
  TrackList oldestFirst = plan.episodes;
  std::reverse(oldestFirst.begin(), oldestFirst.end());
  episodes.addAll(oldestFirst);
  // Without radio favourites to take them, station likes stay where they are.
  QStringList takeOut = plan.takeOut;
  if (!radio) takeOut.removeIf([](const QString& id) { return id.startsWith(kRadioPrefix); });
  songs.removeAll(takeOut);
}

}  // namespace pylo
