#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/stores/stats_store.h"

namespace pylo {

class Preferences;

// The stores and controllers of what the listener does and files. They depend on no song
// source, so they exist before the sources, the library and the player, which take them.
struct ListenerStores {
  // The statistics store, with its per-install salt minted; the statistics controller
  // (listening log and statistics) is made over it.
  std::unique_ptr<StatsStore> statsStore;
  // Tells the start-up notice that a store's saved data was unreadable and set aside; given
  // to the listen log and the lyrics store as their quarantine callback.
  std::function<void(const QString& store)> onQuarantine;

  static std::unique_ptr<ListenerStores> wire(Preferences& preferences);
};

}  // namespace pylo
