#include "ui/backdrop/art_glows.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/storage/app_storage.h"
#include "data/backdrop/art_tints.h"
#include "support/async.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

TEST(ArtGlowsPaint, TheTintGlowsHighOnTheStartSideOverThePage) {
  QImage image(200, 200, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintArtGlows(painter, QSizeF(200, 200), QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 0, 0), true);
  painter.end();
  const QColor startTop = image.pixelColor(40, 20);
  EXPECT_GT(startTop.red(), 120);
  EXPECT_LT(image.pixelColor(40, 190).red(), startTop.red());
  EXPECT_GT(image.pixelColor(170, 70).blue(), 60);
  QImage off(50, 50, QImage::Format_ARGB32);
  QPainter offPainter(&off);
  paintArtGlows(offPainter, QSizeF(50, 50), QColor(255, 0, 0), QColor(0, 0, 255), QColor(10, 20, 30), false);
  offPainter.end();
  EXPECT_EQ(off.pixelColor(5, 5), QColor(10, 20, 30));
}

TEST(CoverTintItem, FallsBackUntilTheCoverIsWorkedOut) {
  QTemporaryDir dir;
  FileAppStorage storage{[path = dir.path()]() -> QCoro::Task<QString> { co_return path; }};
  ArtTintResolver resolver(storage);
  resolver.load();
  ASSERT_TRUE(test::spinUntil([&] { return resolver.loaded(); }));
  QImage cover(64, 64, QImage::Format_RGB32);
  cover.fill(QColor(0xD0, 0x80, 0x20));
  ASSERT_TRUE(cover.save(dir.filePath(u"cover.png"_s)));

  CoverTint tint;
  tint.setFallbackTint(QColor(1, 2, 3));
  tint.useResolver(&resolver);
  QSignalSpy changes(&tint, &CoverTint::tintChanged);
  tint.setCoverPath(dir.filePath(u"cover.png"_s));
  EXPECT_EQ(tint.tint(), QColor(1, 2, 3));
  ASSERT_TRUE(test::spinUntil([&] { return tint.known(); }));
  EXPECT_EQ(tint.tint(), QColor(0xD0, 0x80, 0x20));
  EXPECT_GE(changes.count(), 2);
}

}  // namespace
}  // namespace pylo
