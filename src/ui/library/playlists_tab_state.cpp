#include "ui/library/playlists_tab_state.h"

#include <QColor>

#include "l10n/messages.h"
#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/playlists/playlists_controller.h"
#include "state/playlists/smart_playlists_controller.h"
#include "ui/playlists/smart_words.h"

namespace pylo {

using namespace Qt::StringLiterals;

PlaylistsTabState::PlaylistsTabState(LibraryController& library, FavoritesController& favorites,
                                     PlaylistsController& playlists, SmartPlaylistsController& smart,
                                     std::function<TrackPtr(const QString& id)> trackFor, QObject* parent)
    : QObject(parent),
      library_(library),
      favorites_(favorites),
      playlists_(playlists),
      smart_(smart),
      trackFor_(std::move(trackFor)) {
  connect(&library_, &LibraryController::changed, this, &PlaylistsTabState::recount);
  connect(&favorites_, &FavoritesController::changed, this, &PlaylistsTabState::recount);
  connect(&library_, &LibraryController::changed, this, &PlaylistsTabState::rebuild);
  connect(&playlists_, &PlaylistsController::changed, this, &PlaylistsTabState::rebuild);
  connect(&smart_, &SmartPlaylistsController::changed, this, &PlaylistsTabState::rebuild);
  likedCount_ = int(favorites_.resolve(library_.byId()).size());
  rebuild();
}

void PlaylistsTabState::recount() {
  const int count = int(favorites_.resolve(library_.byId()).size());
  if (count == likedCount_) return;
  likedCount_ = count;
  emit likedChanged();
}

QString PlaylistsTabState::likedLine() const {
  return likedCount_ > 0 ? L::of().countTracks(likedCount_) : L::of().libTapHeart();
}

QVariantMap PlaylistsTabState::playlistRow(const Playlist& playlist, int indent) const {
  const L& l = L::of();
  int resolved = 0;
  if (trackFor_) {
    for (const QString& id : playlist.ids)
      if (trackFor_(id)) ++resolved;
  }
  // The cover falls back to the first entry's library song only.
  const TrackPtr first = playlist.ids.isEmpty() ? nullptr : library_.byId().value(playlist.ids.first());
  QVariantMap row{
      {u"kind"_s, u"playlist"_s},
      {u"id"_s, playlist.id},
      {u"name"_s, playlist.name},
      {u"line"_s, playlist.ids.isEmpty() ? l.libEmpty() : l.countTracks(resolved)},
      {u"desc"_s, playlist.desc},
      {u"indent"_s, indent},
      {u"coverPath"_s, playlist.cover.value_or(QString())},
      {u"hasTrack"_s, bool(first)},
      {u"trackCoverPath"_s, first ? first->artPath.value_or(QString()) : QString()},
      {u"trackCoverUrl"_s, first ? first->artUrl.value_or(QString()) : QString()},
  };
  if (first) {
    row.insert(u"gradientStart"_s, QColor::fromRgba(first->gradient().first));
    row.insert(u"gradientEnd"_s, QColor::fromRgba(first->gradient().second));
  }
  return row;
}

void PlaylistsTabState::rebuild() {
  const L& l = L::of();
  QVariantList rows;
  for (const SmartPlaylist& playlist : smart_.playlists())
    rows.append(QVariantMap{{u"kind"_s, u"smart"_s},
                            {u"id"_s, playlist.id},
                            {u"name"_s, playlist.name},
                            {u"summary"_s, summarizeRules(l, playlist)}});
  rows.append(QVariantMap{{u"kind"_s, u"newSmart"_s}});
  for (const Playlist& playlist : playlists_.inFolder(std::nullopt)) rows.append(playlistRow(playlist, 0));
  for (const QString& folder : playlists_.folders()) {
    const PlaylistList inside = playlists_.inFolder(folder);
    const bool collapsed = playlists_.isCollapsed(folder);
    rows.append(QVariantMap{{u"kind"_s, u"folder"_s},
                            {u"name"_s, folder},
                            {u"countText"_s, l.countPlaylists(inside.size())},
                            {u"collapsed"_s, collapsed}});
    if (collapsed) continue;
    for (const Playlist& playlist : inside) rows.append(playlistRow(playlist, 16));
  }
  if (rows == rows_) return;
  rows_ = std::move(rows);
  emit rowsChanged();
}

qint64 PlaylistsTabState::createSmart() { return smart_.create().id; }

qint64 PlaylistsTabState::createPlaylist(const QString& name) { return playlists_.create(name).id; }

void PlaylistsTabState::toggleFolder(const QString& name) { playlists_.toggleFolder(name); }

void PlaylistsTabState::renamePlaylist(qint64 id, const QString& name) { playlists_.rename(id, name); }

void PlaylistsTabState::deletePlaylist(qint64 id) {
  playlists_.remove(id);
  if (forgetPlaylistPages) forgetPlaylistPages(id);
}

void PlaylistsTabState::renameFolder(const QString& name, const QString& newName) {
  playlists_.renameFolder(name, newName);
}

void PlaylistsTabState::removeFolder(const QString& name) { playlists_.deleteFolder(name); }

QString PlaylistsTabState::deleteTitle(const QString& name) const {
  return L::of().cmnDeleteWhat(u"\u201C"_s + name + u"\u201D"_s);
}

QString PlaylistsTabState::removeTitle(const QString& name) const {
  return L::of().cmnRemoveWhat(u"\u201C"_s + name + u"\u201D"_s);
}

}  // namespace pylo
