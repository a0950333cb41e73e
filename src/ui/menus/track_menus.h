#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "ui/menus/track_menu_items.h"

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace pylo {

class PinsController;

// Where every song list opens a song's menus: the context menu at the pointer on the desktop,
// the song menu sheet elsewhere. `item` is the row (or button) that asks; coordinates are in it.
// Options: hideAlbum, hideArtist, queueIndex, leading (one song); artist, pinKind, pinId (a
// group, `pinKind` by its name: "album", "artist"). A `leading` entry is {label, icon, run};
// `onRemoveFromQueue`, a function, takes the place of the plain removal (the queue folds its row).
// `playlistId` (one song's context menu) offers "Remove from playlist" for that playlist's page;
// `onRemoveFromPlaylist`, a function, then takes the place of the plain removal.
class TrackMenus : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  explicit TrackMenus(QObject* parent = nullptr);
  static TrackMenus* create(QQmlEngine* engine, QJSEngine*);

  // The "more" button: the context menu under `item` in the desktop layout, else the sheet.
  Q_INVOKABLE void openTrackMenu(QQuickItem* item, const QString& trackId, const QVariantMap& options = {});
  Q_INVOKABLE void showTrackContextMenu(QQuickItem* item, const QString& trackId, qreal x, qreal y,
                                        const QVariantMap& options = {});
  Q_INVOKABLE void showTracksContextMenu(QQuickItem* item, const QStringList& trackIds, qreal x, qreal y,
                                         const QVariantMap& options = {});
  Q_INVOKABLE void showSongMenuSheet(QQuickItem* item, const QString& trackId, const QVariantMap& options = {});

  // The group menu of an album tile (its artist and its pin) and of an artist tile (its pin).
  Q_INVOKABLE void showAlbumContextMenu(QQuickItem* item, const QString& album, const QString& albumArtist, qreal x,
                                        qreal y);
  Q_INVOKABLE void showArtistContextMenu(QQuickItem* item, const QString& artist, qreal x, qreal y);

  // A group menu's options as the menus read them.
  static GroupMenuOptions groupOptionsOf(const QVariantMap& options, const PinsController* pins);
};

}  // namespace pylo
