#pragma once

#include <QString>
#include <memory>

namespace pylo {

class BeatStore;
class MixerController;
class SettingsStore;

// The beat store and the one mixer controller of the DJ screen and the beat maker.
struct MixerWiring {
  std::unique_ptr<BeatStore> beatStore;
  std::unique_ptr<MixerController> mixer;

  ~MixerWiring();
  static std::unique_ptr<MixerWiring> wire(SettingsStore& settings, const QString& supportFolder);
};

}  // namespace pylo
