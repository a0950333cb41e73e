#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace pylo {

// The little a restore keeps of a song the library did not hold.
struct SongRef {
  QString id;
  QString title;
  QString artist;
  qint64 durationMs = 0;

  bool operator==(const SongRef&) const = default;
};

// A restored playlist's song set aside until the library holds it; `held` entries count among
// the restored songs the automatic settings copy waits for.
struct LeftBehindEntry {
  qint64 playlist = 0;
  int index = 0;
  SongRef song;
  bool held = false;

  QString key() const { return QString::number(playlist) + u':' + QString::number(index); }
  bool operator==(const LeftBehindEntry&) const = default;
};

using LeftBehindList = QList<LeftBehindEntry>;
// Entry key → id of the cloud track standing in for it.
using StandIns = QMap<QString, QString>;
// Playlist id → its entries.
using PlaylistEntries = QHash<qint64, QStringList>;
// Song reference id → matching track id.
using SongMatches = QHash<QString, QString>;

// Unreadable text gives none; unreadable entries are skipped.
LeftBehindList leftBehindFromJson(const std::optional<QString>& text);
QString leftBehindJson(const LeftBehindList& entries);
// Lenient: members whose value is not a text are skipped.
StandIns standInsFromJson(const std::optional<QString>& text);
QString standInsJson(const StandIns& standIns);

// The entries' songs, each id once, in order.
QList<SongRef> distinctSongs(const LeftBehindList& entries);

struct Placed {
  LeftBehindList missing;
  PlaylistEntries changed;
};

// Puts matched songs back at their old places, less the songs of the same playlist still
// missing before them; entries of vanished playlists and songs already there are dropped.
Placed placeLeftBehind(const LeftBehindList& entries, const SongMatches& matches, const PlaylistEntries& playlists);

}  // namespace pylo
