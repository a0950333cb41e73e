#include "state/nav/nav_controller.h"
#include "state/playlists/playlists_controller.h"
#include "ui/actions/playlist_chooser.h"
#include "ui/actions/track_actions_fixture.h"
#include "ui/kit/toast_queue.h"

namespace pylo {
namespace {

using namespace test;

// Adding songs to playlists over a real container; the chooser, the prompts and the toasts
// stand in the test's engine and are answered through the sheet stack.
class PlaylistActionsTest : public TrackActionsTest {
 protected:
  PlaylistsController& playlists() { return services->playlists(); }
  QStringList entries(qint64 id) { return playlists().byId(id).value_or(Playlist{}).ids; }
  QStringList idsOf(const TrackList& tracks) {
    QStringList ids;
    for (const TrackPtr& track : tracks) ids.append(track->id);
    return ids;
  }
  // The chooser once its sheet is on top.
  PlaylistChooserState* waitForChooser() {
    return waitForPanel().value(u"chooser"_s).value<PlaylistChooserState*>();
  }
  QStringList rowField(const PlaylistChooserState& chooser, const QString& name) {
    QStringList out;
    for (const QVariant& row : chooser.rows()) out.append(row.toMap().value(name).toString());
    return out;
  }
  QVariant newPlaylist(const QString& name) { return QVariantMap{{u"name"_s, name}, {u"public"_s, false}}; }
  bool onPlaylistPage(qint64 id) {
    const NavController& nav = services->nav();
    return nav.screen() == AppScreen::playlist && nav.currentEntry()->args().playlistId == id;
  }
};

TEST_F(PlaylistActionsTest, AChosenPlaylistTakesTheSongAndTheToastOpensIt) {
  const qint64 road = playlists().create(u"Road"_s).id;
  const TrackPtr alpha = song(u"alpha.wav"_s);
  EXPECT_TRUE(await(TrackActions::addToPlaylist(scope(), {alpha}, road)));
  EXPECT_TRUE(noPanel()) << "an id asks nothing";
  EXPECT_EQ(entries(road), QStringList{alpha->id});
  EXPECT_EQ(screens.toasts.message(), "Added to Road") << "one song is never counted";
  ASSERT_TRUE(screens.toasts.hasAction());
  screens.toasts.runAction(screens.toasts.serial());
  EXPECT_TRUE(onPlaylistPage(road));
}

TEST_F(PlaylistActionsTest, SongsAlreadyThereAreSkippedAndCountedOut) {
  const TrackPtr bravo = song(u"bravo.wav"_s);
  const qint64 road = playlists().createWithTracks(u"Road"_s, {bravo->id}).id;
  const TrackList three = songs({"alpha.wav", "bravo.wav", "charlie.wav"});
  EXPECT_TRUE(await(TrackActions::addToPlaylist(scope(), three, road)));
  EXPECT_EQ(screens.toasts.message(), "Added 2 songs to Road");
  EXPECT_EQ(entries(road), (QStringList{bravo->id, three[0]->id, three[2]->id}));

  EXPECT_TRUE(await(TrackActions::addToPlaylist(scope(), {bravo}, road))) << "a chosen playlist answers true";
  EXPECT_EQ(screens.toasts.message(), "Already in Road");
  EXPECT_EQ(entries(road).size(), 3);
}

TEST_F(PlaylistActionsTest, AnUnknownPlaylistAddsNothing) {
  EXPECT_FALSE(await(TrackActions::addToPlaylist(scope(), {song(u"alpha.wav"_s)}, 42)));
  EXPECT_TRUE(playlists().playlists().isEmpty());
  EXPECT_FALSE(screens.toasts.shown());
}

TEST_F(PlaylistActionsTest, MinusOneAsksForANewPlaylistWithoutAPublicSwitch) {
  const TrackList two = songs({"alpha.wav", "charlie.wav"});
  auto result = launch(TrackActions::addToPlaylist(scope(), two, -1));
  const QVariantMap prompt = waitForPanel();
  EXPECT_FALSE(prompt.value(u"signedIn"_s).toBool()) << "no shared playlists in this build";
  EXPECT_FALSE(prompt.contains(u"chooser"_s)) << "the chooser is skipped";
  answer(newPlaylist(u"Night"_s));
  EXPECT_TRUE(finish(result));
  ASSERT_EQ(playlists().playlists().size(), 1);
  const Playlist made = playlists().playlists().first();
  EXPECT_EQ(made.name, "Night");
  EXPECT_EQ(made.ids, idsOf(two));
  EXPECT_EQ(screens.toasts.message(), "Added 2 songs to Night");
}

TEST_F(PlaylistActionsTest, ADismissedPromptOrChooserAnswersFalse) {
  auto prompted = launch(TrackActions::addToPlaylist(scope(), {song(u"alpha.wav"_s)}, -1));
  waitForPanel();
  dismiss();
  EXPECT_FALSE(finish(prompted));
  auto chosen = launch(TrackActions::addToPlaylist(scope(), {song(u"alpha.wav"_s)}));
  ASSERT_TRUE(waitForChooser());
  dismiss();
  EXPECT_FALSE(finish(chosen));
  EXPECT_TRUE(playlists().playlists().isEmpty());
  EXPECT_FALSE(screens.toasts.shown());
}

TEST_F(PlaylistActionsTest, TheChooserListsThePlaylistsWithTheirLibrarySongsCounted) {
  const TrackPtr alpha = song(u"alpha.wav"_s);
  const qint64 empty = playlists().create(u"Empty one"_s).id;
  const qint64 full = playlists().createWithTracks(u"Full"_s, {alpha->id, song(u"bravo.wav"_s)->id}).id;
  playlists().createWithTracks(u"Lost"_s, {u"missing:0123456789abcdef0123456789abcdef"_s});
  auto result = launch(TrackActions::addToPlaylist(scope(), {alpha}));
  PlaylistChooserState* chooser = waitForChooser();
  ASSERT_TRUE(chooser);
  EXPECT_EQ(rowField(*chooser, u"title"_s), (QStringList{"Empty one", "Full", "Lost"}));
  EXPECT_EQ(rowField(*chooser, u"subtitle"_s), (QStringList{"Empty", "2 songs", "0 songs"}))
      << "placeholders are not counted";
  EXPECT_EQ(rowField(*chooser, u"iconTile"_s), (QStringList{"true", "false", "false"}));
  EXPECT_EQ(rowField(*chooser, u"hasTrack"_s), (QStringList{"false", "true", "false"}));
  chooser->choose(full);
  EXPECT_TRUE(finish(result));
  EXPECT_EQ(screens.toasts.message(), "Already in Full");
  EXPECT_TRUE(entries(empty).isEmpty());
}

TEST_F(PlaylistActionsTest, ARenameFromTheChooserShowsAtOnceAndKeepsItOpen) {
  const qint64 road = playlists().create(u"Road"_s).id;
  auto result = launch(TrackActions::addToPlaylist(scope(), {song(u"alpha.wav"_s)}));
  PlaylistChooserState* chooser = waitForChooser();
  ASSERT_TRUE(chooser);
  const int sheet = screens.sheets.top();
  chooser->rename(road);
  const QVariantMap prompt = waitForPanel();
  EXPECT_EQ(prompt.value(u"title"_s).toString(), "Rename playlist");
  EXPECT_EQ(prompt.value(u"confirmLabel"_s).toString(), "Save");
  EXPECT_EQ(prompt.value(u"initial"_s).toString(), "Road");
  answer(u"  Long road "_s);
  settle();
  EXPECT_EQ(playlists().byId(road)->name, "Long road");
  EXPECT_EQ(rowField(*chooser, u"title"_s), QStringList{"Long road"});
  EXPECT_EQ(screens.sheets.top(), sheet) << "the chooser stays open";
  chooser->choose(road);
  EXPECT_TRUE(finish(result));
  EXPECT_EQ(screens.toasts.message(), "Added to Long road");
}

TEST_F(PlaylistActionsTest, TheChoosersNewPlaylistClosesEverySheetAndMakesIt) {
  playlists().create(u"Road"_s);
  auto result = launch(TrackActions::addToPlaylist(scope(), {song(u"alpha.wav"_s)}));
  PlaylistChooserState* chooser = waitForChooser();
  ASSERT_TRUE(chooser);
  chooser->newPlaylist();
  EXPECT_EQ(waitForPanel().value(u"signedIn"_s).toBool(), false);
  answer(newPlaylist(u"Fresh"_s));
  EXPECT_TRUE(finish(result));
  EXPECT_TRUE(noPanel());
  ASSERT_EQ(playlists().playlists().size(), 2);
  EXPECT_EQ(playlists().playlists().last().name, "Fresh");
  EXPECT_EQ(playlists().playlists().last().ids, QStringList{song(u"alpha.wav"_s)->id});
  EXPECT_EQ(screens.toasts.message(), "Added to Fresh");
}

TEST_F(PlaylistActionsTest, APlaylistDeletedWhileTheChooserIsOpenTakesNothing) {
  const qint64 road = playlists().create(u"Road"_s).id;
  playlists().create(u"Calm"_s);
  auto result = launch(TrackActions::addToPlaylist(scope(), {song(u"alpha.wav"_s)}));
  PlaylistChooserState* chooser = waitForChooser();
  ASSERT_TRUE(chooser);
  playlists().remove(road);
  EXPECT_EQ(rowField(*chooser, u"title"_s), QStringList{"Calm"}) << "the rows follow the playlists";
  chooser->choose(road);
  EXPECT_FALSE(finish(result));
  EXPECT_FALSE(screens.toasts.shown());
  EXPECT_EQ(playlists().playlists().size(), 1);
}

TEST_F(PlaylistActionsTest, AScreenGoneDuringThePromptEndsQuietly) {
  auto result = launch(TrackActions::addToPlaylist(scope(), {song(u"alpha.wav"_s)}, -1));
  waitForPanel();
  caller.reset();
  answer(newPlaylist(u"Late"_s));
  EXPECT_FALSE(finish(result));
  EXPECT_TRUE(playlists().playlists().isEmpty()) << "nothing is made for a screen that went";
  EXPECT_FALSE(screens.toasts.shown());
}

TEST_F(PlaylistActionsTest, TheToastOpensNothingOnceThePlaylistIsGone) {
  const qint64 road = playlists().create(u"Road"_s).id;
  EXPECT_TRUE(await(TrackActions::addToPlaylist(scope(), {song(u"alpha.wav"_s)}, road)));
  const AppScreen before = services->nav().screen();
  playlists().remove(road);
  screens.toasts.runAction(screens.toasts.serial());
  EXPECT_EQ(services->nav().screen(), before);
}

TEST(PlaylistChoice, TheSheetsValuesReadBackAsChoices) {
  EXPECT_EQ(choiceOf(QVariant::fromValue(qint64(7))), PlaylistChoice(qint64(7)));
  const QVariant made = toVariant(PlaylistChoice(NewPlaylistAnswer{u"Mix"_s, true}));
  EXPECT_EQ(choiceOf(made), PlaylistChoice(NewPlaylistAnswer{u"Mix"_s, true}));
  EXPECT_EQ(choiceOf(QVariant()), std::nullopt);
  EXPECT_EQ(choiceOf(QVariantMap{{u"name"_s, QString()}}), std::nullopt) << "a new playlist needs a name";
  EXPECT_EQ(choiceOf(u"seven"_s), std::nullopt);
}

}  // namespace
}  // namespace pylo
