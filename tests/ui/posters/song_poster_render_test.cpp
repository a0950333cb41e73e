#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "ui/posters/poster_screen_state.h"
#include "ui/posters/qr_code.h"
#include "ui/posters/song_poster_painter.h"

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

const QUrl kSite(u"https://pylo.org"_s);

SongPosterSpec longSpec(PosterTheme theme) {
  SongPosterSpec spec;
  spec.title = u"A Very Long Title That Keeps Going On And On, With Ümlauts & Ampersands Too"_s;
  spec.artist = u"The Artist Whose Name Is Also Much Longer Than Any Sensible Name"_s;
  spec.album = u"Blue"_s;
  spec.year = 2024;
  spec.trackNumber = 3;
  spec.durationSeconds = 245;
  spec.theme = theme;
  return spec;
}

// What zbarimg reads in the picture, or why it could not.
QString readQr(const QImage& picture) {
  const QString zbar = QStandardPaths::findExecutable(u"zbarimg"_s);
  if (zbar.isEmpty()) return u"(no zbarimg)"_s;
  QTemporaryDir dir;
  const QString path = dir.filePath(u"poster.png"_s);
  picture.save(path);
  QProcess reader;
  reader.start(zbar, {u"--raw"_s, u"-q"_s, path});
  reader.waitForFinished(30000);
  return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

class PosterQrTest : public ::testing::TestWithParam<PosterTheme> {};

TEST_P(PosterQrTest, ALongLinkReadsBackAtTheSmallestExport) {
  if (QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty()) {
    if (!qEnvironmentVariableIsEmpty("CI")) FAIL() << "zbarimg (zbar-tools) is missing";
    GTEST_SKIP() << "zbarimg (zbar-tools) is missing";
  }
  const SongPosterSpec spec = longSpec(GetParam());
  const PosterDerived derived = PosterDerived::from(spec, std::nullopt, kSite);
  const QImage poster =
      renderSongPoster(spec, derived, {}, u"en"_s, posterExportRatio(PosterSizePreset::small));
  EXPECT_EQ(poster.size(), QSize(1000, 1500));
  EXPECT_EQ(readQr(poster), derived.link.toString(QUrl::FullyEncoded));
  const QUrlQuery query(derived.link);
  EXPECT_EQ(query.queryItemValue(u"a"_s, QUrl::FullyDecoded), spec.artist.left(60).trimmed());
}

INSTANTIATE_TEST_SUITE_P(Themes, PosterQrTest,
                         ::testing::Values(PosterTheme::paper, PosterTheme::ink, PosterTheme::tinted),
                         [](const auto& info) {
                           return std::string(info.param == PosterTheme::paper ? "paper"
                                              : info.param == PosterTheme::ink ? "ink"
                                                                               : "tinted");
                         });

TEST(PosterRenderTest, EachThemeDrawsItsPageFrameAndArt) {
  for (const PosterTheme theme : {PosterTheme::paper, PosterTheme::ink, PosterTheme::tinted}) {
    const SongPosterSpec spec = longSpec(theme);
    const PosterDerived derived = PosterDerived::from(spec, std::nullopt, kSite);
    const QImage poster = renderSongPoster(spec, derived, {}, u"en"_s, 1.0);
    const auto near = [](QRgb seen, Argb wanted) {
      return std::abs(qRed(seen) - colour::red(wanted)) <= 2 && std::abs(qGreen(seen) - colour::green(wanted)) <= 2 &&
             std::abs(qBlue(seen) - colour::blue(wanted)) <= 2;
    };
    EXPECT_TRUE(near(poster.pixel(4, 4), derived.backgroundColor)) << int(theme);
    EXPECT_TRUE(near(poster.pixel(0, 360), derived.inkColor)) << int(theme);
    EXPECT_TRUE(near(poster.pixel(8, 360), derived.inkColor)) << int(theme);
    // The art box's corner holds the gradient's first colour.
    EXPECT_TRUE(near(poster.pixel(72 + 9, 32 + 9), derived.gradient.first)) << int(theme);
  }
}

TEST(PosterRenderTest, ExportSizesFollowThePreset) {
  const SongPosterSpec spec = longSpec(PosterTheme::paper);
  const PosterDerived derived = PosterDerived::from(spec, std::nullopt, kSite);
  for (const auto& [size, pixels] : {std::pair{PosterSizePreset::small, QSize(1000, 1500)},
                                     std::pair{PosterSizePreset::standard, QSize(1200, 1800)}}) {
    EXPECT_EQ(renderSongPoster(spec, derived, {}, u"en"_s, posterExportRatio(size)).size(), pixels);
  }
}

TEST(PosterRenderTest, TheQrCodeKeepsItsQuietZoneAndDarkModulesOnLight) {
  const std::optional<QrCode> code = QrCode::encode("https://pylo.org/t/12345");
  ASSERT_TRUE(code);
  QImage picture(QSize(code->modulesWithQuietZone(), code->modulesWithQuietZone()) * 4, QImage::Format_RGB32);
  QPainter painter(&picture);
  paintQrCode(painter, *code, QRectF(QPointF(0, 0), QSizeF(picture.size())), 0xFF000000, 0xFFFFFFFF);
  painter.end();
  for (int x = 0; x < picture.width(); ++x) EXPECT_EQ(picture.pixel(x, 1), 0xFFFFFFFFu);
  // The finder pattern's corner is dark.
  EXPECT_EQ(picture.pixel(QrCode::kQuietModules * 4 + 1, QrCode::kQuietModules * 4 + 1), 0xFF000000u);
}

}  // namespace
}  // namespace pylo
