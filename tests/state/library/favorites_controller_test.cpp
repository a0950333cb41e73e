#include "state/library/favorites_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/storage/preferences.h"
#include "core/stores/quarantine_notice.h"
#include "state/library/like_rehoming.h"
#include "state/library/track_fixtures.h"
#include "support/async.h"
#include "support/preference_writes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::sourceTrack;

QStringList idsOf(const TrackList& tracks) {
  QStringList ids;
  for (const TrackPtr& t : tracks) ids << t->id;
  return ids;
}

class FavoritesTest : public testing::Test {
 protected:
  Preferences prefs;
  FavoritesStore songStore{prefs, u"likedIds"_s, u"likedSnapshots"_s};
  FavoritesController songs{songStore, {u"radio"_s, u"podcast"_s}};
  FavoritesStore episodeStore{prefs, u"likedEpisodeIds"_s, u"likedEpisodeSnapshots"_s};
  FavoritesController episodes{episodeStore};
};

TEST_F(FavoritesTest, OnlySongsThatAreNoLocalFilesKeepASnapshot) {
  songs.toggle(u"local|a"_s, *sourceTrack(u"local|a"_s, u"local"_s));
  songs.toggle(u"drive|b"_s, *sourceTrack(u"drive|b"_s, u"drive"_s));
  EXPECT_EQ(prefs.getStringList(u"likedIds"_s), (QStringList{u"local|a"_s, u"drive|b"_s}));
  EXPECT_EQ(prefs.getString(u"likedSnapshots"_s),
            uR"({"drive|b":{"i":"drive|b","s":"drive","r":"ref-drive|b","t":"drive|b","d":1000}})"_s);
  EXPECT_EQ(idsOf(songs.resolve({})), QStringList{u"drive|b"_s});
  const TrackPtr library = sourceTrack(u"local|a"_s, u"local"_s);
  EXPECT_EQ(songs.resolve({{u"local|a"_s, library}}), (TrackList{songs.snapshotFor(u"drive|b"_s), library}));
}

TEST_F(FavoritesTest, SnapshotsKeepNoCredentialsOfTheCoverAddress) {
  songs.toggle(u"subsonic|7"_s,
               *sourceTrack(u"subsonic|7"_s, u"subsonic"_s, u"https://m.example/rest/getCoverArt?id=7&u=ann&t=tok&s=salt"_s));
  EXPECT_EQ(songs.snapshotFor(u"subsonic|7"_s)->artUrl, u"https://m.example/rest/getCoverArt?id=7"_s);
  EXPECT_FALSE(prefs.getString(u"likedSnapshots"_s)->contains(u"tok"_s));
}

TEST_F(FavoritesTest, ARefusedSourceChangesNothing) {
  QSignalSpy told(&songs, &FavoritesController::changed);
  const int writes = test::writesDuring(prefs, [&] { songs.toggle(u"radio|k"_s, *sourceTrack(u"radio|k"_s, u"radio"_s)); });
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(told.count(), 0);
  EXPECT_FALSE(songs.isLiked(u"radio|k"_s));
}

TEST_F(FavoritesTest, ToggleTwiceUnlikesAndDropsTheSnapshot) {
  const TrackPtr t = sourceTrack(u"drive|b"_s, u"drive"_s);
  songs.toggle(t->id, *t);
  songs.toggle(t->id, *t);
  EXPECT_EQ(songs.count(), 0);
  EXPECT_EQ(songs.snapshotFor(t->id), nullptr);
  EXPECT_EQ(prefs.getString(u"likedSnapshots"_s), u"{}"_s);
}

TEST_F(FavoritesTest, AddAllLikesEachNewIdOnceAndSavesOnlyForNewOnes) {
  const TrackPtr a = sourceTrack(u"a"_s, u"local"_s);
  const TrackPtr r = sourceTrack(u"radio|r"_s, u"radio"_s);
  EXPECT_EQ(songs.addAll({a, a, r}), QStringList{u"a"_s});
  EXPECT_EQ(test::writesDuring(prefs, [&] { EXPECT_TRUE(songs.addAll({a}).isEmpty()); }), 0);
}

TEST_F(FavoritesTest, RestorePutsRemovedLikesBackInTheirPlaces) {
  TrackList all;
  for (const QString& id : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}) all << sourceTrack(id, u"drive"_s);
  songs.addAll(all);
  const QStringList order = songs.ids();
  songs.removeAll({u"B"_s, u"D"_s});
  EXPECT_EQ(songs.ids(), (QStringList{u"A"_s, u"C"_s, u"E"_s}));
  songs.restore({all[1], all[3]}, order);
  EXPECT_EQ(songs.ids(), order);
  EXPECT_EQ(songs.snapshotFor(u"D"_s)->id, u"D"_s);

  songs.removeAll({u"B"_s, u"D"_s});
  songs.toggle(u"B"_s, *all[1]);
  songs.restore({all[1], all[3]}, order);
  EXPECT_EQ(songs.ids(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}));
  EXPECT_EQ(test::writesDuring(prefs, [&] { songs.restore({all[1]}, order); }), 0) << "nothing to re-like";
}

TEST(FavoritesLoadTest, RepeatedIdsCollapseAndDamagedSnapshotsAreQuarantinedKeepingTheIds) {
  Preferences prefs;
  test::await(prefs.setStringList(u"likedIds"_s, {u"a"_s, u"b"_s, u"a"_s}));
  test::await(prefs.setString(u"likedSnapshots"_s, uR"({"a":{"i":"a","s":"drive","r":"r","t":"t","d":"long"}})"_s));
  FavoritesStore store(prefs, u"likedIds"_s, u"likedSnapshots"_s);
  FavoritesController songs(store);
  EXPECT_EQ(songs.ids(), (QStringList{u"a"_s, u"b"_s}));
  EXPECT_EQ(songs.snapshotFor(u"a"_s), nullptr);
  EXPECT_EQ(QuarantineNotice::pending(prefs), QStringList{u"likedSnapshots"_s});
  EXPECT_TRUE(prefs.contains(u"likedSnapshots.corrupt"_s));
}

TEST(FavoritesLoadTest, SnapshotsWithoutRequiredFieldsAreSkipped) {
  Preferences prefs;
  test::await(prefs.setString(u"likedSnapshots"_s,
                              uR"({"a":{"i":"a","s":"drive","r":"r","t":"t"},"b":{"i":"","s":"x","r":"r","t":"t"},"c":{"i":"c","s":"x"}})"_s));
  FavoritesStore store(prefs, u"likedIds"_s, u"likedSnapshots"_s);
  FavoritesController songs(store);
  EXPECT_NE(songs.snapshotFor(u"a"_s), nullptr);
  EXPECT_EQ(songs.snapshotFor(u"b"_s), nullptr);
  EXPECT_EQ(songs.snapshotFor(u"c"_s), nullptr);
  EXPECT_TRUE(QuarantineNotice::pending(prefs).isEmpty());
}

// Radio favourites kept in memory, newest first.
class FakeRadio : public RadioFavourites {
 public:
  bool isFavourite(const QString& key) const override {
    return std::any_of(favs.begin(), favs.end(), [&](const Station& s) { return s.key == key; });
  }
  void toggleFavourite(const Station& station) override {
    if (isFavourite(station.key)) {
      favs.removeIf([&](const Station& s) { return s.key == station.key; });
    } else {
      favs.prepend(station);
    }
  }
  QList<Station> favourites() const override { return favs; }
  QList<Station> stationsOnShow() const override { return onShow; }
  QList<Station> popularStations() const override { return {}; }

  QList<Station> favs;
  QList<Station> onShow;
};

QStringList keysOf(const QList<Station>& stations) {
  QStringList keys;
  for (const Station& s : stations) keys << s.key;
  return keys;
}

TEST_F(FavoritesTest, LikesAreRoutedByKind) {
  FakeRadio radio;
  radio.onShow = {Station{u"k1"_s, u"Shown name"_s, u"http://s/1"_s}};
  const TrackPtr station = sourceTrack(u"radio|k1"_s, u"radio"_s);
  toggleLikeFor(*station, songs, episodes, &radio);
  ASSERT_EQ(radio.favs.size(), 1);
  EXPECT_EQ(radio.favs.first().name, u"Shown name"_s) << "the station on show is preferred";
  EXPECT_TRUE(likeStateFor(*station, songs, episodes, &radio));
  EXPECT_EQ(songs.count(), 0);

  const TrackPtr episode = sourceTrack(u"podcast|e1"_s, u"podcast"_s);
  toggleLikeFor(*episode, songs, episodes, &radio);
  EXPECT_TRUE(episodes.isLiked(episode->id));
  EXPECT_TRUE(likeStateFor(*episode, songs, episodes, &radio));

  const TrackPtr other = sourceTrack(u"drive|x"_s, u"drive"_s);
  toggleLikeFor(*other, songs, episodes, &radio);
  EXPECT_TRUE(songs.isLiked(other->id));
  toggleLikeFor(*station, songs, episodes, &radio);
  EXPECT_FALSE(likeStateFor(*station, songs, episodes, &radio));
}

TEST_F(FavoritesTest, AStationWithoutAListIsBuiltFromTheTrack) {
  FakeRadio radio;
  toggleLikeFor(*sourceTrack(u"radio|zz"_s, u"radio"_s, u"http://f/icon.png"_s, u"Jazz FM"_s), songs, episodes, &radio);
  ASSERT_EQ(radio.favs.size(), 1);
  EXPECT_EQ(radio.favs.first(), (Station{u"zz"_s, u"Jazz FM"_s, u"ref-radio|zz"_s, u"http://f/icon.png"_s}));
}

// Likes an earlier version kept among the liked songs, written straight into the store.
void seedOldLikes(Preferences& prefs) {
  test::await(prefs.setStringList(u"likedIds"_s, {u"radio|old"_s, u"local|a"_s, u"podcast|e1"_s, u"radio|new"_s,
                                                  u"radio|bare"_s, u"podcast|e2"_s}));
  test::await(prefs.setString(u"likedSnapshots"_s, uR"({"radio|old":{"i":"radio|old","s":"radio","r":"http://old","t":"Old FM"},)"
                                                   uR"("podcast|e1":{"i":"podcast|e1","s":"podcast","r":"e1","t":"Ep 1"},)"
                                                   uR"("radio|new":{"i":"radio|new","s":"radio","r":"http://new","t":"New FM"},)"
                                                   uR"("podcast|e2":{"i":"podcast|e2","s":"podcast","r":"e2","t":"Ep 2"}})"_s));
}

TEST(LikeRehomingTest, OldStationAndEpisodeLikesMoveToTheirHomes) {
  Preferences prefs;
  seedOldLikes(prefs);
  FavoritesStore songStore(prefs, u"likedIds"_s, u"likedSnapshots"_s);
  FavoritesController songs(songStore, {u"radio"_s, u"podcast"_s});
  FavoritesStore episodeStore(prefs, u"likedEpisodeIds"_s, u"likedEpisodeSnapshots"_s);
  FavoritesController episodes(episodeStore);
  FakeRadio radio;
  radio.favs = {Station{u"old"_s, u"Already"_s}};

  const LikeRehomingPlan plan = planLikeRehoming(songs);
  EXPECT_EQ(plan.takeOut, (QStringList{u"podcast|e2"_s, u"radio|new"_s, u"podcast|e1"_s, u"radio|old"_s}));
  applyLikeRehoming(plan, songs, episodes, &radio);

  EXPECT_EQ(songs.ids(), (QStringList{u"local|a"_s, u"radio|bare"_s})) << "a station like without a snapshot stays";
  EXPECT_EQ(keysOf(radio.favs), (QStringList{u"new"_s, u"old"_s})) << "an existing favourite is not added twice";
  EXPECT_EQ(radio.favs.last().name, u"Already"_s);
  EXPECT_EQ(episodes.ids(), (QStringList{u"podcast|e1"_s, u"podcast|e2"_s}));
  EXPECT_EQ(episodes.snapshotFor(u"podcast|e2"_s)->title, u"Ep 2"_s);
  EXPECT_EQ(prefs.getStringList(u"likedEpisodeIds"_s), (QStringList{u"podcast|e1"_s, u"podcast|e2"_s}));
}

TEST(LikeRehomingTest, WithoutRadioFavouritesStationLikesStay) {
  Preferences prefs;
  seedOldLikes(prefs);
  FavoritesStore songStore(prefs, u"likedIds"_s, u"likedSnapshots"_s);
  FavoritesController songs(songStore, {u"radio"_s, u"podcast"_s});
  FavoritesStore episodeStore(prefs, u"likedEpisodeIds"_s, u"likedEpisodeSnapshots"_s);
  FavoritesController episodes(episodeStore);
  applyLikeRehoming(planLikeRehoming(songs), songs, episodes, nullptr);
  EXPECT_EQ(songs.ids(), (QStringList{u"radio|old"_s, u"local|a"_s, u"radio|new"_s, u"radio|bare"_s}));
  EXPECT_EQ(episodes.count(), 2);
}

TEST(LikeRehomingTest, NothingToMoveWritesNothing) {
  Preferences prefs;
  test::await(prefs.setStringList(u"likedIds"_s, {u"local|a"_s}));
  FavoritesStore songStore(prefs, u"likedIds"_s, u"likedSnapshots"_s);
  FavoritesController songs(songStore);
  FavoritesStore episodeStore(prefs, u"likedEpisodeIds"_s, u"likedEpisodeSnapshots"_s);
  FavoritesController episodes(episodeStore);
  EXPECT_EQ(test::writesDuring(prefs, [&] { applyLikeRehoming(planLikeRehoming(songs), songs, episodes, nullptr); }), 0);
}

}  // namespace
}  // namespace pylo
