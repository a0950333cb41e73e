#include "data/podcasts/podcast.h"
#include "data/podcasts/subscription.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/stores/podcast_store.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
namespace json = boost::json;

json::value parsed(const char* text) { return json::parse(text); }

TEST(PodcastRecords, ShowsWriteOnlyWhatTheyHold) {
  Podcast show{u"https://f"_s, u"T"_s};
  EXPECT_EQ(json::serialize(show.toJson()), R"({"feed":"https://f","title":"T"})");
  show.explicitContent = true;
  show.category = u"C"_s;
  EXPECT_EQ(Podcast::fromJson(show.toJson()), show);
  EXPECT_EQ(Podcast::fromJson(parsed(R"({"feed":"f","title":5})"))->title, u"5"_s);
  EXPECT_FALSE(Podcast::fromJson(parsed(R"({"feed":""})")));
  EXPECT_FALSE(Podcast::fromJson(parsed("[1]")));
  EXPECT_EQ(Podcast{}.displayAuthor(), u"Unknown"_s);
  EXPECT_EQ(show.copyWith(u"art"_s).artwork, u"art"_s);
}

TEST(PodcastRecords, EpisodesRoundTripAndRefuseWhatTheyCannotPlay) {
  Episode e;
  e.feed = u"f"_s;
  e.guid = u"g"_s;
  e.title = u"t"_s;
  e.audioUrl = u"https://a/1.mp3"_s;
  e.durationMs = 1500;
  e.published = QDateTime::fromMSecsSinceEpoch(1700000000123);
  e.season = 2;
  EXPECT_EQ(Episode::fromJson(e.toJson(), u"f"_s), e);
  EXPECT_FALSE(e.toJson().contains("sz"));
  EXPECT_FALSE(Episode::fromJson(parsed(R"({"g":"g","t":"t"})"), u"f"_s));
  EXPECT_FALSE(Episode::fromJson(parsed(R"({"g":"g","a":""})"), u"f"_s));
  EXPECT_EQ(Episode::fromJson(parsed(R"({"g":"g","a":"a","ms":1500.7})"), u"f"_s)->durationMs, 1500);
  EXPECT_FALSE(Episode::fromJson(parsed(R"({"g":"g","a":"a","p":"yesterday"})"), u"f"_s)->published);
  RecordReadError error;
  EXPECT_FALSE(Episode::fromJson(parsed(R"({"g":"g","a":"a","ms":"long"})"), u"f"_s, &error));
  EXPECT_FALSE(error.what.isEmpty());
}

TEST(PodcastRecords, SubscriptionsKeepTheirSettings) {
  Subscription sub{Podcast{u"f"_s, u"T"_s}, QDateTime::fromMSecsSinceEpoch(5000)};
  const json::object written = sub.toJson();
  EXPECT_FALSE(written.contains("keep"));
  EXPECT_FALSE(written.contains("speed"));
  const auto back = Subscription::fromJson(written);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->deleteAfterPlayed);
  EXPECT_EQ(back->speed, 0);
  EXPECT_EQ(*back, sub);

  sub.autoDownload = 3;
  sub.deleteAfterPlayed = false;
  sub.speed = 1.5;
  sub.notify = true;
  sub.oldestFirst = true;
  EXPECT_EQ(Subscription::fromJson(sub.toJson()), sub);
  EXPECT_TRUE(Subscription::fromJson(parsed(R"({"show":{"feed":"f"},"keep":"yes"})"))->deleteAfterPlayed);
  EXPECT_FALSE(Subscription::fromJson(parsed(R"({"show":{"feed":"f"},"speed":"fast"})")));
  EXPECT_FALSE(Subscription::fromJson(parsed(R"({"show":{}})")));
}

TEST(PodcastRecords, FeedStatesGoStaleAfterSixHours) {
  const FeedMeta meta{{}, {}, 1000};
  EXPECT_FALSE(meta.staleAt(1000 + 21600000));
  EXPECT_TRUE(meta.staleAt(1000 + 21600001));
  EXPECT_TRUE(FeedMeta{}.staleAt(21600001));
}

}  // namespace
}  // namespace pylo
