#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "domain/library/track.h"
#include "domain/playlists/playlist.h"

namespace pylo {

class FavoritesController;
class LibraryController;
class PlaylistsController;

// The songs of the picker, each with whether it is in the target already.
class PickerModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)
 public:
  enum Role { TitleRole = Qt::UserRole + 1, ArtistRole, InRole, HasTrackRole, CoverPathRole, CoverUrlRole,
              GradientStartRole, GradientEndRole };
  using QAbstractListModel::QAbstractListModel;

  void setSongs(TrackList songs, QSet<QString> in);
  const TrackList& songs() const { return songs_; }
  bool in(int index) const { return index >= 0 && index < songs_.size() && in_.contains(songs_.at(index)->id); }
  int count() const { return int(songs_.size()); }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  TrackList songs_;
  QSet<QString> in_;
};

// The song picker: adds library songs to one playlist, or likes them (the id -1), one by one
// or all those shown at once, narrowed by a search and by the picker's own song view.
class PickerState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the picker page's view")
  Q_PROPERTY(bool valid READ valid NOTIFY changed)
  Q_PROPERTY(bool liked READ liked CONSTANT)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
  // "addAll", "allIn" or "" (nothing shown).
  Q_PROPERTY(QString leading READ leading NOTIFY changed)
  Q_PROPERTY(QString leadingLabel READ leadingLabel NOTIFY changed)
  // "rows", "busy" or "empty".
  Q_PROPERTY(QString body READ body NOTIFY changed)
  Q_PROPERTY(pylo::PickerModel* songs READ songs CONSTANT)
 public:
  struct Ports {
    LibraryController& library;
    FavoritesController& favorites;
    PlaylistsController& playlists;
    // A toast with its Undo.
    std::function<void(const QString& message, std::function<void()> undo)> toast;
  };

  PickerState(Ports ports, qint64 playlistId, QObject* parent = nullptr);

  bool valid() const { return target().has_value(); }
  bool liked() const { return playlistId_ == Playlist::likedId; }
  QString title() const;
  QString search() const { return search_; }
  void setSearch(const QString& text);
  QString leading() const;
  QString leadingLabel() const;
  QString body() const;
  PickerModel* songs() const { return model_.get(); }
  // The shown songs that are not in the target yet, in their order.
  TrackList notYetIn() const;

  // Likes or unlikes, or adds a song not in the playlist; false when the song is in the
  // playlist already and adding it again needs the user's yes (`addAgain`).
  Q_INVOKABLE bool tap(int index);
  Q_INVOKABLE void addAgain(int index);
  Q_INVOKABLE QString alreadyBody(int index) const;
  Q_INVOKABLE void addAll();

  void catalogueReplaced() { rebuild(); }

 signals:
  void changed();
  void searchChanged();

 private:
  std::optional<Playlist> target() const;
  void rebuild();

  Ports ports_;
  qint64 playlistId_;
  QString search_;
  std::unique_ptr<PickerModel> model_;
};

}  // namespace pylo
