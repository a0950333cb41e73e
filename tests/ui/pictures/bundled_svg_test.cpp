#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/manual_timers.h"
#include "ui/pictures/bundled_svg.h"

namespace pylo {
namespace {

class BundledSvgTest : public ::testing::Test {
 protected:
  void SetUp() override { BundledSvgLoader::setRoot(dir.path() + "/"); }
  void TearDown() override { BundledSvgLoader::setRoot(QStringLiteral(":/pylo/")); }
  void write(const QString& asset, const QByteArray& bytes) {
    QDir(dir.path()).mkpath("assets/icons");
    QFile file(dir.filePath(asset));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir dir;
  test::ManualTimers timers;
};

TEST_F(BundledSvgTest, TheProgramsOwnPicturesRead) {
  BundledSvgLoader::setRoot(QStringLiteral(":/pylo/"));
  for (const char* name : {"pylo", "spotify", "youtube", "applemusic", "deezer", "link_spotify",
                           "link_youtubemusic", "link_applemusic", "link_deezer"}) {
    EXPECT_TRUE(BundledSvgLoader::load(QStringLiteral("assets/icons/%1.svg").arg(name))) << name;
  }
}

// The find-elsewhere rows tint these pictures "source in": any light detail inside would
// vanish into the tint, so they are drawn in one ink on transparency.
TEST_F(BundledSvgTest, TheTintedPicturesAreDrawnInOneInk) {
  BundledSvgLoader::setRoot(QStringLiteral(":/pylo/"));
  for (const char* name : {"link_spotify", "link_youtubemusic", "link_applemusic", "link_deezer"}) {
    const auto picture = BundledSvgLoader::load(QStringLiteral("assets/icons/%1.svg").arg(name));
    ASSERT_TRUE(picture) << name;
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture->render(&painter);
    painter.end();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() == 0) continue;
        ++inked;
        EXPECT_LE(std::max({c.red(), c.green(), c.blue()}), 8) << name << " at " << x << "," << y;
        if (::testing::Test::HasFailure()) return;
      }
    }
    EXPECT_GT(inked, 48 * 48 / 10) << name;
  }
}

TEST_F(BundledSvgTest, PicturesOfOneAssetShareOneRead) {
  write("assets/icons/a.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'><rect width='4' height='4'/></svg>");
  EXPECT_EQ(BundledSvgLoader::load("assets/icons/a.svg"), BundledSvgLoader::load("assets/icons/a.svg"));
}

TEST_F(BundledSvgTest, AFailingPictureRetriesThreeTimesWithGrowingWaitsThenStaysEmpty) {
  BundledSvg picture;
  picture.setTimers(timers);
  picture.setSize(QSizeF(20, 20));
  picture.setAsset("assets/icons/missing.svg");
  EXPECT_TRUE(picture.failed());
  while (timers.fireNext()) {
  }
  EXPECT_EQ(timers.started(), (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(1000),
                                                                       std::chrono::milliseconds(2000),
                                                                       std::chrono::milliseconds(4000)}));
  EXPECT_EQ(picture.attempt(), 3);
  EXPECT_EQ(BundledSvgLoader::failures("assets/icons/missing.svg"), 4);
  EXPECT_EQ(picture.loggedLines(), 3) << "one line per retry, none after the last";
  EXPECT_EQ(picture.size(), QSizeF(20, 20));
}

TEST_F(BundledSvgTest, ARetryReadsTheAssetAgainAndANewAssetStartsOver) {
  BundledSvg picture;
  picture.setTimers(timers);
  picture.setAsset("assets/icons/late.svg");
  ASSERT_TRUE(picture.failed());
  write("assets/icons/late.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'><rect width='4' height='4'/></svg>");
  ASSERT_TRUE(timers.fireNext());
  EXPECT_FALSE(picture.failed());
  EXPECT_FALSE(picture.retryPending());

  picture.setAsset("assets/icons/other-missing.svg");
  ASSERT_TRUE(picture.retryPending());
  picture.setAsset("assets/icons/third-missing.svg");
  EXPECT_EQ(picture.attempt(), 0);
  EXPECT_EQ(timers.pending(), 1) << "the earlier retry was cancelled";
}

TEST_F(BundledSvgTest, TwoPicturesOfAFailingAssetBothReadItAgainOnceItIsThere) {
  BundledSvg first;
  BundledSvg second;
  first.setTimers(timers);
  second.setTimers(timers);
  first.setAsset("assets/icons/shared.svg");
  second.setAsset("assets/icons/shared.svg");
  EXPECT_EQ(BundledSvgLoader::failures("assets/icons/shared.svg"), 2);
  write("assets/icons/shared.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'><rect width='4' height='4'/></svg>");
  ASSERT_TRUE(timers.fireNext());
  ASSERT_TRUE(timers.fireNext());
  EXPECT_FALSE(first.failed());
  EXPECT_FALSE(second.failed());
  EXPECT_EQ(BundledSvgLoader::load("assets/icons/shared.svg"), BundledSvgLoader::load("assets/icons/shared.svg"));
}

}  // namespace
}  // namespace pylo
