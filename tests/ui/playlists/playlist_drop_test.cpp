#include <gtest/gtest.h>

#include "domain/library/track.h"
#include "l10n/messages.h"
#include "ui/playlists/playlist_drop.h"
#include "ui/shell/drop_zone.h"

namespace pylo {
namespace {

TrackPtr song(const char* id, const char* source = "local") {
  auto track = std::make_shared<Track>();
  track->id = QString::fromUtf8(id);
  track->sourceId = QString::fromUtf8(source);
  return track;
}

QStringList idsOf(const TrackList& tracks) {
  QStringList ids;
  for (const TrackPtr& track : tracks) ids << track->id;
  return ids;
}

const L en(l10n::Language::en);

TEST(PlaylistDrop, TakesEachNewLibrarySongOnceAndCountsOutsideFiles) {
  const TrackList dropped = {song("local|/a.mp3"), song("local|/b.mp3"), song("local|/a.mp3"),
                             song("external|/x.mp3", "external"), song("local|/c.mp3")};
  const PlaylistDropPlan plan = planPlaylistDrop(dropped, {QStringLiteral("local|/b.mp3")});
  EXPECT_EQ(idsOf(plan.taken), (QStringList{"local|/a.mp3", "local|/c.mp3"}));
  EXPECT_EQ(plan.notInLibrary, 1);
  EXPECT_EQ(playlistDropMessage(en, QStringLiteral("Road trip"), plan, 2),
            QStringLiteral("Added 2 songs to Road trip · 1 file is not in your music, so it was left out · "
                           "2 files skipped: not audio"));
}

TEST(PlaylistDrop, SongsAlreadyThereAddNothing) {
  const PlaylistDropPlan plan = planPlaylistDrop({song("local|/a.mp3"), song("local|/a.mp3")}, {"local|/a.mp3"});
  EXPECT_TRUE(plan.taken.isEmpty());
  EXPECT_EQ(playlistDropMessage(en, QStringLiteral("Road trip"), plan, 0), QStringLiteral("Already in Road trip"));
}

TEST(PlaylistDrop, TheLikedSongsPassOverLikedOnesAndOutsideFiles) {
  const auto liked = [](const Track& track) { return track.id == QStringLiteral("local|/liked.mp3"); };
  PlaylistDropPlan plan = planPlaylistDrop({song("local|/liked.mp3"), song("local|/new.mp3")}, {}, liked);
  EXPECT_EQ(idsOf(plan.taken), QStringList{"local|/new.mp3"});
  plan = planPlaylistDrop({song("external|/x.mp3", "external"), song("external|/y.mp3", "external")}, {}, liked);
  EXPECT_EQ(playlistDropMessage(en, en.plLikedSongs(), plan, 0),
            QStringLiteral("Already in Liked songs · 2 files are not in your music, so they were left out"));
}

struct HoldCase {
  bool shown;
  bool takesInput;
  QRectF area;
  QPointF point;
  bool holds;
};

class DropZoneHolds : public ::testing::TestWithParam<HoldCase> {};

TEST_P(DropZoneHolds, OnlyAShownZoneOfTheTopPageTakesTheDrop) {
  const HoldCase c = GetParam();
  EXPECT_EQ(dropZoneHolds(c.shown, c.takesInput, c.area, c.point), c.holds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DropZoneHolds,
    ::testing::Values(HoldCase{true, true, {10, 10, 100, 50}, {50, 30}, true},
                      HoldCase{true, true, {10, 10, 100, 50}, {10, 10}, true},     // left and top edges inside
                      HoldCase{true, true, {10, 10, 100, 50}, {110, 30}, false},   // right edge outside
                      HoldCase{true, true, {10, 10, 100, 50}, {50, 60}, false},    // bottom edge outside
                      HoldCase{false, true, {10, 10, 100, 50}, {50, 30}, false},   // hidden
                      HoldCase{true, false, {10, 10, 100, 50}, {50, 30}, false},   // its page is covered
                      HoldCase{true, true, {10, 10, 0, 50}, {10, 30}, false}));    // no size

}  // namespace
}  // namespace pylo
