#include "ui/radio/radio_screen_state.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "core/storage/preferences.h"
#include "core/stores/radio_store.h"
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
  inputs.play = [&played](TrackPtr track) { played = std::move(track); };
  inputs.playingId = [&played] { return played ? played->id : QString(); };
  RadioScreenState page(radio, inputs);
  QAbstractItemModelTester tester(page.stations());
  ASSERT_TRUE(test::spinUntil([&] { return page.stations()->count() == 1; }));
  EXPECT_EQ(page.stations()->row(0).value(u"subtitle"_s), u"Jazz \u00B7 France \u00B7 128 kbps"_s);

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
  EXPECT_TRUE(test::spinUntil([&] { return server.requests().size() >= 2 && browser.idle(); }));
  EXPECT_TRUE(server.requests().last().path.startsWith("/json/url/a"));
}

}  // namespace
}  // namespace pylo
