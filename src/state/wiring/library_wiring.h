#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace pylo {

class ListenLog;
class StatsController;

struct Host;
class LibraryController;
class Preferences;
class RecentSearchStore;
class SettingsStore;
class SmartPlaylistStore;
class SmartPlaylistsController;
struct ListenerStores;
struct SourcesWiring;

// The library controller over the library source, with its recent searches. Its hooks to the
// song marks, the lyrics, the listen log, tag filling and the smart playlists are filled by
// the units that make those controllers, in their places.
struct LibraryWiring {
  // What the smart playlists read of the listening log and the statistics; each none until
  // those exist, and none reads as no plays, skips or listening days.
  struct ListeningFacts {
    std::function<QHash<QString, int>()> plays;
    std::function<QHash<QString, int>()> skips;
    // The start of the latest day with listening time per track, in milliseconds.
    std::function<QHash<QString, qint64>()> lastPlayed;
  };

  std::unique_ptr<RecentSearchStore> recentSearches;
  std::unique_ptr<LibraryController> library;
  ListeningFacts listening;
  std::unique_ptr<SmartPlaylistStore> smartStore;
  // Made by `wireSmartPlaylists`, once the listener's stores exist.
  std::unique_ptr<SmartPlaylistsController> smartPlaylists;

  // Out of line, like the destructor: the stores and controllers are incomplete here.
  LibraryWiring();
  ~LibraryWiring();

  static std::unique_ptr<LibraryWiring> wire(const Host& host, SourcesWiring& sources, Preferences& preferences,
                                             SettingsStore& settings);
};

// The library's answers from the listener's own marks: tags, stars, notes and never-play
// songs; a tag change makes the library's views stale, a mark change its sorts and searches.
void wireListenerAnswers(LibraryController& library, ListenerStores& stores);

// The listening facts of the smart playlists: plays from the play counts, early skips and the
// latest day with listening time from the listening log.
LibraryWiring::ListeningFacts listeningFactsOf(const StatsController& stats, const ListenLog& log);

// The smart playlists over their store, each evaluation given the facts of its moment: the
// library's ratings, likes, never-play marks, tags and genre words, and the listening facts.
void wireSmartPlaylists(LibraryWiring& wiring, ListenerStores& stores, Preferences& preferences);

}  // namespace pylo
