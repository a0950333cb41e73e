#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

#include "core/expected.h"
#include "core/storage/storage_error.h"
#include "ui/playlists/playlist_lines.h"

namespace pylo {

class PlaylistsController;

// A cropped cover picture stored in the covers folder as "p<id>-<ms>.img" (the folder made when
// missing); its path.
Expected<QString, StorageError> storeCoverPicture(const QString& coversFolder, qint64 playlistId, qint64 nowMs,
                                                  const QByteArray& bytes);

// What the details sheet reaches outside the playlists; the view fills these.
struct PlaylistDetailsPorts {
  TrackLookup trackFor;
  // The picture chosen and read, and its square crop; none when either was cancelled.
  std::function<QCoro::Task<std::optional<QByteArray>>()> pickPicture;
  std::function<QCoro::Task<std::optional<QByteArray>>(QByteArray picture)> cropSquare;
  // The "covers" folder of the application-support folder.
  QString coversFolder;
  std::function<qint64()> nowMs;
  std::function<void(QString title, QString message)> showError;
  // The one-line prompt for a new folder: the trimmed text, none when cancelled.
  std::function<QCoro::Task<std::optional<QString>>()> askFolder;
  std::function<void()> closeSheets;
};

// The details sheet of one playlist: a copy of its cover, description and folder, written to
// the playlists only on Save.
class PlaylistDetailsState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the details sheet's view")
  Q_PROPERTY(QString name READ name NOTIFY changed)
  Q_PROPERTY(QString coverPath READ coverPath NOTIFY changed)
  Q_PROPERTY(bool hasCover READ hasCover NOTIFY changed)
  Q_PROPERTY(bool hasFirstTrack READ hasFirstTrack NOTIFY changed)
  Q_PROPERTY(QString firstCoverPath READ firstCoverPath NOTIFY changed)
  Q_PROPERTY(QString firstCoverUrl READ firstCoverUrl NOTIFY changed)
  Q_PROPERTY(QColor gradientStart READ gradientStart NOTIFY changed)
  Q_PROPERTY(QColor gradientEnd READ gradientEnd NOTIFY changed)
  Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
  Q_PROPERTY(QVariantList folderChips READ folderChips NOTIFY changed)

 public:
  PlaylistDetailsState(PlaylistsController& playlists, PlaylistDetailsPorts ports, QObject* parent = nullptr);

  // Takes the playlist's values as they stand.
  void setPlaylistId(qint64 id);
  qint64 playlistId() const { return id_; }
  QString name() const { return name_; }
  QString coverPath() const { return cover_.value_or(QString()); }
  bool hasCover() const { return cover_.has_value(); }
  bool hasFirstTrack() const { return bool(first_); }
  QString firstCoverPath() const { return first_ ? first_->artPath.value_or(QString()) : QString(); }
  QString firstCoverUrl() const { return first_ ? first_->artUrl.value_or(QString()) : QString(); }
  QColor gradientStart() const;
  QColor gradientEnd() const;
  QString description() const { return description_; }
  void setDescription(const QString& text);
  std::optional<QString> folder() const { return folder_; }
  // {label, kind ("none", "folder" or "new"), name, selected} per chip, in order.
  QVariantList folderChips() const;

  Q_INVOKABLE void chooseCover();
  Q_INVOKABLE void removeCover();
  Q_INVOKABLE void chooseFolder(const QString& name);
  Q_INVOKABLE void chooseNoFolder();
  Q_INVOKABLE void newFolder();
  Q_INVOKABLE void save();

  QCoro::Task<> pickCover();
  QCoro::Task<> askNewFolder();

 signals:
  void changed();
  void descriptionChanged();

 private:
  PlaylistsController& playlists_;
  PlaylistDetailsPorts ports_;
  qint64 id_ = 0;
  QString name_;
  TrackPtr first_;
  std::optional<QString> cover_;
  QString description_;
  std::optional<QString> folder_;
};

}  // namespace pylo
