#include "data/library/audio_file_discovery.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

QStringList pathsOf(const Discovery& found) {
  QStringList out;
  for (const DiscoveredAudio& file : found.files) out.append(file.path);
  out.sort();
  return out;
}

class FolderWalk : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString at(const QString& relative) const { return dir.filePath(relative); }
  void touch(const QString& relative) { test::putFile(at(relative), "x"); }
};

TEST_F(FolderWalk, ReportsAudioAndSkipsHiddenEntries) {
  touch(u"m/song.MP3"_s);
  touch(u"m/cover.jpg"_s);
  touch(u"m/.hidden.mp3"_s);
  touch(u"m/.cache/in.flac"_s);
  touch(u"m/a.b/noext"_s);
  touch(u"m/sub/deep.opus"_s);
  touch(u"m/sub/name with 'quotes' and\nnewline.ogg"_s);
  const Discovery found = walkFolders({at(u"m"_s)});
  EXPECT_EQ(pathsOf(found), (QStringList{at(u"m/song.MP3"_s), at(u"m/sub/deep.opus"_s),
                                         at(u"m/sub/name with 'quotes' and\nnewline.ogg"_s)}));
  EXPECT_TRUE(found.missingRoots.isEmpty());
  for (const DiscoveredAudio& file : found.files) EXPECT_GT(file.modified, 0);
}

TEST_F(FolderWalk, VeryLongPathsAreReported) {
  QString relative = u"m"_s;
  for (int i = 0; i < 12; ++i) relative += u'/' + QString(200, QChar(u'a' + i));
  touch(relative + u"/song.flac"_s);
  const Discovery found = walkFolders({at(u"m"_s)});
  ASSERT_EQ(found.files.size(), 1);
  EXPECT_GT(found.files[0].path.size(), 2400);
}

TEST_F(FolderWalk, OverlappingRootsReportEachFileOnce) {
  touch(u"Music/Rock/a.mp3"_s);
  const Discovery found = walkFolders({at(u"Music"_s), at(u"Music/Rock"_s)});
  EXPECT_EQ(pathsOf(found), QStringList{at(u"Music/Rock/a.mp3"_s)});
}

TEST_F(FolderWalk, MissingRootsAreNamedNotFailed) {
  touch(u"m/a.wav"_s);
  const Discovery found = walkFolders({at(u"gone"_s), at(u"m"_s)});
  EXPECT_EQ(found.files.size(), 1);
  EXPECT_EQ(found.missingRoots, QStringList{at(u"gone"_s)});
}

TEST_F(FolderWalk, SkippedFoldersAreNotEntered) {
  touch(u"m/keep/a.mp3"_s);
  touch(u"m/skip/b.mp3"_s);
  const Discovery found = walkFolders({at(u"m"_s)}, {at(u"m/skip"_s)});
  EXPECT_EQ(pathsOf(found), QStringList{at(u"m/keep/a.mp3"_s)});
}

TEST_F(FolderWalk, LinksAreFollowedWithoutLooping) {
  touch(u"m/a.mp3"_s);
  touch(u"elsewhere/b.flac"_s);
  ASSERT_TRUE(QFile::link(at(u"m"_s), at(u"m/loop"_s)));
  ASSERT_TRUE(QFile::link(at(u"elsewhere"_s), at(u"m/linked"_s)));
  const Discovery found = walkFolders({at(u"m"_s)});
  EXPECT_EQ(pathsOf(found), (QStringList{at(u"m/a.mp3"_s), at(u"m/linked/b.flac"_s)}));
}

TEST_F(FolderWalk, NamesThatCannotBeReachedAreSkipped) {
  // Qt reads file names as UTF-8: a name in another encoding cannot be opened by its path.
  touch(u"m/ok.mp3"_s);
  const QByteArray raw = QFile::encodeName(at(u"m"_s)) + "/caf\xe9.mp3";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const Discovery found = walkFolders({at(u"m"_s)});
  EXPECT_EQ(pathsOf(found), QStringList{at(u"m/ok.mp3"_s)});
}

TEST(DiscoveryPrint, CountsHashesAndTimes) {
  EXPECT_EQ(discoveryPrint({}), u"0:0:0"_s);
  const QString one = discoveryPrint({{u"/a.mp3"_s, 5}});
  EXPECT_TRUE(one.startsWith(u"1:"_s));
  EXPECT_TRUE(one.endsWith(u":5"_s));
  EXPECT_NE(discoveryPrint({{u"/a.mp3"_s, 5}}), discoveryPrint({{u"/a.mp3"_s, 6}}));
}

TEST(PickedFolder, JsonAndRules) {
  const auto folder = PickedFolder::fromJson(uR"({"uri":"content://x","path":"/storage/Music"})"_s);
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->name, u"/storage/Music"_s);
  EXPECT_EQ(folder->label(), u"Music"_s);
  EXPECT_FALSE(folder->volume);
  EXPECT_EQ(folder->toJson(), uR"({"uri":"content://x","path":"/storage/Music","name":"/storage/Music"})"_s);
  EXPECT_FALSE(PickedFolder::fromJson(uR"({"uri":"","path":"/a"})"_s));
  EXPECT_FALSE(PickedFolder::fromJson(u"not json"_s));
  EXPECT_FALSE(PickedFolder::fromJson(uR"({"uri":"u","path":"/a","volume":"yes"})"_s)->volume);
  const auto volume = PickedFolder::fromJson(uR"({"uri":"u","path":"/v","name":"","volume":true})"_s);
  EXPECT_TRUE(volume->volume);
  EXPECT_FALSE(volume->label());
  EXPECT_TRUE(volume->toJson().endsWith(uR"("volume":true})"_s));
  const PickedFolder ab{u"u"_s, u"/a/b"_s, u"b"_s, false};
  EXPECT_TRUE(ab.covers(u"/a/b"_s));
  EXPECT_TRUE(ab.covers(u"/a/b/c.mp3"_s));
  EXPECT_FALSE(ab.covers(u"/a/bc"_s));
}

TEST(PickedFolder, PathsStayInsideTheFolder) {
  const auto cleaned = PickedFolder::fromJson(uR"({"uri":"u","path":"/a/./b/../c/"})"_s);
  ASSERT_TRUE(cleaned);
  EXPECT_EQ(cleaned->path, u"/a/c"_s);
  EXPECT_FALSE(PickedFolder::fromJson(uR"({"uri":"u","path":"Music"})"_s));
  const PickedFolder ab{u"u"_s, u"/a/b"_s, u"b"_s, false};
  EXPECT_FALSE(ab.covers(u"/a/b/../c.mp3"_s));
  EXPECT_FALSE(ab.covers(u"/a/b/../../etc/passwd"_s));
  EXPECT_TRUE(ab.covers(u"/a/b/./c/../d.mp3"_s));
  EXPECT_FALSE(ab.covers(u"b/c.mp3"_s));
}

TEST(MusicFolderRoots, CleanAbsoluteAndOnce) {
  EXPECT_EQ(musicFolderRoots({u"/m/"_s, u"relative"_s, u"/m/x/.."_s, u"/n//o"_s, u""_s}),
            (QStringList{u"/m"_s, u"/n/o"_s}));
}

TEST_F(FolderWalk, DesktopDiscoveryWalksCleanRoots) {
  touch(u"m/a.mp3"_s);
  Preferences prefs;
  SettingsStore settings(prefs);
  test::await(settings.setMusicFolders({at(u"m/sub/.."_s), at(u"m"_s) + u"/"_s, u"m"_s}));
  PickedFoldersDiscovery discovery(settings);
  const DiscoveryResult found = test::await(discovery.discover());
  ASSERT_TRUE(found);
  EXPECT_EQ(pathsOf(*found), QStringList{at(u"m/a.mp3"_s)});
}

TEST(AudioFileName, ElevenKinds) {
  for (const char* name : {"a.mp3", "a.M4A", "a.mp4", "a.aac", "a.flac", "a.wav", "a.ogg", "a.opus", "a.ape", "a.aiff",
                           "a.AIF"}) {
    EXPECT_TRUE(isAudioFileName(QString::fromLatin1(name))) << name;
  }
  for (const char* name : {"a.jpg", "mp3", "a.mp3.part", "/x.mp3/y"}) {
    EXPECT_FALSE(isAudioFileName(QString::fromLatin1(name))) << name;
  }
}

}  // namespace
}  // namespace pylo
