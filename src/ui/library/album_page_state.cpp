#include "ui/library/album_page_state.h"

#include <cmath>

#include "l10n/messages.h"
#include "state/library/library_controller.h"

namespace pylo {

AlbumPageState::AlbumPageState(LibraryController& library, GroupPlayer player, QObject* parent)
    : QObject(parent), library_(library), player_(std::move(player)) {
  connect(&library_, &LibraryController::changed, this, &AlbumPageState::sync);
  playerChanged();
}

void AlbumPageState::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  emit keyChanged();
  sync();
}

void AlbumPageState::setAlbumArtist(const QString& artist) {
  if (artist == albumArtist_) return;
  albumArtist_ = artist;
  emit keyChanged();
  sync();
}

QString AlbumPageState::countLine() const {
  if (!album_) return {};
  const auto minutes = std::llround(double(album_->totalMs()) / 60000.0);
  return L::of().countTracks(album_->tracks.size()) + QStringLiteral(" · ") + L::of().countMins(minutes);
}

TrackPtr AlbumPageState::firstTrack() const {
  return album_ && !album_->tracks.isEmpty() ? album_->tracks.first() : nullptr;
}

QString AlbumPageState::coverPath() const {
  const TrackPtr first = firstTrack();
  return first ? first->artPath.value_or(QString()) : QString();
}

QString AlbumPageState::coverUrl() const {
  const TrackPtr first = firstTrack();
  return first ? first->artUrl.value_or(QString()) : QString();
}

QColor AlbumPageState::gradientStart() const {
  const TrackPtr first = firstTrack();
  return first ? QColor::fromRgba(first->gradient().first) : QColor();
}

QColor AlbumPageState::gradientEnd() const {
  const TrackPtr first = firstTrack();
  return first ? QColor::fromRgba(first->gradient().second) : QColor();
}

void AlbumPageState::play() {
  if (album_ && !album_->tracks.isEmpty() && player_.playFrom) player_.playFrom(album_->tracks, 0, false);
}

void AlbumPageState::shuffle() {
  if (album_ && !album_->tracks.isEmpty() && player_.shuffle) player_.shuffle(album_->tracks);
}

void AlbumPageState::playFrom(int row) {
  if (!album_ || row < 0 || row >= album_->tracks.size() || !player_.playFrom) return;
  player_.playFrom(album_->tracks, row, std::nullopt);
}

QString AlbumPageState::moreLabel(const QString& title) const { return L::of().a11yMoreOptionsFor(title); }

void AlbumPageState::sync() {
  album_ = name_.isEmpty() ? std::nullopt : library_.albumByName(name_, albumArtist_);
  tracks_.setTracks(album_ ? album_->tracks : TrackList());
  emit albumChanged();
}

void AlbumPageState::playerChanged() { tracks_.setCurrentId(player_.currentId ? player_.currentId() : QString()); }

}  // namespace pylo
