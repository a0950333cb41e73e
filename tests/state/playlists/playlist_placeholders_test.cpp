#include "playlists_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::missingSong;
using test::PlaylistsTest;

const QString m1 = u"missing:1"_s;
const QString m2 = u"missing:2"_s;

struct FillCase {
  const char* name;
  QStringList before;
  PlaceholderFills fills;
  QStringList after;
  int filled;  // 0: the playlist is not in the result
};

class PlaceholderFill : public PlaylistsTest, public testing::WithParamInterface<FillCase> {};

TEST_P(PlaceholderFill, FillsWithoutMakingDoubles) {
  controller->createWithTracks(u"P"_s, GetParam().before, {{m1, missingSong(u"One"_s)}, {m2, missingSong(u"Two"_s)}});
  const QHash<qint64, int> result = controller->fillPlaceholders(GetParam().fills);
  EXPECT_EQ(entries(1), GetParam().after);
  QHash<qint64, int> expected;
  if (GetParam().filled) expected.insert(1, GetParam().filled);
  EXPECT_EQ(result, expected);
  for (const auto& fill : GetParam().fills) EXPECT_FALSE(controller->missingFor(fill.first));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceholderFill,
    testing::Values(
        FillCase{"InPlace", {u"a"_s, m1, u"b"_s}, {{m1, u"c"_s}}, {u"a"_s, u"c"_s, u"b"_s}, 1},
        FillCase{"AlreadyThere", {u"a"_s, m1}, {{m1, u"a"_s}}, {u"a"_s}, 0},
        FillCase{"TwoBecomeOne", {m1, m2}, {{m1, u"c"_s}, {m2, u"c"_s}}, {u"c"_s}, 1},
        FillCase{"TwiceInOnePlaylist", {m1, u"x"_s, m1}, {{m1, u"c"_s}}, {u"c"_s, u"x"_s}, 1},
        FillCase{"OldDoublesStay", {u"a"_s, u"a"_s, m1}, {{m1, u"c"_s}}, {u"a"_s, u"a"_s, u"c"_s}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaylistsTest, AFilledRecordIsWrittenOnceMoreThenDropped) {
  controller->createWithTracks(u"P"_s, {m1, m2}, {{m1, missingSong(u"One"_s)}, {m2, missingSong(u"Two"_s)}});
  controller->flush();
  controller->fillPlaceholders({{m1, u"c"_s}});
  QStringList written;
  QObject::connect(&prefs, &Preferences::changed, [&](const QString& key) {
    if (key == u"playlistMissing"_s) written << prefs.getString(key).value_or(QString());
  });
  controller->flush();
  ASSERT_EQ(written.size(), 2);
  EXPECT_TRUE(written[0].contains(m1) && written[0].contains(m2));
  EXPECT_FALSE(written[1].contains(m1));
  written.clear();
  controller->addTrack(1, u"d"_s);
  controller->flush();
  EXPECT_TRUE(written.isEmpty()) << "the retired record is not written again";
}

TEST_F(PlaylistsTest, NoFillsChangeNothing) {
  QSignalSpy told(controller.get(), &PlaylistsController::changed);
  EXPECT_TRUE(controller->fillPlaceholders({}).isEmpty());
  const ChosenFills chosen = controller->fillChosen({});
  EXPECT_EQ(chosen.alreadyThere + chosen.filled, 0);
  EXPECT_EQ(told.count(), 0);
}

struct ChoiceCase {
  const char* name;
  PlaceholderFills choices;
  int alreadyThere;
  int filled;
  QStringList p, q;  // P = [m1, a], Q = [m1, m2, b] after
};

class ChosenFill : public PlaylistsTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChosenFill, DecidesAgainstEveryHolderBeforeFillingAny) {
  controller->createWithTracks(u"P"_s, {m1, u"a"_s}, {{m1, missingSong(u"One"_s)}, {m2, missingSong(u"Two"_s)}});
  controller->createWithTracks(u"Q"_s, {m1, m2, u"b"_s});
  const ChosenFills result = controller->fillChosen(GetParam().choices);
  EXPECT_EQ(result.alreadyThere, GetParam().alreadyThere);
  EXPECT_EQ(result.filled, GetParam().filled);
  EXPECT_EQ(entries(1), GetParam().p);
  EXPECT_EQ(entries(2), GetParam().q);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChosenFill,
    testing::Values(
        ChoiceCase{"InAnotherHolder", {{m1, u"b"_s}}, 1, 0, {m1, u"a"_s}, {m1, m2, u"b"_s}},
        ChoiceCase{"EveryHolder", {{m1, u"c"_s}}, 0, 1, {u"c"_s, u"a"_s}, {u"c"_s, m2, u"b"_s}},
        ChoiceCase{"SameTrackTwice", {{m1, u"c"_s}, {m2, u"c"_s}}, 1, 1, {u"c"_s, u"a"_s}, {u"c"_s, m2, u"b"_s}},
        ChoiceCase{"NoRecord", {{u"missing:none"_s, u"c"_s}}, 0, 0, {m1, u"a"_s}, {m1, m2, u"b"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaylistsTest, AChoiceForAPlaceholderInNoPlaylistRetiresItsRecord) {
  controller->createWithTracks(u"P"_s, {u"a"_s}, {{m1, missingSong(u"One"_s)}});
  const ChosenFills result = controller->fillChosen({{m1, u"c"_s}});
  EXPECT_EQ(result.filled, 1);
  EXPECT_FALSE(controller->missingFor(m1));
}

TEST_F(PlaylistsTest, OnlyLivePlaceholdersAreListedInOrderOfFirstOccurrence) {
  controller->createWithTracks(u"P"_s, {m2, u"a"_s, u"missing:bare"_s, m1, m2},
                               {{m1, missingSong(u"One"_s, {u"have"_s})}, {m2, missingSong(u"Two"_s, {u"lack"_s})}});
  controller->createWithTracks(u"Q"_s, {m1});
  EXPECT_EQ(controller->placeholdersIn(1), (QStringList{m2, m1}));
  EXPECT_TRUE(controller->placeholdersIn(9).isEmpty());
  const MissingSongMap all = controller->placeholders();
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all[0].first, m2);
  EXPECT_EQ(controller->toCheckIn(1, [](const QString& id) { return id == u"have"_s; }), QStringList{m1});
  EXPECT_FALSE(controller->missingFor(u"a"_s));
}

TEST_F(PlaylistsTest, RecordEditsSaveOnlyWhenARecordChanges) {
  controller->createWithTracks(u"P"_s, {m1, m2}, {{m1, missingSong(u"One"_s, {u"c"_s})}, {m2, missingSong(u"Two"_s)}});
  controller->flush();
  QSignalSpy told(controller.get(), &PlaylistsController::changed);
  controller->leaveMissing(m2);
  controller->attachDeezer(u"missing:none"_s, CatalogueMatch{.id = 7});
  EXPECT_EQ(controller->updateMissing({{u"missing:none"_s, missingSong(u"X"_s)}}), 0);
  EXPECT_EQ(told.count(), 0);
  EXPECT_EQ(timers.pending(), 0);
  controller->leaveMissing(m1);
  EXPECT_TRUE(controller->missingFor(m1)->candidates.isEmpty());
  controller->attachDeezer(m1, CatalogueMatch{.id = 7});
  EXPECT_EQ(controller->missingFor(m1)->deezer->id, 7);
  EXPECT_EQ(controller->updateMissing({{m2, missingSong(u"Two again"_s)}, {u"missing:none"_s, missingSong(u"X"_s)}}), 1);
  EXPECT_EQ(controller->missingFor(m2)->title, u"Two again"_s);
  EXPECT_EQ(told.count(), 3);
}

}  // namespace
}  // namespace pylo
