#include "ui/library/albums_tab_state.h"

#include <algorithm>
#include <cmath>

#include "l10n/messages.h"
#include "state/library/library_controller.h"
#include "ui/library/sort_labels.h"

namespace pylo {

AlbumsTabState::AlbumsTabState(LibraryController& library, QObject* parent) : QObject(parent), library_(library) {
  connect(&library_, &LibraryController::changed, this, &AlbumsTabState::sync);
  sync();
}

void AlbumsTabState::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  emit activeChanged();
  if (active_ && stale_) sync();
}

bool AlbumsTabState::busy() const { return !hasAlbums() && loadingOrScanning(library_.status()); }

bool AlbumsTabState::hasScanCount() const { return library_.hasScanCount(); }
int AlbumsTabState::songsFound() const { return int(library_.songsFound()); }
int AlbumsTabState::scanDone() const { return library_.progressDone(); }
int AlbumsTabState::scanTotal() const { return library_.progressTotal(); }

QString AlbumsTabState::countText() const { return L::of().countAlbums(albums_.count()); }

QString AlbumsTabState::sortText() const {
  return sortLinkText(albumSortShortName(library_.albumSortKey(), L::of()), library_.albumSortDesc());
}

int AlbumsTabState::columnsFor(double width) { return std::clamp(int(std::floor(width / 140)), 2, 8); }

void AlbumsTabState::sync() {
  if (!active_) {
    stale_ = true;
    return;
  }
  stale_ = false;
  const std::pair sort{library_.albumSortKey(), library_.albumSortDesc()};
  QList<AlbumGroup> now = library_.albums();
  // The groups are held by the library until its songs change; the sort only runs then.
  if (!now.isSharedWith(held_) || sort != sortShown_) {
    const bool reorder = sort != sortShown_;
    albums_.setAlbums(sortAlbums(now, sort.first, sort.second), reorder);
    held_ = std::move(now);
    sortShown_ = sort;
  }
  emit stateChanged();
}

void AlbumsTabState::catalogueReplaced() {
  held_.clear();
  sortShown_.reset();
  sync();
}

}  // namespace pylo
