#include <gtest/gtest.h>

#include "ui/mark/product_mark.h"
#include "ui/mark/pylo_tile_item.h"
#include "ui/mark/pylo_mark_item.h"

namespace pylo {
namespace {

using namespace ProductMark;

struct BoundsCase {
  const char* name;
  bool compact;
  QRectF expected;
};

class MarkBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(MarkBoundsTest, TheDrawingSpansItsGoldenBoundsSymmetrically) {
  const QRectF b = boundsOf(drawing(GetParam().compact));
  EXPECT_NEAR(b.left(), GetParam().expected.left(), 0.01);
  EXPECT_NEAR(b.top(), GetParam().expected.top(), 0.01);
  EXPECT_NEAR(b.right(), GetParam().expected.right(), 0.01);
  EXPECT_NEAR(b.bottom(), GetParam().expected.bottom(), 0.01);
  EXPECT_NEAR(b.center().x(), 512, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Forms, MarkBoundsTest,
                         ::testing::Values(BoundsCase{"Full", false, QRectF(QPointF(184.51, 238.0), QPointF(839.49, 884.88))},
                                           BoundsCase{"Compact", true, QRectF(QPointF(270.99, 222.99), QPointF(753.01, 938.97))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProductMarkTest, FormsHaveTheirContoursAndFitTheSquare) {
  EXPECT_EQ(drawing(true).size(), 5u);
  EXPECT_EQ(drawing(false).size(), 7u);
  for (const Form* form : {&full(), &compact()}) {
    EXPECT_NEAR(std::max(form->bounds.width(), form->bounds.height()), 880.64, 0.5);
    EXPECT_NEAR(form->bounds.center().x(), 512, 0.5);
    EXPECT_NEAR(form->bounds.center().y(), 500, 0.5);
    EXPECT_EQ(form->path.fillRule(), Qt::WindingFill);
  }
}

TEST(ProductMarkTest, TheLetterFormIs689UnitsWide) {
  EXPECT_DOUBLE_EQ(letter().width, 689);
  EXPECT_NEAR(letter().bounds.top(), 0, 0.01);
  EXPECT_NEAR(letter().bounds.height(), 1024, 0.01);
  EXPECT_NEAR(20.8 * letter().width / 1024, 14.0, 0.01);
}

TEST(ProductMarkTest, SmallMarksDrawTheCompactForm) {
  EXPECT_EQ(&formFor(46), &compact());
  EXPECT_EQ(&formFor(47), &full());
}

}  // namespace
}  // namespace pylo

namespace pylo {
namespace {

TEST(MarkGlowTest, RestsAtTwentyEightPercentBetweenPasses) {
  EXPECT_NEAR(markGlow(0, 0), 0.28, 1e-9);
  EXPECT_NEAR(markGlow(0, 1), 0.28, 1e-9);
  EXPECT_NEAR(markGlow(1, 0.5), 0.28, 1e-9);
  EXPECT_GT(markGlow(0.375, 0.55), 0.95) << "the band's front at the middle of its run";
}

TEST(AppIconTileTest, TheGlowFadesSmoothlyFromTheCentreToTheRim) {
  EXPECT_DOUBLE_EQ(tileGlowAlpha(0), 0.42);
  EXPECT_DOUBLE_EQ(tileGlowAlpha(0.5), 0.21);
  EXPECT_DOUBLE_EQ(tileGlowAlpha(1), 0);
  EXPECT_NEAR(tileGlowAlpha(0.2), 0.42 * 0.896, 1e-12);
}

}  // namespace
}  // namespace pylo
