#include "ui/playlists/smart_playlist_screen_state.h"

#include <chrono>

#include "core/text/formatting.h"
#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "state/playlists/smart_playlists_controller.h"
#include "ui/playlists/smart_words.h"

namespace pylo {

SmartPlaylistScreenState::SmartPlaylistScreenState(SmartPlaylistsController& smart, LibraryController& library,
                                                   GroupPlayer player, QObject* parent)
    : QObject(parent), smart_(smart), library_(library), player_(std::move(player)) {
  connect(&smart_, &SmartPlaylistsController::changed, this, &SmartPlaylistScreenState::sync);
  connect(&library_, &LibraryController::changed, this, &SmartPlaylistScreenState::sync);
  playerChanged();
}

void SmartPlaylistScreenState::setPlaylistId(qint64 id) {
  if (id == id_) return;
  id_ = id;
  sync();
}

QString SmartPlaylistScreenState::line() const {
  if (!playlist_) return {};
  const L& l = L::of();
  return l.countSongs(count()) + QStringLiteral(" · ") + fmtTotalTime(std::chrono::milliseconds(totalMs_)) +
         QStringLiteral(" · ") + summarizeRules(l, *playlist_);
}

bool SmartPlaylistScreenState::libraryBusy() const {
  const LibraryStatus status = library_.status();
  return status == LibraryStatus::loading || status == LibraryStatus::scanning;
}

QString SmartPlaylistScreenState::emptyBody() const {
  if (playlist_ && playlist_->rules.isEmpty()) return L::of().spNoRulesYet();
  return L::of().spNoSongsMatch();
}

void SmartPlaylistScreenState::play() {
  if (!tracks_.tracks().isEmpty() && player_.playFrom) player_.playFrom(tracks_.tracks(), 0, std::nullopt);
}

void SmartPlaylistScreenState::shuffle() {
  if (!tracks_.tracks().isEmpty() && player_.shuffle) player_.shuffle(tracks_.tracks());
}

void SmartPlaylistScreenState::playFrom(int row) {
  const TrackList& songs = tracks_.tracks();
  if (row < 0 || row >= songs.size() || !player_.playFrom) return;
  player_.playFrom(songs, row, std::nullopt);
}

void SmartPlaylistScreenState::sync() {
  playlist_ = id_ > 0 ? smart_.byId(id_) : std::nullopt;
  TrackList songs = playlist_ ? smart_.resolve(*playlist_, library_.sortedSongs()) : TrackList();
  totalMs_ = 0;
  for (const TrackPtr& song : songs) totalMs_ += song->durationMs;
  tracks_.setTracks(std::move(songs));
  emit playlistChanged();
}

void SmartPlaylistScreenState::playerChanged() {
  tracks_.setCurrentId(player_.currentId ? player_.currentId() : QString());
}

}  // namespace pylo
