#pragma once

#include <memory>

#include "data/lyrics/lyrics_fetcher.h"
#include "data/lyrics/lyrics_store.h"
#include "state/lyrics/karaoke_controller.h"
#include "state/lyrics/lyrics_controller.h"

namespace pylo {

class AppStorage;
class LibraryController;
class PlayerController;
class Preferences;
class SettingsStore;
struct ServicesFile;

// The lyrics store, its lookups and karaoke mode, shared by the lyrics panel, the karaoke
// screen, the lyrics editor and the lyric card.
struct LyricsWiring {
  std::unique_ptr<LyricsStore> store;
  // Shared with its lookups, so that one still running when the container goes ends on a
  // fetcher that is still there.
  std::shared_ptr<LyricsFetcher> fetcher;
  std::unique_ptr<LyricsController> controller;
  std::unique_ptr<KaraokeController> karaoke;

  // The store over the support folder's storage, its load started at once, flushed at quit.
  static std::unique_ptr<LyricsWiring> wireStore(AppStorage& storage, Preferences& preferences,
                                                 std::function<void(const QString&)> onQuarantine);
};

// The library's song search also finds songs by their stored lyrics.
void wireLyricSearch(LibraryController& library, LyricsStore& store);

// The lookups and karaoke mode; every change of the player asks for the current song's
// lyrics, and a lookup goes on only while that song stays current.
// The online lookup's address: the service's, unless PYLO_LYRICS_SERVICE names another (tests
// and journeys point it at a fake or a closed local port).
LyricsServiceOptions lyricsServiceOptions(const ServicesFile& services);
void wireLyricsLookups(LyricsWiring& lyrics, SettingsStore& settings, PlayerController& player,
                       LyricsServiceOptions service = {});

}  // namespace pylo
