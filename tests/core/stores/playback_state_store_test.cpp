#include "core/stores/playback_state_store.h"

#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/compact_track.h"
#include "core/stores/stored_json.h"
#include "support/async.h"
#include "support/preference_writes.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
namespace json = boost::json;
using test::writesDuring;

class PlaybackStateTest : public ::testing::Test {
 protected:
  Preferences prefs;
  PlaybackStateStore store{prefs};
  const PlaybackSnapshot snapshot{{u"a"_s, u"b"_s, u"c"_s}, 1, 4200, true, RepeatSetting::all};
};

TEST_F(PlaybackStateTest, SavedSnapshotLoadsBack) {
  store.save(snapshot);
  EXPECT_EQ(store.load(), snapshot);
}

struct ClampCase {
  qint64 storedIndex;
  qint64 storedRepeat;
  qint64 index;
  RepeatSetting repeat;
};

class PlaybackStateClamps : public PlaybackStateTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(PlaybackStateClamps, IndexAndRepeatAreClamped) {
  const ClampCase& c = GetParam();
  test::await(prefs.setStringList(u"pb.queue"_s, {u"a"_s, u"b"_s, u"c"_s}));
  test::await(prefs.setInt(u"pb.index"_s, c.storedIndex));
  test::await(prefs.setInt(u"pb.repeat"_s, c.storedRepeat));
  const auto loaded = store.load();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->index, c.index);
  EXPECT_EQ(loaded->repeat, c.repeat);
}

INSTANTIATE_TEST_SUITE_P(Ranges, PlaybackStateClamps,
                         ::testing::Values(ClampCase{7, 5, 2, RepeatSetting::one}, ClampCase{-4, -1, 0, RepeatSetting::off},
                                           ClampCase{1, 1, 1, RepeatSetting::all}));

TEST_F(PlaybackStateTest, AnEmptyOrMissingQueueLoadsNothing) {
  test::await(prefs.setInt(u"pb.index"_s, 1));
  EXPECT_FALSE(store.load().has_value());
  test::await(prefs.setStringList(u"pb.queue"_s, {}));
  EXPECT_FALSE(store.load().has_value());
}

TEST_F(PlaybackStateTest, SavingTheSameSnapshotTwiceWritesNothingTheSecondTime) {
  EXPECT_EQ(writesDuring(prefs, [&] { store.save(snapshot); }), 5);
  EXPECT_EQ(writesDuring(prefs, [&] { store.save(snapshot); }), 0);
  PlaybackSnapshot moved = snapshot;
  moved.position = 9000;
  EXPECT_EQ(writesDuring(prefs, [&] { store.save(moved); }), 1);
  EXPECT_EQ(writesDuring(prefs, [&] { store.savePosition(9000); }), 0);
  EXPECT_EQ(writesDuring(prefs, [&] { store.savePosition(9100); }), 1);
}

TEST_F(PlaybackStateTest, AnAbsentShuffleFlagCountsAsChanged) {
  PlaybackSnapshot plain = snapshot;
  plain.shuffle = false;
  store.save(plain);
  test::await(prefs.remove(u"pb.shuffle"_s));
  store.save(plain);
  EXPECT_EQ(prefs.getBool(u"pb.shuffle"_s), false);
}

TEST_F(PlaybackStateTest, OnlyPositionMovedComparesEverythingButThePosition) {
  EXPECT_FALSE(store.onlyPositionMoved(snapshot));
  store.save(snapshot);
  PlaybackSnapshot other = snapshot;
  other.position = 1;
  EXPECT_TRUE(store.onlyPositionMoved(other));
  other.queue << u"d"_s;
  EXPECT_FALSE(store.onlyPositionMoved(other));
  other = snapshot;
  other.repeat = RepeatSetting::one;
  EXPECT_FALSE(store.onlyPositionMoved(other));
}

TEST_F(PlaybackStateTest, ClearKeepsVolumeAndLastPlayed) {
  store.save(snapshot);
  store.saveVolume(0.5);
  store.saveLastPlayed({u"local"_s, u"t1"_s, u"Song"_s, QString(), QString()});
  store.clear();
  EXPECT_FALSE(store.load().has_value());
  for (const QString& key : {u"pb.queue"_s, u"pb.index"_s, u"pb.pos"_s, u"pb.shuffle"_s, u"pb.repeat"_s}) {
    EXPECT_FALSE(prefs.contains(key)) << key.toStdString();
  }
  EXPECT_EQ(store.volume(), 0.5);
  EXPECT_TRUE(store.loadLastPlayed().has_value());
}

TEST_F(PlaybackStateTest, VolumeIsClampedWhenRead) {
  EXPECT_EQ(store.volume(), 1.0);
  store.saveVolume(1.7);
  EXPECT_EQ(prefs.getDouble(u"pb.volume"_s), 1.7);
  EXPECT_EQ(store.volume(), 1.0);
  store.saveVolume(-0.2);
  EXPECT_EQ(store.volume(), 0.0);
}

TEST_F(PlaybackStateTest, LastPlayedNeedsIdAndTitle) {
  EXPECT_EQ(writesDuring(prefs, [&] { store.saveLastPlayed({u"local"_s, u"t1"_s, QString(), u"A"_s, QString()}); }), 0);
  EXPECT_FALSE(prefs.contains(u"lp.at"_s));
  const LastPlayed played{u"spotify"_s, u"spotify:track:1"_s, u"Song"_s, u"Artist"_s, u"https://art"_s};
  store.saveLastPlayed(played);
  EXPECT_EQ(store.loadLastPlayed(), played);
  EXPECT_TRUE(store.holdsLastPlayed({u"spotify"_s, u"spotify:track:1"_s, u"Other"_s, {}, {}}));
  EXPECT_FALSE(store.holdsLastPlayed({u"local"_s, u"spotify:track:1"_s, u"Song"_s, {}, {}}));
  // The time must have moved for lp.at to read differently.
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  ASSERT_TRUE(test::spinUntil([&] { return QDateTime::currentMSecsSinceEpoch() > before; }));
  EXPECT_EQ(writesDuring(prefs, [&] { store.saveLastPlayed(played); }), 1) << "only lp.at is written again";
}

TEST_F(PlaybackStateTest, LastPlayedWithoutKindReadsNone) {
  test::await(prefs.setString(u"lp.id"_s, u"t1"_s));
  EXPECT_FALSE(store.loadLastPlayed().has_value());
  test::await(prefs.setString(u"lp.kind"_s, u"local"_s));
  EXPECT_EQ(store.loadLastPlayed(), (LastPlayed{u"local"_s, u"t1"_s, {}, {}, {}}));
}

// Compact track JSON

TEST(CompactTrack, WritesMembersInOrderAndLeavesEmptyOnesOut) {
  const CompactTrack bare{u"t1"_s, u"local"_s, u"/m/a.mp3"_s, u"Song"_s, {}, {}, 1234, std::nullopt};
  EXPECT_EQ(storedJsonText(compactTrackToJson(bare)), uR"({"i":"t1","s":"local","r":"/m/a.mp3","t":"Song","d":1234})"_s);
  const CompactTrack full{u"t1"_s, u"drive"_s, u"f1"_s, u"Song"_s, u"Artist"_s, u"Album"_s, 5, u"drive-art:f1"_s};
  EXPECT_EQ(storedJsonText(compactTrackToJson(full)),
            uR"({"i":"t1","s":"drive","r":"f1","t":"Song","a":"Artist","l":"Album","d":5,"u":"drive-art:f1"})"_s);
  EXPECT_EQ(compactTrackFromJson(compactTrackToJson(full)).track, full);
}

struct TrackReadCase {
  const char* name;
  const char* json;
  bool track;
  bool error;
};

class CompactTrackRead : public ::testing::TestWithParam<TrackReadCase> {};

TEST_P(CompactTrackRead, ReadsOrRefuses) {
  const auto read = compactTrackFromJson(json::parse(GetParam().json));
  EXPECT_EQ(read.track.has_value(), GetParam().track);
  EXPECT_EQ(read.error.has_value(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CompactTrackRead,
    ::testing::Values(TrackReadCase{"minimal", R"({"i":"t","s":"","r":"","t":""})", true, false},
                      TrackReadCase{"emptyId", R"({"i":"","s":"","r":"","t":"x"})", false, false},
                      TrackReadCase{"noTitle", R"({"i":"t","s":"","r":""})", false, false},
                      TrackReadCase{"notObject", R"(["t"])", false, false},
                      TrackReadCase{"numberArtist", R"({"i":"t","s":"","r":"","t":"","a":1})", false, true},
                      TrackReadCase{"textDuration", R"({"i":"t","s":"","r":"","t":"","d":"5"})", false, true},
                      TrackReadCase{"listArt", R"({"i":"t","s":"","r":"","t":"","u":[]})", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompactTrack, FractionalDurationIsTruncated) {
  const auto read = compactTrackFromJson(json::parse(R"({"i":"t","s":"s","r":"r","t":"x","d":1234.9})"));
  ASSERT_TRUE(read.track.has_value());
  EXPECT_EQ(read.track->durationMs, 1234);
  EXPECT_FALSE(read.track->artUrl.has_value());
}

}  // namespace
}  // namespace pylo
