#include <QtQml/qqmlextensionplugin.h>

#include "l10n/messages.h"
#include "ui/actions/track_actions_fixture.h"
#include "ui/kit/toast_queue.h"

Q_IMPORT_QML_PLUGIN(Pylo_UiPlugin)

namespace pylo {
namespace {

using namespace test;

class DeleteTracksTest : public TrackActionsTest {};

TrackPtr streamed(const QString& source) {
  Track track;
  track.id = source + u":1"_s;
  track.sourceId = source;
  track.ref = u"https://example.org/a.mp3"_s;
  track.title = u"On air"_s;
  return makeTrack(track);
}

TEST_F(DeleteTracksTest, SongsWithoutFilesHereAreNothingToDelete) {
  const bool done = await(TrackActions::deleteTracks(scope(), {streamed(u"radio"_s), streamed(u"external"_s)}));
  EXPECT_FALSE(done);
  EXPECT_EQ(screens.toasts.message(), "Nothing to delete. These songs stream.");
  EXPECT_TRUE(noPanel());
  EXPECT_TRUE(files.deleted.isEmpty() && files.trashed.isEmpty());
}

TEST_F(DeleteTracksTest, OneSongWithoutTrashIsConfirmedDeletedAndLeavesQueueAndLibrary) {
  files.trashes = false;
  queueAll();
  const TrackPtr bravo = song(u"bravo.wav"_s);
  auto result = launch(TrackActions::deleteTracks(scope(), {bravo, streamed(u"radio"_s)}));
  const QVariantMap question = waitForPanel();
  EXPECT_EQ(question.value(u"title"_s).toString(), u"Delete \u201C"_s + bravo->title + u"\u201D?"_s)
      << "the subject is the one deletable song";
  EXPECT_EQ(question.value(u"body"_s).toString(), "This removes the audio file from this device. It cannot be undone.");
  EXPECT_EQ(question.value(u"confirmLabel"_s).toString(), "Delete");
  EXPECT_TRUE(question.value(u"danger"_s).toBool());
  answer(true);
  EXPECT_TRUE(finish(result));
  ASSERT_EQ(files.deleted.size(), 1);
  EXPECT_EQ(files.deleted.first()->id, bravo->id);
  EXPECT_FALSE(queueIds().contains(bravo->id));
  EXPECT_EQ(queueIds().size(), 2);
  EXPECT_FALSE(library().byId().contains(bravo->id));
  EXPECT_EQ(library().tracks().size(), 2) << "the rescan found the file gone";
}

TEST_F(DeleteTracksTest, TheTrashSheetOffersTrashOrDeletingForGood) {
  const TrackList two = songs({"alpha.wav", "bravo.wav"});
  auto result = launch(TrackActions::deleteTracks(scope(), two));
  const QVariantMap sheet = waitForPanel();
  EXPECT_EQ(sheet.value(u"title"_s).toString(), "Delete 2 songs?");
  EXPECT_EQ(sheet.value(u"message"_s).toString(), "The files leave your library either way.");
  const QVariantList actions = sheet.value(u"actions"_s).toList();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions.at(0).toMap().value(u"label"_s).toString(), "Move to trash");
  EXPECT_EQ(actions.at(0).toMap().value(u"detail"_s).toString(), "Recoverable from the Trash until it’s emptied.");
  EXPECT_EQ(actions.at(1).toMap().value(u"label"_s).toString(), "Delete permanently");
  EXPECT_TRUE(actions.at(1).toMap().value(u"destructive"_s).toBool());
  answer(actions.at(0).toMap().value(u"value"_s));
  EXPECT_TRUE(finish(result));
  EXPECT_EQ(files.trashed.size(), 2);
  EXPECT_TRUE(files.deleted.isEmpty());
  EXPECT_EQ(library().tracks().size(), 1);
}

TEST_F(DeleteTracksTest, FilesTheTrashRefusedAreOfferedForDeletingForGood) {
  queueAll();
  const TrackList all = songs({"alpha.wav", "bravo.wav", "charlie.wav"});
  files.untrashable = {all.at(1)->id};
  auto result = launch(TrackActions::deleteTracks(scope(), all));
  answer(waitForPanel().value(u"actions"_s).toList().at(0).toMap().value(u"value"_s));
  const QVariantMap question = waitForPanel();
  EXPECT_EQ(question.value(u"title"_s).toString(), "This file can’t go to the trash");
  EXPECT_EQ(question.value(u"body"_s).toString(),
            "This file’s disk has no trash to move it to. Delete it permanently instead?");
  EXPECT_EQ(question.value(u"confirmLabel"_s).toString(), "Delete permanently");
  answer(true);
  EXPECT_TRUE(finish(result));
  ASSERT_EQ(files.deleted.size(), 1);
  EXPECT_EQ(files.deleted.first()->id, all.at(1)->id);
  EXPECT_TRUE(queueIds().isEmpty());
  EXPECT_TRUE(library().tracks().isEmpty());
}

TEST_F(DeleteTracksTest, AFileKeptOutOfTheTrashStaysWhenDeletingForGoodIsDeclined) {
  const TrackList two = songs({"alpha.wav", "bravo.wav"});
  files.untrashable = {two.at(0)->id};
  auto result = launch(TrackActions::deleteTracks(scope(), two));
  answer(waitForPanel().value(u"actions"_s).toList().at(0).toMap().value(u"value"_s));
  waitForPanel();
  answer(false);
  EXPECT_TRUE(finish(result)) << "the other file went to the trash";
  EXPECT_TRUE(files.deleted.isEmpty());
  EXPECT_TRUE(library().byId().contains(two.at(0)->id));
  EXPECT_FALSE(library().byId().contains(two.at(1)->id));
}

// Backing out of the question, either way, changes nothing.
class DeleteDeclinedTest : public DeleteTracksTest, public testing::WithParamInterface<bool> {};

TEST_P(DeleteDeclinedTest, ABackedOutQuestionLeavesTheFiles) {
  files.trashes = GetParam();
  queueAll();
  auto result = launch(TrackActions::deleteTracks(scope(), songs({"alpha.wav"})));
  waitForPanel();
  dismiss();
  EXPECT_FALSE(finish(result));
  EXPECT_TRUE(files.deleted.isEmpty() && files.trashed.isEmpty());
  EXPECT_EQ(queueIds().size(), 3);
  EXPECT_EQ(library().tracks().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTrash, DeleteDeclinedTest, testing::Bool());

TEST_F(DeleteTracksTest, AFailedDeletionShowsItsWordsAndTakesNothingOutOfTheQueue) {
  files.trashes = false;
  queueAll();
  files.deleteFailure = u"Couldn’t delete bravo.wav (Permission denied)."_s;
  const TrackPtr bravo = song(u"bravo.wav"_s);
  auto result = launch(TrackActions::deleteTracks(scope(), {bravo}));
  waitForPanel();
  answer(true);
  const QVariantMap error = waitForPanel();
  EXPECT_EQ(error.value(u"title"_s).toString(), "Couldn’t delete");
  EXPECT_EQ(error.value(u"message"_s).toString(), *files.deleteFailure);
  EXPECT_EQ(error.value(u"report"_s).toMap().value(u"area"_s).toString(), "trackActions");
  EXPECT_EQ(error.value(u"song"_s).toString(), bravo->id);
  EXPECT_FALSE(finish(result));
  EXPECT_EQ(queueIds().size(), 3);
}

TEST_F(DeleteTracksTest, AFailureAfterTheScreenWentIsOnlyLogged) {
  files.trashes = false;
  files.deleteFailure = u"Couldn’t delete alpha.wav (Permission denied)."_s;
  auto result = launch(TrackActions::deleteTracks(scope(), songs({"alpha.wav"})));
  waitForPanel();
  caller.reset();
  answer(true);
  EXPECT_FALSE(finish(result));
  EXPECT_EQ(files.deleted.size(), 1) << "the answered question still deletes";
  EXPECT_TRUE(noPanel()) << "no error dialog once the screen is gone";
}

}  // namespace
}  // namespace pylo
