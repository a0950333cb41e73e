#include "ui/playlists/playlist_sheets.h"

#include <QQmlEngine>

namespace pylo {

PlaylistSheets::PlaylistSheets(QObject* parent) : QObject(parent) {}

PlaylistSheets* PlaylistSheets::create(QQmlEngine* engine, QJSEngine*) { return new PlaylistSheets(engine); }

void PlaylistSheets::startPlaylistImport(QQuickItem*) {}
void PlaylistSheets::startLinkImport(QQuickItem*) {}
void PlaylistSheets::showImportReview(QQuickItem*, qint64) {}
void PlaylistSheets::showPlaceholderSheet(QQuickItem*, qint64, const QString&) {}
void PlaylistSheets::chooseLibrarySong(QQuickItem*, qint64, const QString&) {}
void PlaylistSheets::exportMissingSongs(QQuickItem*, qint64) {}

}  // namespace pylo
