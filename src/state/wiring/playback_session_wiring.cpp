#include "state/wiring/playback_session_wiring.h"

#include <QCoreApplication>

#include "playback/play_time_sampler.h"
#include "playback/playback_session.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"

namespace pylo {

void wirePlaybackSession(PyloAudioHandler& handler, PlayerController& player, PlaybackSession& session,
                         PlayTimeSampler& sampler) {
  handler.onPlayFromSession = [&session] { return session.playFromSession(); };
  handler.onSeekFromSession = [&session](qint64 ms) { return session.seekFromSession(ms); };
  handler.readHeld = [&player] { return player.model().state().holds > 0; };
  session.nameSong = [&handler](const MediaItem& item) { handler.publishColdItem(item); };
  session.hasPublishedItem = [&handler] { return handler.publishedItem().has_value(); };
  session.processingCompleted = [&handler] {
    return handler.player().processingState() == ProcessingState::completed;
  };
  session.seekPlayer = [&handler](qint64 ms) -> QCoro::Task<> {
    QCoro::Task<PlayerResult> seeking = handler.seekTo(ms);
    co_await std::move(seeking);
  };
  sampler.loadingRestored = [&session] { return session.loadingRestored(); };
  if (QCoreApplication* app = QCoreApplication::instance())
    QObject::connect(app, &QCoreApplication::aboutToQuit, &session, [&session, &sampler] {
      sampler.stop();
      session.flushAtQuit();
    });
}

}  // namespace pylo
