#include <QFile>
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

}  // namespace
}  // namespace pylo
