#include "ui/discover/discover_screen_state.h"

#include <QPointer>

#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/discover/discover_controller.h"
#include "state/nav/nav_controller.h"
#include "ui/discover/catalogue_page_state.h"
#include "ui/discover/catalogue_rows.h"
#include "ui/discover/deezer_previews.h"
#include "ui/kit/js_call.h"

namespace pylo {

using namespace Qt::StringLiterals;

namespace {
QString currentIdOf(const PlayerController& player) {
  const TrackPtr current = player.currentTrack();
  return current ? current->id : QString();
}
}  // namespace

DiscoverScreenState::DiscoverScreenState(Ports ports, QObject* parent) : QObject(parent), ports_(ports) {
  connect(&ports_.discover, &DiscoverController::changed, this, &DiscoverScreenState::sync);
  connect(&ports_.player, &PlayerController::changed, this, &DiscoverScreenState::sync);
  sync();
}

bool DiscoverScreenState::waiting() const { return !ports_.discover.hasCharts() && ports_.discover.loading(); }
bool DiscoverScreenState::loading() const { return ports_.discover.loading(); }
bool DiscoverScreenState::hasCharts() const { return ports_.discover.hasCharts(); }

QString DiscoverScreenState::emptyBody() const {
  const L& l = L::of();
  return ports_.discover.failure() == DeezerFailure::busy ? l.dsDeezerBusy() : l.dsChartsNeedConnection();
}

void DiscoverScreenState::shown() { ports_.discover.ensureLoaded(); }

void DiscoverScreenState::refresh(const QJSValue& done) {
  QCoro::Task<> refreshing = [](QPointer<DiscoverScreenState> self, DiscoverController* discover,
                                QJSValue done) -> QCoro::Task<> {
    co_await discover->refresh();
    if (self) callJs(done, {});
  }(this, &ports_.discover, done);
}

void DiscoverScreenState::playSong(int index) {
  playDeezerPreviews(ports_.player, ports_.nav, ports_.toasts, ports_.discover.chartTracks(), index);
}

void DiscoverScreenState::openArtist(int index) {
  const QList<DeezerArtist>& artists = ports_.discover.chartArtists();
  if (index < 0 || index >= artists.size()) return;
  ports_.nav.openCatalogueArtist(catalogueItemOf(artists[index]));
}

void DiscoverScreenState::openAlbum(int index) {
  const QList<DeezerAlbum>& albums = ports_.discover.chartAlbums();
  if (index < 0 || index >= albums.size()) return;
  ports_.nav.openCatalogueAlbum(catalogueItemOf(albums[index]));
}

void DiscoverScreenState::sync() {
  artists_ = catalogueArtistTiles(ports_.discover.chartArtists());
  albums_ = catalogueAlbumTiles(ports_.discover.chartAlbums());
  songs_ = catalogueTrackRows(ports_.discover.chartTracks(), currentIdOf(ports_.player), true);
  emit changed();
}

}  // namespace pylo
