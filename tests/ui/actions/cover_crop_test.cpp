#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/async.h"
#include "ui/actions/cover_picture.h"
#include "ui/actions/image_crop_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

// A picture of four coloured quarters, so a crop shows which part it kept.
QImage quarters(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, x < width / 2 ? (y < height / 2 ? 0xffff0000 : 0xff00ff00)
                                         : (y < height / 2 ? 0xff0000ff : 0xffffffff));
  return image;
}

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QByteArray formatOf(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  return QImageReader(&buffer).format();
}

struct ChosenCase {
  const char* name;
  QSize size;
  const char* format;
  QSize kept;
  QByteArray keptFormat;
};

class ChosenPictures : public testing::TestWithParam<ChosenCase> {};

TEST_P(ChosenPictures, AreScaledToFitTheCoverSizeAndKeepPngAsPng) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"picture"_s);
  ASSERT_TRUE(quarters(GetParam().size.width(), GetParam().size.height()).save(path, GetParam().format));
  const std::optional<QByteArray> cover = coverPictureFrom(path);
  ASSERT_TRUE(cover);
  EXPECT_EQ(formatOf(*cover), GetParam().keptFormat);
  EXPECT_EQ(QImage::fromData(*cover).size(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ChosenPictures,
    testing::Values(ChosenCase{"WidePng", {2400, 1200}, "PNG", {1600, 800}, "png"},
                    ChosenCase{"TallJpeg", {1000, 3200}, "JPEG", {500, 1600}, "jpeg"},
                    ChosenCase{"SmallBmp", {120, 80}, "BMP", {120, 80}, "jpeg"}),
    [](const testing::TestParamInfo<ChosenCase>& info) { return std::string(info.param.name); });

TEST(ChosenPicture, AFileThatIsNoPictureGivesNone) {
  QTemporaryDir folder;
  QFile file(folder.filePath(u"notes.jpg"_s));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  EXPECT_FALSE(coverPictureFrom(file.fileName()));
  EXPECT_FALSE(coverPictureFrom(folder.filePath(u"missing.png"_s)));
}

class CropFrames : public testing::Test {
 protected:
  void SetUp() override {
    crop.setAreaSize(QSizeF(200, 150));  // the picture shown at half size
    crop.finished = [this](std::optional<QByteArray> bytes) { results.append(bytes); };
    crop.failed = [this] { ++failures; };
  }

  ImageCropState crop{encoded(quarters(400, 300), "PNG"), u"hint"_s, u"Use as cover"_s};
  QList<std::optional<QByteArray>> results;
  int failures = 0;
};

TEST_F(CropFrames, TheFrameStartsAsTheLargestCentredSquare) {
  EXPECT_EQ(crop.frame(), QRectF(50, 0, 300, 300));
  EXPECT_EQ(crop.pictureRect(), QRectF(0, 0, 200, 150));
  EXPECT_EQ(crop.frameRect(), QRectF(25, 0, 150, 150));
}

TEST_F(CropFrames, MovingAndResizingKeepASquareInsideThePicture) {
  crop.moveFrame(-100, 40);
  EXPECT_EQ(crop.frame(), QRectF(0, 0, 300, 300));
  crop.resizeFrame(-50);  // 100 picture pixels smaller
  EXPECT_EQ(crop.frame(), QRectF(0, 0, 200, 200));
  crop.moveFrame(500, 500);
  EXPECT_EQ(crop.frame(), QRectF(200, 100, 200, 200));
  crop.resizeFrame(100);  // no room to grow past the corner
  EXPECT_EQ(crop.frame(), QRectF(200, 100, 200, 200));
  crop.resizeFrame(-1000);
  EXPECT_EQ(crop.frame().size(), QSizeF(64, 64));
}

TEST_F(CropFrames, TheCropIsASquareOfTheFrame) {
  crop.resizeFrame(-50);
  crop.moveFrame(100, 0);
  ASSERT_EQ(crop.frame(), QRectF(200, 0, 200, 200));
  QSignalSpy busy(&crop, &ImageCropState::croppingChanged);
  crop.crop();
  EXPECT_TRUE(crop.cropping());
  crop.crop();  // a second tap while cropping does nothing
  ASSERT_TRUE(test::spinUntil([&] { return !results.isEmpty(); }));
  ASSERT_EQ(results.size(), 1);
  ASSERT_TRUE(results.first());
  EXPECT_EQ(formatOf(*results.first()), "png");
  const QImage square = QImage::fromData(*results.first());
  EXPECT_EQ(square.size(), QSize(200, 200));
  EXPECT_EQ(square.pixel(10, 10), 0xff0000ffu);
  EXPECT_EQ(square.pixel(190, 190), 0xffffffffu);
  EXPECT_EQ(failures, 0);
}

TEST_F(CropFrames, AFrameBetweenPixelsStillCropsASquare) {
  crop.setFrame(QRectF(200.5, 100.5, 199.5, 199.5));
  crop.crop();
  ASSERT_TRUE(test::spinUntil([&] { return !results.isEmpty(); }));
  ASSERT_TRUE(results.first());
  EXPECT_EQ(QImage::fromData(*results.first()).size(), QSize(199, 199));
}

TEST(CropFailure, APictureThatCannotBeCroppedSaysSoAndStays) {
  ImageCropState crop(QByteArray("junk"), u"hint"_s, u"Use"_s);
  int failures = 0;
  bool finished = false;
  crop.failed = [&] { ++failures; };
  crop.finished = [&](std::optional<QByteArray>) { finished = true; };
  crop.crop();
  ASSERT_TRUE(test::spinUntil([&] { return failures == 1; }));
  EXPECT_FALSE(crop.cropping());
  EXPECT_FALSE(finished);
  crop.cancel();
  EXPECT_TRUE(finished);
}

TEST(CoverEncoding, JpegGetsAWhiteGroundForClearParts) {
  QImage clear(8, 8, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  const QImage flat = QImage::fromData(encodeCover(clear, false));
  ASSERT_FALSE(flat.isNull());
  EXPECT_GT(qRed(flat.pixel(4, 4)), 250);
}

}  // namespace
}  // namespace pylo
