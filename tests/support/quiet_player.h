#pragma once

#include <QTemporaryDir>

#include "core/storage/preferences.h"
#include "core/stores/playback_state_store.h"
#include "playback/pending_audio.h"
#include "playback/player_controller.h"
#include "playback/pylo_audio_handler.h"

namespace pylo::test {

// A player on the null output that keeps its state in memory.
struct QuietPlayer {
  QTemporaryDir dir;
  PyloAudioHandler handler{MediaPlayerOptions{"null", true}};
  MediaSourceRegistry registry;
  Preferences preferences;
  PlaybackStateStore store{preferences};
  PendingAudio pending{dir.filePath("support")};
  PlayerController player{handler, registry, store, SpeedStore{}, pending};
};

}  // namespace pylo::test
