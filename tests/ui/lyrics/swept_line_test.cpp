#include <QImage>
#include <cmath>
#include <cstdlib>
#include <QPainter>
#include <gtest/gtest.h>

#include "ui/lyrics/swept_line.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct ClipCase {
  const char* name;
  double sweep;
  bool rightToLeft;
  QList<QRectF> expected;
};

// Two visual lines, 100 and 50 wide: the sung width runs along the first, then the second.
TEST(SweepClip, FollowsEachVisualLineInReadingOrder) {
  const QList<SweptVisualLine> lines{{10, 100, 0, 30}, {35, 50, 40, 70}};
  const ClipCase cases[] = {
      {"nothing sung", 0, false, {}},
      {"half of the whole, inside the first line", 0.5, false, {QRectF(10, 0, 75, 30)}},
      {"on into the second line", 0.8, false, {QRectF(10, 0, 100, 30), QRectF(35, 40, 20, 30)}},
      {"right to left starts each line at its right", 0.8, true, {QRectF(10, 0, 100, 30), QRectF(65, 40, 20, 30)}},
      {"all sung", 1, false, {QRectF(10, 0, 100, 30), QRectF(35, 40, 50, 30)}},
      {"past the end stays whole", 1.7, true, {QRectF(10, 0, 100, 30), QRectF(35, 40, 50, 30)}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sweepClip(lines, c.sweep, c.rightToLeft), c.expected);
  }
}

// Whether any pixel of a band of rows is (near) the colour.
bool bandHas(const QImage& image, qreal top, qreal bottom, const QColor& colour) {
  for (int y = std::max(0, int(top)); y < std::min(image.height(), int(bottom)); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor seen = image.pixelColor(x, y);
      if (std::abs(seen.red() - colour.red()) < 40 && std::abs(seen.green() - colour.green()) < 40 &&
          std::abs(seen.blue() - colour.blue()) < 40 && seen.alpha() > 200)
        return true;
    }
  }
  return false;
}

// A line wrapped in two: at a third of the sweep only the first visual line shows the sung
// colour; the second starts once the first is whole.
TEST(SweptLine, AWrappedLineIsSungOneVisualLineAfterTheOther) {
  for (const QString& words : {u"Sing along the first row then the second"_s, u"غني على السطر الأول ثم الثاني معنا"_s}) {
    SCOPED_TRACE(words.toStdString());
    SweptLine line;
    QFont font;
    font.setPixelSize(26);
    line.setFont(font);
    line.setText(words);
    line.setWidth(300);
    line.setLineHeight(1.3);
    line.setUnsung(Qt::blue);
    line.setSung(Qt::red);
    const QList<SweptVisualLine> rows = line.visualLines();
    ASSERT_GE(rows.size(), 2);
    EXPECT_GT(line.implicitHeight(), rows[1].bottom);
    EXPECT_EQ(line.rightToLeft(), words.isRightToLeft());
    const auto drawn = [&](double sweep) {
      line.setSweep(sweep);
      QImage image(300, int(line.implicitHeight()) + 1, QImage::Format_ARGB32);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      line.paint(&painter);
      painter.end();
      return image;
    };
    qreal total = 0;
    for (const SweptVisualLine& row : rows) total += row.width;
    const QImage early = drawn(rows[0].width / total / 2);
    EXPECT_TRUE(bandHas(early, rows[0].top, rows[0].bottom, Qt::red));
    EXPECT_TRUE(bandHas(early, rows[0].top, rows[0].bottom, Qt::blue)) << "the first line is only partly sung";
    EXPECT_FALSE(bandHas(early, rows[1].top, rows[1].bottom, Qt::red)) << "the second line waits";
    const QImage later = drawn((rows[0].width + rows[1].width / 2) / total);
    EXPECT_FALSE(bandHas(later, rows[0].top, rows[0].bottom, Qt::blue)) << "the first line is whole";
    EXPECT_TRUE(bandHas(later, rows[1].top, rows[1].bottom, Qt::red));
  }
}

// In right-to-left words the sung part starts at the right end of the line.
TEST(SweptLine, RightToLeftWordsAreSungFromTheRight) {
  SweptLine line;
  QFont font;
  font.setPixelSize(26);
  line.setFont(font);
  line.setText(u"غني معنا"_s);
  line.setWidth(400);
  line.setUnsung(Qt::blue);
  line.setSung(Qt::red);
  line.setSweep(0.3);
  const QList<SweptVisualLine> rows = line.visualLines();
  ASSERT_EQ(rows.size(), 1);
  QImage image(400, int(line.implicitHeight()) + 1, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  line.paint(&painter);
  painter.end();
  const QImage left = image.copy(0, 0, int(rows[0].left + rows[0].width / 2), image.height());
  const QImage right = image.copy(int(rows[0].left + rows[0].width / 2), 0, 400, image.height());
  EXPECT_FALSE(bandHas(left, rows[0].top, rows[0].bottom, Qt::red));
  EXPECT_TRUE(bandHas(right, rows[0].top, rows[0].bottom, Qt::red));
}

}  // namespace
}  // namespace pylo
