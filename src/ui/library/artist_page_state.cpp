#include "ui/library/artist_page_state.h"

#include <algorithm>

#include "l10n/messages.h"
#include "state/library/artist_marks_controller.h"
#include "state/library/library_controller.h"

namespace pylo {

ArtistPageState::ArtistPageState(LibraryController& library, ArtistMarksController& marks, GroupPlayer player,
                                 QObject* parent)
    : QObject(parent), library_(library), marks_(marks), player_(std::move(player)) {
  tracks_.setAlbumAsSubtitle(true);
  connect(&library_, &LibraryController::changed, this, &ArtistPageState::sync);
  connect(&marks_, &ArtistMarksController::changed, this, &ArtistPageState::marksChanged);
  playerChanged();
}

void ArtistPageState::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  emit nameChanged();
  emit marksChanged();
  sync();
}

QString ArtistPageState::countLine() const {
  if (!artist_) return {};
  return L::of().countSongs(artist_->tracks.size()) + QStringLiteral(" · ") + L::of().countAlbums(albums_.count());
}

TrackPtr ArtistPageState::firstTrack() const {
  return artist_ && !artist_->tracks.isEmpty() ? artist_->tracks.first() : nullptr;
}

QString ArtistPageState::coverPath() const {
  const TrackPtr first = firstTrack();
  return first ? first->artPath.value_or(QString()) : QString();
}

QString ArtistPageState::coverUrl() const {
  const TrackPtr first = firstTrack();
  return first ? first->artUrl.value_or(QString()) : QString();
}

QColor ArtistPageState::gradientStart() const {
  const TrackPtr first = firstTrack();
  return first ? QColor::fromRgba(first->gradient().first) : QColor();
}

QColor ArtistPageState::gradientEnd() const {
  const TrackPtr first = firstTrack();
  return first ? QColor::fromRgba(first->gradient().second) : QColor();
}

bool ArtistPageState::liked() const { return marks_.isLiked(name_); }

QString ArtistPageState::likeLabel() const { return liked() ? L::of().awUnlike() : L::of().npLike(); }

int ArtistPageState::stars() const { return marks_.starsFor(name_).value_or(-1); }

void ArtistPageState::play() {
  if (artist_ && !artist_->tracks.isEmpty() && player_.playFrom) player_.playFrom(artist_->tracks, 0, false);
}

void ArtistPageState::shuffle() {
  if (artist_ && !artist_->tracks.isEmpty() && player_.shuffle) player_.shuffle(artist_->tracks);
}

void ArtistPageState::playFrom(int row) {
  if (!artist_ || row < 0 || row >= artist_->tracks.size() || !player_.playFrom) return;
  player_.playFrom(artist_->tracks, row, std::nullopt);
}

void ArtistPageState::toggleLike() { marks_.toggleLike(name_); }

void ArtistPageState::pickStars(int value) { marks_.setStars(name_, std::clamp(value, 0, 10)); }

void ArtistPageState::clearStars() { marks_.clearStars(name_); }

QString ArtistPageState::moreLabel(const QString& title) const { return L::of().a11yMoreOptionsFor(title); }

void ArtistPageState::sync() {
  artist_ = name_.isEmpty() ? std::nullopt : library_.artistByName(name_);
  albums_.setAlbums(artist_ ? library_.albums(artist_->tracks) : QList<AlbumGroup>(), false);
  tracks_.setTracks(artist_ ? artist_->tracks : TrackList());
  emit artistChanged();
}

void ArtistPageState::playerChanged() {
  tracks_.setCurrentId(player_.currentId ? player_.currentId() : QString());
  const bool playing = player_.songPlaying && player_.songPlaying();
  if (playing == songPlaying_) return;
  songPlaying_ = playing;
  emit playingChanged();
}

}  // namespace pylo
