#include <gtest/gtest.h>

#include "core/storage/private_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

#include "support/async.h"
#include "ui/actions/share_picture.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(SharePicture, FileNamesAreTheStemTheMomentAndPng) {
  EXPECT_EQ(pictureFileName(u"pylo_recap_"_s, 1712345678901), u"pylo_recap_1712345678901.png"_s);
  EXPECT_EQ(pictureFileName(u"pylo_stats_"_s, 5), u"pylo_stats_5.png"_s);
}

TEST(SharePicture, TheFolderIsPrivateAndTheSameAllRun) {
  const QString folder = privateTempFolder();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_EQ(privateTempFolder(), folder);
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFileInfo(folder).permissions() & others, QFile::Permissions());
}

TEST(SharePicture, WritesAReadablePng) {
  QTemporaryDir folder;
  QImage image(4, 2, QImage::Format_ARGB32);
  image.fill(Qt::red);
  const Expected<QString, QString> path = writePicture(image, folder.path(), u"card.png"_s);
  ASSERT_TRUE(path) << path.error().toStdString();
  const QImage back(*path);
  EXPECT_EQ(back.size(), QSize(4, 2));
  EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::red));
  EXPECT_FALSE(writePicture(image, QString(), u"card.png"_s));
  QFile plain(folder.filePath(u"plain"_s));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_FALSE(writePicture(image, plain.fileName(), u"card.png"_s)) << "a file is no folder";
}

TEST(SharePicture, DrawsAnItemAtThePixelRatio) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nRectangle { width: 20; height: 10; color: \"#ff0000\" }", QUrl());
  std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_TRUE(item) << component.errorString().toStdString();
  EXPECT_FALSE(test::await(renderItem(item.get(), 3))) << "no window, no picture";
  QQuickWindow window;
  window.resize(40, 40);
  item->setParentItem(window.contentItem());
  window.show();
  const Expected<QImage, QString> image = test::await(renderItem(item.get(), 3));
  ASSERT_TRUE(image) << image.error().toStdString();
  EXPECT_EQ(image->size(), QSize(60, 30));
  EXPECT_EQ(image->pixelColor(30, 15), QColor(Qt::red));
}

}  // namespace
}  // namespace pylo
