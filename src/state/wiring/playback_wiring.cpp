#include "state/wiring/playback_wiring.h"

#include "core/startup/crash_reports.h"
#include "core/startup/host.h"
#include "core/startup/startup_step.h"
#include "core/stores/playback_state_store.h"
#include "core/stores/settings_store.h"
#include "data/library/cover_art.h"
#include "domain/library/track_marks.h"
#include "playback/pending_audio.h"
#include "playback/play_time_sampler.h"
#include "playback/position_file.h"
#include "playback/pylo_audio_handler.h"
#include "state/audio/bridged_cast.h"
#include "state/audio/equalizer_controller.h"
#include "state/library/library_controller.h"
#include "state/wiring/library_wiring.h"
#include "state/wiring/listener_stores.h"
#include "state/wiring/playback_session_wiring.h"
#include "state/wiring/podcasts_wiring.h"
#include "state/wiring/sources_wiring.h"

namespace pylo {
namespace {

void wireDefaultArt(PlayerController& player, PlaybackSession& session, DefaultArtProvider& art) {
  const auto address = [&art] { return art.uri().value_or(QUrl()); };
  player.defaultArtUri = address;
  session.defaultArtUri = address;
}

void wireAutoplay(PlayerController& player, LibraryController& library) {
  player.autoplayCandidate = [&library](const QSet<QString>& leaveOut) { return library.autoplayCandidate(leaveOut); };
}

// Trims are honoured only where the song's length allows them; the resume point as it is.
void wireMarks(PlayerController& player, PlaybackSession& session, MarksController& marks) {
  session.marksFor = [&marks](const Track& track) {
    const TrackMarks kept = sanitizeTrim(marks.forTrack(track.id), track.durationMs);
    return StartMarks{kept.startMs, kept.resumeMs};
  };
  player.gainFor = [&marks](const QString& id) { return marks.gainFor(id); };
  player.marksFor = [&marks](const QString& id) { return marks.forTrack(id); };
  player.noteResume = [&marks](const QString& id, qint64 ms) { marks.noteResume(id, ms); };
}

// Both read at every use, so a changed setting reaches the next song's ending.
void wireCrossfade(PlayerController& player, SettingsStore& settings) {
  player.crossfadeSeconds = [&settings] { return int(settings.crossfadeSec()); };
  player.trueCrossfade = [&settings] { return settings.trueCrossfade(); };
}

// A song that played to its end starts from its beginning next time; ends and skips go into
// the listening log unless private listening is on.
void wireTrackEnd(PlayerController& player, MarksController& marks, ListenLog& log, SettingsStore& settings) {
  player.noteTrackEnd = [&marks, &log, &settings](bool completed, const std::optional<QString>& trackId, bool early) {
    if (completed && trackId) marks.clearResume(*trackId);
    if (!settings.privateListening()) log.noteTrackEnd(completed, std::nullopt, early, trackId);
  };
}

// Every stretch the sampler measured, with the time heard at the speed in effect as its audio
// time, unless private listening is on.
void wirePlaytime(PlayTimeSampler& sampler, ListenLog& log, SettingsStore& settings) {
  sampler.notePlaytime = [&log, &settings](const QString& trackId, qint64 wallMs, qint64 heardMs) {
    if (!settings.privateListening()) log.addPlaytime(trackId, wallMs, std::nullopt, heardMs);
  };
}

// Every song that becomes current is counted, except while listening privately.
void wireListens(PlayerController& player, StatsController& stats, SettingsStore& settings) {
  player.noteListen = [&stats, &settings](const QString& trackId) {
    if (!settings.privateListening()) stats.noteListen(trackId);
  };
}

void wireNeverPlay(PlayerController& player, SongMarksController& songMarks) {
  player.playable = [&songMarks](const QString& id) { return songMarks.playable(id); };
}

// Queued songs from other sources than the library stay known after they leave the queue.
void wireTrackMemory(PlayerController& player, TrackMemory& memory) {
  QObject::connect(&player, &PlayerController::changed, &memory, [&player, &memory] { memory.rememberAll(player.queue()); });
}

// The equalizer follows the song that starts and is heard on the handler's players.
std::unique_ptr<EqualizerController> wireEqualizer(PlayerController& player, PyloAudioHandler& handler,
                                                   SettingsStore& settings) {
  auto equalizer = std::make_unique<EqualizerController>(settings);
  equalizer->applyEffects = [&handler](const AudioEffects& effects) { handler.setEffects(effects); };
  equalizer->applyNow();
  EqualizerController* eq = equalizer.get();
  player.noteSong = [eq](const TrackPtr& track) { eq->noteSong(track); };
  eq->noteSong(player.currentTrack());
  return equalizer;
}

// The player's remote output over this host's bridge, which never finds a device.
std::unique_ptr<BridgedCast> wireCast(PlayerController& player) {
  auto cast = std::make_unique<BridgedCast>(std::make_unique<NoCastBridge>());
  player.attachRemote(cast.get());
  QCoro::Task<> starting = cast->start();
  return cast;
}

QCoro::Task<StepOutcome<bool>> noAudioSession() { co_return false; }

// The desktop's media controls and the audio session start beside the start-up; play
// requests wait for both, and a failure of either leaves playback working without it.
QCoro::Task<> startMediaSession(PyloAudioHandler* handler, PlayerController* player, AudioServiceStart audioService,
                                Done finished) {
  const StepOptions options{PlaybackWiring::mediaSessionLimit};
  const auto report = [](const StartupFailure& failure) { CrashReports::record(failure.text(), QString(), false); };
  const auto publish = [handler, player, audioService]() -> QCoro::Task<StepOutcome<bool>> {
    if (!audioService) co_return false;
    if (!audioService(*handler, *player)) co_return stepFailed(QStringLiteral("the desktop refused the media controls"));
    co_return true;
  };
  QCoro::Task<bool> service = runInBackground(QStringLiteral("audio service"), publish, false, options, report);
  QCoro::Task<bool> session = runInBackground(QStringLiteral("audio session"), &noAudioSession, false, options, report);
  co_await std::move(service);
  co_await std::move(session);
  finished.complete({});
}

}  // namespace

PlaybackWiring::~PlaybackWiring() = default;

SpeedStore speedStoreOver(SettingsStore& settings) {
  return SpeedStore{[&settings] { return settings.playbackSpeed(); },
                    [&settings](double speed) { QCoro::Task<> saving = settings.setPlaybackSpeed(speed); }};
}

std::unique_ptr<PlaybackWiring> PlaybackWiring::wire(const PlaybackInputs& inputs, AudioServiceStart audioService) {
  auto wiring = std::make_unique<PlaybackWiring>();
  PlaybackWiring& w = *wiring;
  w.playbackState = std::make_unique<PlaybackStateStore>(inputs.preferences);
  w.handler = std::make_unique<PyloAudioHandler>(MediaPlayerOptions{inputs.audioOutput, inputs.settings.gaplessOn()});
  w.defaultArt = std::make_unique<DefaultArtProvider>(inputs.supportFolder);
  QCoro::Task<> drawing = w.defaultArt->ensure();
  w.pending = std::make_unique<PendingAudio>(inputs.supportFolder);
  w.positionFile = std::make_unique<PositionFile>(inputs.supportFolder + QLatin1Char('/') + PositionFile::key);
  w.player = std::make_unique<PlayerController>(*w.handler, *inputs.sources.registry, *w.playbackState,
                                                speedStoreOver(inputs.settings), *w.pending);
  w.player->fadeInWithoutLength = inputs.host.fadeInWithoutLength;
  w.session = std::make_unique<PlaybackSession>(*w.player, *w.handler, *w.playbackState, w.positionFile.get());
  w.sampler = std::make_unique<PlayTimeSampler>();
  wirePlaybackSession(*w.handler, *w.player, *w.session, *w.sampler);

  ListenerStores& stores = inputs.stores;
  wireDefaultArt(*w.player, *w.session, *w.defaultArt);
  wireAutoplay(*w.player, *inputs.library.library);
  w.cast = wireCast(*w.player);
  wireMarks(*w.player, *w.session, *stores.marks);
  wireCrossfade(*w.player, inputs.settings);
  wireTrackEnd(*w.player, *stores.marks, *stores.listenLog, inputs.settings);
  wirePlaytime(*w.sampler, *stores.listenLog, inputs.settings);
  wireListens(*w.player, *stores.stats, inputs.settings);
  wireNeverPlay(*w.player, *stores.songMarks);
  wireTrackMemory(*w.player, *stores.trackMemory);
  w.equalizer = wireEqualizer(*w.player, *w.handler, inputs.settings);
  wirePodcastPlayback(*w.player, *w.handler, *inputs.sources.podcasts, stores);

  w.handler->setReady(w.mediaSession);
  QCoro::Task<> starting = startMediaSession(w.handler.get(), w.player.get(), std::move(audioService), w.mediaSession);
  return wiring;
}

void PlaybackWiring::prepareRestore(LibraryController& library, SettingsStore& settings,
                                    std::function<TrackPtr(const QString& id)> trackFor,
                                    std::function<bool()> loadStarted) {
  session->trackFor = std::move(trackFor);
  restore.enabled = [&settings] { return settings.resumeOn(); };
  restore.libraryEmpty = [&library] { return library.tracks().isEmpty(); };
  restore.libraryBusy = [&library, loadStarted = std::move(loadStarted)] {
    return (!loadStarted || loadStarted()) && loadingOrScanning(library.status());
  };
  restore.hasQueue = [this] { return player->hasQueue(); };
  restore.restore = [this, &library] { return session->restore(library.tracks()); };
}

}  // namespace pylo
