#include "ui/home/home_screen_state.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "core/stores/recs_store.h"
#include "core/stores/stats_store.h"
#include "playback/queue_edit_fixture.h"
#include "state/discover/discover_controller.h"
#include "state/discover/recommendations_controller.h"
#include "state/library/favorites_controller.h"
#include "state/library/library_controller.h"
#include "state/library/library_fixtures.h"
#include "state/library/pins_controller.h"
#include "state/listening/stats_controller.h"
#include "state/nav/nav_controller.h"
#include "state/playlists/playlist_store.h"
#include "state/playlists/playlists_controller.h"
#include "state/settings/settings_controller.h"
#include "ui/discover/suggestion_list_state.h"
#include "ui/home/home_layout_state.h"
#include "ui/home/home_list_state.h"
#include "support/fake_http_server.h"
#include "ui/kit/toast_queue.h"
#include "ui/menus/track_menus.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// A generated library of 24 songs over a real player: song n of album n / 4 by artist n / 8,
// added at minute n.
class HomeScreenStateTest : public QueueEditTest {
 protected:
  void SetUp() override {
    QueueEditTest::SetUp();
    test::await(store.setMusicFolders({u"/m"_s}));
    for (int n = 0; n < 24; ++n) {
      Track track;
      track.id = u"local|/m/%1.mp3"_s.arg(n);
      track.sourceId = u"local"_s;
      track.ref = u"/m/%1.mp3"_s.arg(n);
      track.title = u"Song %1"_s.arg(n);
      track.artist = u"Artist %1"_s.arg(n / 8);
      track.album = u"Album %1"_s.arg(n / 4);
      track.added = 1'700'000'000'000LL + n * 60'000LL;
      source.onDisk.append(makeTrack(std::move(track)));
    }
    source.cached = source.onDisk;
    source.loadScanned = true;
    player = make();
  }

  void TearDown() override {
    state.reset();
    QueueEditTest::TearDown();
  }

  void start(bool loaded = true) {
    if (loaded) test::await(library.init());
    HomeScreenState::Ports ports{library, stats, favorites, playlists, settings, *player, nav, [this] { return hour; },
                                 true};
    ports.pins = &pins;
    ports.toasts = &toasts;
    ports.discover = discover.get();
    state = std::make_unique<HomeScreenState>(std::move(ports));
    settled();
  }

  // Waits for the rails computed after the last change.
  void settled() {
    const int before = state->computed();
    ASSERT_TRUE(test::spinUntil([&] { return state->computed() > before || before > 0; }));
    test::await(state->refresh());
  }

  QStringList sectionKeys() const {
    QStringList keys;
    for (const QVariant& section : state->sections()) keys.append(section.toMap().value(u"key"_s).toString());
    return keys;
  }

  QVariantMap section(const QString& key) const {
    for (const QVariant& shown : state->sections())
      if (shown.toMap().value(u"key"_s) == key) return shown.toMap();
    return {};
  }

  QStringList tileTitles(const QString& key) const {
    QStringList titles;
    for (const QVariant& tile : section(key).value(u"tiles"_s).toList())
      titles.append(tile.toMap().value(u"title"_s).toString());
    return titles;
  }

  QStringList queueTitles() {
    QStringList out;
    for (const TrackPtr& track : player->queue()) out.append(track->title);
    return out;
  }

  QString id(int n) const { return u"local|/m/%1.mp3"_s.arg(n); }

  Preferences prefs;
  SettingsStore store{prefs};
  SettingsController settings{store};
  FakeLibrarySource source;
  LibraryController library{store, source, true, &timers};
  FavoritesStore favoritesStore{prefs, u"likedIds"_s, u"likedSnapshots"_s};
  FavoritesController favorites{favoritesStore};
  StatsStore statsStore{prefs};
  StatsController stats{statsStore, &timers};
  PlaylistStore playlistStore{prefs};
  PlaylistsController playlists{playlistStore, store};
  NavController nav;
  PinsController pins{prefs};
  ToastQueue toasts{timers};
  PlayerController* player = nullptr;
  int hour = 9;
  std::unique_ptr<DiscoverController> discover;
  std::unique_ptr<HomeScreenState> state;
};

TEST_F(HomeScreenStateTest, TheCatalogueRailShowsEightChartSongsAndOpensDiscover) {
  test::FakeHttpServer catalogue([](const test::HttpRequest& r) {
    if (!r.path.startsWith("/chart/0/tracks")) return test::HttpResponse{404, "text/plain", "no"};
    QByteArray list;
    for (int i = 1; i <= 10; ++i)
      list += QByteArray(i > 1 ? "," : "") + R"({"id":)" + QByteArray::number(i) + R"(,"title":"Chart )" +
              QByteArray::number(i) + R"(","preview":")" + (i == 2 ? "" : "https://cdn/p") + R"("})";
    return test::HttpResponse{200, "application/json", "{\"data\":[" + list + "]}"};
  });
  QTemporaryDir support;
  FileAppStorage storage{[&support]() -> QCoro::Task<QString> { co_return support.path(); }};
  DeezerApiOptions options;
  options.addresses.api = catalogue.baseUrl();
  discover = std::make_unique<DiscoverController>(storage, options);
  registry.registerSource(std::make_shared<test::ScriptedSource>("deezer"));
  start();
  ASSERT_TRUE(test::spinUntil([this] { return tileTitles(u"discover"_s).size() == 8; }));
  EXPECT_EQ(section(u"discover"_s).value(u"title"_s).toString(), u"Discover new music"_s);
  state->tapTile(u"discover"_s, 2);
  test::settle();
  EXPECT_EQ(queueTitles().size(), 7) << "the rail's songs with a preview";
  EXPECT_EQ(player->currentTrack()->title, u"Chart 3"_s);
  state->tapTile(u"discover"_s, 1);
  EXPECT_EQ(toasts.message(), u"No preview available for this song"_s);
  state->openMore(u"discover"_s);
  EXPECT_EQ(nav.screen(), AppScreen::discover);
  state.reset();
  discover.reset();
}

// The playlist's artist leads to one near artist with three songs, one of them the library's own.
TEST_F(HomeScreenStateTest, APlaylistSuggestsSongsItsArtistsLeadToAndAddsOrTurnsThemDown) {
  test::FakeHttpServer catalogue([](const test::HttpRequest& r) {
    if (r.path.startsWith("/search/artist")) return test::HttpResponse{200, "application/json", R"({"data":[{"id":1,"name":"Artist 0"}]})"};
    if (r.path == "/artist/1/related?limit=2")
      return test::HttpResponse{200, "application/json", R"({"data":[{"id":2,"name":"Near"}]})"};
    if (r.path == "/artist/2/top?limit=6")
      return test::HttpResponse{200, "application/json",
                                R"({"data":[{"id":201,"title":"New One","preview":"https://cdn/1","artist":{"name":"Near"}},)"
                                R"({"id":202,"title":"Song 0","preview":"https://cdn/2","artist":{"name":"Artist 0"}},)"
                                R"({"id":203,"title":"New Two","preview":"https://cdn/3","artist":{"name":"Near"}}]})"};
    return test::HttpResponse{404, "text/plain", "no"};
  });
  test::await(library.init());
  const qint64 list = playlists.createWithTracks(u"Mix"_s, {id(0), id(1)}).id;
  RecsStore recsStore(prefs);
  DeezerApiOptions options;
  options.addresses.api = catalogue.baseUrl();
  RecommendationsController recommendations(recsStore, options, [] { return true; });
  TrackList remembered;
  SuggestionListState::Ports ports{recommendations, playlists, library, *player, nav, &toasts,
                                   [&remembered](const TrackPtr& track) { remembered.append(track); }};
  SuggestionListState suggestions(std::move(ports), list);
  ASSERT_TRUE(test::spinUntil([&] { return suggestions.rows().size() == 2; })) << "the library's own song stays out";
  const QVariantMap first = suggestions.rows().at(0).toMap();
  EXPECT_EQ(first.value(u"title"_s), u"New One"_s);
  EXPECT_EQ(first.value(u"subtitle"_s), u"Near \u00B7 Because you listen to Artist 0"_s);

  suggestions.add(0);
  EXPECT_EQ(playlists.byId(list)->ids, (QStringList{id(0), id(1), u"deezer|201"_s}));
  ASSERT_EQ(remembered.size(), 1);
  EXPECT_EQ(remembered.first()->sourceId, u"deezer"_s);
  EXPECT_EQ(toasts.message(), u"Added \u201CNew One\u201D"_s);
  ASSERT_EQ(suggestions.rows().size(), 1) << "an added song leaves the list";

  suggestions.dismiss(0);
  EXPECT_TRUE(suggestions.rows().isEmpty());
  EXPECT_EQ(recommendations.turnedDown().size(), 2);
  suggestions.dismiss(0);
  suggestions.add(0);
  EXPECT_EQ(playlists.byId(list)->ids.size(), 3) << "nothing left to add";
}

TEST_F(HomeScreenStateTest, ANewLibraryShowsRecentlyAddedWithItsFourNewestSongs) {
  start();
  EXPECT_EQ(state->body(), u"sections"_s);
  EXPECT_EQ(sectionKeys(), QStringList{u"recentlyAdded"_s});
  EXPECT_EQ(tileTitles(u"recentlyAdded"_s), (QStringList{u"Song 23"_s, u"Song 22"_s, u"Song 21"_s, u"Song 20"_s}));
  EXPECT_EQ(state->greeting(), u"Good morning"_s);
}

TEST_F(HomeScreenStateTest, ListeningFillsTheSectionsInTheDefaultOrder) {
  stats.clock = [] { return QDateTime(QDate(2025, 3, 1), QTime(23, 30)); };
  for (int n : {3, 9, 3, 17}) stats.noteListen(id(n));
  start();
  EXPECT_EQ(sectionKeys(), (QStringList{u"recent"_s, u"rotation"_s, u"mostPlayed"_s, u"dayParts"_s,
                                        u"recentlyAdded"_s}));
  EXPECT_EQ(tileTitles(u"recent"_s), (QStringList{u"Song 17"_s, u"Song 3"_s, u"Song 9"_s}));
  EXPECT_EQ(tileTitles(u"rotation"_s), (QStringList{u"Album 4"_s, u"Album 0"_s, u"Artist 2"_s, u"Artist 0"_s}));
  EXPECT_EQ(tileTitles(u"mostPlayed"_s).first(), u"Song 3"_s);
  const QVariantList parts = section(u"dayParts"_s).value(u"tiles"_s).toList();
  ASSERT_EQ(parts.size(), 1);
  EXPECT_EQ(parts.first().toMap().value(u"badge"_s), u"Late night"_s);
}

TEST_F(HomeScreenStateTest, TheUsersOrderAndHiddenSectionsShapeTheList) {
  stats.noteListen(id(5));
  test::await(store.setHomeOrder({u"recentlyAdded"_s, u"bogus"_s, u"recent"_s}));
  test::await(store.setHomeHidden({u"rotation"_s}));
  start();
  EXPECT_EQ(sectionKeys(), (QStringList{u"recentlyAdded"_s, u"recent"_s, u"mostPlayed"_s, u"dayParts"_s}));
  settings.toggleHomeSection(HomeSection::recentlyAdded);
  settled();
  EXPECT_EQ(sectionKeys(), (QStringList{u"recent"_s, u"mostPlayed"_s, u"dayParts"_s}));
}

TEST_F(HomeScreenStateTest, TheSetupTipFollowsTheFirstSectionThatSurelyShows) {
  test::await(store.setOnboardingDone(true));
  test::await(store.setSetupTipPending(true));
  start();
  ASSERT_TRUE(state->setupTip());
  EXPECT_TRUE(section(u"recentlyAdded"_s).value(u"setupTipAfter"_s).toBool());
  state->closeSetupTip();
  EXPECT_FALSE(state->setupTip());
  EXPECT_EQ(store.setupTipPending(), false);
}

TEST_F(HomeScreenStateTest, TappingARailTilePlaysItsSongsFromThatTile) {
  start();
  state->tapTile(u"recentlyAdded"_s, 1);
  ASSERT_TRUE(test::spinUntil([&] { return player->hasQueue(); }));
  EXPECT_EQ(queueTitles(), (QStringList{u"Song 23"_s, u"Song 22"_s, u"Song 21"_s, u"Song 20"_s}));
  EXPECT_EQ(player->currentIndex(), 1);
}

TEST_F(HomeScreenStateTest, ATilesMenuActsOnItsSongOrOnTheSongsOfItsGroup) {
  stats.noteListen(id(5));
  start();
  EXPECT_EQ(state->menuTracks(u"recentlyAdded"_s, 0), QStringList{id(23)});
  const QVariantList rotation = section(u"rotation"_s).value(u"tiles"_s).toList();
  ASSERT_EQ(rotation.size(), 2);
  EXPECT_FALSE(rotation.at(0).toMap().value(u"song"_s).toBool());
  EXPECT_EQ(state->menuTracks(u"rotation"_s, 0), (QStringList{id(4), id(5), id(6), id(7)}));
  EXPECT_EQ(state->menuTracks(u"rotation"_s, 1).size(), 8);
  EXPECT_TRUE(state->menuTracks(u"rotation"_s, 2).isEmpty());
}

TEST_F(HomeScreenStateTest, UnpinningTheMiddleOfThreePinsAndUndoingPutsItBackBetweenTheOthers) {
  pins.toggle(PinKind::song, id(1));
  pins.toggle(PinKind::artist, u"Artist 0"_s);
  pins.toggle(PinKind::album, u"Album 2"_s);
  start();
  EXPECT_TRUE(section(u"pinned"_s).value(u"unpins"_s).toBool());
  EXPECT_FALSE(section(u"recentlyAdded"_s).value(u"unpins"_s).toBool());
  ASSERT_EQ(tileTitles(u"pinned"_s), (QStringList{u"Song 1"_s, u"Artist 0"_s, u"Album 2"_s}));

  int computed = state->computed();
  state->unpinTile(1);
  EXPECT_FALSE(pins.isPinned(PinKind::artist, u"Artist 0"_s));
  EXPECT_EQ(toasts.message(), u"Unpinned from Home"_s);
  EXPECT_EQ(toasts.actionLabel(), u"Undo"_s);
  const int serial = toasts.serial();
  // A worker that ends before its answer is awaited gives the new rail at once.
  if (state->computed() == computed) {
    state->unpinTile(1);
    EXPECT_EQ(toasts.serial(), serial) << "the rail not yet computed again still names the unpinned tile";
  }
  ASSERT_TRUE(test::spinUntil([&] { return state->computed() > computed; }));
  EXPECT_EQ(tileTitles(u"pinned"_s), (QStringList{u"Song 1"_s, u"Album 2"_s}));

  computed = state->computed();
  toasts.runAction(serial);
  EXPECT_EQ(pins.indexOf(PinKind::artist, u"Artist 0"_s), 1);
  ASSERT_TRUE(test::spinUntil([&] { return state->computed() > computed; }));
  EXPECT_EQ(tileTitles(u"pinned"_s), (QStringList{u"Song 1"_s, u"Artist 0"_s, u"Album 2"_s}));
  state->unpinTile(3);
  EXPECT_EQ(pins.pins().size(), 3) << "no tile there";
}

TEST_F(HomeScreenStateTest, GroupTilesOfferTheirPinInTheGroupMenu) {
  const QString playlist = QString::number(playlists.createWithTracks(u"Road"_s, {id(0)}).id);
  favorites.toggle(id(2), *source.onDisk.at(2));
  pins.toggle(PinKind::song, id(1));
  pins.toggle(PinKind::album, u"Album 2"_s);
  pins.toggle(PinKind::playlist, playlist);
  stats.noteListen(id(5));
  start();
  struct Case {
    QString section;
    int index;
    QVariantMap options;
    QString pinLabel;
  };
  const QVariantMap none;
  const QList<Case> cases{
      {u"pinned"_s, 0, none, {}},
      {u"pinned"_s, 1, {{u"pinKind"_s, u"album"_s}, {u"pinId"_s, u"Album 2"_s}, {u"artist"_s, u"Artist 1"_s}},
       u"Unpin from Home"_s},
      {u"pinned"_s, 2, {{u"pinKind"_s, u"playlist"_s}, {u"pinId"_s, playlist}}, u"Unpin from Home"_s},
      {u"rotation"_s, 0, {{u"pinKind"_s, u"album"_s}, {u"pinId"_s, u"Album 1"_s}, {u"artist"_s, u"Artist 0"_s}},
       u"Pin to Home"_s},
      {u"rotation"_s, 1, {{u"pinKind"_s, u"artist"_s}, {u"pinId"_s, u"Artist 0"_s}}, u"Pin to Home"_s},
      {u"playlists"_s, 0, none, {}},
      {u"playlists"_s, 1, {{u"pinKind"_s, u"playlist"_s}, {u"pinId"_s, playlist}}, u"Unpin from Home"_s},
      {u"recentlyAdded"_s, 0, none, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.section + u" %1"_s.arg(c.index)).toStdString());
    const QVariantMap options = state->menuOptions(c.section, c.index);
    EXPECT_EQ(options, c.options);
    const MenuEntries entries = groupMenuItems(2, TrackMenus::groupOptionsOf(options, &pins));
    EXPECT_EQ(entries.last().label == u"Unpin from Home"_s || entries.last().label == u"Pin to Home"_s
                  ? entries.last().label
                  : QString(),
              c.pinLabel);
  }
}

TEST_F(HomeScreenStateTest, AnEmptyLibraryShowsTheStartCardOrTheBusyState) {
  source.onDisk.clear();
  source.cached.clear();
  start(false);
  EXPECT_EQ(state->body(), u"busy"_s) << "before the first load the library counts as loading";
  test::await(library.init());
  settled();
  EXPECT_EQ(state->body(), u"start"_s);
  EXPECT_EQ(state->startLine(), u"Pick the folders that hold your music and Pylo will scan them."_s);
}

TEST_F(HomeScreenStateTest, ChangesWhileHiddenWaitForThePageToShowAgain) {
  start();
  state->setShown(false);
  const int before = state->computed();
  stats.noteListen(id(2));
  test::settle();
  EXPECT_EQ(state->computed(), before);
  state->setShown(true);
  ASSERT_TRUE(test::spinUntil([&] { return state->computed() > before; }));
  EXPECT_EQ(sectionKeys().first(), u"recent"_s);
}

TEST_F(HomeScreenStateTest, HomeListsShowEveryRowWithItsTrailingWordsAndShuffle) {
  test::await(library.init());
  const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000LL + 23 * 60'000LL).addSecs(50 * 3600);
  HomeListState added({library, stats, *player, nav, [now] { return now; }}, HomeListKind::added);
  EXPECT_EQ(added.title(), u"Recently added"_s);
  ASSERT_EQ(added.rows()->count(), 24);
  EXPECT_EQ(added.rows()->rows().first().title, u"Song 23"_s);
  EXPECT_EQ(added.rows()->rows().first().trailing, u"2 days ago"_s);
  EXPECT_TRUE(added.shuffleShown());

  HomeListState rotation({library, stats, *player, nav, {}}, HomeListKind::rotation);
  EXPECT_EQ(rotation.body(), u"empty"_s);
  EXPECT_EQ(rotation.emptyTitle(), u"Nothing played yet"_s);
  EXPECT_EQ(rotation.emptyActionLabel(), u"Play something"_s);
  stats.noteListen(id(5));
  ASSERT_EQ(rotation.rows()->count(), 2);
  EXPECT_EQ(rotation.rows()->rows().at(0).subtitle, u"Album · Artist 0"_s);
  EXPECT_EQ(rotation.rows()->rows().at(1).trailing, u"8 songs"_s);
  EXPECT_FALSE(rotation.shuffleShown()) << "albums and artists have nothing to shuffle";
  rotation.tap(1);
  EXPECT_EQ(nav.screen(), AppScreen::artist);
}

TEST(HomeLayoutStateTest, TheSheetListsTheFixedSectionFirstAndStoresEveryChange) {
  Preferences prefs;
  SettingsStore store{prefs};
  SettingsController settings{store};
  HomeLayoutState layout{settings};
  QVariantList rows = layout.rows();
  ASSERT_EQ(rows.size(), 12) << "every section once, never the streaming service's that this build lacks";
  EXPECT_EQ(rows.at(0).toMap().value(u"key"_s), u"continueListening"_s);
  EXPECT_TRUE(rows.at(0).toMap().value(u"fixed"_s).toBool());
  EXPECT_EQ(rows.at(0).toMap().value(u"note"_s), u"Always on top"_s);
  EXPECT_EQ(rows.at(1).toMap().value(u"name"_s), u"Pinned"_s);

  layout.toggle(u"continueListening"_s);
  layout.toggle(u"radio"_s);
  EXPECT_EQ(store.homeHidden(), (QStringList{u"continueListening"_s, u"radio"_s}));
  EXPECT_FALSE(layout.rows().at(0).toMap().value(u"on"_s).toBool());

  layout.move(0, 2);
  EXPECT_EQ(store.homeOrder().mid(0, 4),
            (QStringList{u"continueListening"_s, u"discover"_s, u"recent"_s, u"pinned"_s}));
  EXPECT_EQ(layout.rows().at(3).toMap().value(u"key"_s), u"pinned"_s);

  layout.reset();
  EXPECT_EQ(prefs.getStringList(u"homeOrder"_s), QStringList());
  EXPECT_EQ(prefs.getStringList(u"homeHidden"_s), QStringList());
  EXPECT_TRUE(layout.rows().at(0).toMap().value(u"on"_s).toBool());
}

struct DropCase {
  int from;
  double shift;
  int landsAt;
};

class HomeLayoutDrop : public testing::TestWithParam<DropCase> {};

TEST_P(HomeLayoutDrop, LandsOnTheNearestPlaceInTheList) {
  EXPECT_EQ(HomeLayoutState::dropIndex(GetParam().from, GetParam().shift, 50, 5), GetParam().landsAt);
}

INSTANTIATE_TEST_SUITE_P(Shifts, HomeLayoutDrop,
                         testing::Values(DropCase{2, 0, 2}, DropCase{2, 24, 2}, DropCase{2, 26, 3},
                                         DropCase{2, -75, 0}, DropCase{0, -40, 0}, DropCase{3, 400, 4},
                                         DropCase{1, 100, 3}));

}  // namespace
}  // namespace pylo
