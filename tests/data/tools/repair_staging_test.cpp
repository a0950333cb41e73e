#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "damaged_audio.h"
#include "data/tools/audio_damage.h"
#include "data/tools/repair_staging.h"
#include "support/audio_fixtures.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct DamageCase {
  const char* file;
  bool (*damage)(const QString&);
  AudioDamage found;
};

bool stack(const QString& path) { return test::stackId3(path); }
bool openChain(const QString& path) { return test::openFlacChain(path); }
bool shift(const QString& path) { return test::shiftMoov(path, 64); }

class RepairOfDamagedFile : public testing::TestWithParam<DamageCase> {};

// The damaged file is repaired through the staging folder; the decoders read the result
// cleanly and its audio is the audio the encoder wrote.
TEST_P(RepairOfDamagedFile, PutsTheOriginalSoundBack) {
  const DamageCase& c = GetParam();
  QTemporaryDir dir;
  const QString song = dir.filePath(QString::fromUtf8(c.file));
  ASSERT_TRUE(test::encodeTone(song));
  const QByteArray before = test::audioMd5(song);
  ASSERT_FALSE(before.isEmpty());
  ASSERT_EQ(diagnose(song), AudioDamage::none);
  ASSERT_TRUE(c.damage(song));
  ASSERT_EQ(diagnose(song), c.found);

  const QString staging = dir.filePath(u"staging"_s);
  const RepairResult<RepairOutcome> outcome = repairFile(song, staging);
  ASSERT_TRUE(outcome) << outcome.error().text().toStdString();
  EXPECT_EQ(outcome->damage, c.found);
  EXPECT_TRUE(outcome->repaired);
  EXPECT_EQ(diagnose(song), AudioDamage::none);
  EXPECT_TRUE(test::decodesCleanly(song));
  EXPECT_EQ(test::audioMd5(song), before);
  if (song.endsWith(u".flac"_s)) EXPECT_EQ(test::runTool(u"flac"_s, {u"-t"_s, u"-s"_s, song}), 0);
  EXPECT_TRUE(QDir(staging).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Containers, RepairOfDamagedFile,
                         testing::Values(DamageCase{"song.mp3", stack, AudioDamage::stackedId3},
                                         DamageCase{"song.flac", openChain, AudioDamage::brokenFlacChain},
                                         DamageCase{"song.m4a", shift, AudioDamage::shiftedChunkOffsets}));

// Three blocks, then bytes that stand for the audio.
QByteArray stackedBytes() { return test::id3Block(20) + test::id3Block(30) + test::id3Block(5) + QByteArray("AUDIO-BYTES"); }

class Staging : public testing::Test {
 protected:
  QTemporaryDir dir;
  QString song = dir.filePath(u"m/Song.MP3"_s);
  QString staging = dir.filePath(u"staging"_s);
  void SetUp() override { test::putFile(song, stackedBytes()); }
};

TEST_F(Staging, ThreeStackedBlocksKeepOnlyTheFirst) {
  ASSERT_TRUE(repairFile(song, staging));
  EXPECT_EQ(test::fileBytes(song), test::id3Block(20) + QByteArray("AUDIO-BYTES"));
}

TEST_F(Staging, AnUndamagedFileCreatesNothing) {
  test::putFile(song, test::id3Block(20) + "AUDIO");
  const RepairResult<RepairOutcome> outcome = repairFile(song, staging);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->repaired);
  EXPECT_FALSE(QFileInfo::exists(staging));
}

TEST_F(Staging, AWaitingMarkerStopsANewRepairAndTouchesNothing) {
  const QString marker = stagedFileFor(song, staging) + u".target"_s;
  test::putFile(marker, song.toUtf8());
  const RepairResult<RepairOutcome> outcome = repairFile(song, staging);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error().fault, RepairFault::earlierCopyPending);
  EXPECT_EQ(test::fileBytes(song), stackedBytes());
  EXPECT_TRUE(QFileInfo::exists(marker));
}

// Writes only the first half of the copy, as a write cut short by a crash would.
FileResult<> halfWrite(const QString& copy, const QString& target) {
  const QByteArray bytes = test::fileBytes(copy);
  QFile out(target);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Unexpected{out.errorString()};
  out.write(bytes.left(bytes.size() / 2));
  return {};
}

TEST_F(Staging, ASecondWriteBackCompletesACutShortOne) {
  int calls = 0;
  const WriteBack flaky = [&](const QString& copy, const QString& target) {
    return ++calls == 1 ? halfWrite(copy, target) : putInPlace(copy, target);
  };
  ASSERT_TRUE(repairFile(song, staging, flaky));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(test::fileBytes(song), test::id3Block(20) + QByteArray("AUDIO-BYTES"));
}

TEST_F(Staging, ACutShortCopyWaitsAndGoesBackInLater) {
  const RepairResult<RepairOutcome> outcome = repairFile(song, staging, halfWrite);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error().fault, RepairFault::writeIncomplete);
  const FileResult<QStringList> waiting = interruptedRepairs(staging);
  ASSERT_TRUE(waiting);
  EXPECT_EQ(*waiting, QStringList{song});
  EXPECT_FALSE(*putBackWaitingCopy(song, staging, halfWrite));
  EXPECT_TRUE(*putBackWaitingCopy(song, staging, putInPlace));
  EXPECT_EQ(test::fileBytes(song), test::id3Block(20) + QByteArray("AUDIO-BYTES"));
  EXPECT_TRUE(interruptedRepairs(staging)->isEmpty());
}

TEST_F(Staging, TheSweepKeepsOnlyPairsItCouldNotPutBack) {
  ASSERT_FALSE(repairFile(song, staging, halfWrite));
  test::putFile(dir.filePath(u"staging/stray.bin"_s), "x");
  ASSERT_TRUE(sweepRepairStaging(staging, halfWrite));
  EXPECT_EQ(QDir(staging).entryList(QDir::Files).size(), 2);
  ASSERT_TRUE(sweepRepairStaging(staging, putInPlace));
  EXPECT_TRUE(QDir(staging).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(test::fileBytes(song), test::id3Block(20) + QByteArray("AUDIO-BYTES"));
}

// A marker rewritten to name another file is never followed: its write-back could reach any
// path the user can write.
TEST_F(Staging, AMarkerNamingAnotherPathIsNotFollowed) {
  ASSERT_FALSE(repairFile(song, staging, halfWrite));
  const QString victim = dir.filePath(u"elsewhere/notes.txt"_s);
  test::putFile(victim, "keep");
  const QString marker = stagedFileFor(song, staging) + u".target"_s;
  test::putFile(marker, victim.toUtf8());
  EXPECT_TRUE(interruptedRepairs(staging)->isEmpty());
  ASSERT_TRUE(sweepRepairStaging(staging, putInPlace));
  EXPECT_EQ(test::fileBytes(victim), "keep");
}

TEST_F(Staging, AMarkerOutsideTheMusicFoldersIsNotFollowed) {
  ASSERT_FALSE(repairFile(song, staging, halfWrite));
  EXPECT_TRUE(interruptedRepairs(staging, {{dir.filePath(u"other"_s)}})->isEmpty());
  EXPECT_EQ(interruptedRepairs(staging, {{dir.filePath(u"m"_s)}})->size(), 1);
}

TEST(StagedFileFor, PathsThatDifferInCaseGetTheirOwnCopies) {
  EXPECT_NE(stagedFileFor(u"/m/A.mp3"_s, u"/s"_s), stagedFileFor(u"/m/a.mp3"_s, u"/s"_s));
  EXPECT_TRUE(stagedFileFor(u"/m/A.mp3"_s, u"/s"_s).endsWith(u".mp3"_s));
  EXPECT_FALSE(stagedFileFor(u"/m.d/noext"_s, u"/s"_s).contains(u".d"_s));
}

TEST(Diagnose, AnOtherTypeIsNotOpenedAndAMissingFileIsUnreadable) {
  EXPECT_EQ(diagnose(u"/no/such/file.ogg"_s), AudioDamage::none);
  EXPECT_EQ(diagnose(u"/no/such/file.mp3"_s), AudioDamage::unreadable);
}

TEST(Diagnose, ASecondBlockRunningPastTheEndIsNotListed) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"a.mp3"_s);
  test::putFile(path, test::id3Block(10) + test::id3Block(500).left(40));
  EXPECT_EQ(diagnose(path), AudioDamage::none);
}

TEST(Diagnose, FramesRightBehindTheMarkerAreNotABrokenChain) {
  QTemporaryDir dir;
  const QString path = dir.filePath(u"a.flac"_s);
  test::putFile(path, QByteArray("fLaC\xFF\xF8\x00\x00", 8));
  EXPECT_EQ(diagnose(path), AudioDamage::none);
}

}  // namespace
}  // namespace pylo
