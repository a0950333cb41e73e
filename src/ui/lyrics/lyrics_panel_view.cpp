#include "ui/lyrics/lyrics_panel_view.h"

#include <QPointer>

#include "core/stores/settings_store.h"
#include "data/media/media_ops.h"
#include "playback/player_controller.h"
#include "state/settings/settings_controller.h"
#include "state/wiring/app_services.h"
#include "state/wiring/lyrics_wiring.h"
#include "ui/actions/action_prompts.h"
#include "ui/kit/engine_objects.h"
#include "ui/kit/kit_dialogs.h"
#include "ui/kit/kit_texts.h"
#include "ui/kit/toast_queue.h"
#include "ui/lyrics/karaoke_view.h"

namespace pylo {

LyricsPanelView::LyricsPanelView(QQuickItem* parent) : ServicesItem(parent) {}

LyricsPanelView::~LyricsPanelView() = default;

void LyricsPanelView::setTrackId(const QString& trackId) {
  if (trackId == trackId_) return;
  trackId_ = trackId;
  if (state_) state_->setOpenedFor(lyricsSongFor(*services_, trackId_));
  emit trackIdChanged();
}

TrackPtr lyricsSongFor(const AppServices& services, const QString& trackId) {
  const TrackPtr named = trackId.isEmpty() ? nullptr : services.trackFor(trackId);
  return named ? named : services.player().currentTrack();
}

LyricsPanelPorts lyricsPortsOf(AppServices& services, QQmlEngine& engine) {
  PlayerController* player = &services.player();
  LyricsWiring& lyrics = *services.stores().lyrics;
  MediaOps* media = &services.mediaOps();
  const QPointer<KitDialogs> dialogs = engine.singletonInstance<KitDialogs*>(qmlTypeId("Pylo.Ui", 1, 0, "KitDialogs"));
  ToastQueue* toasts = EngineObjects::find<ToastQueue>(&engine);
  LyricsPanelPorts ports;
  ports.store = lyrics.store.get();
  ports.controller = lyrics.controller.get();
  ports.currentTrack = [player] { return player->currentTrack(); };
  ports.durationMs = [player] { return player->currentDuration(); };
  ports.seek = [player](qint64 ms) { QCoro::Task<> seeking = player->seek(ms); };
  ports.canEdit = [media](const Track& track) { return media->actionsFor(track).contains(TrackAction::editLyrics); };
  ports.confirm = [dialogs](QString confirmLabel, QString body, QString title) -> QCoro::Task<bool> {
    const std::optional<QVariant> answer = co_await askChoice(dialogs, confirmLabel, body, title, true);
    co_return answer && answer->toBool();
  };
  ports.toast = [toasts](const QString& message) {
    if (toasts) toasts->show(message);
  };
  SettingsStore* settings = services.settingsStore();
  ports.romanize = [settings] { return settings && settings->lyricsRomanize(); };
  return ports;
}

void LyricsPanelView::bind(AppServices& services, QQmlEngine& engine) {
  PlayerController* player = &services.player();
  LyricsWiring& lyrics = *services.stores().lyrics;
  services_ = &services;
  state_ = std::make_unique<LyricsPanelState>(lyricsPortsOf(services, engine), lyricsSongFor(services, trackId_));
  LyricsPanelState* state = state_.get();
  QQmlEngine::setObjectOwnership(state, QQmlEngine::CppOwnership);
  connect(player, &PlayerController::positionStream, state, &LyricsPanelState::notePosition);
  connect(player, &PlayerController::changed, state, &LyricsPanelState::refresh);
  connect(lyrics.store.get(), &LyricsStore::changed, state, &LyricsPanelState::refresh);
  connect(lyrics.controller.get(), &LyricsController::changed, state, &LyricsPanelState::refresh);
  connect(&services.settings(), &SettingsController::changed, state, &LyricsPanelState::refresh);
  state->notePosition(player->position());
  followCatalogue(engine, state);
  emit panelChanged();
}

}  // namespace pylo
