#include "core/stores/podcast_store.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "core/stores/recs_store.h"
#include "core/stores/stored_json.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
namespace json = boost::json;

// Stands in for the podcasts code's subscription: readable when it names a show.
struct FakeSub {
  QString show;

  static std::optional<FakeSub> fromJson(const json::value& value) {
    const json::object* object = value.if_object();
    if (!object) return std::nullopt;
    auto show = jsonTextMember(*object, "show");
    if (!show) return std::nullopt;
    return FakeSub{*show};
  }
  json::value toJson() const { return json::object{{"show", jsonString(show)}}; }
};

class PodcastStoreTest : public ::testing::Test {
 protected:
  Preferences prefs;
  PodcastStore store{prefs};
};

TEST_F(PodcastStoreTest, SubscriptionsRoundTripAndUnreadableItemsAreSkipped) {
  test::await(store.saveSubs(QList<FakeSub>{{u"feed-a"_s}, {u"feed-b"_s}}));
  EXPECT_EQ(prefs.getString(u"podcastSubs"_s), uR"([{"show":"feed-a"},{"show":"feed-b"}])"_s);
  test::await(prefs.setString(u"podcastSubs"_s, uR"([{"show":"feed-a"},3,{"x":1}])"_s));
  const QList<FakeSub> subs = store.loadSubs(&FakeSub::fromJson);
  ASSERT_EQ(subs.size(), 1);
  EXPECT_EQ(subs.first().show, u"feed-a"_s);
  EXPECT_TRUE(store.loadSubs(&FakeSub::fromJson).size() == 1) << "a skipped item is not a quarantine";
}

TEST_F(PodcastStoreTest, SubscriptionsThatAreNotAListAreQuarantinedAndTold) {
  test::await(prefs.setString(u"podcastSubs"_s, uR"({"show":"feed-a"})"_s));
  EXPECT_TRUE(store.loadSubs(&FakeSub::fromJson).isEmpty());
  EXPECT_FALSE(prefs.contains(u"podcastSubs"_s));
  EXPECT_EQ(prefs.getString(u"podcastSubs.corrupt"_s), uR"({"show":"feed-a"})"_s);
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"podcastSubs"_s});
}

TEST_F(PodcastStoreTest, EpisodeStatesKeepOnlyPlayedOrDownloaded) {
  const QMap<QString, EpisodeState> states{{u"e1"_s, {true, {}, 0, false}},
                                           {u"e2"_s, {false, u"/p/e2.mp3"_s, 5, true}},
                                           {u"e3"_s, {false, {}, 9, true}}};
  test::await(store.saveStates(states));
  EXPECT_EQ(prefs.getString(u"podcastEpisodes"_s), uR"({"e1":{"p":true},"e2":{"f":"/p/e2.mp3","at":5,"a":true}})"_s);
  QMap<QString, EpisodeState> kept = states;
  kept.remove(u"e3"_s);
  EXPECT_EQ(store.loadStates(), kept);
}

TEST_F(PodcastStoreTest, UnreadableEpisodeStatesAreQuarantinedAndTold) {
  test::await(prefs.setString(u"podcastEpisodes"_s, u"[1]"_s));
  EXPECT_TRUE(store.loadStates().isEmpty());
  EXPECT_EQ(prefs.getString(u"podcastEpisodes.corrupt"_s), u"[1]"_s);
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"podcastEpisodes"_s});
}

TEST_F(PodcastStoreTest, EntriesThatAreNotObjectsReadAsEmptyStates) {
  test::await(prefs.setString(u"podcastEpisodes"_s, uR"({"e1":5,"e2":{"p":"yes","at":2.5}})"_s));
  EXPECT_EQ(store.loadStates(), (QMap<QString, EpisodeState>{{u"e1"_s, {}}, {u"e2"_s, {false, {}, 2, false}}}));
}

TEST_F(PodcastStoreTest, FeedMetaRoundTripsAndIsQuarantinedWithoutANotice) {
  test::await(store.saveMeta({{u"https://f"_s, {u"tag"_s, {}, 7}}}));
  EXPECT_EQ(prefs.getString(u"podcastFeedMeta"_s), uR"({"https://f":{"e":"tag","at":7}})"_s);
  EXPECT_EQ(store.loadMeta(), (QMap<QString, FeedMeta>{{u"https://f"_s, {u"tag"_s, {}, 7}}}));

  test::await(prefs.setString(u"podcastFeedMeta"_s, u"{\"https://f\":"_s));
  EXPECT_TRUE(store.loadMeta().isEmpty());
  EXPECT_FALSE(prefs.contains(u"podcastFeedMeta"_s));
  EXPECT_TRUE(prefs.contains(u"podcastFeedMeta.corrupt"_s));
  EXPECT_FALSE(prefs.contains(u"quarantineNotice"_s));
}

TEST(RecsStore, KeepsTheLast300DismissedIds) {
  Preferences prefs;
  RecsStore recs(prefs);
  EXPECT_TRUE(recs.load().isEmpty());
  QStringList ids;
  for (int i = 0; i < 301; ++i) ids << QString::number(i);
  test::await(recs.save(ids));
  const QStringList kept = recs.load();
  ASSERT_EQ(kept.size(), 300);
  EXPECT_EQ(kept.first(), u"1"_s);
  EXPECT_EQ(kept.last(), u"300"_s);
}

TEST(RecsStore, LoadsEachIdOnceInStoredOrder) {
  Preferences prefs;
  test::await(prefs.setStringList(u"recsDismissed"_s, {u"b"_s, u"a"_s, u"b"_s}));
  EXPECT_EQ(RecsStore(prefs).load(), (QStringList{u"b"_s, u"a"_s}));
}

}  // namespace
}  // namespace pylo
