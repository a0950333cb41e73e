#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "domain/library/missing_song.h"
#include "domain/library/track.h"
#include "domain/playlists/left_behind.h"
#include "domain/playlists/missing_matches.h"

namespace pylo {

class SettingsStore;

// What the relinker reads and does; every member is filled by the wiring. Those of restores
// and cloud songs stay empty in builds without them: nothing is restoring, there are no cloud
// songs and no song matches.
struct RelinkerHooks {
  // The library's songs: a new list whenever the library changed.
  std::function<TrackList()> libraryTracks;
  // Neither loading nor scanning.
  std::function<bool()> libraryIdle;
  std::function<PlaylistEntries()> playlistIds;
  std::function<void(qint64 id, const QStringList& ids)> setTracks;
  std::function<bool()> restoreApplying;
  std::function<MissingSongMap()> placeholders;
  // Playlist id → entries filled there.
  std::function<QHash<qint64, int>(const MissingMatches& fills)> fillPlaceholders;
  std::function<std::optional<QString>(qint64 id)> playlistName;
  // Cloud songs with a file in the cloud: a new list only when they changed.
  std::function<TrackList()> cloudTracks;
  std::function<void(const TrackList& tracks)> rememberTracks;
  std::function<QCoro::Task<SongMatches>(QList<SongRef> songs, TrackList tracks)> matchSongs;
  std::function<QCoro::Task<MissingMatches>(MissingSongMap placeholders, TrackList changed, TrackList all)>
      matchMissing;
};

// From this many library songs on, placeholders are matched off the UI thread.
inline constexpr qsizetype kMatchOffUiFrom = 300;

// matchMissingSongs on the UI thread for small libraries, else in a short-lived worker (and on
// the UI thread when that fails).
QCoro::Task<MissingMatches> matchMissingInBackground(MissingSongMap placeholders, TrackList changed, TrackList all);

// Heals playlist entries as songs arrive, without any screen: placeholders get a library song
// once it is a sure match, and left-behind songs of restored playlists go back to their
// places (with cloud songs standing in meanwhile). Tells `changed` after it saved its state and
// after it filled placeholders.
class PlaylistRelinker : public QObject {
  Q_OBJECT
 public:
  PlaylistRelinker(RelinkerHooks hooks, SettingsStore& settings, QObject* parent = nullptr);
  ~PlaylistRelinker() override;

  // Set by the root shell: shows one sentence.
  std::function<void(const QString& text)> announce;

  void libraryChanged();
  void playlistsChanged();
  void cloudChanged(bool force = false);
  // Running work ends without writing, announcing or notifying.
  void dispose();

  const LeftBehindList& leftBehind() const { return leftBehind_; }
  const StandIns& standIns() const { return standIns_; }

 signals:
  void changed();

 private:
  struct Seen {
    QString artist;
    qint64 durationMs = 0;
    QString title;
  };

  bool restoring() const;
  bool idle() const;
  QCoro::Task<> relink(TrackList changedTracks, TrackList all);
  QCoro::Task<> relinkLeftBehind(TrackList changedTracks);
  QCoro::Task<> fillPlaceholders(TrackList changedTracks, TrackList all);
  QCoro::Task<> standInFromCloud(LeftBehindList entries, TrackList cloud);
  void afterRelink();
  void afterStandIns();
  void announceFills(const QHash<qint64, int>& filled);
  void save();

  RelinkerHooks hooks_;
  SettingsStore& settings_;
  LeftBehindList leftBehind_;
  StandIns standIns_;
  std::optional<TrackList> lastLibrary_;
  std::optional<TrackList> lastCloud_;
  std::optional<QHash<QString, Seen>> snapshot_;
  bool running_ = false;
  bool libraryPending_ = false;
  bool cloudPending_ = false;
  bool disposed_ = false;
};

}  // namespace pylo
