#include "state/nav/nav_entry.h"

#include <array>

namespace pylo {
namespace {

constexpr std::array<const char*, appScreenCount> screenNames = {
    "home",    "homeList", "library", "search",  "album",        "artist",  "playlist", "smartPlaylist", "picker",
    "now",     "queue",    "settings", "folders", "sleep",       "eq",      "stats",    "tags",          "libraryTools",
    "dj",      "beats",    "games",   "history", "radio",        "podcasts", "podcastShow", "about",       "legal",
    "social",  "profile",  "session", "spotify", "inbox",        "more",     "details", "importReview", "recap",
    "karaoke", "lyricsEditor", "themes", "themeEditor", "poster", "serverSongs",
    "discover", "catalogueArtist", "catalogueAlbum",
};
constexpr std::array<const char*, navTabCount> tabNames = {"home", "library", "search", "social", "more"};
constexpr std::array<const char*, 4> libraryTabNames = {"songs", "albums", "artists", "playlists"};

template <typename Enum, std::size_t N>
std::optional<Enum> named(const std::array<const char*, N>& names, const QString& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == QLatin1String(names[i])) return Enum(i);
  return std::nullopt;
}

// Serial ids only need to be unique and increasing within a run.
int nextEntryId() {
  static int counter = 0;
  return ++counter;
}

template <typename T>
QVariant valueOf(const std::optional<T>& value) {
  return value ? QVariant::fromValue(*value) : QVariant();
}

}  // namespace

QString nameOf(AppScreen screen) { return QLatin1String(screenNames[std::size_t(screen)]); }
QString nameOf(NavTab tab) { return QLatin1String(tabNames[std::size_t(tab)]); }
QString nameOf(LibraryTab tab) { return QLatin1String(libraryTabNames[std::size_t(tab)]); }
std::optional<AppScreen> appScreenNamed(const QString& name) { return named<AppScreen>(screenNames, name); }
std::optional<NavTab> navTabNamed(const QString& name) { return named<NavTab>(tabNames, name); }
std::optional<LibraryTab> libraryTabNamed(const QString& name) { return named<LibraryTab>(libraryTabNames, name); }

AppScreen rootScreenOf(NavTab tab) {
  switch (tab) {
    case NavTab::home: return AppScreen::home;
    case NavTab::library: return AppScreen::library;
    case NavTab::search: return AppScreen::search;
    case NavTab::social: return AppScreen::social;
    case NavTab::more: return AppScreen::more;
  }
  return AppScreen::home;
}

bool isBarScreen(AppScreen screen) {
  switch (screen) {
    case AppScreen::home: case AppScreen::homeList: case AppScreen::library: case AppScreen::search:
    case AppScreen::album: case AppScreen::artist: case AppScreen::playlist: case AppScreen::smartPlaylist:
    case AppScreen::settings: case AppScreen::stats: case AppScreen::history: case AppScreen::radio:
    case AppScreen::podcasts: case AppScreen::podcastShow: case AppScreen::about: case AppScreen::social:
    case AppScreen::profile: case AppScreen::spotify: case AppScreen::inbox: case AppScreen::more:
    case AppScreen::themes: case AppScreen::themeEditor: case AppScreen::serverSongs: case AppScreen::discover:
    case AppScreen::catalogueArtist: case AppScreen::catalogueAlbum:
      return true;
    default:
      return false;
  }
}

bool isUtilityScreen(AppScreen screen) {
  return screen == AppScreen::now || screen == AppScreen::queue || screen == AppScreen::picker ||
         screen == AppScreen::dj || screen == AppScreen::beats;
}

NavEntry::NavEntry(AppScreen screen, NavEntryArgs args) : id_(nextEntryId()), screen_(screen), args_(std::move(args)) {}

QString NavEntry::toString() const {
  return QStringLiteral("NavEntry#%1(%2)").arg(id_).arg(nameOf(screen_));
}

QVariant NavEntry::albumValue() const { return valueOf(args_.album); }
QVariant NavEntry::albumArtistValue() const { return valueOf(args_.albumArtist); }
QVariant NavEntry::artistValue() const { return valueOf(args_.artist); }
QVariant NavEntry::playlistIdValue() const { return valueOf(args_.playlistId); }
QVariant NavEntry::smartPlaylistIdValue() const { return valueOf(args_.smartPlaylistId); }
QVariant NavEntry::homeListValue() const { return valueOf(args_.homeList); }
QVariant NavEntry::profileValue() const { return valueOf(args_.profile); }
QVariant NavEntry::pickerPlaylistIdValue() const { return valueOf(args_.pickerPlaylistId); }
QVariant NavEntry::feedValue() const { return valueOf(args_.feed); }
QVariant NavEntry::dayValue() const { return valueOf(args_.day); }
QVariant NavEntry::trackIdValue() const { return valueOf(args_.trackId); }
QVariant NavEntry::themeTextValue() const { return valueOf(args_.themeText); }
QVariant NavEntry::serverValue() const { return valueOf(args_.server); }
QVariant NavEntry::catalogueItemValue() const { return valueOf(args_.catalogueItem); }
QVariant NavEntry::monthValue() const {
  return args_.month ? QVariant(args_.month->toString(Qt::ISODate)) : QVariant();
}

}  // namespace pylo
