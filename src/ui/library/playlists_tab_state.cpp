#include "ui/library/playlists_tab_state.h"

#include "l10n/messages.h"
#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"

namespace pylo {

PlaylistsTabState::PlaylistsTabState(LibraryController& library, FavoritesController& favorites, QObject* parent)
    : QObject(parent), library_(library), favorites_(favorites) {
  connect(&library_, &LibraryController::changed, this, &PlaylistsTabState::recount);
  connect(&favorites_, &FavoritesController::changed, this, &PlaylistsTabState::recount);
  likedCount_ = int(favorites_.resolve(library_.byId()).size());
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

}  // namespace pylo
