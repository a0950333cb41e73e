#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "data/media/media_ops.h"
#include "data/tools/repair_staging.h"
#include "media_files.h"
#include "support/async.h"
#include "support/audio_fixtures.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::songAt;

QByteArray audioMd5(const QString& path) {
  QByteArray out;
  const int code = test::runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-v"_s, u"error"_s, u"-i"_s, path, u"-map"_s, u"0:a"_s,
                                               u"-f"_s, u"md5"_s, u"-"_s},
                                 &out);
  return code == 0 ? out.trimmed() : QByteArray();
}

QString probedTitle(const QString& path) {
  QByteArray out;
  test::runTool(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-show_entries"_s, u"format_tags=title"_s, u"-of"_s,
                               u"default=nw=1:nk=1"_s, path},
                &out);
  return QString::fromUtf8(out).trimmed();
}

class DamagedTags : public testing::Test {
 protected:
  void SetUp() override { registry.registerSource(std::make_shared<test::PathSource>()); }

  QString encoded(const QString& name) {
    const QString path = dir.filePath(name);
    EXPECT_EQ(test::runTool(u"ffmpeg"_s, {u"-nostdin"_s, u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                                          u"sine=frequency=330:duration=3"_s, u"-id3v2_version"_s, u"3"_s,
                                          u"-metadata"_s, u"title=Old"_s, u"-metadata"_s, u"artist=Maker"_s,
                                          u"-y"_s, path}),
              0);
    return path;
  }

  // The leading tag claims far more than the file holds, as a broken tag editor leaves it.
  static void claimEverything(const QString& path) {
    QByteArray bytes = test::fileBytes(path);
    bytes.replace(6, 4, QByteArray(4, '\x7F'));
    test::putFile(path, bytes);
  }

  MediaOpsResult<QSet<TagField>> retitle(const QString& path) {
    TagEdit edit;
    edit.title = u"New"_s;
    return test::await(ops.writeTags(songAt(path), edit));
  }

  QTemporaryDir dir;
  MediaSourceRegistry registry;
  MediaOps ops{registry, dir.filePath(u"support"_s)};
};

TEST_F(DamagedTags, AnMp3sDamagedTagIsRebuiltInFrontOfItsAudio) {
  const QString path = encoded(u"song.mp3"_s);
  const QByteArray sound = audioMd5(path);
  ASSERT_FALSE(sound.isEmpty());
  claimEverything(path);

  const auto written = retitle(path);

  ASSERT_TRUE(written) << written.error().message.toStdString();
  EXPECT_TRUE(written->contains(TagField::title));
  EXPECT_EQ(probedTitle(path), u"New"_s);
  EXPECT_EQ(audioMd5(path), sound);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"song.mp3"_s});
}

TEST_F(DamagedTags, WithoutAudioAfterTheTagNothingIsWritten) {
  const QString path = dir.filePath(u"empty.mp3"_s);
  QByteArray bytes = QByteArray("ID3\x03\x00\x00\x7F\x7F\x7F\x7F", 10) + QByteArray(2000, 0);
  test::putFile(path, bytes);

  const auto written = retitle(path);

  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message, u"This file’s tags are damaged and could not be repaired."_s);
  EXPECT_EQ(test::fileBytes(path), bytes);
}

// A repair whose write-back was cut short left the song's whole copy waiting: the tag write
// puts it back first and writes into the whole file.
TEST_F(DamagedTags, AWaitingRepairedCopyGoesBackBeforeTheWrite) {
  const QString path = encoded(u"cut.mp3"_s);
  const QByteArray whole = test::fileBytes(path);
  const QString staging = ops.repairStaging();
  const QString copy = stagedFileFor(path, staging);
  test::putFile(copy, whole);
  test::putFile(copy + u".target"_s, path.toUtf8());
  test::putFile(path, whole.left(whole.size() / 2));

  const auto written = retitle(path);

  ASSERT_TRUE(written) << written.error().message.toStdString();
  EXPECT_EQ(probedTitle(path), u"New"_s);
  EXPECT_FALSE(QFileInfo::exists(copy));
}

}  // namespace
}  // namespace pylo
