#include "ui/stats/share_card.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(SharePicture, IsNamedByItsStemAndTheTime) {
  EXPECT_EQ(sharePicturePath(u"/run/x"_s, u"pylo_milestone"_s, 1718000000123), u"/run/x/pylo_milestone_1718000000123.png"_s);
}

TEST(SharePicture, IsWrittenAsAPngThatReadsBack) {
  QTemporaryDir folder;
  QImage picture(28, 14, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  const Expected<QString, QString> path = writeSharePicture(picture, folder.path(), u"pylo_milestone"_s, 42);
  ASSERT_TRUE(path) << path.error().toStdString();
  EXPECT_EQ(*path, folder.filePath(u"pylo_milestone_42.png"_s));
  const QImage back(*path);
  EXPECT_EQ(back.size(), picture.size());
  EXPECT_EQ(back.pixelColor(3, 3), QColor(Qt::red));
}

TEST(SharePicture, NoPictureOrNoFolderIsAFailure) {
  QTemporaryDir folder;
  EXPECT_FALSE(writeSharePicture(QImage(), folder.path(), u"s"_s, 1));
  EXPECT_FALSE(writeSharePicture(QImage(4, 4, QImage::Format_ARGB32), QString(), u"s"_s, 1));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace pylo
