#include "playback/mixer/audio_output.h"

#include <SDL2/SDL.h>

#include "playback/mixer/mixer_core.h"

namespace pylo {
namespace {

class SdlOutput final : public MixerOutput {
 public:
  ~SdlOutput() override { close(); }

  std::optional<QString> open(MixerCore& core) override {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return QString::fromUtf8(SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = core.rate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = &SdlOutput::pull;
    want.userdata = &core;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      const QString why = QString::fromUtf8(SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return why;
    }
    SDL_PauseAudioDevice(device_, 0);
    return std::nullopt;
  }

  void close() override {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  static void pull(void* core, Uint8* stream, int bytes) {
    static_cast<MixerCore*>(core)->render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * 2));
  }

  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<MixerOutput> sdlAudioOutput() { return std::make_unique<SdlOutput>(); }

}  // namespace pylo
