#include "ui/radio/radio_screen_state.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QJSEngine>

#include "core/storage/preferences.h"
#include "core/stores/radio_store.h"
#include "domain/library/track.h"
#include "state/radio/radio_controller.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

TEST(RadioScreenState, ListsPlaysAndKeepsStations) {
  FakeHttpServer server([](const HttpRequest&) {
    return HttpResponse{200, "application/json",
                        R"([{"stationuuid":"a","name":"Alpha","url":"http://s/a","tags":"jazz","country":"France","bitrate":128}])"};
  });
  Preferences prefs;
  RadioStore store(prefs);
  RadioBrowser::Options options;
  options.addressOf = [&server](const QString&) { return server.baseUrl(); };
  RadioBrowser browser(options);
  RadioController radio(store, browser);
  TrackPtr played;
  RadioScreenInputs inputs;
  inputs.play = [&played](TrackList tracks, int index) { played = tracks.at(index); };
  inputs.playingId = [&played] { return played ? played->id : QString(); };
  RadioScreenState page(radio, inputs);
  QAbstractItemModelTester tester(page.stations());
  ASSERT_TRUE(test::spinUntil([&] { return page.stations()->count() == 1; }));
  EXPECT_EQ(page.stations()->row(0).value(u"subtitle"_s), u"Jazz \u00B7 France \u00B7 128 kbps"_s);
  // A station without an icon still has a tile of its own colours, never the flat grey.
  const ArtGradient own = ArtGradients::forKey(u"Alpha"_s);
  EXPECT_NE(own, ArtGradients::grey);
  EXPECT_EQ(page.stations()->row(0).value(u"gradientStart"_s).value<QColor>(), QColor::fromRgba(own.first));
  EXPECT_EQ(page.stations()->row(0).value(u"gradientEnd"_s).value<QColor>(), QColor::fromRgba(own.second));

  page.play(0, false);
  ASSERT_TRUE(played);
  EXPECT_EQ(played->id, u"radio|a"_s);
  EXPECT_EQ(played->ref, u"http://s/a"_s);
  page.rebuild();
  EXPECT_TRUE(page.stations()->row(0).value(u"playing"_s).toBool());

  page.toggleFavourite(0, false);
  EXPECT_EQ(page.favourites()->count(), 1);
  EXPECT_FALSE(page.addStream(u"file:///etc/passwd"_s));
  EXPECT_TRUE(page.badStream());
  EXPECT_TRUE(page.addStream(u"https://stream.example/live"_s));
  EXPECT_FALSE(page.badStream());
  EXPECT_EQ(page.favourites()->count(), 2);

  radio.setNowPlayingStation(u"Alpha"_s);
  radio.setIcyTitle(u"StreamTitle='Band - Tune';"_s);
  EXPECT_EQ(page.streamTitle(), u"Band - Tune"_s);
  // Only the playing station's row says what is on air.
  EXPECT_EQ(page.stations()->row(0).value(u"subtitle"_s), u"Band - Tune"_s);
  EXPECT_NE(page.favourites()->row(0).value(u"subtitle"_s), u"Band - Tune"_s);
  EXPECT_EQ(page.favourites()->row(1).value(u"subtitle"_s), u"Band - Tune"_s);
  // The save button shows only on the playing row that names its song.
  EXPECT_TRUE(page.stations()->row(0).value(u"onAir"_s).toBool());
  EXPECT_FALSE(page.favourites()->row(0).value(u"onAir"_s).toBool());
  radio.setIcyTitle(u"StreamTitle='';"_s);
  EXPECT_FALSE(page.stations()->row(0).value(u"onAir"_s).toBool());
  EXPECT_TRUE(page.stations()->row(0).value(u"playing"_s).toBool());
  EXPECT_TRUE(test::spinUntil([&] { return server.requests().size() >= 2 && browser.idle(); }));
  EXPECT_TRUE(server.requests().last().path.startsWith("/json/url/a"));
}

// The station directory on 127.0.0.1 answering every list with one station named after the
// request, so that the view asked shows in the list.
class RadioScreenViews : public ::testing::Test {
 protected:
  FakeHttpServer server{[](const HttpRequest& r) {
    const QByteArray name = r.path.contains("tagExact") ? "Tagged"
                           : (r.path.contains("name=") || r.path.contains("tag=")) ? "Found" : "Top";
    return HttpResponse{200, "application/json",
                        "[{\"stationuuid\":\"" + name + "\",\"name\":\"" + name + "\",\"url\":\"http://s/" + name + "\"}]"};
  }};
  Preferences prefs;
  RadioStore store{prefs};
  std::unique_ptr<RadioBrowser> browser;
  std::unique_ptr<RadioController> radio;
  void SetUp() override {
    RadioBrowser::Options options;
    options.addressOf = [this](const QString&) { return server.baseUrl(); };
    browser = std::make_unique<RadioBrowser>(options);
    radio = std::make_unique<RadioController>(store, *browser);
  }
  void TearDown() override { EXPECT_TRUE(test::spinUntil([&] { return browser->idle() && !radio->loading(); })); }
  bool listed(RadioScreenState& page, const QString& name) {
    return test::spinUntil([&] { return !radio->loading() && page.stations()->count() == 1 &&
                                        page.stations()->row(0).value(u"name"_s) == name; });
  }
};

TEST_F(RadioScreenViews, ChipsPickTheViewAndItsHeading) {
  RadioScreenState page(*radio, {});
  ASSERT_TRUE(listed(page, u"Top"_s));
  EXPECT_TRUE(page.popularSelected());
  EXPECT_EQ(page.viewHeading(), u"Popular now"_s);
  const QVariantList chips = page.genres();
  ASSERT_EQ(chips.size(), 12);
  EXPECT_EQ(chips[5].toMap().value(u"value"_s), u"hip hop"_s);

  page.chooseGenre(u"jazz"_s);
  ASSERT_TRUE(listed(page, u"Tagged"_s));
  EXPECT_FALSE(page.popularSelected());
  EXPECT_EQ(page.viewHeading(), u"Jazz"_s);
  EXPECT_TRUE(page.genres()[2].toMap().value(u"selected"_s).toBool());

  page.setQuery(u"found"_s);
  page.search();
  ASSERT_TRUE(listed(page, u"Found"_s));
  EXPECT_EQ(page.viewHeading(), u"Results"_s);
  page.clearSearch();
  EXPECT_TRUE(page.query().isEmpty());
  ASSERT_TRUE(listed(page, u"Top"_s));
}

TEST_F(RadioScreenViews, TheFilterButtonAndLineFollowTheNarrowing) {
  RadioScreenState page(*radio, {});
  ASSERT_TRUE(listed(page, u"Top"_s));
  EXPECT_EQ(page.filterLabel(), u"Filter"_s);
  EXPECT_FALSE(page.narrowed());
  RadioFilter filter;
  filter.country = u"FR"_s;
  filter.countryName = u"France"_s;
  filter.minBitrate = 128;
  filter.order = RadioOrder::bitrate;
  test::await(radio->setFilter(filter));
  EXPECT_EQ(page.filterLabel(), u"Filters · 3"_s);
  EXPECT_EQ(page.filterWords(), u"France · 128k+ · Best quality"_s);
  page.clearFilters();
  EXPECT_TRUE(test::spinUntil([&] { return !page.narrowed(); }));
}

TEST_F(RadioScreenViews, ASavedFilterBringsItsQueryIntoTheBox) {
  RadioScreenState page(*radio, {});
  ASSERT_TRUE(listed(page, u"Top"_s));
  RadioFilter saved;
  saved.query = u"late jazz"_s;
  radio->saveCurrentFilter(u"Late"_s, saved);
  test::await(radio->applySavedFilter(radio->savedFilters().front()));
  EXPECT_EQ(page.query(), u"late jazz"_s);
}

TEST_F(RadioScreenViews, ARowPlaysItsWholeListAndOpensNowPlaying) {
  TrackList played;
  int from = -1;
  int opened = 0;
  RadioScreenInputs inputs;
  inputs.play = [&](TrackList tracks, int index) {
    played = std::move(tracks);
    from = index;
  };
  inputs.openNow = [&] { ++opened; };
  RadioScreenState page(*radio, inputs);
  ASSERT_TRUE(listed(page, u"Top"_s));
  radio->addCustom(u"https://one.example/live"_s);
  radio->addCustom(u"https://two.example/live"_s);
  ASSERT_EQ(page.favourites()->count(), 2);
  const qsizetype asked = server.requests().size();
  page.play(1, true);
  ASSERT_EQ(played.size(), 2);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(opened, 1);
  // A stream of the user's own sends no play note.
  test::settle();
  EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(RadioScreenViews, TheSaveButtonAsksForTheSongOnAirOrTheOneBefore) {
  QList<bool> asked;
  bool looking = false;
  RadioScreenInputs inputs;
  inputs.saveHeard = [&](bool previous) { asked << previous; };
  inputs.saving = [&] { return looking; };
  RadioScreenState page(*radio, inputs);
  EXPECT_FALSE(page.savingSong());
  page.saveOnAir(false);
  page.saveOnAir(true);
  EXPECT_EQ(asked, QList<bool>({false, true}));
  looking = true;
  EXPECT_TRUE(page.savingSong());
}

TEST_F(RadioScreenViews, APullLoadsTheViewAgainAndSaysHowItWent) {
  RadioScreenState page(*radio, {});
  ASSERT_TRUE(listed(page, u"Top"_s));
  QJSEngine engine;
  engine.evaluate(u"var answers = []"_s);
  const QJSValue done = engine.evaluate(u"(function(ok) { answers.push(ok) })"_s);
  const qsizetype asked = server.requests().size();
  page.refresh(done);
  ASSERT_TRUE(test::spinUntil([&] { return engine.evaluate(u"answers.length"_s).toInt() == 1; }));
  EXPECT_TRUE(engine.evaluate(u"answers[0]"_s).toBool());
  EXPECT_GT(server.requests().size(), asked);
}

TEST_F(RadioScreenViews, ARowsMenuFindsItsStationTrack) {
  TrackList remembered;
  RadioScreenInputs inputs;
  inputs.remember = [&](TrackPtr track) { remembered.push_back(std::move(track)); };
  RadioScreenState page(*radio, inputs);
  ASSERT_TRUE(listed(page, u"Top"_s));
  radio->addCustom(u"https://one.example/live"_s);
  EXPECT_EQ(page.menuTrackId(0, false), u"radio|Top"_s);
  const QString custom = page.menuTrackId(0, true);
  ASSERT_EQ(remembered.size(), 2);
  EXPECT_EQ(remembered[1]->id, custom);
  EXPECT_EQ(remembered[1]->ref, u"https://one.example/live"_s);
  // A row that is gone opens nothing.
  EXPECT_TRUE(page.menuTrackId(3, false).isEmpty());
  EXPECT_EQ(remembered.size(), 2);
}

}  // namespace
}  // namespace pylo
