#include <gtest/gtest.h>

#include "core/startup/host.h"
#include "domain/library/external_media_source.h"
#include "ui/menus/track_menu_items.h"
#include "support/menu_facts.h"

namespace pylo {
namespace {

using test::factsFor;
using test::localActions;

const MenuEntry* entryOf(const MenuEntries& entries, const QString& label) {
  for (const MenuEntry& entry : entries)
    if (entry.label == label) return &entry;
  return nullptr;
}

struct SourceCase {
  const char* name;
  TrackActionSet allowed;
  QStringList labels;
};

class TrackMenuBySource : public testing::TestWithParam<SourceCase> {};

TEST_P(TrackMenuBySource, OffersWhatTheSourceAllowsInFourGroups) {
  EXPECT_EQ(labelsOf(trackMenuItems(factsFor(GetParam().allowed), {})), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, TrackMenuBySource,
    testing::Values(
        SourceCase{"local",
                   localActions(),
                   {"Play next", "Add to queue", "Add to playlist", "Like", "Share…", "-", "Go to album", "Go to artist", "-",
                    "Edit", "Lyrics", "Rate",
                    "Never play", "Add a note…", "Edit tags…", "Details…", "Display poster…", "-", "Pin to Home",
                    "Move to folder…", "Show in folder",
                    "Delete…"}},
        SourceCase{"external",
                   ExternalMediaSource().supportedActions(),
                   {"Hear the whole song…", "Play next", "Add to queue", "Like", "Share…", "-", "Rate", "Never play", "Add a note…", "Edit tags…", "Details…",
                    "Display poster…"}},
        SourceCase{"remote", {TrackAction::queue, TrackAction::playlist, TrackAction::listenTogether},
                   {"Play next", "Add to queue", "Add to playlist", "Like"}},
        SourceCase{"unknownSource", {}, {"Like"}},
        SourceCase{"pinOnly", {TrackAction::pin}, {"Like", "-", "Pin to Home"}}),
    [](const testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST(TrackMenuItems, FeaturesNotBuiltOfferNothingEvenWhenTheSourceAllowsThem) {
  const TrackActionSet offered = offeredActions(allTrackActions());
  for (TrackAction absent : {TrackAction::cloudBackup, TrackAction::listenTogether})
    EXPECT_EQ(offered.count(absent), 0u);
  EXPECT_EQ(offered.count(TrackAction::findElsewhere), 1u);
  EXPECT_EQ(offered.count(TrackAction::poster), 1u);
  EXPECT_EQ(offered.count(TrackAction::queue), 1u);
  EXPECT_EQ(offered.count(TrackAction::playlist), 1u);
}

TEST(TrackMenuItems, TheEditSubmenuNeedsEditableTagsAndHoldsInfoArtworkAndTheTagFill) {
  TrackMenuFacts facts = factsFor(localActions());
  const MenuEntries entries = trackMenuItems(facts, {});
  const MenuEntry* edit = entryOf(entries, "Edit");
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->kind, MenuEntry::Kind::submenu);
  EXPECT_EQ(labelsOf(edit->children), (QStringList{"Edit info…", "Change artwork…", "Fill in details…"}));
  facts.canEditTags = false;
  EXPECT_FALSE(labelsOf(trackMenuItems(facts, {})).contains("Edit")) << "a file whose tags cannot be written";
}

TEST(TrackMenuItems, TheLyricsSubmenuFindsThemAndOpensTheEditorWhereTheSourceAllowsIt) {
  const MenuEntries entries = trackMenuItems(factsFor(localActions()), {});
  const MenuEntry* lyrics = entryOf(entries, "Lyrics");
  ASSERT_TRUE(lyrics);
  EXPECT_EQ(lyrics->kind, MenuEntry::Kind::submenu);
  EXPECT_EQ(labelsOf(lyrics->children), (QStringList{"Find lyrics", "Edit lyrics…"}));
  EXPECT_EQ(lyrics->children.front().action, MenuActions::findLyrics);
  EXPECT_EQ(lyrics->children.back().action, MenuActions::editLyrics);
  TrackActionSet without = localActions();
  without.erase(TrackAction::editLyrics);
  EXPECT_FALSE(entryOf(trackMenuItems(factsFor(without), {}), "Lyrics"));
}

TEST(TrackMenuItems, SevenHalfStarsTickNoStarAndOfferClear) {
  TrackMenuFacts facts = factsFor(localActions());
  facts.stars = 7;
  const MenuEntries entries = trackMenuItems(facts, {});
  const MenuEntry* rate = entryOf(entries, "Rate");
  ASSERT_TRUE(rate);
  EXPECT_EQ(labelsOf(rate->children), (QStringList{"1 star", "2 stars", "3 stars", "4 stars", "5 stars", "-", "Clear"}));
  for (int n = 0; n < 5; ++n) {
    EXPECT_FALSE(rate->children[n].checked) << n;
    EXPECT_EQ(rate->children[n].icon, MenuIcons::rate);
    EXPECT_EQ(rate->children[n].action, MenuActions::stars(2 * (n + 1)));
  }
  EXPECT_EQ(rate->children.last().action, MenuActions::clearStars);
}

TEST(TrackMenuItems, AWholeStarRatingTicksItsItemAndNoRatingOffersNoClear) {
  TrackMenuFacts facts = factsFor(localActions());
  const auto rateOf = [&facts] {
    const MenuEntries entries = trackMenuItems(facts, {});
    const MenuEntry* rate = entryOf(entries, "Rate");
    return rate ? rate->children : MenuEntries();
  };
  facts.stars = 8;
  const MenuEntries rate = rateOf();
  ASSERT_EQ(rate.size(), 7);
  EXPECT_TRUE(rate[3].checked);
  EXPECT_EQ(rate[3].icon, MenuIcons::tick);
  facts.stars.reset();
  EXPECT_EQ(rateOf().size(), 5);
  facts.stars = 0;
  EXPECT_EQ(labelsOf(rateOf()).last(), "Clear") << "no stars is a rating of its own";
}

TEST(TrackMenuItems, LabelsFollowTheStateReadAtOpening) {
  TrackMenuFacts facts = factsFor(localActions());
  facts.liked = true;
  facts.pinned = true;
  facts.neverPlay = true;
  facts.hasNote = true;
  const MenuEntries entries = trackMenuItems(facts, {});
  EXPECT_TRUE(entryOf(entries, "Unlike"));
  EXPECT_TRUE(entryOf(entries, "Unpin from Home"));
  EXPECT_TRUE(entryOf(entries, "Edit note…"));
  const MenuEntry* never = entryOf(entries, "Never play");
  ASSERT_TRUE(never);
  EXPECT_EQ(never->kind, MenuEntry::Kind::check);
  EXPECT_TRUE(never->checked);
  EXPECT_EQ(never->action, MenuActions::neverPlayOff) << "choosing it turns the mark off";
  ASSERT_TRUE(entryOf(entries, "Delete…"));
  EXPECT_TRUE(entryOf(entries, "Delete…")->danger);
}

TEST(TrackMenuItems, HideFlagsDropOnlyTheirEntryAndTheQueueAddsItsRemoval) {
  const TrackMenuFacts facts = factsFor(localActions());
  const QStringList noAlbum = labelsOf(trackMenuItems(facts, {.hideAlbum = true}));
  EXPECT_FALSE(noAlbum.contains("Go to album"));
  EXPECT_TRUE(noAlbum.contains("Go to artist"));
  const QStringList noArtist = labelsOf(trackMenuItems(facts, {.hideArtist = true}));
  EXPECT_TRUE(noArtist.contains("Go to album"));
  EXPECT_FALSE(noArtist.contains("Go to artist"));
  const QStringList both = labelsOf(trackMenuItems(facts, {.hideAlbum = true, .hideArtist = true}));
  EXPECT_EQ(both.mid(0, 7), (QStringList{"Play next", "Add to queue", "Add to playlist", "Like", "Share…", "-", "Edit"}))
      << "an empty group leaves no divider";
  EXPECT_EQ(labelsOf(trackMenuItems(facts, {.queueIndex = 3})).first(), "Remove from queue");
}

TEST(TrackMenuItems, FilesAreOnlyShownAndMovedWhereTheHostCan) {
  TrackMenuFacts facts = factsFor(localActions());
  facts.revealFiles = false;
  facts.moveFiles = false;
  const QStringList labels = labelsOf(trackMenuItems(facts, {}));
  EXPECT_FALSE(labels.contains("Move to folder…"));
  EXPECT_FALSE(labels.contains("Show in folder"));
  EXPECT_TRUE(labels.contains("Delete…"));
  facts = factsFor({TrackAction::deleteFile});
  EXPECT_FALSE(labelsOf(trackMenuItems(facts, {})).contains("Show in folder")) << "shown only for files that move";
}

TEST(TrackMenuItems, TheFileManagerIsNamedForTheHost) {
  EXPECT_EQ(revealLabel(Host::linux(InstallKind::deb, "12")), "Show in folder");
  EXPECT_EQ(revealLabel(Host::windows(InstallKind::windowsInstaller, "10")), "Show in File Explorer");
}

TEST(TrackMenuItems, LeadingEntriesStandFirstWithOneDivider) {
  const MenuEntries leading{MenuEntry::item("Sleep timer", {}, MenuActions::leading(0))};
  const MenuEntries track = trackMenuItems(factsFor({}), {});
  EXPECT_EQ(labelsOf(withLeading(leading, track)), (QStringList{"Sleep timer", "-", "Like"}));
  EXPECT_EQ(labelsOf(withLeading(leading, {})), QStringList{"Sleep timer"});
  EXPECT_EQ(labelsOf(withLeading({}, track)), QStringList{"Like"});
  EXPECT_EQ(MenuActions::leadingOf(MenuActions::leading(4)), 4);
  EXPECT_EQ(MenuActions::leadingOf("like"), std::nullopt);
}

TEST(GroupMenuItems, PlaysQueuesAndOffersTheArtistAndThePinWhenGiven) {
  EXPECT_TRUE(groupMenuItems(0, {.artist = "Ann"}).isEmpty());
  EXPECT_EQ(labelsOf(groupMenuItems(3, {})),
            (QStringList{"Play", "Shuffle", "Play next", "Add to queue", "Add to playlist"}));
  EXPECT_EQ(labelsOf(groupMenuItems(3, {.artist = ""})).size(), 5) << "an empty artist offers no artist";
  const QStringList album =
      labelsOf(groupMenuItems(2, {.artist = "Ann", .pin = Pin{PinKind::album, "Blue"}, .pinned = false}));
  EXPECT_EQ(album, (QStringList{"Play", "Shuffle", "Play next", "Add to queue", "Add to playlist", "-", "Go to artist",
                                "-", "Pin to Home"}));
  EXPECT_EQ(labelsOf(groupMenuItems(1, {.pin = Pin{PinKind::artist, "Ann"}, .pinned = true})).last(), "Unpin from Home");
}

TEST(TrackMenuItems, TheAddToPlaylistSubmenuListsThePlaylistsThenANewOne) {
  TrackMenuFacts facts = factsFor(localActions());
  facts.playlists = {{4, "Road"}, {2, "Calm"}};
  const MenuEntries entries = trackMenuItems(facts, {});
  const MenuEntry* add = entryOf(entries, "Add to playlist");
  ASSERT_TRUE(add);
  EXPECT_EQ(add->kind, MenuEntry::Kind::submenu);
  EXPECT_EQ(add->icon, MenuIcons::playlist);
  EXPECT_EQ(labelsOf(add->children), (QStringList{"Road", "Calm", "-", "New playlist…"})) << "in the stored order";
  EXPECT_TRUE(add->children[0].icon.isEmpty());
  EXPECT_EQ(add->children[0].action, MenuActions::addToPlaylist(4));
  EXPECT_EQ(add->children[1].action, MenuActions::addToPlaylist(2));
  EXPECT_EQ(add->children.last().action, MenuActions::addToPlaylist(-1)) << "-1 asks for a new playlist";
  EXPECT_EQ(MenuActions::addToPlaylistOf(add->children[0].action), 4);
  EXPECT_EQ(MenuActions::addToPlaylistOf(add->children.last().action), -1);
  EXPECT_EQ(MenuActions::addToPlaylistOf(MenuActions::playNext), std::nullopt);

  facts.playlists.clear();
  const MenuEntries bare = trackMenuItems(facts, {});
  const MenuEntry* none = entryOf(bare, "Add to playlist");
  ASSERT_TRUE(none);
  EXPECT_EQ(labelsOf(none->children), QStringList{"New playlist…"}) << "no divider without playlists";
  EXPECT_FALSE(labelsOf(trackMenuItems(factsFor({TrackAction::queue}), {})).contains("Add to playlist"))
      << "only where the source allows playlists";
}

TEST(TrackMenuItems, OnlyAPlaylistPageOffersTheRemoval) {
  const TrackMenuFacts facts = factsFor(localActions());
  EXPECT_FALSE(labelsOf(trackMenuItems(facts, {})).contains("Remove from playlist"));
  const MenuEntries fromPage = trackMenuItems(facts, {.playlistId = 7});
  EXPECT_EQ(labelsOf(fromPage).first(), "Remove from playlist");
  EXPECT_EQ(fromPage.first().action, MenuActions::removeFromPlaylist);
  EXPECT_EQ(fromPage.first().icon, MenuIcons::removeFromPlaylist);
  EXPECT_EQ(labelsOf(trackMenuItems(facts, {.queueIndex = 1, .playlistId = 7})).mid(0, 2),
            (QStringList{"Remove from queue", "Remove from playlist"}));
  EXPECT_EQ(labelsOf(trackMenuItems(factsFor({}), {.playlistId = 7})), (QStringList{"Remove from playlist", "Like"}))
      << "the removal needs nothing of the source";
}

TEST(GroupMenuItems, AddsEveryTrackToAChosenOrANewPlaylist) {
  const MenuEntries entries = groupMenuItems(3, {.playlists = {{9, "Mix"}}});
  const MenuEntry* add = entryOf(entries, "Add to playlist");
  ASSERT_TRUE(add);
  EXPECT_EQ(labelsOf(add->children), (QStringList{"Mix", "-", "New playlist…"}));
  EXPECT_EQ(add->children[0].action, MenuActions::addToPlaylist(9));
}

TEST(MenuEntries, TheQmlFormCarriesEveryField) {
  MenuEntry remove = MenuEntry::item("Delete…", MenuIcons::trash, MenuActions::remove);
  remove.danger = true;
  const QVariantList list = toVariant({MenuEntry::submenu("Rate", MenuIcons::rate, {remove}), MenuEntry::divider()});
  ASSERT_EQ(list.size(), 2);
  const QVariantMap rate = list[0].toMap();
  EXPECT_EQ(rate["kind"].toString(), "submenu");
  const QVariantMap child = rate["children"].toList().at(0).toMap();
  EXPECT_EQ(child["label"].toString(), "Delete…");
  EXPECT_TRUE(child["danger"].toBool());
  EXPECT_EQ(child["action"].toString(), "delete");
  EXPECT_EQ(list[1].toMap()["kind"].toString(), "divider");
}

}  // namespace
}  // namespace pylo
