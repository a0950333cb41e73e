#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace pylo {

class MixerCore;

// Where the mixer's frames go: a device that pulls `MixerCore::render` on its own thread.
class MixerOutput {
 public:
  virtual ~MixerOutput() = default;
  // None when the output runs; else why it could not start.
  virtual std::optional<QString> open(MixerCore& core) = 0;
  // Stops the pulls and waits for the last one.
  virtual void close() = 0;
};

// SDL2's default output device (the driver as SDL picks it, or SDL_AUDIODRIVER).
std::unique_ptr<MixerOutput> sdlAudioOutput();

}  // namespace pylo
