#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/async/completion.h"
#include "core/storage/preferences.h"
#include "core/stores/settings_store.h"
#include "domain/backdrop/backdrop_pixels.h"
#include "state/settings/settings_controller.h"
#include "support/async.h"
#include "support/manual_timers.h"
#include "ui/sheets/backdrop_editor_state.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;
using BakeAnswer = Expected<PreviewBake, QString>;

RgbaPicture solid(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGBA8888);
  image.fill(colour);
  return {width, height, QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())};
}

class BackdropPreviewBakeTest : public testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(support());
    settings.setSupportFolder(support());
    settings.nowMs = [this] { return ++clock; };
  }
  // Bakes left waiting end, so no coroutine is left suspended.
  void TearDown() override {
    for (HeldBake& bake : bakes) bake.answer.complete(Unexpected{u"gone"_s});
    test::settle();
  }

  QString support() const { return dir.filePath(u"support"_s); }

  // A stored photo: the left half red, the right half blue.
  void storePhoto(int width = 960, int height = 540) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 30));
    for (int y = 0; y < height; ++y)
      for (int x = width / 2; x < width; ++x) image.setPixelColor(x, y, QColor(20, 60, 210));
    const QString path = dir.filePath(u"photo.png"_s);
    ASSERT_TRUE(image.save(path));
    ASSERT_FALSE(test::await(settings.setBackgroundImage(path)));
    ASSERT_EQ(settings.backdrop().source, BackdropSource::photo);
  }

  // An editor whose bakes wait until the test answers them.
  std::unique_ptr<BackdropEditorState> heldEditor() {
    BackdropEditorState::Ports ports{settings, timers};
    ports.decodePreview = [this](QString path) -> QCoro::Task<Expected<RgbaPicture, QString>> {
      decoded.append(path);
      co_return solid(8, 4, Qt::gray);
    };
    ports.choosePhotoFile = [this](std::function<void(const QString&)> done) { done(picked); };
    ports.bakePreview = [this](RgbaPicture, PhotoEffects effects, Argb) -> QCoro::Task<BakeAnswer> {
      Completion<BakeAnswer> answer;
      bakes.append({answer, effects});
      co_return co_await answer;
    };
    return std::make_unique<BackdropEditorState>(std::move(ports));
  }

  std::unique_ptr<BackdropEditorState> realEditor() {
    return std::make_unique<BackdropEditorState>(BackdropEditorState::Ports{settings, timers});
  }

  static BakeAnswer answer(QColor colour) {
    PreviewBake bake{solid(6, 3, colour), {}};
    bake.tone = measureTone(bake.picture);
    return bake;
  }

  void fireAll() {
    while (timers.fireNext()) {
    }
  }

  int previewWaits() const {
    return int(std::count(timers.started().begin(), timers.started().end(), BackdropEditorState::previewWait));
  }

  struct HeldBake {
    Completion<BakeAnswer> answer;
    PhotoEffects effects;
  };

  QTemporaryDir dir;
  Preferences preferences;
  SettingsStore store{preferences};
  SettingsController settings{store};
  qint64 clock = 1000;
  test::ManualTimers timers;
  QList<HeldBake> bakes;
  QStringList decoded;
  QString picked;
};

TEST_F(BackdropPreviewBakeTest, OpeningOnAPhotoBakesItsPreviewAndShowsItsTone) {
  storePhoto();
  std::unique_ptr<BackdropEditorState> e = heldEditor();
  test::settle();
  ASSERT_EQ(bakes.size(), 1);
  EXPECT_TRUE(e->previewPicture().isNull());
  ASSERT_TRUE(e->previewLook());
  EXPECT_FALSE(e->previewLook()->tone) << "the raw photo shows until the first bake";
  QSignalSpy shown(e.get(), &BackdropEditorState::previewChanged);
  bakes[0].answer.complete(answer(QColor(10, 200, 10)));
  test::settle();
  EXPECT_EQ(shown.count(), 1);
  EXPECT_EQ(e->previewPicture().pixelColor(1, 1), QColor(10, 200, 10));
  EXPECT_EQ(e->previewLook()->tone, measureTone(solid(6, 3, QColor(10, 200, 10))));
  EXPECT_EQ(e->look()->picture(), QUrl::fromLocalFile(*settings.backgroundImagePath()));
}

TEST_F(BackdropPreviewBakeTest, ANewerEditSupersedesABakeStillRunning) {
  storePhoto();
  std::unique_ptr<BackdropEditorState> e = heldEditor();
  test::settle();
  ASSERT_EQ(bakes.size(), 1);
  e->setSlider(u"blur"_s, 0.7);
  fireAll();
  test::settle();
  ASSERT_EQ(bakes.size(), 2);
  EXPECT_DOUBLE_EQ(bakes[1].effects.blur, 0.7);
  bakes[1].answer.complete(answer(Qt::blue));
  test::settle();
  bakes[0].answer.complete(answer(Qt::red));
  test::settle();
  EXPECT_EQ(e->previewPicture().pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(e->previewTone(), measureTone(solid(6, 3, Qt::blue)));
}

TEST_F(BackdropPreviewBakeTest, OnlyTheBakedValuesStartABakeAndOnlyAfterTheyRest) {
  storePhoto();
  std::unique_ptr<BackdropEditorState> e = heldEditor();
  test::settle();
  e->setSlider(u"vignette"_s, 0.5);
  e->dragFocal(10, 0, 100, 100);
  EXPECT_EQ(previewWaits(), 0);
  e->setSlider(u"grain"_s, 0.1);
  e->setSlider(u"grain"_s, 0.2);
  e->setSlider(u"grain"_s, 0.3);
  EXPECT_EQ(previewWaits(), 3);
  fireAll();
  test::settle();
  ASSERT_EQ(bakes.size(), 2) << "one bake for the three moves";
  EXPECT_DOUBLE_EQ(bakes[1].effects.grain, 0.3);
}

TEST_F(BackdropPreviewBakeTest, ABakeEndingAfterTheEditorClosedIsDropped) {
  storePhoto();
  std::unique_ptr<BackdropEditorState> e = heldEditor();
  test::settle();
  ASSERT_EQ(bakes.size(), 1);
  e.reset();
  bakes[0].answer.complete(answer(Qt::red));
  test::settle();
}

TEST_F(BackdropPreviewBakeTest, RemovingThePhotoForgetsThePreview) {
  storePhoto();
  std::unique_ptr<BackdropEditorState> e = heldEditor();
  test::settle();
  bakes[0].answer.complete(answer(Qt::red));
  test::settle();
  ASSERT_FALSE(e->previewPicture().isNull());
  e->removePhoto();
  test::settle();
  EXPECT_TRUE(e->previewPicture().isNull());
  EXPECT_FALSE(e->previewTone());
  EXPECT_FALSE(e->previewLook());
  EXPECT_FALSE(e->look()->shown());
}

TEST_F(BackdropPreviewBakeTest, ANewPhotoIsDecodedOnceAndBakedAfresh) {
  storePhoto();
  std::unique_ptr<BackdropEditorState> e = heldEditor();
  test::settle();
  bakes[0].answer.complete(answer(Qt::red));
  test::settle();
  e->setSlider(u"blur"_s, 0.5);
  fireAll();
  test::settle();
  EXPECT_EQ(decoded.size(), 1) << "the decoded photo serves every bake";
  const QString first = *settings.backgroundImagePath();
  QImage other(40, 30, QImage::Format_RGB32);
  other.fill(Qt::white);
  picked = dir.filePath(u"other.png"_s);
  ASSERT_TRUE(other.save(picked));
  e->choosePhoto();
  ASSERT_TRUE(test::spinUntil([&] { return decoded.size() == 2; }));
  EXPECT_NE(decoded[1], first);
  EXPECT_EQ(decoded[1], *settings.backgroundImagePath());
  EXPECT_TRUE(e->previewPicture().isNull()) << "the old photo's preview is gone";
  test::settle();
  ASSERT_EQ(bakes.size(), 3);
  bakes[1].answer.complete(answer(Qt::green));
  bakes[2].answer.complete(answer(Qt::white));
  test::settle();
  EXPECT_EQ(e->previewPicture().pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(BackdropPreviewBakeTest, TheGradientLookHasItsColoursToneAndNoneShowsNothing) {
  std::unique_ptr<BackdropEditorState> e = heldEditor();
  EXPECT_FALSE(e->look()->shown());
  e->chooseSource(u"gradient"_s);
  e->applyPreset(3);
  ASSERT_TRUE(e->previewLook());
  EXPECT_EQ(e->previewLook()->tone, BackdropTone::ofColours(BackdropEditorState::presetGradients()[3].colours));
  EXPECT_TRUE(e->look()->gradientShown());
  EXPECT_EQ(bakes.size(), 0);
}

TEST_F(BackdropPreviewBakeTest, TheRealBakeIsTheModelsPixelsAtPreviewSize) {
  storePhoto(960, 540);
  std::unique_ptr<BackdropEditorState> e = realEditor();
  ASSERT_TRUE(test::spinUntil([&] { return !e->previewPicture().isNull(); }, 20000));
  e->setSlider(u"saturation"_s, 0);
  e->setSlider(u"brightness"_s, -0.25);
  const QImage first = e->previewPicture();
  fireAll();
  ASSERT_TRUE(test::spinUntil([&] { return e->previewPicture().cacheKey() != first.cacheKey(); }, 20000));

  const Expected<RgbaPicture, BackdropPictureError> decoded =
      decodeForBake(*settings.backgroundImagePath(), backdrop_baker::previewLimit);
  ASSERT_TRUE(decoded);
  const RgbaPicture model = bakePixels(*decoded, e->spec().photo, settings.pickedAccentColor());
  const QImage shown = e->previewPicture();
  const PixelSize expected = boundedSize(960, 540, 480);
  EXPECT_EQ(shown.width(), expected.width);
  EXPECT_EQ(shown.height(), 480);
  const QImage modelImage(reinterpret_cast<const uchar*>(model.rgba.constData()), model.width, model.height,
                          qsizetype(model.width) * 4, QImage::Format_RGBA8888);
  for (const QPoint at : {QPoint(5, 5), QPoint(shown.width() / 4, 240), QPoint(shown.width() * 3 / 4, 240),
                          QPoint(shown.width() - 3, 477)}) {
    const QColor colour = shown.pixelColor(at);
    EXPECT_EQ(colour, modelImage.pixelColor(at)) << at.x() << "," << at.y();
    EXPECT_LE(std::abs(colour.red() - colour.blue()), 2) << "black and white";
  }
  EXPECT_EQ(e->previewTone(), measureTone(model));
}

}  // namespace
}  // namespace pylo
