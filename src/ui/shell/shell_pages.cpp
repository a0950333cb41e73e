#include "ui/shell/shell_pages.h"

#include "ui/home/home_list_state.h"

namespace pylo::ShellPages {
namespace {

QUrl page(const char* path) { return QUrl(QStringLiteral("qrc:/qt/qml/Pylo/") + QLatin1String(path)); }

}  // namespace

QUrl sourceFor(AppScreen screen) {
  switch (screen) {
    case AppScreen::home: return page("screens/home/HomeScreen.qml");
    case AppScreen::homeList: return page("screens/home/HomeListScreen.qml");
    case AppScreen::picker: return page("screens/home/PickerScreen.qml");
    case AppScreen::now: return page("screens/nowplaying/NowPlayingScreen.qml");
    case AppScreen::queue: return page("screens/queue/QueueScreen.qml");
    case AppScreen::sleep: return page("screens/sleep/SleepScreen.qml");
    case AppScreen::eq: return page("screens/eq/EqScreen.qml");
    case AppScreen::library: return page("screens/library/LibraryScreen.qml");
    case AppScreen::album: return page("screens/library/AlbumScreen.qml");
    case AppScreen::artist: return page("screens/library/ArtistScreen.qml");
    case AppScreen::folders: return page("screens/folders/FoldersScreen.qml");
    case AppScreen::details: return page("screens/details/DetailsScreen.qml");
    case AppScreen::search: return page("screens/search/SearchScreen.qml");
    case AppScreen::smartPlaylist: return page("screens/playlists/SmartPlaylistScreen.qml");
    case AppScreen::playlist: return page("screens/playlists/PlaylistScreen.qml");
    case AppScreen::importReview: return page("screens/playlists/ImportReviewScreen.qml");
    case AppScreen::stats: return page("screens/stats/StatsPage.qml");
    case AppScreen::history: return page("screens/history/HistoryPage.qml");
    case AppScreen::recap: return page("screens/recap/RecapPage.qml");
    case AppScreen::karaoke: return page("screens/lyrics/KaraokeScreen.qml");
    case AppScreen::poster: return page("screens/posters/PosterScreen.qml");
    case AppScreen::lyricsEditor: return page("screens/lyrics/LyricsEditorScreen.qml");
    case AppScreen::settings: return page("screens/settings/SettingsScreen.qml");
    case AppScreen::dj: return page("screens/dj/DjScreen.qml");
    case AppScreen::beats: return page("screens/beats/BeatsScreen.qml");
    case AppScreen::games: return page("screens/games/GamesScreen.qml");
    case AppScreen::podcasts: return page("screens/podcasts/PodcastsPage.qml");
    case AppScreen::podcastShow: return page("screens/podcasts/PodcastShowPage.qml");
    case AppScreen::radio: return page("screens/radio/RadioPage.qml");
    case AppScreen::tags: return page("screens/tags/TagsPage.qml");
    case AppScreen::libraryTools: return page("screens/tools/LibraryToolsPage.qml");
    case AppScreen::more: return page("screens/more/MoreScreen.qml");
    case AppScreen::social: return page("screens/social/SocialScreen.qml");
    case AppScreen::about: return page("screens/about/AboutScreen.qml");
    case AppScreen::legal: return page("screens/legal/LegalScreen.qml");
    case AppScreen::themes: return page("screens/themes/ThemesScreen.qml");
    case AppScreen::themeEditor: return page("screens/themes/ThemeEditorScreen.qml");
    case AppScreen::serverSongs: return page("screens/servers/ServerSongsScreen.qml");
    case AppScreen::discover: return page("screens/discover/DiscoverScreen.qml");
    case AppScreen::catalogueArtist: return page("screens/discover/CatalogueArtistScreen.qml");
    case AppScreen::catalogueAlbum: return page("screens/discover/CatalogueAlbumScreen.qml");
    default: return page("shell/PlainPage.qml");
  }
}

bool built(AppScreen screen) { return sourceFor(screen) != page("shell/PlainPage.qml"); }

QString tabTitleKey(NavTab tab) {
  switch (tab) {
    case NavTab::home: return QStringLiteral("navHome");
    case NavTab::library: return QStringLiteral("navLibrary");
    case NavTab::search: return QStringLiteral("screenSearch");
    case NavTab::social: return QStringLiteral("navSocial");
    case NavTab::more: return QStringLiteral("navMore");
  }
  return {};
}

QString titleKeyFor(AppScreen screen) {
  switch (screen) {
    case AppScreen::home: return tabTitleKey(NavTab::home);
    case AppScreen::library: return tabTitleKey(NavTab::library);
    case AppScreen::search: return tabTitleKey(NavTab::search);
    case AppScreen::social: return tabTitleKey(NavTab::social);
    case AppScreen::more: return tabTitleKey(NavTab::more);
    case AppScreen::settings: return QStringLiteral("screenSettings");
    default: return {};
  }
}

QString plainTitle(const NavEntry& entry, NavTab tab, const std::function<QString(const QString& key)>& text) {
  if (const QString key = titleKeyFor(entry.screen()); !key.isEmpty()) return text(key);
  const NavEntryArgs& args = entry.args();
  if (entry.screen() == AppScreen::homeList)
    return text(homeListTitleKey(homeListKindNamed(args.homeList.value_or(QString())).value_or(HomeListKind::recent)));
  for (const std::optional<QString>& own : {args.album, args.artist, args.profile})
    if (own && !own->isEmpty()) return *own;
  return text(tabTitleKey(tab));
}

}  // namespace pylo::ShellPages
