#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace pylo {

// Where the screens open the import flow and the sheets of a playlist's placeholders. `item`
// is the control that asks; it finds the container and the sheet stack.
class PlaylistSheets : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
 public:
  explicit PlaylistSheets(QObject* parent = nullptr);
  static PlaylistSheets* create(QQmlEngine* engine, QJSEngine*);

  // A playlist from a file or a link, into a new playlist whose page then opens.
  Q_INVOKABLE void startPlaylistImport(QQuickItem* item);
  Q_INVOKABLE void startLinkImport(QQuickItem* item);
  // The review of a playlist's unsure rows.
  Q_INVOKABLE void showImportReview(QQuickItem* item, qint64 playlistId);
  // One placeholder's sheet: preview, listen and buy links, candidates and library search.
  Q_INVOKABLE void showPlaceholderSheet(QQuickItem* item, qint64 playlistId, const QString& placeholderId);
  // The library song picker for one placeholder.
  Q_INVOKABLE void chooseLibrarySong(QQuickItem* item, qint64 playlistId, const QString& placeholderId);
  // The playlist's missing songs shared as a text or CSV list.
  Q_INVOKABLE void exportMissingSongs(QQuickItem* item, qint64 playlistId);
};

}  // namespace pylo
