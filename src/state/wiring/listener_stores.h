#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/storage/app_storage.h"
#include "data/backdrop/art_tints.h"
#include "core/stores/stats_store.h"
#include "data/listening/listen_log.h"
#include "state/library/artist_marks_controller.h"
#include "state/library/favorites_controller.h"
#include "state/library/marks_controller.h"
#include "state/library/pins_controller.h"
#include "state/library/song_marks_controller.h"
#include "state/library/tags_controller.h"
#include "state/library/track_memory.h"
#include "state/listening/stats_controller.h"
#include "state/playlists/playlist_resolver.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"

namespace pylo {

struct LyricsWiring;
class Preferences;
class RadioFavourites;
class SettingsStore;
class ThemeFonts;

// The stores and controllers of what the listener does and files. They depend on no song
// source, so they exist before the sources, the library and the player, which take them.
struct ListenerStores {
  ListenerStores();
  ~ListenerStores();

  // The statistics store, with its per-install salt minted, and the play counter over it.
  std::unique_ptr<StatsStore> statsStore;
  std::unique_ptr<StatsController> stats;
  // Tells the start-up notice that a store's saved data was unreadable and set aside; given
  // to the listen log and the lyrics store as their quarantine callback.
  std::function<void(const QString& store)> onQuarantine;
  // The files of the support folder that stores keep through the storage interface.
  std::unique_ptr<FileAppStorage> storage;
  // The covers' tint pairs in "art_tints.json"; its read starts with it.
  std::unique_ptr<ArtTintResolver> artTints;
  // The one font store: imported fonts, downloaded families and what each reference loaded.
  std::unique_ptr<ThemeFonts> themeFonts;
  // Made by `wireListenLog`, its first load started at once; `ListenLog::firstLoad` tells
  // when it has ended.
  std::unique_ptr<ListenLog> listenLog;
  // The lyrics store, made with the listen log; its lookups and karaoke mode join it in the
  // karaoke step, once the player exists.
  std::unique_ptr<LyricsWiring> lyrics;
  std::unique_ptr<PinsController> pins;
  std::unique_ptr<SongMarksStore> songMarksStore;
  std::unique_ptr<SongMarksController> songMarks;
  std::unique_ptr<ArtistMarksStore> artistMarksStore;
  std::unique_ptr<ArtistMarksController> artistMarks;
  std::unique_ptr<TagsStore> tagsStore;
  std::unique_ptr<TagsController> tags;
  std::unique_ptr<FavoritesStore> favoritesStore;
  std::unique_ptr<FavoritesController> favorites;
  std::unique_ptr<FavoritesStore> episodeFavoritesStore;
  std::unique_ptr<FavoritesController> episodeFavorites;
  std::unique_ptr<TrackMemoryStore> trackMemoryStore;
  std::unique_ptr<TrackMemory> trackMemory;
  std::unique_ptr<MarksController> marks;
  std::unique_ptr<PlaylistStore> playlistStore;
  // Made by `wirePlaylists`, once the settings store exists.
  std::unique_ptr<PlaylistsController> playlists;
  // Made by `wirePlaylistResolver`, after the playlists controller.
  std::unique_ptr<PlaylistResolver> playlistResolver;
  // The radio favourites; none until the radio controller is built, and while there is none
  // station likes stay among the liked songs.
  RadioFavourites* radio = nullptr;

  static std::unique_ptr<ListenerStores> wire(Preferences& preferences);
};

// The listening log over the support folder's "listen_log", its unreadable files reported
// through `onQuarantine`; its load starts at once and nothing waits for it here.
void wireListenLog(ListenerStores& stores, const QString& supportFolder);

// The playlists controller over its store, its save hooked to the track memory's flush; its
// cover files live in "covers" of the support folder.
void wirePlaylists(ListenerStores& stores, SettingsStore& settings, const QString& supportFolder);

}  // namespace pylo
