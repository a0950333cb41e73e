#include "ui/actions/track_actions.h"

namespace pylo {

QCoro::Task<bool> TrackActions::shareTrack(ActionScope, TrackPtr) { co_return false; }

QCoro::Task<bool> TrackActions::deleteTracks(ActionScope, TrackList) { co_return false; }

QCoro::Task<bool> TrackActions::moveToFolder(ActionScope, TrackList) { co_return false; }

QCoro::Task<> TrackActions::revealFile(ActionScope, TrackPtr) { co_return; }

}  // namespace pylo
