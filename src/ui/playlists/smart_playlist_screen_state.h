#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "domain/playlists/smart_playlist.h"
#include "ui/library/group_player.h"
#include "ui/library/group_tracks_model.h"

namespace pylo {

class LibraryController;
class SmartPlaylistsController;

// The page of one smart playlist: its rules evaluated again against the library on every
// change of what they read (`sync`), the header's one line and the empty and busy states.
class SmartPlaylistScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the smart playlist page's view")
  Q_PROPERTY(qint64 playlistId READ playlistId WRITE setPlaylistId NOTIFY playlistChanged)
  Q_PROPERTY(bool found READ found NOTIFY playlistChanged)
  Q_PROPERTY(QString name READ name NOTIFY playlistChanged)
  Q_PROPERTY(QString line READ line NOTIFY playlistChanged)
  Q_PROPERTY(bool readable READ readable NOTIFY playlistChanged)
  Q_PROPERTY(int count READ count NOTIFY playlistChanged)
  Q_PROPERTY(bool libraryBusy READ libraryBusy NOTIFY playlistChanged)
  Q_PROPERTY(QString emptyBody READ emptyBody NOTIFY playlistChanged)
  Q_PROPERTY(pylo::GroupTracksModel* tracks READ tracks CONSTANT)

 public:
  SmartPlaylistScreenState(SmartPlaylistsController& smart, LibraryController& library, GroupPlayer player,
                           QObject* parent = nullptr);

  qint64 playlistId() const { return id_; }
  void setPlaylistId(qint64 id);

  bool found() const { return playlist_.has_value(); }
  const std::optional<SmartPlaylist>& playlist() const { return playlist_; }
  QString name() const { return playlist_ ? playlist_->name : QString(); }
  // "12 songs · 48 min · liked and year is at least 2000"
  QString line() const;
  // False while some stored rule cannot be read; the songs are then the last ones it had.
  bool readable() const { return !playlist_ || playlist_->readable(); }
  int count() const { return tracks_.count(); }
  bool libraryBusy() const;
  QString emptyBody() const;
  GroupTracksModel* tracks() { return &tracks_; }

  Q_INVOKABLE void play();
  Q_INVOKABLE void shuffle();
  Q_INVOKABLE void playFrom(int row);

  // Evaluates again; connected to every source of what the rules read.
  void sync();
  void playerChanged();

 signals:
  void playlistChanged();

 private:
  SmartPlaylistsController& smart_;
  LibraryController& library_;
  GroupPlayer player_;
  qint64 id_ = 0;
  std::optional<SmartPlaylist> playlist_;
  qint64 totalMs_ = 0;
  GroupTracksModel tracks_{QStringLiteral("smart-")};
};

}  // namespace pylo
