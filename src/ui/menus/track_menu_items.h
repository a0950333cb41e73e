#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "domain/library/media_source.h"
#include "domain/library/pin.h"
#include "ui/menus/menu_entry.h"

namespace pylo {

class AppServices;
struct Host;
struct Track;

// What the actions a source allows come to in this build: the features that are not here
// (the catalogue, lyrics, posters, the cloud, listening together) offer nothing.
TrackActionSet offeredActions(TrackActionSet allowed);

// The label of the entry that shows a song's file, in this host's file manager's words.
QString revealLabel(const Host& host);

// A playlist as the add-to-playlist submenu lists it.
struct PlaylistChoiceItem {
  qint64 id = 0;
  QString name;
  bool operator==(const PlaylistChoiceItem&) const = default;
};

// The add-to-playlist submenu: the playlists in their stored order, a divider when there are
// any, and the new playlist last.
MenuEntry addToPlaylistSubmenu(const QList<PlaylistChoiceItem>& playlists);

// Everything the one-song menus read of a song, read once when a menu opens.
struct TrackMenuFacts {
  QString trackId;
  QString album;        // as shown
  QString artist;       // as shown
  QString albumArtist;  // the album artist tag, possibly empty
  QString albumOwner;   // the artist the song's album is grouped under
  TrackActionSet actions;
  bool canEditTags = false;
  bool liked = false;
  std::optional<int> stars;
  bool neverPlay = false;
  bool hasNote = false;
  bool pinned = false;
  bool revealFiles = false;
  bool moveFiles = false;
  QString revealLabel;
  QList<PlaylistChoiceItem> playlists;

  bool allows(TrackAction action) const { return actions.count(action) > 0; }
};

// The facts of a song as the container knows it now.
TrackMenuFacts readTrackFacts(const AppServices& services, const Track& track);
// The playlists as the container holds them now.
QList<PlaylistChoiceItem> readPlaylistChoices(const AppServices& services);

struct TrackMenuOptions {
  bool hideAlbum = false;
  bool hideArtist = false;
  std::optional<int> queueIndex;
  // Opened from this playlist's page: the menu offers to take the song out of it.
  std::optional<qint64> playlistId;
};

// The menu of one song, in four groups (play, browse, edit, manage). Never empty: the like
// entry is always there.
MenuEntries trackMenuItems(const TrackMenuFacts& facts, const TrackMenuOptions& options);

// The caller's entries first, then one divider, then the song's, when both have any.
MenuEntries withLeading(const MenuEntries& leading, const MenuEntries& entries);

struct GroupMenuOptions {
  QList<PlaylistChoiceItem> playlists;
  QString artist;
  std::optional<Pin> pin;
  bool pinned = false;
};

// The menu of a group of songs (an album, an artist, a plain list); empty for no songs.
MenuEntries groupMenuItems(int trackCount, const GroupMenuOptions& options);

// The glyphs of the menus' entries.
namespace MenuIcons {
inline constexpr char removeCircle[] = "glyphs/menu_remove_circle.svg";
inline constexpr char playNext[] = "glyphs/menu_play_next.svg";
inline constexpr char addToQueue[] = "glyphs/playlist_add.svg";
inline constexpr char liked[] = "glyphs/heart.svg";
inline constexpr char notLiked[] = "glyphs/heart_outline.svg";
inline constexpr char share[] = "glyphs/menu_share.svg";
inline constexpr char album[] = "glyphs/menu_album.svg";
inline constexpr char artist[] = "glyphs/person.svg";
inline constexpr char albumArtist[] = "glyphs/menu_groups.svg";
inline constexpr char edit[] = "glyphs/menu_tune.svg";
inline constexpr char editInfo[] = "glyphs/menu_pencil.svg";
inline constexpr char artwork[] = "glyphs/menu_image.svg";
inline constexpr char fillDetails[] = "glyphs/menu_info.svg";
inline constexpr char editTags[] = "glyphs/menu_tune.svg";
inline constexpr char rate[] = "glyphs/star_outline.svg";
inline constexpr char tick[] = "glyphs/check.svg";
inline constexpr char noteFilled[] = "glyphs/menu_note_filled.svg";
inline constexpr char note[] = "glyphs/menu_note.svg";
inline constexpr char lyrics[] = "glyphs/menu_note.svg";
inline constexpr char findLyrics[] = "glyphs/menu_find_lyrics.svg";
inline constexpr char neverPlay[] = "glyphs/menu_no_entry.svg";
inline constexpr char neverPlayOn[] = "glyphs/menu_no_entry_filled.svg";
inline constexpr char details[] = "glyphs/menu_info.svg";
inline constexpr char poster[] = "glyphs/menu_image.svg";
inline constexpr char pinned[] = "glyphs/menu_pin_filled.svg";
inline constexpr char pin[] = "glyphs/menu_pin.svg";
inline constexpr char move[] = "glyphs/menu_move.svg";
inline constexpr char reveal[] = "glyphs/menu_folder_open.svg";
inline constexpr char trash[] = "glyphs/trash.svg";
inline constexpr char play[] = "glyphs/play.svg";
inline constexpr char shuffle[] = "glyphs/shuffle.svg";
inline constexpr char playlist[] = "glyphs/queue_music.svg";
inline constexpr char newPlaylist[] = "glyphs/plus.svg";
inline constexpr char removeFromPlaylist[] = "glyphs/playlist_remove.svg";
inline constexpr char findElsewhere[] = "glyphs/open_outside.svg";
}  // namespace MenuIcons

// The action names the runner knows.
namespace MenuActions {
inline constexpr char removeFromQueue[] = "removeFromQueue";
inline constexpr char playNext[] = "playNext";
inline constexpr char addToQueue[] = "addToQueue";
inline constexpr char like[] = "like";
inline constexpr char share[] = "share";
inline constexpr char findElsewhere[] = "findElsewhere";
inline constexpr char openAlbum[] = "openAlbum";
inline constexpr char openArtist[] = "openArtist";
inline constexpr char openAlbumArtist[] = "openAlbumArtist";
inline constexpr char editInfo[] = "editInfo";
inline constexpr char changeArtwork[] = "changeArtwork";
inline constexpr char fillDetails[] = "fillDetails";
inline constexpr char editTags[] = "editTags";
inline constexpr char findLyrics[] = "findLyrics";
inline constexpr char editLyrics[] = "editLyrics";
inline constexpr char clearStars[] = "clearStars";
inline constexpr char neverPlayOn[] = "neverPlay:on";
inline constexpr char neverPlayOff[] = "neverPlay:off";
inline constexpr char note[] = "note";
inline constexpr char details[] = "details";
inline constexpr char poster[] = "poster";
inline constexpr char pin[] = "pin";
inline constexpr char move[] = "move";
inline constexpr char reveal[] = "reveal";
inline constexpr char remove[] = "delete";
inline constexpr char play[] = "play";
inline constexpr char shuffle[] = "shuffle";
inline constexpr char editSong[] = "editSong";
inline constexpr char removeFromPlaylist[] = "removeFromPlaylist";
// The chooser sheet.
inline constexpr char choosePlaylist[] = "addToPlaylist";
// "addToPlaylist:" and the playlist's id; -1 asks for a new playlist first.
QString addToPlaylist(qint64 playlistId);
std::optional<qint64> addToPlaylistOf(const QString& action);
// "stars:" and the rating in half stars.
QString stars(int halfStars);
std::optional<int> starsOf(const QString& action);
// "leading:" and the index of the caller's entry.
QString leading(int index);
std::optional<int> leadingOf(const QString& action);
}  // namespace MenuActions

}  // namespace pylo
