#include "ui/library/artists_tab_state.h"

#include "l10n/messages.h"
#include "state/library/artist_marks_controller.h"
#include "state/library/library_controller.h"
#include "ui/library/sort_labels.h"

namespace pylo {

ArtistsTabState::ArtistsTabState(LibraryController& library, ArtistMarksController& marks, QObject* parent)
    : QObject(parent), library_(library), marks_(marks) {
  connect(&library_, &LibraryController::changed, this, &ArtistsTabState::sync);
  connect(&marks_, &ArtistMarksController::changed, this, &ArtistsTabState::sync);
  sync();
}

void ArtistsTabState::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  emit activeChanged();
  if (active_ && stale_) sync();
}

bool ArtistsTabState::busy() const { return !hasArtists() && loadingOrScanning(library_.status()); }

bool ArtistsTabState::hasScanCount() const { return library_.hasScanCount(); }
int ArtistsTabState::songsFound() const { return int(library_.songsFound()); }
int ArtistsTabState::scanDone() const { return library_.progressDone(); }
int ArtistsTabState::scanTotal() const { return library_.progressTotal(); }

QString ArtistsTabState::countText() const { return L::of().countArtists(artistCount_); }

QString ArtistsTabState::sortText() const {
  return sortLinkText(artistSortShortName(library_.artistSortKey(), L::of()), library_.artistSortDesc());
}

void ArtistsTabState::toggleLike(const QString& name) { marks_.toggleLike(name); }

QString ArtistsTabState::likeLabel(bool liked) const { return liked ? L::of().awUnlike() : L::of().npLike(); }

void ArtistsTabState::sync() {
  if (!active_) {
    stale_ = true;
    return;
  }
  stale_ = false;
  const std::pair sort{library_.artistSortKey(), library_.artistSortDesc()};
  QList<ArtistGroup> now = library_.artists();
  const bool reorder = sort != sortShown_;
  const bool regrouped = !now.isSharedWith(held_);
  if (regrouped || reorder) {
    sorted_ = sortArtists(now, sort.first, sort.second);
    held_ = std::move(now);
    sortShown_ = sort;
  }
  // The split follows the marks, which change without the library.
  QStringList liked = marks_.likedNewestFirst();
  if (regrouped || reorder || liked != likedShown_) {
    artists_.setArtists(sorted_, liked, reorder);
    likedShown_ = std::move(liked);
  }
  artistCount_ = int(sorted_.size());
  emit stateChanged();
}

void ArtistsTabState::catalogueReplaced() {
  held_.clear();
  sortShown_.reset();
  sync();
}

}  // namespace pylo
