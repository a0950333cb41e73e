#include "ui/servers/server_songs_state.h"

#include "l10n/lookup.h"

namespace pylo {

ServerSongsState::ServerSongsState(Server server, GroupPlayer player, QObject* parent)
    : QObject(parent), server_(std::move(server)), player_(std::move(player)) {
  songs_.setAlbumAsSubtitle(false);
  sync();
}

QString ServerSongsState::title() const {
  return server_.kind == MediaServerKind::jellyfin ? L::of().jfOnServer() : L::of().ssOnServer();
}

QString ServerSongsState::subtitle() const {
  return serverSongsSummary(L::of(), server_.kind, songs_.count(), server_.capped && server_.capped());
}

void ServerSongsState::playFrom(int row) {
  if (row < 0 || row >= songs_.count() || !player_.playFrom) return;
  player_.playFrom(songs_.tracks(), row, std::nullopt);
}

void ServerSongsState::sync() {
  songs_.setTracks(server_.songs ? server_.songs() : TrackList());
  playerChanged();
  emit changed();
}

void ServerSongsState::playerChanged() { songs_.setCurrentId(player_.currentId ? player_.currentId() : QString()); }

}  // namespace pylo
