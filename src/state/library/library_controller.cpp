#include "state/library/library_controller.h"

#include "core/util/timer_source.h"

namespace pylo {

LibraryController::LibraryController(SettingsStore& store, LibrarySource& source, bool pickedFolders,
                                     TimerSource* timers, QObject* parent)
    : QObject(parent),
      scan_(store, source, pickedFolders, timers ? *timers : TimerSource::system(), *this, [this] { notify(); },
            [this] { views_.dropSorted(); }),
      views_(store, scan_, *this, [this] { notify(); }),
      groups_(store, scan_, [this] { notify(); }),
      searches_(scan_, groups_, *this, [this] { notify(); }) {}

LibraryController::~LibraryController() = default;

}  // namespace pylo
