#include "data/backdrop/art_tints.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "core/storage/app_storage.h"
#include "support/async.h"
#include "support/files.h"
#include "support/manual_timers.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class ArtTintsTest : public testing::Test {
 protected:
  QString cover(const QString& name, QColor main, QColor corner) {
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(main);
    QPainter painter(&image);
    painter.fillRect(0, 0, 60, 60, corner);
    painter.end();
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }

  std::unique_ptr<ArtTintResolver> loadedResolver() {
    auto resolver = std::make_unique<ArtTintResolver>(storage, timers);
    resolver->load();
    EXPECT_TRUE(test::spinUntil([&] { return resolver->loaded(); }));
    return resolver;
  }

  QTemporaryDir dir;
  FileAppStorage storage{[path = dir.path()]() -> QCoro::Task<QString> { co_return path; }};
  test::ManualTimers timers;
};

TEST_F(ArtTintsTest, ACoverGivesItsColoursOnceWorkedOutAndKeepsThemAcrossRuns) {
  const QString path = cover(u"album-one.jpg"_s, QColor(0x20, 0x90, 0x50), QColor(0x10, 0x10, 0x10));
  {
    std::unique_ptr<ArtTintResolver> resolver = loadedResolver();
    QSignalSpy changes(resolver.get(), &ArtTintResolver::changed);
    EXPECT_FALSE(resolver->colorsFor(path));
    ASSERT_TRUE(test::spinUntil([&] { return resolver->colorsFor(path).has_value(); }));
    const TintPair pair = *resolver->colorsFor(path);
    EXPECT_NEAR(colour::green(pair.tint), 0x90, 12);
    EXPECT_LT(colour::toHsl(pair.shade).lightness, colour::toHsl(pair.tint).lightness);
    EXPECT_GE(changes.count(), 1);
    ASSERT_TRUE(timers.fireNext());  // the save three seconds on
    ASSERT_TRUE(test::spinUntil([&] { return !resolver->saving(); }));
  }
  const QByteArray file = test::fileBytes(dir.filePath(u"art_tints.json"_s));
  const boost::json::value stored = boost::json::parse(file.toStdString());
  ASSERT_TRUE(stored.as_object().contains("album-one.jpg"));
  std::unique_ptr<ArtTintResolver> again = loadedResolver();
  // Another folder, the same file name: the stored colours answer at once.
  const std::optional<TintPair> known = again->colorsFor(u"/elsewhere/album-one.jpg"_s);
  ASSERT_TRUE(known);
}

TEST_F(ArtTintsTest, MissingCoversAreAskedAgainAndDamagedOnesAreNot) {
  std::unique_ptr<ArtTintResolver> resolver = loadedResolver();
  EXPECT_FALSE(resolver->colorsFor(dir.filePath(u"gone.png"_s)));
  test::putFile(dir.filePath(u"broken.png"_s), "not a picture");
  EXPECT_FALSE(resolver->colorsFor(dir.filePath(u"broken.png"_s)));
  test::settle();
  cover(u"gone.png"_s, QColor(0xC0, 0x30, 0x30), QColor(0xC0, 0x30, 0x30));
  EXPECT_TRUE(test::spinUntil([&] { return resolver->colorsFor(dir.filePath(u"gone.png"_s)).has_value(); }));
  cover(u"broken.png"_s, QColor(0xC0, 0x30, 0x30), QColor(0xC0, 0x30, 0x30));
  test::settle();
  EXPECT_FALSE(resolver->colorsFor(dir.filePath(u"broken.png"_s)));
}

TEST_F(ArtTintsTest, TheFileKeepsTheNewestEntriesAndSkipsBadOnes) {
  QString text = u"{\"bad\":[1],"_s;
  for (int i = 0; i <= ArtTintResolver::storedLimit; ++i) text += u"\"c%1.jpg\":[4278190080,4278190080],"_s.arg(i);
  text.chop(1);
  text += u'}';
  test::putFile(dir.filePath(u"art_tints.json"_s), text.toUtf8());
  std::unique_ptr<ArtTintResolver> resolver = loadedResolver();
  EXPECT_FALSE(resolver->colorsFor(u"bad"_s));
  EXPECT_TRUE(resolver->colorsFor(u"c0.jpg"_s));
  const QString fresh = cover(u"fresh.png"_s, QColor(0x30, 0x30, 0xC0), QColor(0x30, 0x30, 0xC0));
  resolver->colorsFor(fresh);
  ASSERT_TRUE(test::spinUntil([&] { return resolver->colorsFor(fresh).has_value(); }));
  resolver->flush();
  ASSERT_TRUE(test::spinUntil([&] { return !resolver->saving(); }));
  const boost::json::object stored =
      boost::json::parse(test::fileBytes(dir.filePath(u"art_tints.json"_s)).toStdString()).as_object();
  EXPECT_EQ(stored.size(), size_t(ArtTintResolver::storedLimit));
  EXPECT_FALSE(stored.contains("c0.jpg"));
  EXPECT_FALSE(stored.contains("c1.jpg"));
  EXPECT_TRUE(stored.contains("fresh.png"));
}

TEST(CoverFileName, TakesTheLastSegment) {
  EXPECT_EQ(coverFileName(u"/a/b/c.jpg"_s), u"c.jpg"_s);
  EXPECT_EQ(coverFileName(u"C:\\x\\y.png"_s), u"y.png"_s);
  EXPECT_EQ(coverFileName(u"plain"_s), u"plain"_s);
}

}  // namespace
}  // namespace pylo
