#include "ui/home/picker_state.h"

#include <QColor>

#include "l10n/messages.h"
#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {

using namespace Qt::StringLiterals;

void PickerModel::setSongs(TrackList songs, QSet<QString> in) {
  const bool counted = songs.size() != songs_.size();
  beginResetModel();
  songs_ = std::move(songs);
  in_ = std::move(in);
  endResetModel();
  if (counted) emit countChanged();
}

int PickerModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(songs_.size()); }

QVariant PickerModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= songs_.size()) return {};
  const Track& track = *songs_.at(index.row());
  switch (role) {
    case TitleRole: return track.title;
    case ArtistRole: return track.displayArtist();
    case InRole: return in_.contains(track.id);
    case HasTrackRole: return true;
    case CoverPathRole: return track.artPath.value_or(QString());
    case CoverUrlRole: return track.artUrl.value_or(QString());
    case GradientStartRole: return QColor::fromRgba(track.gradient().first);
    case GradientEndRole: return QColor::fromRgba(track.gradient().second);
    default: return {};
  }
}

QHash<int, QByteArray> PickerModel::roleNames() const {
  return {{TitleRole, "title"},          {ArtistRole, "artist"},         {InRole, "inTarget"},
          {HasTrackRole, "hasTrack"},     {CoverPathRole, "coverPath"},   {CoverUrlRole, "coverUrl"},
          {GradientStartRole, "gradientStart"}, {GradientEndRole, "gradientEnd"}};
}

PickerState::PickerState(Ports ports, qint64 playlistId, QObject* parent)
    : QObject(parent), ports_(std::move(ports)), playlistId_(playlistId), model_(std::make_unique<PickerModel>()) {
  connect(&ports_.library, &LibraryController::changed, this, &PickerState::rebuild);
  connect(&ports_.favorites, &FavoritesController::changed, this, &PickerState::rebuild);
  connect(&ports_.playlists, &PlaylistsController::changed, this, &PickerState::rebuild);
  rebuild();
}

std::optional<Playlist> PickerState::target() const {
  if (liked()) return Playlist{Playlist::likedId, L::of().plLikedSongs(), ports_.favorites.idsNewestFirst(), {}, {}, {}};
  return ports_.playlists.byId(playlistId_);
}

QString PickerState::title() const {
  const std::optional<Playlist> playlist = target();
  return playlist ? L::of().pkAddToNamed(playlist->name) : QString();
}

void PickerState::setSearch(const QString& text) {
  if (text == search_) return;
  search_ = text;
  emit searchChanged();
  rebuild();
}

TrackList PickerState::notYetIn() const {
  TrackList out;
  for (int i = 0; i < model_->count(); ++i)
    if (!model_->in(i)) out.append(model_->songs().at(i));
  return out;
}

QString PickerState::leading() const {
  if (model_->count() == 0) return {};
  return notYetIn().isEmpty() ? u"allIn"_s : u"addAll"_s;
}

QString PickerState::leadingLabel() const {
  const L& l = L::of();
  const QString shown = leading();
  if (shown == u"addAll"_s) {
    const qint64 count = notYetIn().size();
    return liked() ? l.pkLikeAll(count) : l.pkAddAll(count);
  }
  if (shown == u"allIn"_s) return liked() ? l.pkAllLiked(model_->count()) : l.pkAllAdded(model_->count());
  return {};
}

QString PickerState::body() const {
  if (model_->count() > 0) return u"rows"_s;
  return loadingOrScanning(ports_.library.status()) ? u"busy"_s : u"empty"_s;
}

void PickerState::rebuild() {
  const std::optional<Playlist> playlist = target();
  if (!playlist) {
    model_->setSongs({}, {});
    emit changed();
    return;
  }
  const QString query = search_.trimmed();
  TrackList shown;
  if (query.isEmpty()) {
    shown = ports_.library.songsFor(ports_.library.pickerView());
  } else {
    const SongPositions& found = ports_.library.searchSongsSorted(query, &ports_.library.pickerView());
    shown = found.toList();
  }
  const QSet<QString> in(playlist->ids.begin(), playlist->ids.end());
  model_->setSongs(std::move(shown), in);
  emit changed();
}

bool PickerState::tap(int index) {
  if (index < 0 || index >= model_->count()) return true;
  const TrackPtr song = model_->songs().at(index);
  if (liked()) {
    ports_.favorites.toggle(song->id, *song);
    return true;
  }
  if (model_->in(index)) return false;
  ports_.playlists.toggleTrack(playlistId_, song->id);
  return true;
}

void PickerState::addAgain(int index) {
  if (liked() || index < 0 || index >= model_->count() || !target()) return;
  ports_.playlists.addTrack(playlistId_, model_->songs().at(index)->id);
}

QString PickerState::alreadyBody(int index) const {
  return index >= 0 && index < model_->count() ? L::of().pkAlreadyOnList(model_->songs().at(index)->title) : QString();
}

void PickerState::addAll() {
  const TrackList songs = notYetIn();
  const std::optional<Playlist> playlist = target();
  if (songs.isEmpty() || !playlist) return;
  const L& l = L::of();
  QStringList added;
  if (liked()) {
    added = ports_.favorites.addAll(songs);
  } else {
    for (const TrackPtr& song : songs) added.append(song->id);
    ports_.playlists.appendTracks(playlistId_, added);
  }
  if (added.isEmpty() || !ports_.toast) return;
  FavoritesController& favorites = ports_.favorites;
  PlaylistsController& playlists = ports_.playlists;
  const qint64 id = playlistId_;
  const bool likedMode = liked();
  ports_.toast(likedMode ? l.pkLikedCount(added.size()) : l.pkAddedCountTo(added.size(), playlist->name),
               [&favorites, &playlists, id, likedMode, added] {
                 if (likedMode) favorites.removeAll(added);
                 else playlists.removeTracks(id, QSet<QString>(added.begin(), added.end()));
               });
}

}  // namespace pylo
