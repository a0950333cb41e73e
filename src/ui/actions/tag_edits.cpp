#include "ui/actions/track_actions.h"

namespace pylo {

QCoro::Task<> TrackActions::editInfo(ActionScope, TrackPtr) { co_return; }

QCoro::Task<bool> TrackActions::editInfoBulk(ActionScope, TrackList) { co_return false; }

QCoro::Task<> TrackActions::changeArtwork(ActionScope, TrackPtr) { co_return; }

}  // namespace pylo
