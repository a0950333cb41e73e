#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "core/util/ordered_map.h"
#include "domain/listening/listen_records.h"

namespace pylo {

class L;

// The sixteen listening achievements, in their shown order.
enum class MilestoneKind {
  firstHour,
  tenHours,
  hundredHours,
  fiveHundredHours,
  hundredSpins,
  thousandSpins,
  hundredSongs,
  onRepeat,
  weekStreak,
  monthStreak,
  marathon,
  nightOwl,
  earlyBird,
  explorer,
  curator,
  wholeAlbum,
};
inline constexpr int kMilestoneKinds = 16;

// The name a kind is remembered by in "milestonesSeen" ("firstHour" …).
QString milestoneName(MilestoneKind kind);
qint64 milestoneGoal(MilestoneKind kind);

struct Milestone {
  MilestoneKind kind = MilestoneKind::firstHour;
  QString title;     // the English title
  double value = 0;  // hours for the kinds measured in hours, else a whole number
  qint64 goal = 0;

  bool unlocked() const { return value >= double(goal); }
  // value / goal clamped to 0..1; 1 for a goal below 1.
  double progress() const;
};

// The figures the goals are measured on.
struct MilestoneFacts {
  qint64 totalMs = 0;
  qint64 plays = 0;
  qint64 distinctTracks = 0;
  qint64 topPlays = 0;
  qint64 longestStreak = 0;
  qint64 longestSessionMs = 0;
  qint64 nightMs = 0;    // the log's parts 0 and 5 (20:00 to 03:59)
  qint64 morningMs = 0;  // the log's parts 1 and 2 (04:00 to 11:59)
  qint64 artists = 0;
  qint64 playlists = 0;
  qint64 wholeAlbums = 0;
};

// The sixteen milestones of the facts, in kind order.
QList<Milestone> computeMilestones(const MilestoneFacts& facts);

// A heard song of an album, by the album's key (album and album artist, as the library groups
// albums) and its track number.
struct AlbumPlay {
  QString album;
  std::optional<int> trackNumber;
};

// Album key to its number of songs in the library.
using AlbumSizes = QHash<QString, int>;

// How many different albums were heard whole: track 1 to the last in order, with nothing
// between them but songs the lookup does not know (which are left out of `plays`).
int wholeAlbumsHeard(const QList<AlbumPlay>& plays, const AlbumSizes& sizes);

// What the facts are gathered from besides the log and the play counts.
struct MilestoneSources {
  qint64 playlists = 0;
  AlbumSizes albumSizes;
  // A song's artist; the empty text for a song nobody knows.
  std::function<QString(const QString& trackId)> artistOf;
  // A local song's album key and track number; none for every other song.
  std::function<std::optional<AlbumPlay>(const QString& trackId)> albumOf;
};

MilestoneFacts milestoneFactsFrom(const ListenLogData& log, const OrderedMap<qint64>& playCounts,
                                  const MilestoneSources& sources);

// The kind's title and description from a catalogue.
QString milestoneTitleIn(const L& catalogue, MilestoneKind kind);
QString milestoneBlurbIn(const L& catalogue, MilestoneKind kind);

}  // namespace pylo
