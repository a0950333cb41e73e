#include "ui/discover/catalogue_page_state.h"

#include <QPointer>

#include "core/json/json_writer.h"
#include "core/stores/stored_json.h"
#include "data/catalogue/deezer_api.h"
#include "playback/player_controller.h"
#include "state/nav/nav_controller.h"
#include "ui/discover/catalogue_rows.h"
#include "ui/discover/deezer_previews.h"

namespace pylo {

namespace {

boost::json::value parsedItem(const QString& item) {
  auto parsed = parseStoredJson(item);
  return std::holds_alternative<boost::json::value>(parsed) ? std::get<boost::json::value>(parsed) : boost::json::value();
}

}  // namespace

QString catalogueItemOf(const DeezerArtist& artist) { return QString::fromStdString(writeJson(artist.toJson())); }
QString catalogueItemOf(const DeezerAlbum& album) { return QString::fromStdString(writeJson(album.toJson())); }

CataloguePageState::CataloguePageState(Ports ports) : ports_(ports) {
  connect(&ports_.player, &PlayerController::changed, this, &CataloguePageState::syncRows);
}

std::unique_ptr<CataloguePageState> CataloguePageState::forArtist(Ports ports, const QString& item) {
  std::unique_ptr<CataloguePageState> page(new CataloguePageState(ports));
  page->artist_ = DeezerArtist::fromCache(parsedItem(item));
  if (!page->artist_) page->loading_ = false;
  return page;
}

std::unique_ptr<CataloguePageState> CataloguePageState::forAlbum(Ports ports, const QString& item) {
  std::unique_ptr<CataloguePageState> page(new CataloguePageState(ports));
  page->album_ = DeezerAlbum::fromCache(parsedItem(item));
  if (!page->album_) page->loading_ = false;
  return page;
}

QString CataloguePageState::title() const {
  if (artist_) return artist_->name;
  return album_ ? album_->title : QString();
}

QString CataloguePageState::picture() const {
  if (artist_) return artist_->picture;
  return album_ ? album_->cover : QString();
}

QString CataloguePageState::line() const {
  if (artist_) return fansLine(loadedArtist_ ? loadedArtist_->fans : artist_->fans);
  if (!album_) return {};
  return albumLine(*album_, loading_ || tracks_.isEmpty() ? std::nullopt : std::optional<qsizetype>(tracks_.size()));
}

QVariantList CataloguePageState::albums() const { return catalogueAlbumTiles(artistAlbums_); }
QVariantList CataloguePageState::related() const { return catalogueArtistTiles(related_); }

void CataloguePageState::load() {
  if (started_ || (!artist_ && !album_)) return;
  started_ = true;
  QCoro::Task<> loading = [](QPointer<CataloguePageState> self, DeezerApi* api, std::optional<DeezerArtist> artist,
                             std::optional<DeezerAlbum> album) -> QCoro::Task<> {
    if (artist) {
      std::optional<DeezerArtist> loaded = co_await api->artist(artist->id);
      QList<DeezerTrack> top = co_await api->artistTop(artist->id);
      QList<DeezerAlbum> albums = co_await api->artistAlbums(artist->id);
      QList<DeezerArtist> related = co_await api->artistRelated(artist->id);
      if (!self) co_return;
      self->loadedArtist_ = std::move(loaded);
      self->tracks_ = std::move(top);
      self->artistAlbums_ = std::move(albums);
      self->related_ = std::move(related);
    } else {
      DeezerAlbumRead read = co_await api->album(album->id);
      if (!self) co_return;
      self->tracks_ = std::move(read.tracks);
    }
    self->loading_ = false;
    self->syncRows();
  }(this, &ports_.catalogue, artist_, album_);
}

void CataloguePageState::playSong(int index) {
  playDeezerPreviews(ports_.player, ports_.nav, ports_.toasts, tracks_, index);
}

void CataloguePageState::openAlbum(int index) {
  if (index >= 0 && index < artistAlbums_.size()) ports_.nav.openCatalogueAlbum(catalogueItemOf(artistAlbums_[index]));
}

void CataloguePageState::openArtist(int index) {
  if (index >= 0 && index < related_.size()) ports_.nav.openCatalogueArtist(catalogueItemOf(related_[index]));
}

void CataloguePageState::syncRows() {
  const TrackPtr current = ports_.player.currentTrack();
  QStringList subtitles;
  if (artist_)
    for (const DeezerTrack& track : tracks_) subtitles.append(track.album);
  songs_ = catalogueTrackRows(tracks_, current ? current->id : QString(), true, subtitles);
  emit changed();
}

}  // namespace pylo
