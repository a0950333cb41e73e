#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/util/ordered_map.h"
#include "domain/library/pin.h"
#include "domain/library/track.h"
#include "domain/listening/day_part.h"
#include "domain/listening/play_order.h"
#include "domain/listening/listen_records.h"
#include "domain/playlists/playlist.h"

namespace pylo {

// What the library-fed home rails are made of, copied so that they can be computed on any
// thread: the library's songs, the play counts and the recent songs, the likes, the playlists.
struct HomeRailInputs {
  TrackList tracks;
  QHash<QString, TrackPtr> byId;
  // Newest first, each once.
  QStringList recents;
  OrderedMap<qint64> playCounts;
  // Plays per song and day part (by the day part's name).
  OrderedMap<OrderedMap<qint64>> dayPartPlays;
  QStringList likedNewestFirst;
  PlaylistList playlists;
  // Oldest first.
  QList<Pin> pins;
  // The listening log and the local date, for the song of this day in earlier years.
  ListenLogData listening;
  QDate today;
};

struct HomeAlbumTile {
  QString name;
  QString artist;
  TrackList tracks;
};

struct HomeArtistTile {
  QString name;
  TrackList tracks;
};

struct HomePlaylistTile {
  qint64 id = 0;
  QString name;
  std::optional<QString> cover;
  // The song of its first entry, when that entry is a known song.
  TrackPtr firstTrack;
  qsizetype entries = 0;
  TrackList tracks;
};

// A pin that still names something: its cover song and, for a group, its songs.
struct HomePinTile {
  Pin pin;
  QString name;
  TrackPtr cover;
  TrackList tracks;
};

struct HomeDayPart {
  DayPart part = DayPart::morning;
  TrackList tracks;
};

struct HomeRails {
  // At most 8, newest first.
  TrackList recent;
  // At most 2 of each, from the recent songs.
  QList<HomeAlbumTile> rotationAlbums;
  QList<HomeArtistTile> rotationArtists;
  // Every counted song, most plays first, with its count.
  TrackList mostPlayed;
  QList<qint64> mostPlayedCounts;
  // The parts of the day with plays, in the day's order.
  QList<HomeDayPart> dayParts;
  // The 4 newest songs, and how many songs the library holds.
  TrackList added;
  qsizetype librarySongs = 0;
  TrackList liked;
  QList<HomePlaylistTile> playlists;
  // The pins that still resolve, at most 24, in their stored order; whether any is stored.
  QList<HomePinTile> pinned;
  bool pinsStored = false;
  // The most heard song of this date in the nearest earlier year whose song is still known.
  TrackPtr onThisDay;
  int onThisDayYears = 0;
};

inline constexpr int homeRecentLimit = 8;
inline constexpr int homeAddedLimit = 4;
inline constexpr int homeRotationLimit = 2;
inline constexpr int homePinLimit = 24;


HomeRails computeHomeRails(const HomeRailInputs& inputs);

}  // namespace pylo
