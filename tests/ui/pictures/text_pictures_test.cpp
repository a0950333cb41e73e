#include "ui/pictures/text_pictures.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(TextPictures, TheSkipButtonsOfTheWordsAreKitPictures) {
  EXPECT_EQ(textPictures().value(u'\u23EE'), u"skip_previous"_s);
  EXPECT_EQ(textPictures().value(u'\u23ED'), u"skip_next"_s);
  for (const QString& name : textPictures())
    EXPECT_TRUE(QFile::exists(u":/pylo/glyphs/"_s + name + u".svg"_s)) << name.toStdString();
}

TEST(TextPictures, TheWordsAreEscapedAndThePicturesPutInAtTheirSizeAndInk) {
  EXPECT_EQ(withTextPictures(u"Hold \u23EE or \u23ED <b>&"_s, QColor(0xa0, 0xb0, 0xc0), 13),
            u"Hold <img src=\"image://pylo-glyph/skip_previous/a0b0c0\" width=\"13\" height=\"13\"> or "
            "<img src=\"image://pylo-glyph/skip_next/a0b0c0\" width=\"13\" height=\"13\"> &lt;b&gt;&amp;"_s);
  EXPECT_EQ(withTextPictures(u"\u23ED"_s, Qt::white, 10),
            u"<img src=\"image://pylo-glyph/skip_next/ffffff\" width=\"10\" height=\"10\">"_s);
  EXPECT_EQ(withTextPictures(QString(), Qt::white, 10), QString());
}

struct PictureCase {
  const char* name;
  const char* id;
  QSize asked;
  QSize given;
  bool drawn;
};

class TextPictureProviderTest : public ::testing::TestWithParam<PictureCase> {};

// A picture comes in the asked colour at the asked size; a name or colour that is no picture's
// gives a clear picture of that size rather than nothing.
TEST_P(TextPictureProviderTest, DrawsThePictureInItsInk) {
  const PictureCase& c = GetParam();
  TextPictureProvider provider;
  QSize size;
  const QImage image = provider.requestImage(QString::fromLatin1(c.id), &size, c.asked);
  EXPECT_EQ(size, c.given);
  EXPECT_EQ(image.size(), c.given);
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.alpha() < 200) continue;
      ++inked;
      EXPECT_GT(pixel.red(), 200);
      EXPECT_LT(pixel.green(), 40);
    }
  EXPECT_EQ(inked > 0, c.drawn) << inked;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextPictureProviderTest,
    ::testing::Values(PictureCase{"AtTheAskedSize", "skip_next/ff0000", QSize(20, 20), QSize(20, 20), true},
                      PictureCase{"SixteenWhenNoneIsAsked", "skip_previous/ff0000", QSize(), QSize(16, 16), true},
                      PictureCase{"UnknownName", "no_such_picture/ff0000", QSize(12, 12), QSize(12, 12), false},
                      PictureCase{"NoColour", "skip_next", QSize(12, 12), QSize(12, 12), false},
                      PictureCase{"ABadColour", "skip_next/zzzzzz", QSize(12, 12), QSize(12, 12), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
