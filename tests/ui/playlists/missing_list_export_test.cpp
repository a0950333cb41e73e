#include "ui/playlists/missing_list_export.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "import_fixture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using test::missingRow;

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(MissingListFile, WrittenUnderThePlaylistsSafeName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QList<MissingSong> records{missingRow(u"Nowhere"_s, u"Nobody"_s), missingRow(u"Lost"_s, u""_s)};
  const Expected<WrittenList, QString> text = writeMissingList(dir.path(), u"Road: trip"_s, records, MissingListKind::text);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->path, QDir(dir.path()).filePath(u"Road_ trip.txt"_s));
  EXPECT_EQ(text->mimeType, u"text/plain"_s);
  EXPECT_EQ(contentOf(text->path), QByteArray("Nobody - Nowhere\nLost\n"));
  EXPECT_FALSE(QFile::exists(text->path + u".new"_s));

  const Expected<WrittenList, QString> csv = writeMissingList(dir.path(), u"Road: trip"_s, records, MissingListKind::csv);
  ASSERT_TRUE(csv);
  EXPECT_EQ(csv->mimeType, u"text/csv"_s);
  EXPECT_EQ(contentOf(csv->path), QByteArray("Title,Artist,Album,ISRC,Length,Link\r\nNowhere,Nobody,,,,\r\nLost,,,,,\r\n"));
}

TEST(MissingListFile, APlaylistWithoutPlaceholdersGivesTheHeaderAlone) {
  QTemporaryDir dir;
  const Expected<WrittenList, QString> csv = writeMissingList(dir.path(), u"///"_s, {}, MissingListKind::csv);
  ASSERT_TRUE(csv);
  EXPECT_EQ(QFileInfo(csv->path).fileName(), u"Missing.csv"_s);
  EXPECT_EQ(contentOf(csv->path), QByteArray("Title,Artist,Album,ISRC,Length,Link\r\n"));
}

TEST(MissingListFile, AFolderThatCannotBeWrittenIsTheFailure) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath(u"file"_s));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(writeMissingList(blocker.fileName(), u"P"_s, {}, MissingListKind::text));
  EXPECT_FALSE(writeMissingList(QString(), u"P"_s, {}, MissingListKind::text));
}

}  // namespace
}  // namespace pylo
