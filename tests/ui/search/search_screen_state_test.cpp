#include "ui/search/search_screen_state.h"

#include "state/nav/nav_controller.h"
#include "ui/library/library_songs_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SearchScreenStateTest : public test::LibrarySongsTest {
 protected:
  std::unique_ptr<SearchScreenState> makeState() {
    SearchScreenState::Hooks hooks;
    hooks.play = [this](TrackList songs, int index) {
      played = titles(songs);
      playedAt = index;
    };
    hooks.openArtist = [this](const QString& artist) { opened = u"artist:"_s + artist; };
    hooks.openAlbum = [this](const QString& album, const QString& albumArtist) {
      opened = u"album:"_s + album + u"/"_s + albumArtist;
    };
    hooks.onSearchPage = [this] { return nav.screen() == AppScreen::search; };
    hooks.currentId = [this] { return currentId; };
    hooks.songPlaying = [this] { return songPlaying; };
    hooks.subsonicSongs = [this] { return subsonicSongs; };
    hooks.jellyfinSongs = [this] { return jellyfinSongs; };
    auto state = std::make_unique<SearchScreenState>(library, std::move(hooks));
    QObject::connect(&library, &LibraryController::changed, state.get(), &SearchScreenState::libraryChanged);
    tester = std::make_unique<QAbstractItemModelTester>(state->rows(),
                                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    return state;
  }

  // Each row as its kind, with what tells it apart: "song:Wind 1", "head+seeAll", "artist:Amy".
  static QStringList rowsOf(const SearchScreenState& state) {
    const SearchRowsModel& model = *const_cast<SearchScreenState&>(state).rows();
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex at = model.index(row);
      const QString kind = model.data(at, SearchRowsModel::KindRole).toString();
      if (kind == u"song" || kind == u"artist" || kind == u"album")
        out.append(kind + u':' + model.data(at, SearchRowsModel::TitleRole).toString());
      else if (kind == u"groupLabel")
        out.append(kind + u':' + model.data(at, SearchRowsModel::LabelRole).toString());
      else if (kind == u"sectionHead")
        out.append(model.data(at, SearchRowsModel::SeeAllRole).toBool() ? u"head+seeAll"_s : u"head"_s);
      else
        out.append(kind);
    }
    return out;
  }

  static int rowOf(const SearchScreenState& state, const QString& entry) {
    return int(rowsOf(state).indexOf(entry));
  }

  QVariant roleOf(SearchScreenState& state, const QString& entry, int role) {
    return state.rows()->data(state.rows()->index(rowOf(state, entry)), role);
  }

  // Songs "Wind 1".."Wind n" by Zed on no album, with "Calm" by Amy on "Still".
  static TrackList windSongs(int n) {
    TrackList songs;
    for (int i = 1; i <= n; ++i) songs.append(test::librarySong(u"Wind "_s + QString::number(i), u"Zed"_s));
    songs.append(test::librarySong(u"Calm"_s, u"Amy"_s, u"Still"_s));
    return songs;
  }

  // A song a media server listed: "Wind 1".."Wind n" by Zed, with the source's id.
  static TrackList serverSongs(const QString& sourceId, const QString& name, int n) {
    TrackList songs;
    for (int i = 1; i <= n; ++i) {
      Track track;
      track.sourceId = sourceId;
      track.ref = sourceId + QString::number(i);
      track.id = sourceId + u'|' + track.ref;
      track.title = name + u' ' + QString::number(i);
      track.artist = u"Zed"_s;
      songs.append(makeTrack(std::move(track)));
    }
    return songs;
  }

  NavController nav;
  std::unique_ptr<QAbstractItemModelTester> tester;
  TrackList subsonicSongs;
  TrackList jellyfinSongs;
  QStringList played;
  int playedAt = -1;
  QString opened;
  QString currentId;
  bool songPlaying = false;
};

struct OverviewCase {
  int songs;
  int songRows;
  bool seeAll;
};

class SearchOverviewTest : public SearchScreenStateTest, public ::testing::WithParamInterface<OverviewCase> {};

TEST_P(SearchOverviewTest, TheLibraryBlockShowsFourSongsAndSeeAllWhenRowsAreLeftOut) {
  load(windSongs(GetParam().songs));
  auto state = makeState();
  state->setQuery(u"wind"_s);
  QStringList expected{GetParam().seeAll ? u"head+seeAll"_s : u"head"_s};
  for (int i = 1; i <= GetParam().songRows; ++i) expected.append(u"song:Wind "_s + QString::number(i));
  EXPECT_EQ(rowsOf(*state), expected);
  const QModelIndex head = state->rows()->index(0);
  EXPECT_EQ(state->rows()->data(head, SearchRowsModel::LabelRole).toString(), u"In your library"_s);
  EXPECT_EQ(state->rows()->data(head, SearchRowsModel::SeeAllNameRole).toString(), u"See all · In your library"_s);
}

INSTANTIATE_TEST_SUITE_P(Counts, SearchOverviewTest,
                         ::testing::Values(OverviewCase{5, 4, true}, OverviewCase{4, 4, false},
                                           OverviewCase{1, 1, false}));

struct ServerOverviewCase {
  int library;
  int subsonic;
  int jellyfin;
  QStringList rows;
};

class SearchServerOverviewTest : public SearchScreenStateTest, public ::testing::WithParamInterface<ServerOverviewCase> {};

TEST_P(SearchServerOverviewTest, ServerSongsFillTheSongRowsTheLibraryLeftSubsonicFirst) {
  load(windSongs(GetParam().library));
  subsonicSongs = serverSongs(u"subsonic"_s, u"Wind sub"_s, GetParam().subsonic);
  jellyfinSongs = serverSongs(u"jellyfin"_s, u"Wind jelly"_s, GetParam().jellyfin);
  auto state = makeState();
  state->setQuery(u"WIND"_s);
  EXPECT_EQ(rowsOf(*state), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, SearchServerOverviewTest,
    ::testing::Values(ServerOverviewCase{2, 5, 5, {u"head+seeAll"_s, u"song:Wind 1"_s, u"song:Wind 2"_s,
                                                   u"song:Wind sub 1"_s, u"song:Wind sub 2"_s}},
                      ServerOverviewCase{0, 1, 2, {u"head"_s, u"song:Wind sub 1"_s, u"song:Wind jelly 1"_s,
                                                   u"song:Wind jelly 2"_s}},
                      ServerOverviewCase{4, 1, 0, {u"head+seeAll"_s, u"song:Wind 1"_s, u"song:Wind 2"_s,
                                                   u"song:Wind 3"_s, u"song:Wind 4"_s}}));

TEST_F(SearchScreenStateTest, AServerSongTappedInTheOverviewQueuesAllItsServersMatches) {
  load(windSongs(0));
  subsonicSongs = serverSongs(u"subsonic"_s, u"Gust"_s, 12);
  auto state = makeState();
  state->setQuery(u"gust"_s);
  ASSERT_EQ(rowsOf(*state).size(), 5) << "four of the twelve show";
  state->tap(rowOf(*state, u"song:Gust 2"_s));
  EXPECT_EQ(played, titles(subsonicSongs));
  EXPECT_EQ(playedAt, 1);
}

TEST_F(SearchScreenStateTest, TheSectionListsEachServersMatchesUnderItsLabelAtMostThirty) {
  load(windSongs(1));
  subsonicSongs = serverSongs(u"subsonic"_s, u"Wind sub"_s, 100);
  jellyfinSongs = serverSongs(u"jellyfin"_s, u"Wind jelly"_s, 2);
  auto state = makeState();
  state->setQuery(u"wind"_s);
  state->openSection();
  const QStringList rows = rowsOf(*state);
  ASSERT_EQ(rows.size(), 2 + 31 + 3) << rows.join(u", ").toStdString();
  EXPECT_EQ(rows.mid(0, 3), (QStringList{u"groupLabel:Songs"_s, u"song:Wind 1"_s, u"groupLabel:On your server"_s}));
  EXPECT_EQ(rows.at(32), u"song:Wind sub 30"_s);
  EXPECT_EQ(rows.mid(33), (QStringList{u"groupLabel:On Jellyfin"_s, u"song:Wind jelly 1"_s, u"song:Wind jelly 2"_s}));
  state->tap(rowOf(*state, u"song:Wind jelly 2"_s));
  EXPECT_EQ(played, titles(jellyfinSongs));
  EXPECT_EQ(playedAt, 1);
}

TEST_F(SearchScreenStateTest, ServerSongsJoinedIntoTheLibraryShowOnceAsTheirServersRows) {
  TrackList library = windSongs(1);
  subsonicSongs = serverSongs(u"subsonic"_s, u"Wind sub"_s, 1);
  library.append(subsonicSongs);
  load(library);
  auto state = makeState();
  state->setQuery(u"wind"_s);
  EXPECT_EQ(rowsOf(*state), (QStringList{u"head"_s, u"song:Wind 1"_s, u"song:Wind sub 1"_s}));

  // Matching looks only at what the server listed; a disconnected server lists nothing.
  subsonicSongs.clear();
  state->libraryChanged();
  EXPECT_EQ(rowsOf(*state), (QStringList{u"head"_s, u"song:Wind 1"_s}));
  state->setQuery(u"sub"_s);
  EXPECT_EQ(rowsOf(*state), QStringList{u"noMatches"_s});
}

TEST_F(SearchScreenStateTest, ArtistsAndAlbumsFollowTheSongsWithTheirCountWords) {
  load({test::librarySong(u"Alone"_s, u"Solo"_s, u"Solo Days"_s), test::librarySong(u"Other"_s, u"Amy"_s),
        test::librarySong(u"Loose"_s, u"Solo"_s, u"Solo Days"_s)});
  auto state = makeState();
  state->setQuery(u"solo"_s);
  ASSERT_EQ(rowOf(*state, u"artist:Solo"_s), 3) << rowsOf(*state).join(u", ").toStdString();
  EXPECT_EQ(roleOf(*state, u"artist:Solo"_s, SearchRowsModel::SubtitleRole).toString(), u"Artist · 2 songs"_s);
  EXPECT_EQ(roleOf(*state, u"album:Solo Days"_s, SearchRowsModel::SubtitleRole).toString(), u"Album · Solo"_s);

  state->setQuery(u"other"_s);
  ASSERT_EQ(rowsOf(*state), (QStringList{u"head"_s, u"song:Other"_s}));
  state->setQuery(u"amy"_s);
  EXPECT_EQ(roleOf(*state, u"artist:Amy"_s, SearchRowsModel::SubtitleRole).toString(), u"Artist · 1 song"_s);

  state->openGroup(rowOf(*state, u"artist:Amy"_s));
  EXPECT_EQ(opened, u"artist:Amy"_s);
  EXPECT_EQ(state->groupSongIds(rowOf(*state, u"artist:Amy"_s)), QStringList{u"local|/m/Other.mp3"_s});
}

TEST_F(SearchScreenStateTest, AnAlbumWithoutNameReadsAlbumAloneAndOpensWithoutArtist) {
  load({test::librarySong(u"Nameless"_s, u"Zed"_s), test::librarySong(u"Named"_s, u"Zed"_s, u"Tape"_s)});
  auto state = makeState();
  state->setQuery(u"zed"_s);
  const QStringList rows = rowsOf(*state);
  const qsizetype tape = rows.indexOf(u"album:Tape"_s);
  ASSERT_GE(tape, 0) << rows.join(u", ").toStdString();
  // The album group of songs without an album is the other one.
  int nameless = -1;
  for (int row = 0; row < rows.size(); ++row)
    if (rows.at(row).startsWith(u"album:") && row != tape) nameless = row;
  ASSERT_GE(nameless, 0) << rows.join(u", ").toStdString();
  const QModelIndex at = state->rows()->index(nameless);
  EXPECT_EQ(state->rows()->data(at, SearchRowsModel::SubtitleRole).toString(), u"Album"_s);
  EXPECT_EQ(state->rows()->data(at, SearchRowsModel::AlbumArtistRole).toString(), QString());
  EXPECT_FALSE(state->groupMenuOptions(nameless).contains(u"artist"_s)) << "no go-to-artist entry";
  EXPECT_EQ(state->groupMenuOptions(nameless).value(u"pinKind"_s), u"album"_s);
  EXPECT_EQ(state->groupMenuOptions(int(tape)).value(u"artist"_s), u"Zed"_s);
  state->openGroup(int(tape));
  EXPECT_EQ(opened, u"album:Tape/Zed"_s);
}

TEST_F(SearchScreenStateTest, ASpacesOnlyQueryShowsTheRecentsWhileTheClearButtonShows) {
  load(windSongs(2));
  auto state = makeState();
  EXPECT_EQ(rowsOf(*state), QStringList{u"recents"_s});
  EXPECT_FALSE(state->hasText());
  state->setQuery(u"   "_s);
  EXPECT_EQ(rowsOf(*state), QStringList{u"recents"_s});
  EXPECT_TRUE(state->hasText());
  EXPECT_TRUE(state->emptyQuery());
  QSignalSpy replaced(state.get(), &SearchScreenState::fieldReplaced);
  state->clear();
  EXPECT_FALSE(state->hasText());
  ASSERT_EQ(replaced.size(), 1);
  EXPECT_EQ(replaced.at(0).at(0).toString(), QString());
}

TEST_F(SearchScreenStateTest, NothingFoundShowsTheNoMatchesStateWithTheQueryAsTyped) {
  load(windSongs(2));
  auto state = makeState();
  state->setQuery(u" xyzzy"_s);
  ASSERT_EQ(rowsOf(*state), QStringList{u"noMatches"_s});
  EXPECT_EQ(roleOf(*state, u"noMatches"_s, SearchRowsModel::TitleRole).toString(), u"No matches for “ xyzzy”"_s);
}

TEST_F(SearchScreenStateTest, TheSectionListsEverythingSortedAndFallsBackToTheOverviewForGood) {
  load(windSongs(5));
  auto state = makeState();
  state->setQuery(u"wind"_s);
  QSignalSpy top(state.get(), &SearchScreenState::scrollToTop);
  state->openSection();
  EXPECT_EQ(top.size(), 1);
  EXPECT_EQ(state->section(), u"library"_s);
  EXPECT_EQ(rowsOf(*state), (QStringList{u"groupLabel:Songs"_s, u"song:Wind 1"_s, u"song:Wind 2"_s, u"song:Wind 3"_s,
                                         u"song:Wind 4"_s, u"song:Wind 5"_s}));
  EXPECT_FALSE(state->lyricsToggleShown()) << "the section's bar carries it";

  state->setQuery(u"xyzzy"_s);
  EXPECT_EQ(state->section(), QString());
  EXPECT_EQ(rowsOf(*state), QStringList{u"noMatches"_s});
  state->setQuery(u"wind"_s);
  EXPECT_EQ(state->section(), QString()) << "a section that closed itself stays closed";
  EXPECT_EQ(rowsOf(*state).first(), u"head+seeAll"_s);
}

TEST_F(SearchScreenStateTest, SectionSongsHiddenByTheSearchFiltersShowTheFiltersEmptyState) {
  load(windSongs(3));
  auto state = makeState();
  state->setQuery(u"wind"_s);
  state->openSection();
  library.cycleFilter(library.searchView().artist, u"Amy"_s);
  EXPECT_EQ(rowsOf(*state), QStringList{u"filterEmpty"_s});
  EXPECT_EQ(state->section(), u"library"_s);
  state->resetFilters();
  EXPECT_FALSE(library.searchView().filterActive());
  EXPECT_EQ(rowsOf(*state).size(), 4);
}

TEST_F(SearchScreenStateTest, BackClosesTheSectionFirstThenTheShellGoesOn) {
  load(windSongs(5));
  auto state = makeState();
  nav.addBackStep([&state] { return state->backToSections(); });
  nav.goSearch();
  state->setQuery(u"wind"_s);
  state->openSection();
  EXPECT_TRUE(nav.handleSystemBack(false));
  EXPECT_EQ(state->section(), QString());
  EXPECT_EQ(nav.tab(), NavTab::search);
  EXPECT_TRUE(nav.handleSystemBack(false));
  EXPECT_EQ(nav.tab(), NavTab::home) << "the next back is the shell's";

  // Another page over the search page keeps its own back.
  nav.goSearch();
  state->openSection();
  nav.openArtist(u"Zed"_s);
  EXPECT_TRUE(nav.handleSystemBack(false));
  EXPECT_EQ(nav.screen(), AppScreen::search);
  EXPECT_EQ(state->section(), u"library"_s);
  state->closeSection();
  EXPECT_FALSE(state->backToSections());
}

TEST_F(SearchScreenStateTest, RecentSearchesKeepEightDistinctOnesNewestFirst) {
  load(windSongs(1));
  auto state = makeState();
  QSignalSpy recents(state.get(), &SearchScreenState::recentSearchesChanged);
  state->setQuery(u"w"_s);
  state->submit();
  EXPECT_TRUE(state->recentSearches().isEmpty()) << "one character is not kept";
  EXPECT_EQ(recents.size(), 0);
  for (int i = 1; i <= 9; ++i) {
    state->setQuery(u"query "_s + QString::number(i));
    state->submit();
  }
  QStringList expected;
  for (int i = 9; i >= 2; --i) expected.append(u"query "_s + QString::number(i));
  EXPECT_EQ(state->recentSearches(), expected) << "the ninth drops the oldest";

  state->setQuery(u"QUERY 5"_s);
  state->submit();
  EXPECT_EQ(state->recentSearches().size(), 8);
  EXPECT_EQ(state->recentSearches().first(), u"QUERY 5"_s);
  EXPECT_EQ(state->recentSearches().count(u"query 5"_s), 0) << "one entry, spelt as just submitted";

  const QStringList before = state->recentSearches();
  QSignalSpy replaced(state.get(), &SearchScreenState::fieldReplaced);
  state->pickRecent(u"query 2"_s);
  EXPECT_EQ(state->query(), u"query 2"_s);
  ASSERT_EQ(replaced.size(), 1);
  EXPECT_EQ(replaced.at(0).at(0).toString(), u"query 2"_s);
  EXPECT_EQ(state->recentSearches(), before) << "picking does not move it";

  state->clearRecent();
  EXPECT_TRUE(state->recentSearches().isEmpty());
}

TEST_F(SearchScreenStateTest, ASongInTheLibrarysListPlaysTheLibraryListAndAHiddenOneTheMatches) {
  load({test::librarySong(u"Gale b"_s, u"Amy"_s), test::librarySong(u"Calm"_s, u"Amy"_s),
        test::librarySong(u"Gale a"_s, u"Zed"_s)});
  auto state = makeState();
  state->setQuery(u"gale"_s);
  state->tap(rowOf(*state, u"song:Gale b"_s));
  EXPECT_EQ(played, titles(library.sortedSongs())) << "playback goes on through the library";
  EXPECT_EQ(played.at(playedAt), u"Gale b"_s);

  library.cycleFilter(library.libraryView().artist, u"Amy"_s);
  state->tap(rowOf(*state, u"song:Gale a"_s));
  ASSERT_EQ(played.size(), 2) << "the match list: " << played.join(u", ").toStdString();
  EXPECT_EQ(played.at(playedAt), u"Gale a"_s);
  EXPECT_TRUE(played.contains(u"Gale b"_s));
}

TEST_F(SearchScreenStateTest, TheLyricsToggleShowsWithAQueryOrWhileItIsOn) {
  load(windSongs(1));
  auto state = makeState();
  EXPECT_FALSE(state->lyricsToggleShown());
  state->setQuery(u"wind"_s);
  EXPECT_TRUE(state->lyricsToggleShown());
  state->toggleLyrics();
  EXPECT_TRUE(library.searchLyrics());
  EXPECT_TRUE(state->lyrics());
  state->setQuery(QString());
  EXPECT_TRUE(state->lyricsToggleShown()) << "so that it can be turned off";
  state->toggleLyrics();
  EXPECT_FALSE(state->lyricsToggleShown());
}

TEST_F(SearchScreenStateTest, TypingMovesRowsInPlaceAndThePlayerMarksRepaintTheirRowAlone) {
  load(windSongs(5));
  auto state = makeState();
  QSignalSpy resets(state->rows(), &QAbstractItemModel::modelReset);
  state->setQuery(u"wind"_s);
  state->openSection();
  QPersistentModelIndex kept(state->rows()->index(rowOf(*state, u"song:Wind 2"_s)));
  QSignalSpy inserted(state->rows(), &QAbstractItemModel::rowsInserted);
  state->setQuery(u"wind 2"_s);
  EXPECT_EQ(rowsOf(*state), (QStringList{u"groupLabel:Songs"_s, u"song:Wind 2"_s}));
  EXPECT_TRUE(kept.isValid()) << "the row both queries share stays";
  EXPECT_EQ(kept.row(), 1);
  EXPECT_EQ(inserted.size(), 0) << "a narrower query only removes rows";
  state->setQuery(u"wind"_s);
  EXPECT_EQ(rowsOf(*state).size(), 6);
  EXPECT_EQ(kept.row(), 2);
  EXPECT_EQ(resets.size(), 0);

  QSignalSpy changed(state->rows(), &QAbstractItemModel::dataChanged);
  currentId = u"local|/m/Wind 3.mp3"_s;
  songPlaying = true;
  state->playerChanged();
  ASSERT_EQ(changed.size(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), rowOf(*state, u"song:Wind 3"_s));
  EXPECT_TRUE(roleOf(*state, u"song:Wind 3"_s, SearchRowsModel::PlayingRole).toBool());
  EXPECT_FALSE(roleOf(*state, u"song:Wind 4"_s, SearchRowsModel::CurrentRole).toBool());
}

TEST_F(SearchScreenStateTest, AHiddenPageRebuildsOnItsReturn) {
  load(windSongs(2));
  auto state = makeState();
  state->setQuery(u"wind"_s);
  state->setShown(false);
  rescan(windSongs(5));
  EXPECT_EQ(rowsOf(*state).size(), 3);
  state->setShown(true);
  EXPECT_EQ(rowsOf(*state), (QStringList{u"head+seeAll"_s, u"song:Wind 1"_s, u"song:Wind 2"_s, u"song:Wind 3"_s,
                                         u"song:Wind 4"_s}));
}

}  // namespace
}  // namespace pylo
