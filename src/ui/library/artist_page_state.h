#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "domain/library/group_sort.h"
#include "ui/library/album_list_model.h"
#include "ui/library/group_player.h"
#include "ui/library/group_tracks_model.h"

namespace pylo {

class ArtistMarksController;
class LibraryController;

// One artist's page: the artist named by the page's entry, looked up again on every change
// of the library; the user's like and rating of the artist; the albums of the artist's own
// songs for the rail, and every song of the artist with its album as the second line.
class ArtistPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the artist page's view over the library")
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  Q_PROPERTY(bool found READ found NOTIFY artistChanged)
  Q_PROPERTY(QString title READ title NOTIFY artistChanged)
  Q_PROPERTY(QString countLine READ countLine NOTIFY artistChanged)
  Q_PROPERTY(QString coverPath READ coverPath NOTIFY artistChanged)
  Q_PROPERTY(QString coverUrl READ coverUrl NOTIFY artistChanged)
  Q_PROPERTY(QColor gradientStart READ gradientStart NOTIFY artistChanged)
  Q_PROPERTY(QColor gradientEnd READ gradientEnd NOTIFY artistChanged)
  Q_PROPERTY(bool liked READ liked NOTIFY marksChanged)
  Q_PROPERTY(QString likeLabel READ likeLabel NOTIFY marksChanged)
  // 0..10 half stars, -1 when not rated.
  Q_PROPERTY(int stars READ stars NOTIFY marksChanged)
  Q_PROPERTY(bool songPlaying READ songPlaying NOTIFY playingChanged)
  Q_PROPERTY(pylo::AlbumListModel* albums READ albums CONSTANT)
  Q_PROPERTY(pylo::GroupTracksModel* tracks READ tracks CONSTANT)

 public:
  ArtistPageState(LibraryController& library, ArtistMarksController& marks, GroupPlayer player,
                  QObject* parent = nullptr);

  QString name() const { return name_; }
  void setName(const QString& name);

  bool found() const { return artist_.has_value(); }
  QString title() const { return artist_ ? artist_->name : QString(); }
  // "12 songs · 3 albums": the albums are the rail's.
  QString countLine() const;
  QString coverPath() const;
  QString coverUrl() const;
  QColor gradientStart() const;
  QColor gradientEnd() const;
  bool liked() const;
  QString likeLabel() const;
  int stars() const;
  bool songPlaying() const { return songPlaying_; }
  AlbumListModel* albums() { return &albums_; }
  GroupTracksModel* tracks() { return &tracks_; }

  Q_INVOKABLE void play();
  Q_INVOKABLE void shuffle();
  Q_INVOKABLE void playFrom(int row);
  Q_INVOKABLE void toggleLike();
  // A value picked on the stars, clamped to 0..10; the artist's own value clears the rating.
  Q_INVOKABLE void pickStars(int value);
  Q_INVOKABLE void clearStars();
  Q_INVOKABLE QString moreLabel(const QString& title) const;

  void sync();
  void playerChanged();

 signals:
  void nameChanged();
  void artistChanged();
  void marksChanged();
  void playingChanged();

 private:
  TrackPtr firstTrack() const;

  LibraryController& library_;
  ArtistMarksController& marks_;
  GroupPlayer player_;
  QString name_;
  std::optional<ArtistGroup> artist_;
  AlbumListModel albums_;
  GroupTracksModel tracks_{QStringLiteral("artist-")};
  bool songPlaying_ = false;
};

}  // namespace pylo
