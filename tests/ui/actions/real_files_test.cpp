#include "ui/actions/track_actions_fixture.h"

namespace pylo {
namespace {

using namespace test;

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The actions over the container's own file service, on real files in a temporary library,
// with the desktop's trash in a folder of the test's own.
class RealFilesTest : public TrackActionsTest {
 protected:
  RealFilesTest() { fakeFiles = false; }
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    ASSERT_NO_FATAL_FAILURE(TrackActionsTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(queueAll());
  }
  void TearDown() override {
    TrackActionsTest::TearDown();
    dataBefore.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataBefore);
  }

  // Deletes the song, answering the trash-or-delete sheet with `way`.
  bool deleteAnswering(const TrackPtr& track, const QString& way) {
    auto result = launch(TrackActions::deleteTracks(scope(), {track}));
    for (const QVariant& action : waitForPanel().value(u"actions"_s).toList())
      if (action.toMap().value(u"value"_s).toString() == way) answer(way);
    return finish(result);
  }

  QByteArray dataBefore = qgetenv("XDG_DATA_HOME");
  QTemporaryDir data;
};

TEST_F(RealFilesTest, ASongGoesToTheTrash) {
  const TrackPtr alpha = song(u"alpha.wav"_s);
  const QByteArray bytes = bytesOf(alpha->ref);
  EXPECT_TRUE(deleteAnswering(alpha, u"trash"_s));
  EXPECT_FALSE(QFileInfo::exists(alpha->ref));
  EXPECT_EQ(bytesOf(data.filePath(u"Trash/files/alpha.wav"_s)), bytes);
  EXPECT_TRUE(QFileInfo::exists(data.filePath(u"Trash/info/alpha.wav.trashinfo"_s)));
  EXPECT_FALSE(queueIds().contains(alpha->id));
  EXPECT_EQ(library().tracks().size(), 2);
}

TEST_F(RealFilesTest, ASongIsDeletedForGood) {
  const TrackPtr bravo = song(u"bravo.wav"_s);
  EXPECT_TRUE(deleteAnswering(bravo, u"permanent"_s));
  EXPECT_FALSE(QFileInfo::exists(bravo->ref));
  EXPECT_FALSE(QFileInfo::exists(data.filePath(u"Trash/files/bravo.wav"_s)));
  EXPECT_FALSE(queueIds().contains(bravo->id));
  EXPECT_EQ(library().tracks().size(), 2);
}

TEST_F(RealFilesTest, ASongMovesToAnotherFolder) {
  const TrackPtr charlie = song(u"charlie.wav"_s);
  const QByteArray bytes = bytesOf(charlie->ref);
  chooser.answers = {elsewhere.path()};
  EXPECT_TRUE(await(TrackActions::moveToFolder(scope(), {charlie})));
  EXPECT_FALSE(QFileInfo::exists(charlie->ref));
  EXPECT_EQ(bytesOf(elsewhere.filePath(u"charlie.wav"_s)), bytes);
  EXPECT_FALSE(queueIds().contains(charlie->id));
  EXPECT_EQ(library().tracks().size(), 2);
}

TEST_F(RealFilesTest, AMoveNeverReplacesAFile) {
  const TrackPtr alpha = song(u"alpha.wav"_s);
  const QByteArray bytes = bytesOf(alpha->ref);
  QFile there(elsewhere.filePath(u"alpha.wav"_s));
  ASSERT_TRUE(there.open(QIODevice::WriteOnly) && there.write("another song") > 0);
  there.close();
  chooser.answers = {elsewhere.path()};
  auto result = launch(TrackActions::moveToFolder(scope(), {alpha}));
  const QVariantMap error = waitForPanel();
  EXPECT_EQ(error.value(u"title"_s).toString(), "Couldn’t move the files");
  EXPECT_EQ(error.value(u"message"_s).toString(), "“alpha.wav” already exists in that folder. Nothing was moved.");
  EXPECT_FALSE(finish(result));
  EXPECT_EQ(bytesOf(alpha->ref), bytes);
  EXPECT_EQ(bytesOf(there.fileName()), "another song");
  EXPECT_EQ(queueIds().size(), 3);
}

TEST_F(RealFilesTest, ASharedSongIsSavedWhereTheUserSays) {
  const TrackPtr bravo = song(u"bravo.wav"_s);
  share.saveAt = elsewhere.filePath(u"for a friend.wav"_s);
  auto result = launch(TrackActions::shareTrack(scope(), bravo));
  waitForPanel();
  answer(u"save"_s);
  EXPECT_TRUE(finish(result));
  EXPECT_EQ(bytesOf(share.saveAt), bytesOf(bravo->ref));
  EXPECT_FALSE(QFileInfo::exists(share.saveAt + u".new"_s));
}

}  // namespace
}  // namespace pylo
