#include "state/playlists/playlists_controller.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <algorithm>
#include <chrono>

#include "core/stores/library_settings.h"
#include "core/text/app_lines.h"
#include "core/text/word_joiners.h"
#include "core/util/timer_source.h"
#include "state/playlists/missing_records.h"
#include "state/playlists/playlist_store.h"

namespace pylo {

using namespace std::chrono_literals;

namespace {

// Symbolic links are followed, so a link inside the folder to a file elsewhere is not inside.
bool insideFolder(const QString& path, const QString& folder) {
  const QString dir = QFileInfo(folder).canonicalFilePath();
  const QFileInfo file(path);
  const QString where = file.canonicalFilePath();
  return !dir.isEmpty() && file.isFile() && where.startsWith(dir + u'/');
}

}  // namespace

PlaylistsController::PlaylistsController(PlaylistStore& store, LibrarySettings& settings, TimerSource* timers,
                                         QObject* parent)
    : QObject(parent),
      store_(store),
      settings_(settings),
      timers_(timers ? *timers : TimerSource::system()),
      playlists_(store.load()),
      missing_(store.loadMissing()) {
  const MissingSongMap expired = expireYoutubeData(missing_, QDateTime::currentMSecsSinceEpoch());
  if (!expired.isEmpty()) {
    putRecords(missing_, expired);
    store_.saveMissing(missing_);
  }
  // The set-aside playlists may still hold placeholders of these records.
  if (store_.playlistsSetAside()) {
    indexMissing();
    return;
  }
  const QSet<QString> used = allEntryIds();
  if (missing_.removeIf([&](const auto& entry) { return !used.contains(entry.first); }) > 0) {
    store_.saveMissing(missing_);
  }
  indexMissing();
}

void PlaylistsController::setMissing(MissingSongMap next) {
  missing_ = std::move(next);
  indexMissing();
}

void PlaylistsController::indexMissing() {
  missingAt_.clear();
  missingAt_.reserve(missing_.size());
  for (qsizetype i = 0; i < missing_.size(); ++i) if (!missingAt_.contains(missing_[i].first)) missingAt_.insert(missing_[i].first, i);
}

const MissingSong* PlaylistsController::recordOf(const QString& id) const {
  const auto found = missingAt_.constFind(id);
  return found == missingAt_.cend() ? nullptr : &missing_[*found].second;
}

PlaylistsController::~PlaylistsController() = default;

const AppLines& PlaylistsController::appLines() const { return lines ? lines() : AppLines::english(); }

std::optional<Playlist> PlaylistsController::byId(qint64 id) const {
  for (const Playlist& playlist : playlists_) {
    if (playlist.id == id) return playlist;
  }
  return std::nullopt;
}

QSet<QString> PlaylistsController::allEntryIds() const {
  QSet<QString> ids;
  for (const Playlist& playlist : playlists_) {
    for (const QString& entry : playlist.ids) ids.insert(entry);
  }
  return ids;
}

Playlist PlaylistsController::appendNew(Playlist playlist) {
  PlaylistList next = playlists_;
  next.append(playlist);
  setPlaylists(std::move(next));
  store_.setNextId(playlist.id + 1);
  persist();
  return playlist;
}

// Joiners go before the blank test, so a name of joiners alone gets the default name too.
Playlist PlaylistsController::create(const QString& name) { return createWithTracks(name, {}, {}, false); }

Playlist PlaylistsController::createWithTracks(const QString& name, const QStringList& ids,
                                               const MissingSongMap& missing) {
  return createWithTracks(name, ids, missing, true);
}

Playlist PlaylistsController::createWithTracks(const QString& name, const QStringList& ids,
                                               const MissingSongMap& missing, bool imported) {
  if (!missing.isEmpty()) {
    MissingSongMap next = missing_;
    putRecords(next, missing);
    setMissing(std::move(next));
  }
  Playlist playlist;
  playlist.id = store_.nextId();
  playlist.name = withoutWordJoiners(name).trimmed();
  if (playlist.name.isEmpty()) {
    const QString number = QString::number(playlist.id);
    playlist.name = withoutWordJoiners(imported ? appLines().importedNamed(number) : appLines().newPlaylist(number));
  }
  playlist.ids = ids;
  return appendNew(std::move(playlist));
}

Playlist PlaylistsController::createFromQueue(const TrackList& tracks) {
  const qint64 n = settings_.savedQueueCount();
  Playlist playlist;
  playlist.id = store_.nextId();
  playlist.name = withoutWordJoiners(appLines().queueMix(n + 1));
  for (const TrackPtr& track : tracks) {
    if (track) playlist.ids.append(track->id);
  }
  settings_.setSavedQueueCount(n + 1);
  return appendNew(std::move(playlist));
}

Playlist PlaylistsController::restore(qint64 id, const QString& name, const QStringList& ids) {
  if (std::optional<Playlist> existing = byId(id)) return *existing;
  Playlist playlist;
  playlist.id = id;
  playlist.name = name;
  playlist.ids = ids;
  PlaylistList next = playlists_;
  next.append(playlist);
  setPlaylists(std::move(next));
  if (id >= store_.nextId()) store_.setNextId(id + 1);
  persist();
  return playlist;
}

void PlaylistsController::editPlaylist(qint64 id, const std::function<void(Playlist&)>& edit) {
  PlaylistList next = playlists_;
  for (Playlist& playlist : next) {
    if (playlist.id != id) continue;
    edit(playlist);
    break;
  }
  setPlaylists(std::move(next));
  persist();
}

void PlaylistsController::rename(qint64 id, const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return;
  editPlaylist(id, [&](Playlist& p) { p.name = trimmed; });
}

void PlaylistsController::remove(qint64 id) {
  if (std::optional<Playlist> playlist = byId(id)) forgetCover(playlist->cover);
  PlaylistList next = playlists_;
  next.removeIf([id](const Playlist& p) { return p.id == id; });
  setPlaylists(std::move(next));
  persist();
}

void PlaylistsController::addTrack(qint64 id, const QString& trackId) {
  editPlaylist(id, [&](Playlist& p) { p.ids.append(trackId); });
}

void PlaylistsController::appendTracks(qint64 id, const QStringList& ids) {
  if (ids.isEmpty()) return;
  editPlaylist(id, [&](Playlist& p) { p.ids.append(ids); });
}

void PlaylistsController::toggleTrack(qint64 id, const QString& trackId) {
  editPlaylist(id, [&](Playlist& p) {
    if (!p.ids.removeOne(trackId)) p.ids.append(trackId);
  });
}

void PlaylistsController::removeTracks(qint64 id, const QSet<QString>& ids) {
  if (ids.isEmpty()) return;
  editPlaylist(id, [&](Playlist& p) { p.ids.removeIf([&](const QString& entry) { return ids.contains(entry); }); });
}

void PlaylistsController::removeTrackAt(qint64 id, int index) {
  editPlaylist(id, [&](Playlist& p) {
    if (index >= 0 && index < p.ids.size()) p.ids.removeAt(index);
  });
}

void PlaylistsController::insertTrackAt(qint64 id, int index, const QString& trackId) {
  insertTracksAt(id, {{index, trackId}});
}

void PlaylistsController::insertTracksAt(qint64 id, const QList<std::pair<int, QString>>& pairs) {
  if (pairs.isEmpty()) return;
  editPlaylist(id, [&](Playlist& p) {
    for (const auto& [index, trackId] : pairs) p.ids.insert(std::clamp<qsizetype>(index, 0, p.ids.size()), trackId);
  });
}

int PlaylistsController::removeDuplicates(qint64 id) {
  const std::optional<Playlist> playlist = byId(id);
  if (!playlist) return 0;
  QSet<QString> seen;
  QStringList kept;
  for (const QString& entry : playlist->ids) {
    if (seen.contains(entry)) continue;
    seen.insert(entry);
    kept.append(entry);
  }
  const int removed = int(playlist->ids.size() - kept.size());
  if (removed == 0) return 0;
  editPlaylist(id, [&](Playlist& p) { p.ids = kept; });
  return removed;
}

void PlaylistsController::setTracks(qint64 id, const QStringList& ids) {
  editPlaylist(id, [&](Playlist& p) { p.ids = ids; });
}

void PlaylistsController::setDescription(qint64 id, const QString& text) {
  editPlaylist(id, [&](Playlist& p) { p.desc = text.trimmed(); });
}

void PlaylistsController::setFolder(qint64 id, const std::optional<QString>& folder) {
  const QString trimmed = folder.value_or(QString()).trimmed();
  editPlaylist(id, [&](Playlist& p) { p.folder = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed); });
}

void PlaylistsController::setCover(qint64 id, const std::optional<QString>& path) {
  const std::optional<Playlist> playlist = byId(id);
  if (!playlist || playlist->cover == path) return;
  forgetCover(playlist->cover);
  editPlaylist(id, [&](Playlist& p) { p.cover = path; });
}

void PlaylistsController::forgetCover(const std::optional<QString>& cover) {
  if (!cover) return;
  const auto users = std::count_if(playlists_.cbegin(), playlists_.cend(), [&](const Playlist& p) { return p.cover == cover; });
  if (users >= 2 || !coversFolder) return;
  // A restored or hand-edited value may name any file: only our own covers are ever deleted.
  if (insideFolder(*cover, *coversFolder)) QFile::remove(*cover);
}

QStringList PlaylistsController::folders() const {
  QSet<QString> seen;
  QStringList names;
  for (const Playlist& playlist : playlists_) {
    if (!playlist.folder) continue;
    const QString key = playlist.folder->toLower();
    if (seen.contains(key)) continue;
    seen.insert(key);
    names.append(*playlist.folder);
  }
  std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
  return names;
}

PlaylistList PlaylistsController::inFolder(const std::optional<QString>& name) const {
  PlaylistList found;
  for (const Playlist& playlist : playlists_) {
    if (playlist.folder == name) found.append(playlist);
  }
  return found;
}

QStringList PlaylistsController::collapsedFolders() const { return settings_.collapsedPlaylistFolders(); }

bool PlaylistsController::isCollapsed(const QString& name) const { return collapsedFolders().contains(name); }

void PlaylistsController::toggleFolder(const QString& name) {
  QStringList collapsed = collapsedFolders();
  if (collapsed.removeAll(name) == 0) collapsed.append(name);
  settings_.setCollapsedPlaylistFolders(collapsed);
  if (!disposed_) emit changed();
}

void PlaylistsController::renameFolder(const QString& name, const QString& newName) {
  const QString trimmed = newName.trimmed();
  if (trimmed.isEmpty() || trimmed == name) return;
  PlaylistList next = playlists_;
  for (Playlist& playlist : next) {
    if (playlist.folder == name) playlist.folder = trimmed;
  }
  setPlaylists(std::move(next));
  QStringList collapsed = collapsedFolders();
  if (collapsed.removeAll(name) > 0) {
    collapsed.append(trimmed);
    settings_.setCollapsedPlaylistFolders(collapsed);
  }
  persist();
}

void PlaylistsController::deleteFolder(const QString& name) {
  PlaylistList next = playlists_;
  for (Playlist& playlist : next) {
    if (playlist.folder == name) playlist.folder.reset();
  }
  setPlaylists(std::move(next));
  QStringList collapsed = collapsedFolders();
  collapsed.removeAll(name);
  settings_.setCollapsedPlaylistFolders(collapsed);
  persist();
}

void PlaylistsController::setPlaylists(PlaylistList playlists) { playlists_ = std::move(playlists); }

void PlaylistsController::persist() {
  ++edits_;
  if (!disposed_) emit changed();
  dirty_ = true;
  if (saveTimer_ || disposed_) return;
  saveTimer_ = timers_.start(3s, [this] { flush(); });
}

void PlaylistsController::flush() {
  saveTimer_.reset();
  if (!dirty_ || writing_ == edits_) return;
  if (beforeSave) beforeSave();
  MissingSongMap joined = missing_;
  for (const auto& [id, song] : retired_) {
    if (!recordOf(id)) joined.append({id, song});
  }
  QCoro::Task<PrefWrite> joinedWrite = store_.writeMissing(joined);
  QCoro::Task<PrefWrite> listsWrite = store_.writePlaylists(playlists_);
  std::optional<QCoro::Task<PrefWrite>> aloneWrite;
  MissingSongMap retired = std::exchange(retired_, {});
  if (!retired.isEmpty()) aloneWrite.emplace(store_.writeMissing(missing_));
  writing_ = edits_;
  settle(std::move(joinedWrite), std::move(listsWrite), std::move(aloneWrite), edits_, std::move(retired));
}

// Clean only once the disk holds what was written, and only when nothing changed meanwhile.
QCoro::Task<> PlaylistsController::settle(QCoro::Task<PrefWrite> joined, QCoro::Task<PrefWrite> lists,
                                          std::optional<QCoro::Task<PrefWrite>> alone, quint64 edit,
                                          MissingSongMap retired) {
  QPointer<PlaylistsController> self(this);
  bool written = co_await std::move(joined) != PrefWrite::failed;
  written = co_await std::move(lists) != PrefWrite::failed && written;
  if (alone) written = co_await std::move(*alone) != PrefWrite::failed && written;
  if (!self) co_return;
  if (writing_ == edit) writing_.reset();
  if (!written) {
    for (const auto& [id, song] : retired) {
      if (!findRecord(retired_, id)) retired_.append({id, song});
    }
    co_return;
  }
  if (edits_ == edit) dirty_ = false;
}

void PlaylistsController::dispose() {
  flush();
  disposed_ = true;
}

}  // namespace pylo
