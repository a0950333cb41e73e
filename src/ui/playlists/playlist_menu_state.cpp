#include "ui/playlists/playlist_menu_state.h"

#include <QDebug>
#include <QFileInfo>

#include "data/playlists/playlist_io.h"
#include "l10n/messages.h"
#include "state/library/pins_controller.h"
#include "state/library/selection_controller.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {

QVariantMap entry(const QString& action, const QString& icon, const QString& label, bool divider = false,
                  bool selected = false, bool destructive = false) {
  return {{u"action"_s, action},     {u"icon"_s, icon},         {u"label"_s, label},
          {u"divider"_s, divider},   {u"selected"_s, selected}, {u"destructive"_s, destructive}};
}

}  // namespace

PlaylistMenuState::PlaylistMenuState(PlaylistsController& playlists, PinsController& pins,
                                     SelectionController& selection, PlaylistMenuPorts ports, QObject* parent)
    : QObject(parent), playlists_(playlists), pins_(pins), selection_(selection), ports_(std::move(ports)) {
  connect(&pins_, &PinsController::changed, this, &PlaylistMenuState::changed);
  connect(&playlists_, &PlaylistsController::changed, this, &PlaylistMenuState::changed);
}

void PlaylistMenuState::setPlaylistId(qint64 id) {
  if (id == id_) return;
  id_ = id;
  emit changed();
}

QString PlaylistMenuState::title() const {
  const std::optional<Playlist> playlist = playlists_.byId(id_);
  return playlist ? playlist->name : QString();
}

QString PlaylistMenuState::countText() const {
  const std::optional<Playlist> playlist = playlists_.byId(id_);
  int songs = 0;
  if (playlist && ports_.trackFor)
    for (const QString& id : playlist->ids)
      if (ports_.trackFor(id)) ++songs;
  return L::of().countSongs(songs);
}

QVariantList PlaylistMenuState::entries() const {
  if (!playlists_.byId(id_)) return {};
  const L& words = L::of();
  QVariantList out{entry(u"select"_s, u"glyphs/checklist.svg"_s, words.commonSelect()),
                   entry(u"rename"_s, u"glyphs/edit.svg"_s, words.commonRename())};
  if (ports_.openPicker) out.append(entry(u"addSongs"_s, u"glyphs/playlist_add.svg"_s, words.a11yAddSongs()));
  const bool pinned = pins_.isPinned(PinKind::playlist, QString::number(id_));
  out.append(entry(u"pin"_s, pinned ? u"glyphs/menu_pin_filled.svg"_s : u"glyphs/menu_pin.svg"_s,
                   pinned ? words.plUnpin() : words.plPin(), true, pinned));
  out.append(entry(u"saveAsFile"_s, u"glyphs/file_move.svg"_s, words.plSaveAsFile()));
  if (!playlists_.placeholdersIn(id_).isEmpty())
    out.append(entry(u"exportMissing"_s, u"glyphs/menu_share.svg"_s, words.impExportMissing()));
  out.append(entry(u"removeDuplicates"_s, u"glyphs/filter.svg"_s, words.plRemoveDuplicates(), true));
  out.append(entry(u"delete"_s, u"glyphs/trash.svg"_s, words.plDeletePlaylist(), false, false, true));
  return out;
}

QStringList PlaylistMenuState::actions() const {
  QStringList out;
  for (const QVariant& one : entries()) out.append(one.toMap().value(u"action"_s).toString());
  return out;
}

void PlaylistMenuState::run(const QString& action) {
  if (!playlists_.byId(id_)) return;
  const auto close = [this] {
    if (ports_.closeSheets) ports_.closeSheets();
  };
  if (action == u"select"_s) {
    close();
    selection_.enter(std::nullopt, SelectionController::playlistScope(id_));
  } else if (action == u"rename"_s) {
    rename(playlists_, ports_, id_);
  } else if (action == u"addSongs"_s) {
    close();
    if (ports_.openPicker) ports_.openPicker(id_);
  } else if (action == u"pin"_s) {
    pins_.toggle(PinKind::playlist, QString::number(id_));
  } else if (action == u"saveAsFile"_s) {
    const PlaylistMenuPorts ports = ports_;
    PlaylistsController& playlists = playlists_;
    const qint64 id = id_;
    close();
    saveAsFile(playlists, ports, id);
  } else if (action == u"removeDuplicates"_s) {
    const PlaylistMenuPorts ports = ports_;
    PlaylistsController& playlists = playlists_;
    const qint64 id = id_;
    close();
    removeDuplicates(playlists, ports, id);
  } else if (action == u"delete"_s) {
    deletePlaylist(playlists_, ports_, id_);
  }
}

QCoro::Task<> PlaylistMenuState::rename(PlaylistsController& playlists, PlaylistMenuPorts ports, qint64 id) {
  const std::optional<Playlist> playlist = playlists.byId(id);
  if (!playlist || !ports.askText) co_return;
  const L& words = L::of();
  const std::optional<QString> text = co_await ports.askText(words.plsRename(), words.commonSave(), playlist->name);
  if (!text || text->trimmed().isEmpty()) co_return;
  if (ports.closeSheets) ports.closeSheets();
  playlists.rename(id, text->trimmed());
}

void PlaylistMenuState::removeDuplicates(PlaylistsController& playlists, const PlaylistMenuPorts& ports, qint64 id) {
  const int removed = playlists.removeDuplicates(id);
  if (!ports.toast) return;
  const L& words = L::of();
  ports.toast(removed > 0 ? words.plRemovedWhat(words.countDuplicates(removed)) : words.plNoDuplicates());
}

QCoro::Task<> PlaylistMenuState::deletePlaylist(PlaylistsController& playlists, PlaylistMenuPorts ports, qint64 id) {
  const std::optional<Playlist> playlist = playlists.byId(id);
  if (!playlist || !ports.confirm) co_return;
  const L& words = L::of();
  const bool yes = co_await ports.confirm(words.cmnDeleteWhat(u"\u201C"_s + playlist->name + u"\u201D"_s),
                                          words.libDeletePlaylistBody(), words.commonDelete());
  if (!yes) co_return;
  if (ports.closeSheets) ports.closeSheets();
  if (!ports.screenShown || !ports.screenShown()) co_return;
  playlists.remove(id);
  if (ports.forgetPages) ports.forgetPages(id);
}

QCoro::Task<> PlaylistMenuState::saveAsFile(PlaylistsController& playlists, PlaylistMenuPorts ports, qint64 id) {
  const std::optional<Playlist> playlist = playlists.byId(id);
  if (!playlist || !ports.saveLocation || !ports.write) co_return;
  const QList<ImportedSong> rows =
      exportRows(playlist->ids, ports.trackFor, [&playlists](const QString& one) { return playlists.missingFor(one); });
  const QString name = playlist->name;
  const QByteArray bytes = PlaylistIo::exportPyloplRows(name, rows).toUtf8();
  const QString path = co_await ports.saveLocation(playlistFileName(name) + u".pylopl"_s);
  if (path.isEmpty() || !ports.screenShown || !ports.screenShown()) co_return;
  const StorageResult<> written = ports.write(path, bytes);
  if (written) {
    if (ports.toast) ports.toast(L::of().icuSavedName(QFileInfo(path).fileName()));
    co_return;
  }
  qDebug().noquote() << u"Pylo: playlist file not written ("_s + written.error().message + u')';
  if (ports.failed)
    ports.failed(L::of().errExportPlaylist(), written.error().message,
                 [&playlists, ports, id] { saveAsFile(playlists, ports, id); });
}

}  // namespace pylo
