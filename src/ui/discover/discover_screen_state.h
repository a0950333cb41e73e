#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pylo {

class DiscoverController;
class NavController;
class PlayerController;
class ToastQueue;

// The discover page: the catalogue's top artists, top albums and trending songs, the skeleton
// while the first load runs and the empty state when nothing came. It follows the discover
// controller and the player (for the current row).
class DiscoverScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the discover page's view")
  Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(bool hasCharts READ hasCharts NOTIFY changed)
  Q_PROPERTY(QString emptyBody READ emptyBody NOTIFY changed)
  Q_PROPERTY(QVariantList artists READ artists NOTIFY changed)
  Q_PROPERTY(QVariantList albums READ albums NOTIFY changed)
  Q_PROPERTY(QVariantList songs READ songs NOTIFY changed)

 public:
  struct Ports {
    DiscoverController& discover;
    PlayerController& player;
    NavController& nav;
    ToastQueue* toasts = nullptr;
  };

  explicit DiscoverScreenState(Ports ports, QObject* parent = nullptr);

  // No charts yet and the first load under way: the skeleton shows.
  bool waiting() const;
  bool loading() const;
  bool hasCharts() const;
  // Why there are no charts: a busy catalogue, else the missing connection.
  QString emptyBody() const;
  QVariantList artists() const { return artists_; }
  QVariantList albums() const { return albums_; }
  QVariantList songs() const { return songs_; }

  // Loads the charts when they are missing or stale; the page calls it once it shows.
  Q_INVOKABLE void shown();
  // A forced load; `done` is called with no argument when it ends.
  Q_INVOKABLE void refresh(const QJSValue& done);
  Q_INVOKABLE void playSong(int index);
  Q_INVOKABLE void openArtist(int index);
  Q_INVOKABLE void openAlbum(int index);

  // Reads the controller and the player again (their changes, the language).
  void sync();

 signals:
  void changed();

 private:
  Ports ports_;
  QVariantList artists_;
  QVariantList albums_;
  QVariantList songs_;
};

}  // namespace pylo
