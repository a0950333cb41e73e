#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace pylo {

// Every page the shell can show; the order means nothing and is never stored.
enum class AppScreen {
  home, homeList, library, search, album, artist, playlist, smartPlaylist, picker, now, queue, settings, folders,
  sleep, eq, stats, tags, libraryTools, dj, beats, games, history, radio, podcasts, podcastShow, about, legal,
  social, profile, session, spotify, inbox, more, details, importReview, recap, karaoke, lyricsEditor, themes,
  themeEditor, poster, serverSongs, discover, catalogueArtist, catalogueAlbum,
};
inline constexpr int appScreenCount = int(AppScreen::catalogueAlbum) + 1;

// The five tabs of the bottom bar, in the bar's order.
enum class NavTab { home, library, search, social, more };
inline constexpr int navTabCount = int(NavTab::more) + 1;

// The tabs of the library screen.
enum class LibraryTab { songs, albums, artists, playlists };

// The value names ("homeList", "now"), as QML and diagnostics spell them.
QString nameOf(AppScreen screen);
QString nameOf(NavTab tab);
QString nameOf(LibraryTab tab);
std::optional<AppScreen> appScreenNamed(const QString& name);
std::optional<NavTab> navTabNamed(const QString& name);
std::optional<LibraryTab> libraryTabNamed(const QString& name);

AppScreen rootScreenOf(NavTab tab);
// While the page that decides the chrome is one of these, the bottom bar shows.
bool isBarScreen(AppScreen screen);
// Pages dropped, with everything above them, when the user leaves their tab.
bool isUtilityScreen(AppScreen screen);

// What a new page is about; every member is optional, as its screen needs.
struct NavEntryArgs {
  std::optional<QString> album;
  // With `album`: the album artist that tells albums of one name apart.
  std::optional<QString> albumArtist;
  std::optional<QString> artist;
  std::optional<qint64> playlistId;  // -1 is the liked-songs list
  std::optional<qint64> smartPlaylistId;
  std::optional<QString> homeList;
  std::optional<QString> profile;
  std::optional<qint64> pickerPlaylistId;
  std::optional<QString> feed;
  std::optional<QString> day;
  // The song a details page shows.
  std::optional<QString> trackId;
  // The month of a recap (its first day); none for the year's.
  std::optional<QDate> month;
  // The theme text an editor page opens on; none for a new theme.
  std::optional<QString> themeText;
  // The media server whose songs a page lists: "jellyfin" or "subsonic".
  std::optional<QString> server;
  // The catalogue artist or album a catalogue page opens on, in its cached JSON form.
  std::optional<QString> catalogueItem;
  bool fromRail = false;
  // The lyrics editor opens in timing mode (when the song has lines).
  bool startInSync = false;
};

// One page of a stack. Its fields never change; two entries are two pages even when their
// fields are equal, so entries are compared by identity.
class NavEntry : public QObject {
  Q_OBJECT
  Q_PROPERTY(int id READ id CONSTANT)
  Q_PROPERTY(QString screen READ screenName CONSTANT)
  Q_PROPERTY(QVariant album READ albumValue CONSTANT)
  Q_PROPERTY(QVariant albumArtist READ albumArtistValue CONSTANT)
  Q_PROPERTY(QVariant artist READ artistValue CONSTANT)
  Q_PROPERTY(QVariant playlistId READ playlistIdValue CONSTANT)
  Q_PROPERTY(QVariant smartPlaylistId READ smartPlaylistIdValue CONSTANT)
  Q_PROPERTY(QVariant homeList READ homeListValue CONSTANT)
  Q_PROPERTY(QVariant profile READ profileValue CONSTANT)
  Q_PROPERTY(QVariant pickerPlaylistId READ pickerPlaylistIdValue CONSTANT)
  Q_PROPERTY(QVariant feed READ feedValue CONSTANT)
  Q_PROPERTY(QVariant day READ dayValue CONSTANT)
  Q_PROPERTY(QVariant trackId READ trackIdValue CONSTANT)
  // "2025-03-01", or undefined.
  Q_PROPERTY(QVariant month READ monthValue CONSTANT)
  Q_PROPERTY(QVariant themeText READ themeTextValue CONSTANT)
  Q_PROPERTY(QVariant server READ serverValue CONSTANT)
  Q_PROPERTY(QVariant catalogueItem READ catalogueItemValue CONSTANT)
  Q_PROPERTY(bool fromRail READ fromRail CONSTANT)
  Q_PROPERTY(bool startInSync READ startInSync CONSTANT)

 public:
  // Takes the next serial id of the run.
  explicit NavEntry(AppScreen screen, NavEntryArgs args = {});

  int id() const { return id_; }
  AppScreen screen() const { return screen_; }
  QString screenName() const { return nameOf(screen_); }
  const NavEntryArgs& args() const { return args_; }
  bool fromRail() const { return args_.fromRail; }
  bool startInSync() const { return args_.startInSync; }
  // "NavEntry#12(album)", for diagnostics.
  QString toString() const;

 private:
  QVariant albumValue() const;
  QVariant albumArtistValue() const;
  QVariant artistValue() const;
  QVariant playlistIdValue() const;
  QVariant smartPlaylistIdValue() const;
  QVariant homeListValue() const;
  QVariant profileValue() const;
  QVariant pickerPlaylistIdValue() const;
  QVariant feedValue() const;
  QVariant dayValue() const;
  QVariant trackIdValue() const;
  QVariant monthValue() const;
  QVariant themeTextValue() const;
  QVariant serverValue() const;
  QVariant catalogueItemValue() const;

  int id_;
  AppScreen screen_;
  NavEntryArgs args_;
};

using NavEntryPtr = std::shared_ptr<NavEntry>;

}  // namespace pylo
