#pragma once

// A library controller over a generated library, loaded before the first round.
#include <qcoro/qcorotask.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "generated_source.h"
#include "state/library/library_controller.h"

namespace pylo::bench {

struct GeneratedController {
  explicit GeneratedController(TrackList songs) : source(std::move(songs)) { QCoro::waitFor(controller.init()); }
  Preferences prefs;
  SettingsStore settings{prefs};
  GeneratedSource source;
  LibraryController controller{settings, source, false};
};

}  // namespace pylo::bench
