#include "ui/actions/track_actions_fixture.h"

namespace pylo {
namespace {

using namespace test;

class MoveTracksTest : public TrackActionsTest {};

TEST_F(MoveTracksTest, ANameTakenInTheFolderShowsTheWordsAndMovesNothing) {
  queueAll();
  QFile taken(elsewhere.filePath(u"alpha.wav"_s));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  taken.close();
  chooser.answers = {elsewhere.path()};
  const TrackPtr alpha = song(u"alpha.wav"_s);
  auto result = launch(TrackActions::moveToFolder(scope(), {alpha}));
  const QVariantMap error = waitForPanel();
  EXPECT_EQ(error.value(u"title"_s).toString(), "Couldn’t move the files");
  EXPECT_EQ(error.value(u"message"_s).toString(), "“alpha.wav” already exists in that folder. Nothing was moved.");
  EXPECT_EQ(error.value(u"report"_s).toMap().value(u"area"_s).toString(), "trackActions");
  EXPECT_EQ(error.value(u"song"_s).toString(), alpha->id);
  EXPECT_FALSE(finish(result));
  EXPECT_TRUE(QFileInfo::exists(alpha->ref));
  EXPECT_EQ(queueIds().size(), 3);
}

TEST_F(MoveTracksTest, MovedSongsLeaveTheQueueAndTheRescanFollowsTheirFiles) {
  queueAll();
  ASSERT_TRUE(QDir(music.path()).mkdir(u"moved"_s));
  const QString inside = music.filePath(u"moved"_s);
  chooser.answers = {inside, elsewhere.path()};
  const TrackPtr alpha = song(u"alpha.wav"_s);
  EXPECT_TRUE(await(TrackActions::moveToFolder(scope(), {alpha})));
  EXPECT_EQ(files.movedTo, inside);
  EXPECT_FALSE(queueIds().contains(alpha->id));
  EXPECT_EQ(library().tracks().size(), 3);
  EXPECT_TRUE(song(u"alpha.wav"_s)) << "a song moved within a music folder comes back";
  EXPECT_EQ(QFileInfo(song(u"alpha.wav"_s)->ref).absolutePath(), inside);

  EXPECT_TRUE(await(TrackActions::moveToFolder(scope(), songs({"bravo.wav", "charlie.wav"}))));
  EXPECT_EQ(queueIds().size(), 0);
  EXPECT_EQ(library().tracks().size(), 1) << "songs moved out of the music folders leave the library";
  EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath(u"charlie.wav"_s)));
}

TEST_F(MoveTracksTest, NoFolderChosenMovesNothing) {
  EXPECT_FALSE(await(TrackActions::moveToFolder(scope(), songs({"alpha.wav"}))));
  EXPECT_EQ(chooser.opened, 1);
  EXPECT_TRUE(files.movedTo.isEmpty());
  EXPECT_TRUE(noPanel());
}

TEST_F(MoveTracksTest, AHostThatCannotMoveFilesSaysSo) {
  host.moveFiles = false;
  auto result = launch(TrackActions::moveToFolder(scope(), songs({"alpha.wav"})));
  EXPECT_EQ(waitForPanel().value(u"title"_s).toString(), "Can’t move files here");
  EXPECT_FALSE(finish(result));
  EXPECT_EQ(chooser.opened, 0);
}

// Showing a file: the portal is preferred inside a Flatpak sandbox only.
struct RevealCase {
  InstallKind install;
  bool portal;
};

class RevealFileTest : public TrackActionsTest, public testing::WithParamInterface<RevealCase> {};

TEST_P(RevealFileTest, TheFileGoesToTheFileManager) {
  host = Host::linux(GetParam().install, u"Debian 12"_s);
  const TrackPtr alpha = song(u"alpha.wav"_s);
  await(TrackActions::revealFile(scope(), alpha));
  EXPECT_EQ(files.revealed, QStringList{alpha->ref});
  EXPECT_EQ(files.portalPreferred, GetParam().portal);
}

INSTANTIATE_TEST_SUITE_P(Installs, RevealFileTest,
                         testing::Values(RevealCase{InstallKind::deb, false}, RevealCase{InstallKind::flatpak, true},
                                         RevealCase{InstallKind::appImage, false}));

TEST_F(MoveTracksTest, ASongWithoutAFileShowsNothing) {
  files.noPath = true;
  await(TrackActions::revealFile(scope(), song(u"alpha.wav"_s)));
  EXPECT_TRUE(files.revealed.isEmpty());
  EXPECT_TRUE(noPanel()) << "failures to show a file are only logged";
}

}  // namespace
}  // namespace pylo
