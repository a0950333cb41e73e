#pragma once

#include <QString>
#include <functional>

namespace pylo {

class LibraryController;
class NavController;
class PlayerController;

// The button of an empty state: "Play something" shuffles the library's songs as they stand
// now; with none, "Choose folders" opens the music folders page.
struct EmptyStateAction {
  QString label;
  std::function<void()> run;
};

EmptyStateAction playSomethingAction(LibraryController& library, PlayerController& player, NavController& nav);

}  // namespace pylo
