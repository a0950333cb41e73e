#pragma once

#include <QHash>
#include <QString>

#include "domain/library/track.h"

namespace pylo {

// What a media-server controller holds of its server's songs. `generation` moves with every
// sign-in and sign-out, so that a listing started before one is thrown away when it ends.
struct ServerSongs {
  TrackList songs;
  QHash<QString, TrackPtr> byId;
  bool refreshing = false;
  bool capped = false;
  int generation = 0;

  // A later song with the same id replaces an earlier one.
  void set(TrackList list) {
    byId.clear();
    byId.reserve(list.size());
    for (const TrackPtr& track : list) byId.insert(track->id, track);
    songs = std::move(list);
  }
  // A sign-in or sign-out: the old server's songs and any listing in flight are dropped.
  void restart() {
    ++generation;
    refreshing = false;
    capped = false;
    set({});
  }
};

}  // namespace pylo
