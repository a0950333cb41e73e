#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

#include "domain/library/missing_song.h"
#include "domain/playlists/playlist.h"
#include "domain/library/track.h"

namespace pylo {

class LibrarySettings;
class PendingTimer;
class PlaylistStore;
class TimerSource;
enum class PrefWrite;
struct AppLines;

// Placeholder id → track id, in the caller's order.
using PlaceholderFills = QList<std::pair<QString, QString>>;

// What a user's choices of library songs for placeholders came to.
struct ChosenFills {
  int alreadyThere = 0;
  int filled = 0;
};

// The one owner of the playlists and of the placeholder records for the whole run. Every edit
// tells the listeners (`changed`) and is written 3 s after the first change since the last
// save, or at once on `flush`.
class PlaylistsController : public QObject {
  Q_OBJECT
 public:
  PlaylistsController(PlaylistStore& store, LibrarySettings& settings, TimerSource* timers = nullptr,
                      QObject* parent = nullptr);
  ~PlaylistsController() override;

  // Run at the start of every save that writes (the track memory's flush).
  std::function<void()> beforeSave;
  // The names of new playlists; the catalogue's English words when unset.
  std::function<const AppLines&()> lines;
  std::function<qint64()> nowMs;
  // Cover files are deleted only inside this folder; none keeps every file.
  std::optional<QString> coversFolder;

  // Reading
  const PlaylistList& playlists() const { return playlists_; }
  std::optional<Playlist> byId(qint64 id) const;
  // Every entry of every playlist.
  QSet<QString> allEntryIds() const;

  // Edits
  Playlist create(const QString& name);
  Playlist createWithTracks(const QString& name, const QStringList& ids, const MissingSongMap& missing = {});
  Playlist createFromQueue(const TrackList& tracks);
  Playlist restore(qint64 id, const QString& name, const QStringList& ids);
  void rename(qint64 id, const QString& name);
  void remove(qint64 id);  // `delete`
  void addTrack(qint64 id, const QString& trackId);
  void appendTracks(qint64 id, const QStringList& ids);
  void toggleTrack(qint64 id, const QString& trackId);
  void removeTracks(qint64 id, const QSet<QString>& ids);
  void removeTrackAt(qint64 id, int index);
  void insertTrackAt(qint64 id, int index, const QString& trackId);
  void insertTracksAt(qint64 id, const QList<std::pair<int, QString>>& pairs);
  int removeDuplicates(qint64 id);
  void setTracks(qint64 id, const QStringList& ids);
  void setDescription(qint64 id, const QString& text);
  void setFolder(qint64 id, const std::optional<QString>& folder);
  void setCover(qint64 id, const std::optional<QString>& path);

  // Folders
  QStringList folders() const;
  PlaylistList inFolder(const std::optional<QString>& name) const;
  QStringList collapsedFolders() const;
  bool isCollapsed(const QString& name) const;
  void toggleFolder(const QString& name);
  void renameFolder(const QString& name, const QString& newName);
  void deleteFolder(const QString& name);

  // Placeholders
  std::optional<MissingSong> missingFor(const QString& id) const;
  MissingSongMap placeholders() const;
  QStringList placeholdersIn(qint64 playlistId) const;
  QStringList toCheckIn(qint64 playlistId, const std::function<bool(const QString& trackId)>& test) const;
  // Playlist id → entries filled there, only playlists where any was.
  QHash<qint64, int> fillPlaceholders(const PlaceholderFills& fills);
  ChosenFills fillChosen(const PlaceholderFills& choices);
  void leaveMissing(const QString& id);
  void attachDeezer(const QString& id, const CatalogueMatch& match);
  int updateMissing(const MissingSongMap& records);

  // Saving
  void flush();
  void dispose();

 signals:
  void changed();

 private:
  void setMissing(MissingSongMap next);
  void indexMissing();
  const MissingSong* recordOf(const QString& id) const;
  const AppLines& appLines() const;
  Playlist appendNew(Playlist playlist);
  Playlist createWithTracks(const QString& name, const QStringList& ids, const MissingSongMap& missing,
                            bool imported);
  // Replaces the playlist with that id by `edit` of it (none there: the list stays) and saves.
  void editPlaylist(qint64 id, const std::function<void(Playlist&)>& edit);
  void setPlaylists(PlaylistList playlists);
  void persist();
  void forgetCover(const std::optional<QString>& cover);
  QCoro::Task<> settle(QCoro::Task<PrefWrite> joined, QCoro::Task<PrefWrite> lists,
                       std::optional<QCoro::Task<PrefWrite>> alone, quint64 edit, MissingSongMap retired);

  PlaylistStore& store_;
  LibrarySettings& settings_;
  TimerSource& timers_;
  PlaylistList playlists_;
  MissingSongMap missing_;
  // Where each placeholder id's record sits in `missing_`.
  QHash<QString, qsizetype> missingAt_;
  MissingSongMap retired_;
  bool dirty_ = false;
  quint64 edits_ = 0;                  // counts the save steps
  std::optional<quint64> writing_;     // the save step whose writes are under way
  bool disposed_ = false;
  std::unique_ptr<PendingTimer> saveTimer_;
};

}  // namespace pylo
