#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "domain/library/track.h"

namespace pylo {

class L;

// What music dropped on a playlist's page adds: the library songs not in it yet, each once
// (for the liked songs, not liked yet), and how many dropped files are not in the library.
struct PlaylistDropPlan {
  TrackList taken;
  int notInLibrary = 0;
};

// `dropped` holds a track per dropped file (outside files as "external" tracks); `existing` the
// ids the playlist holds; `alreadyLiked` is set for the liked songs' page.
PlaylistDropPlan planPlaylistDrop(const TrackList& dropped, const QStringList& existing,
                                  const std::function<bool(const Track&)>& alreadyLiked = {});

// "Added 2 songs to Road trip", or "Already in Road trip", then the files left out and the
// items skipped.
QString playlistDropMessage(const L& l, const QString& playlist, const PlaylistDropPlan& plan, int skipped);

}  // namespace pylo
