#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "core/async/completion.h"
#include "playback/playback_session.h"
#include "playback/player_controller.h"

namespace pylo {

struct Host;
class DefaultArtProvider;
class BridgedCast;
class EqualizerController;
class LibraryController;
class PendingAudio;
class PlaybackStateStore;
class PlayTimeSampler;
class PositionFile;
class Preferences;
class PyloAudioHandler;
class SettingsStore;
struct LibraryWiring;
struct ListenerStores;
struct SourcesWiring;

// Publishes the desktop's media controls over the handler; false when the desktop refused.
using AudioServiceStart = std::function<bool(PyloAudioHandler& handler, PlayerController& player)>;

// What the playback step is built from.
struct PlaybackInputs {
  ListenerStores& stores;
  LibraryWiring& library;
  Preferences& preferences;
  SettingsStore& settings;
  SourcesWiring& sources;
  // The application-support folder: the position file, the pending clip, the default art.
  QString supportFolder;
  // mpv's audio output; empty leaves mpv's own list of outputs, "null" plays nothing.
  QString audioOutput;
  const Host& host;
};

// The player and what it needs: the media-session handler, the saved session with its
// position file, the play-time sampler and the default art; the player's hooks reach the
// stores that exist.
struct PlaybackWiring {
  static constexpr std::chrono::seconds mediaSessionLimit{15};

  std::unique_ptr<PlaybackStateStore> playbackState;
  std::unique_ptr<PyloAudioHandler> handler;
  std::unique_ptr<DefaultArtProvider> defaultArt;
  std::unique_ptr<PendingAudio> pending;
  std::unique_ptr<PositionFile> positionFile;
  std::unique_ptr<PlayerController> player;
  std::unique_ptr<PlaybackSession> session;
  std::unique_ptr<PlayTimeSampler> sampler;
  std::unique_ptr<EqualizerController> equalizer;
  // Held after the player, which reaches it only while it lives.
  std::unique_ptr<BridgedCast> cast;
  SessionRestore restore;
  // Completed once both media-session steps have ended, started or not.
  Done mediaSession;

  ~PlaybackWiring();

  static std::unique_ptr<PlaybackWiring> wire(const PlaybackInputs& inputs, AudioServiceStart audioService);

  // The one restore of the last session at start, with the library's tracks; ids the library
  // does not hold are looked up through `trackFor`. The library counts as busy only once its
  // load has started (`loadStarted`): a library that onboarding loads later is not waited for.
  void prepareRestore(LibraryController& library, SettingsStore& settings,
                      std::function<TrackPtr(const QString& id)> trackFor, std::function<bool()> loadStarted);
};

// The player's view of the saved speed.
SpeedStore speedStoreOver(SettingsStore& settings);

}  // namespace pylo
