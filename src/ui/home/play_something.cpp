#include "ui/home/play_something.h"

#include "l10n/messages.h"
#include "playback/player_controller.h"
#include "state/library/library_controller.h"
#include "state/nav/nav_controller.h"

namespace pylo {

EmptyStateAction playSomethingAction(LibraryController& library, PlayerController& player, NavController& nav) {
  const TrackList songs = library.sortedSongs();
  if (songs.isEmpty()) return {L::of().libChooseFolders(), [&nav] { nav.openUtil(AppScreen::folders); }};
  return {L::of().cmnPlaySomething(), [&player, songs] { QCoro::Task<> playing = player.shuffleTracks(songs); }};
}

}  // namespace pylo
