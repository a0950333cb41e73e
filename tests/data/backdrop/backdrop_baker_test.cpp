#include "data/backdrop/backdrop_baker.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class BackdropBakerTest : public testing::Test {
 protected:
  QTemporaryDir dir;

  QString picture(const QString& name, int w, int h, auto paint) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, w, h);
    painter.end();
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }

  QString halves(const QString& name, int w, int h) {
    return picture(name, w, h, [](QPainter& p, int width, int height) {
      p.fillRect(0, 0, width / 2, height, QColor(0xC8, 0x32, 0x3F));
      p.fillRect(width / 2, 0, width - width / 2, height, QColor(0x20, 0x40, 0xE0));
    });
  }

  QStringList bakedFiles() const { return QDir(dir.path()).entryList({u"background-baked-*"_s}, QDir::Files); }
};

TEST_F(BackdropBakerTest, DecodesBoundedByTheShorterSide) {
  const auto big = decodeForBake(halves(u"big.png"_s, 800, 600), 300);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->width, 400);
  EXPECT_EQ(big->height, 300);
  EXPECT_EQ(big->rgba.size(), 400 * 300 * 4);
  const auto small = decodeForBake(halves(u"small.png"_s, 200, 100), 300);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->width, 200);
}

TEST_F(BackdropBakerTest, RefusesDamagedAndMissingPictures) {
  test::putFile(dir.filePath(u"broken.png"_s), QByteArray("\x89PNG\r\n\x1a\nnot really a picture", 28));
  const auto broken = decodeForBake(dir.filePath(u"broken.png"_s), 300);
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error().problem, BackdropPictureProblem::notAPicture);
  const auto missing = decodeForBake(dir.filePath(u"gone.png"_s), 300);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().problem, BackdropPictureProblem::unreadable);
}

TEST_F(BackdropBakerTest, BakeWritesAJpegMatchingTheEffects) {
  const QString photo = halves(u"photo.png"_s, 640, 360);
  PhotoEffects effects = PhotoEffects::neutral();
  effects.brightness = -1;
  const auto baked = test::await(backdrop_baker::bake(0xFFC8323F, dir.path(), effects, photo));
  ASSERT_TRUE(baked) << baked.error().toStdString();
  EXPECT_TRUE(QFileInfo(baked->path).fileName().startsWith(u"background-baked-"_s));
  EXPECT_EQ(baked->key, photo + u"|0.000,0.000,-1.000,1.000,0.000,0.000"_s);
  const QImage out(baked->path);
  ASSERT_FALSE(out.isNull());
  EXPECT_EQ(out.size(), QSize(640, 360));
  // A quarter of the light is left: 0xC8 * 0.25 = 50 on the left, 0xE0 * 0.25 = 56 on the right.
  const QColor left = out.pixelColor(100, 180);
  const QColor right = out.pixelColor(540, 180);
  EXPECT_NEAR(left.red(), 50, 4);
  EXPECT_NEAR(right.blue(), 56, 4);
  EXPECT_NEAR(colour::red(baked->tone.average), (50 + 8) / 2, 4);
  EXPECT_EQ(bakedFiles().size(), 1);
}

TEST_F(BackdropBakerTest, ANewBakeLeavesOneFileAndNamesAreNeverReused) {
  const QString photo = halves(u"photo.png"_s, 120, 80);
  const auto first = test::await(backdrop_baker::bake(0, dir.path(), PhotoEffects(), photo));
  const auto second = test::await(backdrop_baker::bake(0, dir.path(), PhotoEffects(), photo));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->path, second->path);
  EXPECT_EQ(bakedFiles(), QStringList{QFileInfo(second->path).fileName()});
}

TEST_F(BackdropBakerTest, ClearOldTakesOnlyBakedFiles) {
  test::putFile(dir.filePath(u"background-baked-1.jpg"_s), "a");
  test::putFile(dir.filePath(u"background-baked-2.jpg"_s), "b");
  test::putFile(dir.filePath(u"background-3.png"_s), "c");
  backdrop_baker::clearOld(dir.path(), dir.filePath(u"background-baked-2.jpg"_s));
  EXPECT_EQ(bakedFiles(), QStringList{u"background-baked-2.jpg"_s});
  backdrop_baker::clearOld(dir.path());
  EXPECT_TRUE(bakedFiles().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"background-3.png"_s)));
  backdrop_baker::clearOld(dir.filePath(u"nowhere"_s));
}

TEST_F(BackdropBakerTest, ImportCopiesWithTheExtensionOrImg) {
  QDir().mkpath(dir.filePath(u"support"_s));
  const QString support = dir.filePath(u"support"_s);
  const auto png = backdrop_baker::importPicture(halves(u"holiday.png"_s, 30, 20), support, 1234);
  ASSERT_TRUE(png);
  EXPECT_EQ(*png, support + u"/background-1234.png"_s);
  EXPECT_EQ(test::fileBytes(*png), test::fileBytes(dir.filePath(u"holiday.png"_s)));
  QFile::copy(dir.filePath(u"holiday.png"_s), dir.filePath(u"noname"_s));
  const auto bare = backdrop_baker::importPicture(dir.filePath(u"noname"_s), support, 99);
  ASSERT_TRUE(bare);
  EXPECT_EQ(*bare, support + u"/background-99.img"_s);
}

TEST_F(BackdropBakerTest, BakedRecordReadsBackAndRefusesOtherShapes) {
  const BakedBackdrop record{u"/a/background-baked-1.jpg"_s, u"/a/p.png|0.200"_s, {1, 2, 3}};
  EXPECT_EQ(BakedBackdrop::fromJsonText(record.toJsonText()), record);
  EXPECT_FALSE(BakedBackdrop::fromJsonText(uR"({"path": 1, "key": "k", "tone": [1,2,3]})"_s));
  EXPECT_FALSE(BakedBackdrop::fromJsonText(uR"({"path": "p", "key": "k", "tone": [1,2]})"_s));
  EXPECT_FALSE(BakedBackdrop::fromJsonText(u"nope"_s));
}

}  // namespace
}  // namespace pylo
