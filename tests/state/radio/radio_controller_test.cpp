#include "state/radio/radio_controller.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include "core/storage/preferences.h"
#include "core/stores/radio_store.h"
#include "support/async.h"
#include "support/fake_http_server.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::FakeHttpServer;
using test::HttpRequest;
using test::HttpResponse;

class RadioControllerTest : public ::testing::Test {
 protected:
  Preferences prefs;
  RadioStore store{prefs};
  FakeHttpServer server;
  int status = 200;
  test::ManualTimers timers;
  std::unique_ptr<RadioBrowser> browser;
  std::unique_ptr<RadioController> radio;

  void SetUp() override {
    server.setHandler([this](const HttpRequest& r) {
      if (status != 200 && !r.path.startsWith("/json/servers")) return HttpResponse{status, "text/plain", "no"};
      if (r.path.startsWith("/json/servers")) return HttpResponse{200, "application/json", "[]"};
      const QUrlQuery query(QUrl(QString::fromLatin1(r.path)).query());
      const QString name = query.hasQueryItem(u"name"_s) ? query.queryItemValue(u"name"_s) : query.queryItemValue(u"tag"_s);
      const QByteArray id = name.isEmpty() ? "top" : name.toUtf8();
      return HttpResponse{200, "application/json",
                          "[{\"stationuuid\":\"" + id + "\",\"name\":\"" + id + "\",\"url\":\"http://s/" + id + "\"}]"};
    });
    RadioBrowser::Options options;
    options.addressOf = [this](const QString&) { return server.baseUrl(); };
    browser = std::make_unique<RadioBrowser>(options);
    radio = std::make_unique<RadioController>(store, *browser, &timers);
  }
};

TEST_F(RadioControllerTest, TheTopListLoadsOnceAndFillsThePopularList) {
  test::await(radio->loadTop());
  ASSERT_EQ(radio->stations().size(), 1);
  EXPECT_TRUE(radio->loaded());
  EXPECT_EQ(radio->popular().size(), 1);
  test::await(radio->loadTop());
  EXPECT_EQ(server.requests().size(), 1);
  test::await(radio->loadTop(true));
  EXPECT_EQ(server.requests().size(), 2);
  test::await(radio->search(u"   "_s));
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(RadioControllerTest, AControllerGoneBeforeThePopularLoadStartsLeavesItAlone) {
  radio->ensurePopular();
  radio.reset();
  test::settle();
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(RadioControllerTest, AnOlderSearchAnsweringLateChangesNothing) {
  auto first = radio->search(u"first"_s);
  auto second = radio->search(u"second"_s);
  test::await(std::move(second));
  test::await(std::move(first));
  ASSERT_EQ(radio->stations().size(), 1);
  EXPECT_EQ(radio->stations()[0].key, u"second"_s);
  EXPECT_EQ(radio->view(), RadioView::search);
}

TEST_F(RadioControllerTest, AQuietRefreshThatFailsKeepsTheList) {
  test::await(radio->loadTop());
  status = 404;
  EXPECT_FALSE(test::await(radio->refresh()));
  EXPECT_EQ(radio->stations().size(), 1);
  EXPECT_FALSE(radio->error());
}

TEST_F(RadioControllerTest, ThePopularListRetriesWithLongerWaits) {
  status = 503;
  radio->ensurePopular();
  radio->ensurePopular();
  const auto topAsks = [this] {
    return std::count_if(server.requests().begin(), server.requests().end(),
                         [](const HttpRequest& r) { return r.path.startsWith("/json/stations/topclick"); });
  };
  ASSERT_TRUE(test::spinUntil([&] { return radio->popularFailed(); }));
  EXPECT_EQ(topAsks(), 1);
  radio->ensurePopular();
  test::settle();
  EXPECT_EQ(topAsks(), 1);
  ASSERT_EQ(timers.pending(), 1);
  EXPECT_EQ(timers.started().back(), std::chrono::seconds(30));
  status = 200;
  timers.fireNext();
  ASSERT_TRUE(test::spinUntil([&] { return !radio->popular().isEmpty(); }));
}

TEST_F(RadioControllerTest, FavouritesAndCustomStreams) {
  const Station s{u"k"_s, u"K"_s, u"http://s/k"_s};
  radio->toggleFavourite(s);
  EXPECT_TRUE(radio->isFavourite(u"k"_s));
  EXPECT_FALSE(radio->addCustom(u"ftp://radio-host/x"_s));
  const auto custom = radio->addCustom(u" http://radio-host:8000/live "_s);
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->name, u"radio-host"_s);
  EXPECT_EQ(custom->tags, u"custom"_s);
  EXPECT_EQ(radio->favourites()[0].key, u"custom:http://radio-host:8000/live"_s);
  EXPECT_EQ(radio->addCustom(u"http://radio-host:8000/live"_s)->key, custom->key);
  EXPECT_EQ(radio->favourites().size(), 2);
  // Read back by a new controller over the same preferences.
  RadioController again(store, *browser, &timers);
  EXPECT_EQ(again.favourites().size(), 2);
  radio->toggleFavourite(s);
  EXPECT_FALSE(radio->isFavourite(u"k"_s));
}

TEST_F(RadioControllerTest, SavedFiltersReplaceByNameAndSkipEmptyOnes) {
  RadioFilter jazz;
  jazz.tag = u"jazz"_s;
  radio->saveCurrentFilter(u" Mine "_s, jazz);
  RadioFilter french;
  french.country = u"FR"_s;
  radio->saveCurrentFilter(u"French"_s, french);
  radio->saveCurrentFilter(u"Mine"_s, french);
  radio->saveCurrentFilter(u"Empty"_s, RadioFilter{});
  const auto saved = radio->savedFilters();
  ASSERT_EQ(saved.size(), 2);
  EXPECT_EQ(saved[0].name, u"French"_s);
  EXPECT_EQ(saved[1].name, u"Mine"_s);
  EXPECT_EQ(saved[1].filter, french);
  radio->deleteSavedFilter(u"French"_s);
  EXPECT_EQ(radio->savedFilters().size(), 1);
}

struct IcyCase {
  const char16_t* raw;
  const char16_t* clean;
};
class IcyTitles : public ::testing::TestWithParam<IcyCase> {};
TEST_P(IcyTitles, Clean) { EXPECT_EQ(cleanIcyTitle(QString::fromUtf16(GetParam().raw), u"Jazz FM"_s), QString::fromUtf16(GetParam().clean)); }
INSTANTIATE_TEST_SUITE_P(Cases, IcyTitles,
                         ::testing::Values(IcyCase{u"StreamTitle='Artist - Song';", u"Artist - Song"},
                                           IcyCase{u"  jazz fm ", u""}, IcyCase{u"adid=5 x", u""},
                                           IcyCase{u"title=\"x\" length=\"5\"", u""}, IcyCase{u"https://ad.example/", u""},
                                           IcyCase{u"ab", u""}, IcyCase{u"Band   -  Tune", u"Band - Tune"}));

TEST_F(RadioControllerTest, StreamTitlesKeepThePreviousOne) {
  radio->setNowPlayingStation(u"Jazz FM"_s);
  radio->setIcyTitle(u"A - one"_s);
  radio->setIcyTitle(u"B - two"_s);
  EXPECT_EQ(radio->icyTitle(), u"B - two"_s);
  EXPECT_EQ(radio->previousIcyTitle(), u"A - one"_s);
  radio->setIcyTitle(QString());
  EXPECT_TRUE(radio->previousIcyTitle().isEmpty());
  radio->setIcyTitle(u"C - three"_s);
  radio->setNowPlayingStation(u"Other"_s);
  EXPECT_TRUE(radio->icyTitle().isEmpty());
}

}  // namespace
}  // namespace pylo
