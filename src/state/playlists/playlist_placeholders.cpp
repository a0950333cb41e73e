#include <QHash>
#include <algorithm>

#include "state/playlists/missing_records.h"
#include "state/playlists/playlists_controller.h"

// The playlists controller's operations on placeholders.
namespace pylo {

namespace {

QHash<QString, QString> fillsByPlaceholder(const PlaceholderFills& fills) {
  QHash<QString, QString> byId;
  for (const auto& [placeholder, trackId] : fills) byId.insert(placeholder, trackId);
  return byId;
}

}  // namespace

std::optional<MissingSong> PlaylistsController::missingFor(const QString& id) const {
  if (const MissingSong* song = recordOf(id)) return *song;
  return std::nullopt;
}

MissingSongMap PlaylistsController::placeholders() const {
  MissingSongMap live;
  QSet<QString> seen;
  for (const Playlist& playlist : playlists_) {
    for (const QString& entry : playlist.ids) {
      if (seen.contains(entry) || !isMissingId(entry)) continue;
      seen.insert(entry);
      if (const MissingSong* song = recordOf(entry)) live.append({entry, *song});
    }
  }
  return live;
}

QStringList PlaylistsController::placeholdersIn(qint64 playlistId) const {
  const std::optional<Playlist> playlist = byId(playlistId);
  if (!playlist) return {};
  QStringList live;
  QSet<QString> seen;
  for (const QString& entry : playlist->ids) {
    if (!isMissingId(entry) || seen.contains(entry) || !recordOf(entry)) continue;
    seen.insert(entry);
    live.append(entry);
  }
  return live;
}

QStringList PlaylistsController::toCheckIn(qint64 playlistId, const std::function<bool(const QString&)>& test) const {
  QStringList due;
  for (const QString& id : placeholdersIn(playlistId)) {
    const QStringList& candidates = recordOf(id)->candidates;
    if (std::any_of(candidates.cbegin(), candidates.cend(), test)) due.append(id);
  }
  return due;
}

QHash<qint64, int> PlaylistsController::fillPlaceholders(const PlaceholderFills& fills) {
  QHash<qint64, int> filledIn;
  if (fills.isEmpty()) return filledIn;
  const QHash<QString, QString> byId = fillsByPlaceholder(fills);
  PlaylistList next = playlists_;
  for (Playlist& playlist : next) {
    if (std::none_of(playlist.ids.cbegin(), playlist.ids.cend(), [&](const QString& e) { return byId.contains(e); })) {
      continue;
    }
    // Filling never makes a double: a track already there, or made by an earlier fill, drops the entry.
    QSet<QString> seen;
    for (const QString& entry : playlist.ids) {
      if (!byId.contains(entry)) seen.insert(entry);
    }
    QStringList entries;
    int filled = 0;
    for (const QString& entry : playlist.ids) {
      const auto fill = byId.constFind(entry);
      if (fill == byId.cend()) {
        entries.append(entry);
      } else if (!seen.contains(*fill)) {
        seen.insert(*fill);
        entries.append(*fill);
        ++filled;
      }
    }
    playlist.ids = entries;
    if (filled > 0) filledIn.insert(playlist.id, filled);
  }
  setPlaylists(std::move(next));
  MissingSongMap leaving;
  for (const auto& [placeholder, trackId] : fills) {
    if (const MissingSong* song = recordOf(placeholder)) leaving.append({placeholder, *song});
  }
  putRecords(retired_, leaving);
  MissingSongMap left = missing_;
  left.removeIf([&](const auto& entry) { return byId.contains(entry.first); });
  setMissing(std::move(left));
  persist();
  return filledIn;
}

ChosenFills PlaylistsController::fillChosen(const PlaceholderFills& choices) {
  ChosenFills result;
  if (choices.isEmpty()) return result;
  // A holder's real tracks, taken once and grown by every accepted choice.
  QHash<qint64, QSet<QString>> taken;
  PlaceholderFills accepted;
  for (const auto& choice : choices) {
    const QString& placeholder = choice.first;
    const QString& trackId = choice.second;
    if (!recordOf(placeholder)) continue;
    QList<qint64> holders;
    for (const Playlist& playlist : playlists_) {
      if (!playlist.ids.contains(placeholder)) continue;
      holders.append(playlist.id);
      if (taken.contains(playlist.id)) continue;
      QSet<QString> real;
      for (const QString& entry : playlist.ids) {
        if (!recordOf(entry)) real.insert(entry);
      }
      taken.insert(playlist.id, real);
    }
    if (std::any_of(holders.cbegin(), holders.cend(), [&](qint64 h) { return taken[h].contains(trackId); })) {
      ++result.alreadyThere;
      continue;
    }
    for (qint64 holder : holders) taken[holder].insert(trackId);
    accepted.append({placeholder, trackId});
  }
  if (!accepted.isEmpty()) fillPlaceholders(accepted);
  result.filled = int(accepted.size());
  return result;
}

void PlaylistsController::leaveMissing(const QString& id) {
  const MissingSong* song = recordOf(id);
  if (!song || song->candidates.isEmpty()) return;
  MissingSongMap next = missing_;
  putRecord(next, id, song->copyWith(QStringList()));
  setMissing(std::move(next));
  persist();
}

void PlaylistsController::attachDeezer(const QString& id, const CatalogueMatch& match) {
  const MissingSong* song = recordOf(id);
  if (!song) return;
  MissingSongMap next = missing_;
  putRecord(next, id, song->copyWith(std::nullopt, match));
  setMissing(std::move(next));
  persist();
}

int PlaylistsController::updateMissing(const MissingSongMap& records) {
  MissingSongMap next = missing_;
  int replaced = 0;
  for (const auto& [id, song] : records) {
    if (!recordOf(id)) continue;
    putRecord(next, id, song);
    ++replaced;
  }
  if (replaced == 0) return 0;
  setMissing(std::move(next));
  persist();
  return replaced;
}

}  // namespace pylo
