#include "ui/lyrics/karaoke_view.h"

#include <QDateTime>

#include "playback/player_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/lyrics_wiring.h"
#include "ui/kit/kit_texts.h"

namespace pylo {

KaraokeView::KaraokeView(QQuickItem* parent) : ServicesItem(parent) {}

KaraokeView::~KaraokeView() = default;

void KaraokeView::setTrackId(const QString& trackId) {
  if (trackId == trackId_) return;
  trackId_ = trackId;
  if (state_) state_->setOpenedFor(lyricsSongFor(*services_, trackId_));
  emit trackIdChanged();
}

void KaraokeView::bind(AppServices& services, QQmlEngine& engine) {
  PlayerController* player = &services.player();
  LyricsWiring& lyrics = *services.stores().lyrics;
  KaraokePorts ports;
  ports.lyrics = lyricsPortsOf(services, engine);
  ports.karaoke = lyrics.karaoke.get();
  ports.songPlaying = [player] { return player->songPlaying(); };
  ports.playing = [player] { return player->playing(); };
  ports.speed = [player] { return player->effectiveSpeed(); };
  ports.togglePlay = [player] { QCoro::Task<> toggling = player->toggle(); };
  ports.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
  services_ = &services;
  state_ = std::make_unique<KaraokeScreenState>(std::move(ports), lyricsSongFor(services, trackId_));
  KaraokeScreenState* state = state_.get();
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  connect(player, &PlayerController::positionStream, state, &KaraokeScreenState::notePosition);
  connect(player, &PlayerController::changed, state, &KaraokeScreenState::notePlayer);
  connect(player, &PlayerController::playingChanged, state, &KaraokeScreenState::notePlayer);
  connect(lyrics.store.get(), &LyricsStore::changed, state, &KaraokeScreenState::refresh);
  connect(lyrics.controller.get(), &LyricsController::changed, state, &KaraokeScreenState::refresh);
  followCatalogue(engine, state);
  emit karaokeChanged();
}

}  // namespace pylo
