#include "ui/playlists/playlist_sheets.h"

#include <QQmlEngine>
#include <QQuickItem>

#include "state/wiring/app_services.h"
#include "ui/playlists/import_sheets.h"
#include "ui/playlists/missing_list_export.h"
#include "domain/playlists/import_review.h"
#include "ui/playlists/placeholder_choice.h"
#include "ui/shell/app_scope.h"

namespace pylo {

namespace {

ActionScope scopeOf(QQuickItem* item) {
  if (!item) return {};
  return ActionScope{AppScope::of(item), qmlEngine(item), item};
}

}  // namespace

PlaylistSheets::PlaylistSheets(QObject* parent) : QObject(parent) {}

PlaylistSheets* PlaylistSheets::create(QQmlEngine* engine, QJSEngine*) { return new PlaylistSheets(engine); }

void PlaylistSheets::startPlaylistImport(QQuickItem* item) { pylo::startPlaylistImport(scopeOf(item)); }

void PlaylistSheets::startLinkImport(QQuickItem* item) { importPlaylistLink(scopeOf(item)); }

void PlaylistSheets::showImportReview(QQuickItem* item, qint64 playlistId) { openImportReview(scopeOf(item), playlistId); }

void PlaylistSheets::showPlaceholderSheet(QQuickItem* item, qint64 playlistId, const QString& placeholderId) {
  pylo::showPlaceholderSheet(scopeOf(item), playlistId, placeholderId);
}

void PlaylistSheets::chooseLibrarySong(QQuickItem* item, qint64, const QString& placeholderId) {
  const ActionScope scope = scopeOf(item);
  if (!scope.shown()) return;
  const std::optional<MissingSong> record = scope.services->playlists().missingFor(placeholderId);
  if (!record) return;
  pickFromLibrary(scope, searchQueryFor(*record)).then([scope, placeholderId](TrackPtr track) {
    if (track && scope.shown()) acceptChosen(scope, {{placeholderId, track->id}}, true);
  });
}

void PlaylistSheets::exportMissingSongs(QQuickItem* item, qint64 playlistId) {
  exportMissingList(scopeOf(item), playlistId);
}

}  // namespace pylo
