#include "data/media/media_ops.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>

#include "data/media/file_moves.h"
#include "media_files.h"
#include "support/async.h"
#include "support/files.h"
#include "../library/tagged_files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::songAt;

// What a failed file operation says, in English.
QString failureOf(const MediaOpsResult<void>& result) { return result ? QString() : result.error().message; }

struct Editable {
  const char* ref;
  bool editable;
};

class EditableFiles : public ::testing::TestWithParam<Editable> {};

TEST_P(EditableFiles, GoByTheReferencesLastExtension) {
  Track track;
  track.ref = QString::fromUtf8(GetParam().ref);
  EXPECT_EQ(MediaOps::canEditTags(track), GetParam().editable) << GetParam().ref;
}

INSTANTIATE_TEST_SUITE_P(References, EditableFiles,
                         ::testing::Values(Editable{"/m/Song.MP3", true}, Editable{"/m/a.m4a", true},
                                           Editable{"/m/a.mp4", true}, Editable{"/m/a.Flac", true},
                                           Editable{"/m/a.wav", true}, Editable{"/m/a.ogg", false},
                                           Editable{"/m/a.opus", false}, Editable{"/m/song", false},
                                           Editable{"/m/v1.0/song", false}, Editable{"/m/a.mp3.part", false}));

struct Support {
  const char* ref;
  TagField field;
  bool supported;
};

class FieldSupport : public ::testing::TestWithParam<Support> {};

TEST_P(FieldSupport, FollowsTheExtension) {
  Track track;
  track.ref = QString::fromUtf8(GetParam().ref);
  EXPECT_EQ(MediaOps::fieldSupported(track, GetParam().field), GetParam().supported)
      << GetParam().ref << " field " << int(GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldSupport,
    ::testing::Values(Support{"/m/a.wav", TagField::albumArtist, false}, Support{"/m/a.WAV", TagField::language, false},
                      Support{"/m/a.wav", TagField::title, true}, Support{"/m/a.wav", TagField::composer, true},
                      Support{"/m/a.wav", TagField::genre, true}, Support{"/m/a.wav", TagField::year, true},
                      Support{"/m/song", TagField::title, false}, Support{"/m/song", TagField::trackNumber, false},
                      Support{"/m/a.ogg", TagField::albumArtist, true}, Support{"/m/a.ogg", TagField::language, true},
                      Support{"/m/a.mp3", TagField::language, true}));

class MediaOpsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    registry.registerSource(std::make_shared<test::PathSource>());
    registry.registerSource(std::make_shared<test::PathSource>(u"stream"_s, false));
  }

  QString made(const QString& relative) {
    const QString path = dir.filePath(relative);
    EXPECT_TRUE(test::makePlainFile(path)) << relative.toStdString();
    return path;
  }

  QTemporaryDir dir;
  MediaSourceRegistry registry;
  MediaOps ops{registry, dir.filePath(u"support"_s)};
};

TEST_F(MediaOpsFiles, PathsComeFromTheTracksSource) {
  const QString path = made(u"a.mp3"_s);
  EXPECT_EQ(*test::await(ops.filePathOf(songAt(path))), path);

  const auto unknown = test::await(ops.filePathOf(songAt(path, u"gone"_s)));
  ASSERT_FALSE(unknown);
  EXPECT_TRUE(unknown.error().message.startsWith(u"No MediaSource registered for"_s));

  EXPECT_FALSE(test::await(ops.filePathOf(songAt(u"song.mp3"_s, u"stream"_s))));
  EXPECT_EQ(test::await(ops.playableUriOf(songAt(u"song.mp3"_s, u"stream"_s)))->scheme(), u"https"_s);
}

TEST_F(MediaOpsFiles, ActionsAreTheSourcesAndNoneForAnUnknownSource) {
  EXPECT_EQ(ops.actionsFor(*songAt(u"/m/a.mp3"_s)), (TrackActionSet{TrackAction::deleteFile, TrackAction::moveFile}));
  EXPECT_TRUE(ops.actionsFor(*songAt(u"/m/a.mp3"_s, u"gone"_s)).empty());
}

TEST_F(MediaOpsFiles, MovesUntilANameIsTakenAndLeavesThatFileAlone) {
  const QString first = made(u"in/one.ogg"_s);
  const QString second = made(u"in/two.mp3"_s);
  ASSERT_TRUE(QDir().mkpath(dir.filePath(u"out"_s)));
  const QString taken = dir.filePath(u"out/two.mp3"_s);
  test::putFile(taken, "already here");
  const QByteArray secondBytes = test::fileBytes(second);

  const auto moved = test::await(ops.moveToDirectory({songAt(first), songAt(second)}, dir.filePath(u"out"_s)));

  EXPECT_EQ(failureOf(moved), u"“two.mp3” already exists in that folder. Nothing was moved."_s);
  EXPECT_FALSE(QFileInfo::exists(first));
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"out/one.ogg"_s)));
  EXPECT_EQ(test::fileBytes(taken), "already here");
  EXPECT_EQ(test::fileBytes(second), secondBytes);
}

TEST_F(MediaOpsFiles, MovesAcrossFileSystemsThroughACopy) {
  QTemporaryDir shared(u"/dev/shm/pylo-move-XXXXXX"_s);
  struct stat here {}, there {};
  if (!shared.isValid() || ::stat(QFile::encodeName(dir.path()).constData(), &here) != 0 ||
      ::stat(QFile::encodeName(shared.path()).constData(), &there) != 0 || here.st_dev == there.st_dev) {
    GTEST_SKIP() << "needs a second file system at /dev/shm";
  }
  const QString song = made(u"a.flac"_s);
  const QByteArray bytes = test::fileBytes(song);
  ASSERT_TRUE(QFile::setPermissions(song, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));

  ASSERT_TRUE(test::await(ops.moveToDirectory({songAt(song)}, shared.path())));

  const QString target = shared.filePath(u"a.flac"_s);
  EXPECT_FALSE(QFileInfo::exists(song));
  EXPECT_EQ(test::fileBytes(target), bytes);
  struct stat moved {};
  ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &moved), 0);
  EXPECT_EQ(moved.st_mode & 0777, 0640u);
  EXPECT_EQ(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.flac"_s});
}

TEST_F(MediaOpsFiles, ARefusedRenameFallsBackToACopy) {
  const QString song = made(u"a.m4a"_s);
  const QByteArray bytes = test::fileBytes(song);
  ASSERT_TRUE(QDir().mkpath(dir.filePath(u"out"_s)));
  ops.hooks.renameNoReplace = [](const QString&, const QString&) { return EXDEV; };

  ASSERT_TRUE(test::await(ops.moveToDirectory({songAt(song)}, dir.filePath(u"out"_s))));

  EXPECT_FALSE(QFileInfo::exists(song));
  EXPECT_EQ(test::fileBytes(dir.filePath(u"out/a.m4a"_s)), bytes);
  EXPECT_EQ(QDir(dir.filePath(u"out"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"a.m4a"_s});
}

TEST_F(MediaOpsFiles, ACopyWhoseSourceCannotGoIsRemovedAgain) {
  const QString song = made(u"in/a.wav"_s);
  ASSERT_TRUE(QDir().mkpath(dir.filePath(u"out"_s)));
  ops.hooks.renameNoReplace = [](const QString&, const QString&) { return EXDEV; };
  const test::Unchangeable pinned(song);
  if (!pinned.holds()) GTEST_SKIP() << "cannot make a file undeletable here";

  const auto moved = test::await(ops.moveToDirectory({songAt(song)}, dir.filePath(u"out"_s)));

  EXPECT_EQ(failureOf(moved), u"Move failed: a.wav — "_s + filemoves::systemReason(pinned.refusal()));
  EXPECT_TRUE(QFileInfo::exists(song));
  EXPECT_TRUE(QDir(dir.filePath(u"out"_s)).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(MediaOpsFiles, AMissingFolderFailsWithTheSystemsWords) {
  const QString song = made(u"a.mp3"_s);
  const auto moved = test::await(ops.moveToDirectory({songAt(song)}, dir.filePath(u"nowhere"_s)));
  EXPECT_EQ(failureOf(moved), u"Move failed: a.mp3 — "_s + filemoves::systemReason(ENOENT));
  EXPECT_TRUE(QFileInfo::exists(song));
}

TEST_F(MediaOpsFiles, TheCopyNeverReplacesANameTakenMeanwhile) {
  const QString song = made(u"a.mp3"_s);
  const QString target = dir.filePath(u"b.mp3"_s);
  test::putFile(target, "arrived first");

  EXPECT_EQ(filemoves::copyNoReplace(song, target).outcome, filemoves::MoveOutcome::targetExists);
  EXPECT_EQ(test::fileBytes(target), "arrived first");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(MediaOpsFiles, DeletingStopsAtTheFirstFileThatStays) {
  const QString first = made(u"a/one.mp3"_s);
  const QString second = made(u"b/two.flac"_s);
  const QString third = made(u"c/three.ogg"_s);
  const test::Unchangeable pinned(second);
  if (!pinned.holds()) GTEST_SKIP() << "cannot make a file undeletable here";

  const auto deleted = test::await(ops.deleteTracks({songAt(first), songAt(second), songAt(third)}));

  ASSERT_FALSE(deleted);
  EXPECT_EQ(deleted.error().message, u"Couldn’t delete two.flac ("_s + filemoves::systemReason(pinned.refusal()) + u")."_s);
  EXPECT_FALSE(QFileInfo::exists(first));
  EXPECT_TRUE(QFileInfo::exists(second));
  EXPECT_TRUE(QFileInfo::exists(third));
}

TEST_F(MediaOpsFiles, DeletingFindsEveryPathBeforeTouchingAFile) {
  const QString first = made(u"one.mp3"_s);
  EXPECT_FALSE(test::await(ops.deleteTracks({songAt(first), songAt(u"two.mp3"_s, u"gone"_s)})));
  EXPECT_TRUE(QFileInfo::exists(first));

  EXPECT_TRUE(*test::await(ops.deleteTracks({})));
  EXPECT_TRUE(*test::await(ops.deleteTracks({songAt(first)})));
  EXPECT_FALSE(QFileInfo::exists(first));
}

TEST_F(MediaOpsFiles, TrashesIntoTheHomeTrashAndNamesWhatStayed) {
  QTemporaryDir data;
  const QByteArray before = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  struct Restore {
    QByteArray value;
    ~Restore() { value.isEmpty() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", value); }
  } restore{before};

  EXPECT_TRUE(test::await(ops.canTrash()));
  const QString song = made(u"a.m4a"_s);
  const QString other = made(u"b.wav"_s);
  const TrackPtr missing = songAt(dir.filePath(u"gone.mp3"_s));
  const TrackPtr streamed = songAt(u"c.mp3"_s, u"stream"_s);

  const TrashResult result = test::await(ops.trashTracks({songAt(song), missing, songAt(other), streamed}));

  EXPECT_FALSE(result.allTrashed);
  EXPECT_EQ(result.notTrashed, (TrackList{missing, streamed}));
  EXPECT_FALSE(QFileInfo::exists(song));
  EXPECT_FALSE(QFileInfo::exists(other));
  EXPECT_TRUE(QFileInfo::exists(data.filePath(u"Trash/files/a.m4a"_s)));
  EXPECT_TRUE(QFileInfo::exists(data.filePath(u"Trash/info/a.m4a.trashinfo"_s)));

  const QString last = made(u"d.flac"_s);
  const TrashResult all = test::await(ops.trashTracks({songAt(last)}));
  EXPECT_TRUE(all.allTrashed);
  EXPECT_TRUE(all.notTrashed.isEmpty());
}

TEST_F(MediaOpsFiles, WriteAccessNeedsEveryFileAndFolderWritable) {
  const QString song = made(u"a.mp3"_s);
  const QString other = made(u"b/b.flac"_s);
  EXPECT_TRUE(test::await(ops.ensureWriteAccess({})));
  EXPECT_TRUE(test::await(ops.ensureWriteAccess({songAt(song), songAt(other)})));
  EXPECT_FALSE(test::await(ops.ensureWriteAccess({songAt(song), songAt(u"c.mp3"_s, u"stream"_s)})));

  const test::Unchangeable pinned(other);
  if (!pinned.holds()) GTEST_SKIP() << "cannot make a file read-only here";
  EXPECT_FALSE(test::await(ops.ensureWriteAccess({songAt(song), songAt(other)})));
}

}  // namespace
}  // namespace pylo
