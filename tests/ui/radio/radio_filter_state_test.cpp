#include "ui/radio/radio_filter_state.h"

#include <gtest/gtest.h>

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

QStringList selectedOf(const QVariantList& chips) {
  QStringList values;
  for (const QVariant& chip : chips) {
    if (chip.toMap().value(u"selected"_s).toBool()) values << chip.toMap().value(u"value"_s).toString();
  }
  return values;
}

// The directory on 127.0.0.1: two countries, two languages and a station for every list.
class RadioFilterStateTest : public ::testing::Test {
 protected:
  bool placesDown = false;
  FakeHttpServer server{[this](const HttpRequest& r) {
    if (r.path.startsWith("/json/countries")) {
      if (placesDown) return HttpResponse{503, "text/plain", "down"};
      return HttpResponse{200, "application/json",
                          R"([{"name":"France","iso_3166_1":"FR","stationcount":900},{"name":"Germany","iso_3166_1":"DE","stationcount":800}])"};
    }
    if (r.path.startsWith("/json/languages")) {
      return HttpResponse{200, "application/json", R"([{"name":"french ","stationcount":700},{"name":"german","stationcount":600}])"};
    }
    return HttpResponse{200, "application/json", R"([{"stationuuid":"a","name":"Alpha","url":"http://s/a"}])"};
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
  void TearDown() override {
    EXPECT_TRUE(test::spinUntil([&] { return browser->idle() && !radio->loading() && !radio->placesLoading(); }));
  }
  void placesRead() {
    ASSERT_TRUE(test::spinUntil([&] { return !radio->placesLoading() && !radio->countries().isEmpty(); }));
  }
};

TEST_F(RadioFilterStateTest, EditsStayInTheSheetUntilShow) {
  RadioFilterState sheet(*radio);
  placesRead();
  EXPECT_EQ(sheet.countryValue(), u"Anywhere"_s);
  EXPECT_EQ(sheet.languageValue(), u"Any"_s);
  EXPECT_EQ(selectedOf(sheet.codecs()), QStringList{QString()});
  EXPECT_EQ(selectedOf(sheet.bitrates()), QStringList{u"0"_s});
  EXPECT_EQ(selectedOf(sheet.orders()), QStringList{u"clicks"_s});
  EXPECT_FALSE(sheet.canSave());
  EXPECT_EQ(sheet.showLabel(), u"Show everything"_s);

  sheet.pickPlace(u"country"_s, u"FR"_s);
  sheet.pickPlace(u"language"_s, u"french"_s);
  sheet.setCodec(u"AAC+"_s);
  sheet.setBitrate(u"128"_s);
  sheet.setOrder(u"bitrate"_s);
  EXPECT_EQ(sheet.countryValue(), u"France"_s);
  EXPECT_TRUE(sheet.countrySet());
  // Shown in title case, sent as the directory listed it (trimmed).
  EXPECT_EQ(sheet.languageValue(), u"French"_s);
  EXPECT_EQ(sheet.working().language, u"french"_s);
  EXPECT_EQ(selectedOf(sheet.codecs()), QStringList{u"AAC+"_s});
  EXPECT_EQ(sheet.working().minBitrate, 128);
  EXPECT_EQ(sheet.showLabel(), u"Show these stations"_s);
  EXPECT_EQ(radioFilterWords(sheet.working()), u"France \u00B7 french \u00B7 AAC+ \u00B7 128k+ \u00B7 Best quality"_s);
  EXPECT_TRUE(radio->filter().isEmpty());

  sheet.setBitrate(u"0"_s);
  EXPECT_EQ(sheet.working().minBitrate, 0);
  sheet.clearCountry();
  EXPECT_TRUE(sheet.working().countryName.isEmpty());
  sheet.show();
  ASSERT_TRUE(test::spinUntil([&] { return !radio->loading(); }));
  EXPECT_EQ(radio->filter().codec, u"AAC+"_s);
  EXPECT_EQ(radio->filter().language, u"french"_s);
}

TEST_F(RadioFilterStateTest, ClearKeepsTheQueryAndTheGenre) {
  RadioFilter shown;
  shown.query = u"late"_s;
  shown.codec = u"MP3"_s;
  test::await(radio->setFilter(shown));
  RadioFilterState sheet(*radio);
  EXPECT_TRUE(sheet.canClear());
  sheet.clear();
  EXPECT_FALSE(sheet.canClear());
  EXPECT_EQ(sheet.working().query, u"late"_s);
  EXPECT_TRUE(sheet.working().codec.isEmpty());
  // The query still makes it a filter worth saving, and not "everything".
  EXPECT_TRUE(sheet.canSave());
  EXPECT_EQ(sheet.showLabel(), u"Show these stations"_s);
}

TEST_F(RadioFilterStateTest, SavedFiltersSaveTheWorkingCopyAndMarkTheOneShown) {
  RadioFilterState sheet(*radio);
  placesRead();
  sheet.setCodec(u"OGG"_s);
  EXPECT_EQ(sheet.save(u"  Open  "_s), u"Saved \u201COpen\u201D"_s);
  EXPECT_TRUE(sheet.save(u"   "_s).isEmpty());
  sheet.setCodec(u"MP3"_s);
  sheet.save(u"Plain"_s);
  sheet.setCodec(u"AAC"_s);
  sheet.save(u"Open"_s);
  QVariantList saved = sheet.savedFilters();
  ASSERT_EQ(saved.size(), 2);
  // A name saved again replaces its filter and moves to the end.
  EXPECT_EQ(saved[0].toMap().value(u"name"_s), u"Plain"_s);
  EXPECT_EQ(saved[1].toMap().value(u"name"_s), u"Open"_s);
  EXPECT_FALSE(saved[1].toMap().value(u"selected"_s).toBool());

  EXPECT_EQ(sheet.applySaved(u"Open"_s), u"Applied \u201COpen\u201D"_s);
  ASSERT_TRUE(test::spinUntil([&] { return radio->filter().codec == u"AAC"_s && !radio->loading(); }));
  saved = sheet.savedFilters();
  EXPECT_TRUE(saved[1].toMap().value(u"selected"_s).toBool());
  EXPECT_FALSE(saved[0].toMap().value(u"selected"_s).toBool());

  EXPECT_EQ(sheet.deleteQuestion(u"Plain"_s), u"Delete \u201CPlain\u201D?"_s);
  EXPECT_EQ(sheet.deleteSaved(u"Plain"_s), u"Deleted \u201CPlain\u201D"_s);
  EXPECT_EQ(sheet.savedFilters().size(), 1);
}

TEST_F(RadioFilterStateTest, ThePickerSearchesThePlacesByName) {
  RadioFilterState sheet(*radio);
  placesRead();
  QVariantList all = sheet.places(u"country"_s, QString());
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all[0].toMap().value(u"count"_s), u"900"_s);
  sheet.pickPlace(u"country"_s, u"DE"_s);
  const QVariantList found = sheet.places(u"country"_s, u"GERM"_s);
  ASSERT_EQ(found.size(), 1);
  EXPECT_TRUE(found[0].toMap().value(u"current"_s).toBool());
  EXPECT_TRUE(sheet.places(u"country"_s, u"xyz"_s).isEmpty());
  EXPECT_EQ(sheet.places(u"language"_s, QString())[0].toMap().value(u"name"_s), u"French"_s);
}

TEST_F(RadioFilterStateTest, AnUnreachableDirectorySaysSoInThePicker) {
  placesDown = true;
  RadioFilterState sheet(*radio);
  ASSERT_TRUE(test::spinUntil([&] { return !radio->placesLoading(); }));
  EXPECT_TRUE(sheet.places(u"country"_s, QString()).isEmpty());
  EXPECT_FALSE(sheet.placesError().isEmpty());
}

TEST(RadioTitleCase, EachWordStartsUpperCase) {
  EXPECT_EQ(titleCaseWords(u"brazilian  portuguese"_s), u"Brazilian Portuguese"_s);
  EXPECT_EQ(radioOrderLabel(RadioOrder::votes), u"Most liked"_s);
}

}  // namespace
}  // namespace pylo
