#include "ui/discover/discover_screen_state.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "playback/player_fixture.h"
#include "state/discover/discover_controller.h"
#include "state/nav/nav_controller.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "ui/discover/catalogue_page_state.h"
#include "ui/discover/catalogue_rows.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::HttpRequest;
using test::HttpResponse;

// A catalogue whose third trending song has no preview; one artist with two top songs and an
// album with one song.
HttpResponse catalogue(const HttpRequest& r) {
  const QByteArray path = r.path;
  if (path.startsWith("/chart/0/tracks"))
    return {200, "application/json",
            R"({"data":[{"id":1,"title":"One","preview":"https://cdn/1","duration":215},{"id":2,"title":"Two","preview":"https://cdn/2"},)"
            R"({"id":3,"title":"Three"},{"id":4,"title":"Four","preview":"https://cdn/4"},{"id":5,"title":"Five","preview":"https://cdn/5"}]})"};
  if (path.startsWith("/chart/0/artists")) return {200, "application/json", R"({"data":[{"id":7,"name":"Band","nb_fan":999}]})"};
  if (path.startsWith("/chart/0/albums"))
    return {200, "application/json", R"({"data":[{"id":9,"title":"LP","release_date":"2020-01-01","artist":{"name":"Band"}}]})"};
  if (path == "/artist/7") return {200, "application/json", R"({"id":7,"name":"Band","nb_fan":1234567})"};
  if (path == "/artist/7/top?limit=20")
    return {200, "application/json",
            R"({"data":[{"id":11,"title":"Hit","preview":"https://cdn/11","album":{"title":"First"}},{"id":12,"title":"B-side"}]})"};
  if (path == "/artist/7/albums?limit=20") return {200, "application/json", R"({"data":[{"id":9,"title":"LP"}]})"};
  if (path == "/artist/7/related?limit=10") return {200, "application/json", R"({"data":[{"id":8,"name":"Near"}]})"};
  if (path == "/album/9")
    return {200, "application/json", R"({"id":9,"title":"LP","tracks":{"data":[{"id":21,"title":"Intro"}]}})"};
  return {404, "text/plain", "no"};
}

class DiscoverScreenTest : public test::PlayerControllerTest {
 protected:
  void SetUp() override {
    PlayerControllerTest::SetUp();
    registry.registerSource(std::make_shared<test::ScriptedSource>("deezer"));
    player = make();
    DeezerApiOptions options;
    options.addresses.api = server.baseUrl();
    discover = std::make_unique<DiscoverController>(storage, options, [] { return qint64(1700000000000); });
  }

  void TearDown() override {
    page.reset();
    state.reset();
    discover.reset();
    PlayerControllerTest::TearDown();
  }

  void start() {
    state = std::make_unique<DiscoverScreenState>(DiscoverScreenState::Ports{*discover, *player, nav, &toasts});
    state->shown();
    test::settle();
    ASSERT_TRUE(test::spinUntil([this] { return !discover->loading(); }));
  }

  QStringList queueIds() const {
    QStringList ids;
    for (const TrackPtr& track : player->queue()) ids.append(track->id);
    return ids;
  }

  QTemporaryDir folder;
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return folder.path(); }};
  test::FakeHttpServer server{catalogue};
  PlayerController* player = nullptr;
  NavController nav;
  ToastQueue toasts{timers};
  std::unique_ptr<DiscoverController> discover;
  std::unique_ptr<DiscoverScreenState> state;
  std::unique_ptr<CataloguePageState> page;
};

TEST_F(DiscoverScreenTest, ChartsFillTheRailsAndRows) {
  start();
  EXPECT_FALSE(state->waiting());
  ASSERT_EQ(state->songs().size(), 5);
  const QVariantMap first = state->songs()[0].toMap();
  EXPECT_EQ(first[u"rank"_s].toInt(), 1);
  EXPECT_EQ(first[u"trailing"_s].toString(), u"3:35"_s);
  EXPECT_EQ(state->songs()[1].toMap()[u"trailing"_s].toString(), u"preview"_s) << "no length: the word for a preview";
  EXPECT_EQ(state->artists().value(0).toMap()[u"subtitle"_s].toString(), u"999 fans"_s);
  EXPECT_EQ(state->albums().value(0).toMap()[u"subtitle"_s].toString(), u"Band"_s);
}

TEST_F(DiscoverScreenTest, ATapPlaysThePreviewsFromThatSong) {
  start();
  state->playSong(4);
  test::settle();
  EXPECT_EQ(queueIds(), (QStringList{u"deezer|1"_s, u"deezer|2"_s, u"deezer|4"_s, u"deezer|5"_s}));
  EXPECT_EQ(player->currentTrack()->id, u"deezer|5"_s);
  EXPECT_EQ(nav.screen(), AppScreen::now);
  EXPECT_TRUE(state->songs()[4].toMap()[u"current"_s].toBool());

  state->playSong(2);
  EXPECT_EQ(toasts.message(), u"No preview available for this song"_s);
  EXPECT_EQ(player->currentTrack()->id, u"deezer|5"_s) << "nothing else played";
}

TEST_F(DiscoverScreenTest, WithoutChartsTheEmptyStateSaysWhy) {
  server.setHandler([](const HttpRequest&) { return HttpResponse{429, "text/plain", "slow"}; });
  start();
  EXPECT_FALSE(state->hasCharts());
  EXPECT_FALSE(state->waiting());
  EXPECT_EQ(state->emptyBody(), u"Deezer is busy right now. Try again in a minute."_s);
}

TEST_F(DiscoverScreenTest, AnArtistPageLoadsOnceAndPlaysItsSongs) {
  start();
  state->openArtist(0);
  ASSERT_EQ(nav.screen(), AppScreen::catalogueArtist);
  const QString item = nav.current()->args().catalogueItem.value_or(QString());
  page = CataloguePageState::forArtist({discover->catalogue(), *player, nav, &toasts}, item);
  EXPECT_EQ(page->title(), u"Band"_s);
  EXPECT_EQ(page->line(), u"999 fans"_s) << "the opening artist until the load";
  page->load();
  ASSERT_TRUE(test::spinUntil([this] { return !page->loading(); }));
  EXPECT_EQ(page->line(), u"1.2M fans"_s);
  ASSERT_EQ(page->songs().size(), 2);
  EXPECT_EQ(page->songs()[0].toMap()[u"subtitle"_s].toString(), u"First"_s) << "an artist's songs name their album";
  EXPECT_EQ(page->related().size(), 1);
  page->playSong(0);
  test::settle();
  EXPECT_EQ(queueIds(), QStringList{u"deezer|11"_s});
  page->openAlbum(0);
  EXPECT_EQ(nav.screen(), AppScreen::catalogueAlbum);
}

TEST_F(DiscoverScreenTest, AnAlbumPageWithoutPreviewsPlaysNothing) {
  start();
  page = CataloguePageState::forAlbum({discover->catalogue(), *player, nav, &toasts},
                                      catalogueItemOf(discover->chartAlbums().value(0)));
  EXPECT_EQ(page->line(), u"Band \u00B7 2020"_s);
  page->load();
  ASSERT_TRUE(test::spinUntil([this] { return !page->loading(); }));
  EXPECT_EQ(page->line(), u"Band \u00B7 2020 \u00B7 1 song"_s);
  page->playAll();
  EXPECT_EQ(toasts.message(), u"No preview available for this song"_s);
  EXPECT_TRUE(queueIds().isEmpty());
}

TEST_F(DiscoverScreenTest, ClosingAPageBeforeItsLoadDropsTheAnswer) {
  start();
  page = CataloguePageState::forArtist({discover->catalogue(), *player, nav, &toasts},
                                       catalogueItemOf(discover->chartArtists().value(0)));
  page->load();
  page.reset();
  test::settle();
  ASSERT_TRUE(test::spinUntil([this] { return server.requests().size() >= 7; }));
  // One more read on the same client answers after the dropped page's last one.
  EXPECT_TRUE(test::await(discover->catalogue().artist(7)).has_value());
  test::settle();
}

struct FansCase {
  qint64 fans;
  QString line;
};

TEST(CatalogueRows, FansLineInMillionsThousandsOrUnits) {
  for (const FansCase& c : {FansCase{1234567, u"1.2M fans"_s}, FansCase{999999, u"1000K fans"_s},
                            FansCase{999, u"999 fans"_s}, FansCase{1, u"1 fan"_s}, FansCase{0, u"Artist"_s}})
    EXPECT_EQ(fansLine(c.fans), c.line) << c.fans;
}

TEST(CatalogueRows, AlbumLineLeavesOutWhatIsMissing) {
  const DeezerAlbum album{9, u"LP"_s, QString(), QString(), u"201"_s};
  EXPECT_EQ(albumLine(album, std::nullopt), QString());
  EXPECT_EQ(albumLine(DeezerAlbum{9, u"LP"_s, QString(), QString(), u"2019-05-01"_s}, 3), u"2019 \u00B7 3 songs"_s);
}

}  // namespace
}  // namespace pylo
