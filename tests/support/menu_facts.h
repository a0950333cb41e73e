#pragma once

#include "core/startup/host.h"
#include "domain/library/media_source.h"
#include "ui/menus/track_menu_items.h"

namespace pylo::test {

// What the local source allows in this build, without the catalogue's find-elsewhere.
inline TrackActionSet localActions() {
  TrackActionSet actions = allTrackActions();
  actions.erase(TrackAction::findElsewhere);
  return actions;
}

// A song's menu facts on the Linux desktop host, for the actions its source allows.
inline TrackMenuFacts factsFor(TrackActionSet allowed) {
  TrackMenuFacts facts;
  facts.trackId = "t1";
  facts.album = "Blue";
  facts.artist = "Ann";
  facts.actions = offeredActions(std::move(allowed));
  facts.canEditTags = facts.allows(TrackAction::editFileTags);
  facts.revealFiles = true;
  facts.moveFiles = true;
  facts.revealLabel = revealLabel(Host::linux(InstallKind::deb, "12"));
  return facts;
}

}  // namespace pylo::test
