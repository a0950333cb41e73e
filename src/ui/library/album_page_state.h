#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "domain/library/group_sort.h"
#include "ui/library/group_player.h"
#include "ui/library/group_tracks_model.h"

namespace pylo {

class LibraryController;

// One album's page: the album named by the page's entry (`name` and, to tell albums of one
// name apart, `albumArtist`), looked up again on every change of the library, so an album
// that is gone turns the page into its not-found panel.
class AlbumPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the album page's view over the library")
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY keyChanged)
  Q_PROPERTY(QString albumArtist READ albumArtist WRITE setAlbumArtist NOTIFY keyChanged)
  Q_PROPERTY(bool found READ found NOTIFY albumChanged)
  Q_PROPERTY(QString title READ title NOTIFY albumChanged)
  Q_PROPERTY(QString artist READ artist NOTIFY albumChanged)
  Q_PROPERTY(QString countLine READ countLine NOTIFY albumChanged)
  Q_PROPERTY(QString coverPath READ coverPath NOTIFY albumChanged)
  Q_PROPERTY(QString coverUrl READ coverUrl NOTIFY albumChanged)
  Q_PROPERTY(QColor gradientStart READ gradientStart NOTIFY albumChanged)
  Q_PROPERTY(QColor gradientEnd READ gradientEnd NOTIFY albumChanged)
  Q_PROPERTY(pylo::GroupTracksModel* tracks READ tracks CONSTANT)

 public:
  AlbumPageState(LibraryController& library, GroupPlayer player, QObject* parent = nullptr);

  QString name() const { return name_; }
  void setName(const QString& name);
  QString albumArtist() const { return albumArtist_; }
  void setAlbumArtist(const QString& artist);

  bool found() const { return album_.has_value(); }
  QString title() const { return album_ ? album_->name : QString(); }
  QString artist() const { return album_ ? album_->artist : QString(); }
  // "12 tracks · 48 min": the minutes rounded to the nearest whole one.
  QString countLine() const;
  QString coverPath() const;
  QString coverUrl() const;
  QColor gradientStart() const;
  QColor gradientEnd() const;
  GroupTracksModel* tracks() { return &tracks_; }

  // From the first track, shuffle off.
  Q_INVOKABLE void play();
  Q_INVOKABLE void shuffle();
  // Plays the album from a row.
  Q_INVOKABLE void playFrom(int row);
  // "More options for Title"
  Q_INVOKABLE QString moreLabel(const QString& title) const;

  // Looks the album up again; connected to the library's changes.
  void sync();
  // The queue's current song may have changed; connected to the player's changes.
  void playerChanged();

 signals:
  void keyChanged();
  void albumChanged();

 private:
  TrackPtr firstTrack() const;

  LibraryController& library_;
  GroupPlayer player_;
  QString name_;
  QString albumArtist_;
  std::optional<AlbumGroup> album_;
  GroupTracksModel tracks_{QStringLiteral("album-")};
};

}  // namespace pylo
