#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "data/catalogue/deezer_track.h"

namespace pylo {

class DeezerApi;
class NavController;
class PlayerController;
class ToastQueue;

// A catalogue artist's or album's page: the opening record's picture and line at once, then
// what one load brings (an artist's top songs, albums and similar artists; an album's songs).
// A load that comes back after the page left is dropped; a failed one shows what came.
class CataloguePageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by a catalogue page's view")
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString picture READ picture CONSTANT)
  Q_PROPERTY(bool round READ round CONSTANT)
  Q_PROPERTY(QString line READ line NOTIFY changed)
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(QVariantList songs READ songs NOTIFY changed)
  Q_PROPERTY(QVariantList albums READ albums NOTIFY changed)
  Q_PROPERTY(QVariantList related READ related NOTIFY changed)

 public:
  struct Ports {
    DeezerApi& catalogue;
    PlayerController& player;
    NavController& nav;
    ToastQueue* toasts = nullptr;
  };

  // `item` is the cached JSON form of the artist or album the page opens on.
  static std::unique_ptr<CataloguePageState> forArtist(Ports ports, const QString& item);
  static std::unique_ptr<CataloguePageState> forAlbum(Ports ports, const QString& item);

  QString title() const;
  QString picture() const;
  bool round() const { return artist_.has_value(); }
  QString line() const;
  bool loading() const { return loading_; }
  QVariantList songs() const { return songs_; }
  QVariantList albums() const;
  QVariantList related() const;

  // Runs the page's one load.
  Q_INVOKABLE void load();
  Q_INVOKABLE void playSong(int index);
  Q_INVOKABLE void playAll() { playSong(0); }
  Q_INVOKABLE void openAlbum(int index);
  Q_INVOKABLE void openArtist(int index);

  void syncRows();

 signals:
  void changed();

 private:
  explicit CataloguePageState(Ports ports);

  Ports ports_;
  std::optional<DeezerArtist> artist_;
  std::optional<DeezerAlbum> album_;
  std::optional<DeezerArtist> loadedArtist_;
  QList<DeezerTrack> tracks_;
  QList<DeezerAlbum> artistAlbums_;
  QList<DeezerArtist> related_;
  bool loading_ = true;
  bool started_ = false;
  QVariantList songs_;
};

// The cached JSON form that opens a catalogue page.
QString catalogueItemOf(const DeezerArtist& artist);
QString catalogueItemOf(const DeezerAlbum& album);

}  // namespace pylo
