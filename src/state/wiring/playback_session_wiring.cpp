#include "state/wiring/playback_session_wiring.h"

#include <QCoreApplication>

#include "playback/play_time_sampler.h"
#include "playback/playback_session.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"

namespace pylo {

namespace {

void wireStations(PyloAudioHandler& handler, PlayerController& player, PlaybackSession& session) {
  if (!player.isRadio) player.isRadio = [](const Track& track) { return track.sourceId == "radio"; };
  session.isRadio = [&player](const Track& track) { return player.isRadio(track); };
  handler.readIsLive = [&player] {
    const TrackPtr track = player.currentTrack();
    return track && player.isRadio(*track);
  };
}

void wireMediaControls(PyloAudioHandler& handler, PlayerController& player, PlaybackSession& session) {
  handler.onPlayFromSession = [&session] { return session.playFromSession(); };
  handler.onSeekFromSession = [&session](qint64 ms) { return session.seekFromSession(ms); };
  handler.readHeld = [&player] { return player.model().state().holds > 0; };
  handler.readShownPosition = [&player]() -> std::optional<qint64> { return player.position(); };
}

void wireSavedSession(PyloAudioHandler& handler, PlayerController& player, PlaybackSession& session) {
  player.scheduleSnapshot = [&session] { session.persistSnapshot(); };
  player.persistSnapshot = [&session] { session.persistSnapshot(); };
  player.queueCleared = [&session] { session.queueCleared(); };
  player.saveRestoredPosition = [&session](qint64 ms) { session.savePosition(ms); };
  player.hydrateFor = [&session](int sessions) { return session.hydrateFor(sessions); };
  player.playRestored = [&session] { return session.playRestored(); };
  player.readLoadingRestored = [&session] { return session.loadingRestored(); };
  player.startMsFor = [&session](const Track& track, bool fromStart) { return session.startMsFor(track, fromStart); };
  session.nameSong = [&handler](const MediaItem& item) { handler.publishColdItem(item); };
  session.hasPublishedItem = [&handler] { return handler.publishedItem().has_value(); };
  session.startCurrentTrack = [&player](SongStart start) -> QCoro::Task<> {
    player.startCurrentTrack(start);
    co_return;
  };
  session.lookAhead = [&player] { return player.lookAhead(); };
  session.seekPlayer = [&handler](qint64 ms) -> QCoro::Task<> {
    QCoro::Task<PlayerResult> seeking = handler.seekTo(ms);
    co_await std::move(seeking);
  };
}

}  // namespace

void wirePlayTimeSampler(PlaybackHandler& handler, PlayerController& player, PlayTimeSampler& sampler) {
  sampler.currentSongId = [&player]() -> std::optional<QString> {
    const TrackPtr track = player.currentTrack();
    return track ? std::optional<QString>(track->id) : std::nullopt;
  };
  sampler.speed = [&player] { return player.effectiveSpeed(); };
  QObject::connect(&handler, &PlaybackHandler::playingChanged, &sampler,
                   [&sampler, &handler] { sampler.notePlaying(handler.playingNow()); });
  QObject::connect(&handler, &PlaybackHandler::currentIndexChanged, &sampler, &PlayTimeSampler::noteSongChange);
  QObject::connect(&player, &PlayerController::speedChanged, &sampler, &PlayTimeSampler::noteSpeedChange);
}

void wirePlaybackSession(PyloAudioHandler& handler, PlayerController& player, PlaybackSession& session,
                         PlayTimeSampler& sampler) {
  wireStations(handler, player, session);
  wireMediaControls(handler, player, session);
  wireSavedSession(handler, player, session);
  wirePlayTimeSampler(handler, player, sampler);
  player.flushPlaytime = [&sampler] { sampler.flush(); };
  sampler.loadingRestored = [&session] { return session.loadingRestored(); };
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, &session, [&session, &sampler] {
      sampler.stop();
      session.flushAtQuit();
    });
}

}  // namespace pylo
