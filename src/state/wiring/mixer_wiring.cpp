#include "state/wiring/mixer_wiring.h"

#include "core/stores/settings_store.h"
#include "data/beats/beat_store.h"
#include "data/library/local_media_source.h"
#include "state/mixer/mixer_controller.h"

namespace pylo {

MixerWiring::~MixerWiring() = default;

std::unique_ptr<MixerWiring> MixerWiring::wire(SettingsStore& settings, const QString& supportFolder) {
  auto wiring = std::make_unique<MixerWiring>();
  wiring->beatStore = std::make_unique<BeatStore>(settings, supportFolder);
  wiring->mixer = std::make_unique<MixerController>(*wiring->beatStore);
  wiring->mixer->absolutePath = [](const QString& ref) { return LocalMediaSource::absolutePath(ref); };
  return wiring;
}

}  // namespace pylo
