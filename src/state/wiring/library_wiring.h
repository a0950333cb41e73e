#pragma once

#include <memory>

namespace pylo {

struct Host;
class LibraryController;
class Preferences;
class RecentSearchStore;
class SettingsStore;
struct ListenerStores;
struct SourcesWiring;

// The library controller over the library source, with its recent searches. Its hooks to the
// song marks, the lyrics, the listen log, tag filling and the smart playlists are filled by
// the units that make those controllers, in their places.
struct LibraryWiring {
  std::unique_ptr<RecentSearchStore> recentSearches;
  std::unique_ptr<LibraryController> library;

  ~LibraryWiring();

  static std::unique_ptr<LibraryWiring> wire(const Host& host, SourcesWiring& sources, Preferences& preferences,
                                             SettingsStore& settings);
};

// The library's answers from the listener's own marks: tags, stars, notes and never-play
// songs; a tag change makes the library's views stale, a mark change its sorts and searches.
void wireListenerAnswers(LibraryController& library, ListenerStores& stores);

}  // namespace pylo
