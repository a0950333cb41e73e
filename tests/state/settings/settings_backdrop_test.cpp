#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "state/settings/settings_controller.h"
#include "support/async.h"
#include "support/files.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

class SettingsBackdropTest : public testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(support());
    settings.setSupportFolder(support());
    settings.nowMs = [this] { return ++clock; };
  }

  QString support() const { return dir.filePath(u"support"_s); }

  QString photo(const QString& name, QColor fill = QColor(0x30, 0x60, 0x90)) {
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(fill);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }

  QStringList supportFiles() const { return QDir(support()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir dir;
  Preferences preferences;
  SettingsStore store{preferences};
  SettingsController settings{store};
  qint64 clock = 1000;
};

TEST_F(SettingsBackdropTest, NothingStoredIsTheDefaultChoiceAndAnOldPictureShowsAsItWas) {
  EXPECT_EQ(settings.backdrop(), BackdropSpec());
  EXPECT_FALSE(settings.backdropLook());
  const QString old = photo(u"old.png"_s);
  test::await(store.setBackgroundImagePath(old));
  EXPECT_EQ(settings.backdrop(), BackdropSpec::asBeforeSpec());
  const std::optional<BackdropLook> look = settings.backdropLook();
  ASSERT_TRUE(look);
  EXPECT_EQ(look->path, old);
  EXPECT_FALSE(look->tone);
  EXPECT_FALSE(settings.bakeRunning());
}

TEST_F(SettingsBackdropTest, AGradientChoicePaintsItsGradientWithItsTone) {
  BackdropSpec spec;
  spec.source = BackdropSource::gradient;
  settings.setBackdrop(spec);
  test::settle();
  const std::optional<BackdropLook> look = settings.backdropLook();
  ASSERT_TRUE(look && look->gradient);
  EXPECT_EQ(look->tone, BackdropTone::ofColours(spec.gradient.colours));
}

TEST_F(SettingsBackdropTest, APickedPictureIsCopiedInBakedAndPainted) {
  test::await(store.setBackgroundImagePath(photo(u"before.png"_s)));
  ASSERT_EQ(test::await(settings.setBackgroundImage(photo(u"holiday.png"_s))), std::nullopt);
  EXPECT_EQ(store.backgroundImagePath(), support() + u"/background-1001.png"_s);
  EXPECT_EQ(settings.backdrop().source, BackdropSource::photo);
  EXPECT_FALSE(settings.backdrop().asBefore);
  EXPECT_EQ(settings.backdrop().photo, PhotoEffects());  // the old as-before choice starts afresh
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"before.png"_s)));  // not ours: left alone

  const std::optional<BackdropLook> pending = settings.backdropLook();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->path, store.backgroundImagePath());
  EXPECT_TRUE(settings.bakeRunning());
  ASSERT_TRUE(test::spinUntil([&] { return !settings.bakeRunning(); }, 30000));
  const std::optional<BackdropLook> baked = settings.backdropLook();
  ASSERT_TRUE(baked && baked->path && baked->tone);
  EXPECT_TRUE(QFileInfo(*baked->path).fileName().startsWith(u"background-baked-"_s));
  EXPECT_FALSE(settings.bakeRunning());
}

TEST_F(SettingsBackdropTest, ADamagedPictureIsRefusedAndNothingStored) {
  test::putFile(dir.filePath(u"bad.jpg"_s), QByteArray(4096, '\x7f'));
  EXPECT_EQ(test::await(settings.setBackgroundImage(dir.filePath(u"bad.jpg"_s))), BackdropPictureProblem::notAPicture);
  EXPECT_FALSE(store.backgroundImagePath());
  EXPECT_TRUE(supportFiles().isEmpty());
}

TEST_F(SettingsBackdropTest, ANewPictureReplacesOnlyOurOwnOldOne) {
  test::await(settings.setBackgroundImage(photo(u"a.png"_s)));
  const QString first = *store.backgroundImagePath();
  test::await(settings.setBackgroundImage(photo(u"b.png"_s)));
  EXPECT_FALSE(QFileInfo::exists(first));
  EXPECT_EQ(supportFiles(), QStringList{u"background-1002.png"_s});
}

TEST_F(SettingsBackdropTest, ClearingRemovesThePictureAndItsBakesButNothingOutside) {
  const QString outside = photo(u"elsewhere.png"_s);
  test::await(store.setBackgroundImagePath(outside));
  test::putFile(support() + u"/background-baked-5.jpg"_s, "x");
  BackdropSpec spec;
  spec.source = BackdropSource::photo;
  settings.setBackdrop(spec);
  test::await(settings.clearBackgroundImage());
  EXPECT_FALSE(store.backgroundImagePath());
  EXPECT_EQ(settings.backdrop().source, BackdropSource::none);
  EXPECT_TRUE(QFileInfo::exists(outside));
  EXPECT_TRUE(supportFiles().isEmpty());
}

TEST_F(SettingsBackdropTest, SettingAnEqualChoiceWritesNothing) {
  settings.setBackdrop(BackdropSpec());
  test::settle();
  const std::optional<QString> stored = store.backdropRaw();
  ASSERT_TRUE(stored);
  int changes = 0;
  QObject::connect(&settings, &SettingsController::changed, [&] { ++changes; });
  settings.setBackdrop(BackdropSpec());
  test::settle();
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace pylo
