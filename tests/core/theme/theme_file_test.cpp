#include "core/theme/theme_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <boost/json/parse.hpp>

#include "core/json/json_writer.h"
#include "core/storage/app_storage.h"
#include "core/theme/font_file.h"
#include "core/theme/pylo_theme_codec.h"
#include "core/theme/pylo_themes.h"
#include "core/theme/theme_fonts.h"
#include "core/theme/theme_studio.h"
#include "font_fixtures.h"
#include "support/async.h"

namespace pylo {
namespace {

using test::await;
using test::fontNamed;

// One user's font store in a folder of its own.
struct Side {
  QTemporaryDir temp;
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return temp.path(); }};
  ThemeFonts fonts{storage};
  Side() {
    fonts.registrar = [](const QByteArray& bytes) -> std::optional<QString> {
      const auto file = FontFile::read(bytes);
      return file ? file->familyName() : std::nullopt;
    };
  }
  QStringList files() const {
    QStringList out;
    QDirIterator it(temp.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    return out;
  }
  CustomFont import(const QByteArray& bytes) { return *await(fonts.importCustom(bytes, "Font", false)).font; }
};

PyloTheme themeWith(const std::optional<PyloFontRef>& heading, const std::optional<PyloFontRef>& body = std::nullopt) {
  PyloTheme theme = ThemeStudio::withFontRef(PyloThemes::slate(), heading, body);
  theme.id = "custom-1";
  theme.name = "Shared";
  return theme;
}

boost::json::object parsed(const QString& json) { return boost::json::parse(json.toStdString()).as_object(); }

TEST(ThemeFile, EmbeddedFontsRoundTripIntoAnotherStore) {
  Side sender;
  const CustomFont heading = sender.import(fontNamed("Heading Face"));
  const CustomFont body = sender.import(fontNamed("Body Face", 0x0004));
  const PyloTheme theme = themeWith(heading.ref(), body.ref());

  const ThemeFileBuilt built = await(buildThemeFile(theme, sender.fonts, true));
  EXPECT_EQ(built.embedded, (QList<PyloFontRef>{heading.ref(), body.ref()}));
  EXPECT_TRUE(built.leftOut.isEmpty());
  const boost::json::object file = parsed(built.json);
  EXPECT_EQ(file.at("format"), "pylo.themefile");
  EXPECT_EQ(file.at("version"), 1);
  EXPECT_EQ(file.at("fonts").as_array().size(), 2u);

  Side receiver;
  const ThemeFileRead read = await(readThemeFile(built.json, receiver.fonts, "custom-9"));
  ASSERT_TRUE(read.theme);
  EXPECT_TRUE(read.missing.isEmpty());
  PyloTheme expected = *PyloThemeCodec::fromJson(PyloThemeCodec::toJson(theme)).theme;
  expected.id = "custom-9";
  EXPECT_EQ(*read.theme, expected);
  EXPECT_EQ(await(receiver.fonts.customFonts()), (QList<CustomFont>{heading, body}));
  EXPECT_TRUE(receiver.fonts.isLoaded(heading.ref()));

  // Reading it again finds the fonts by hash.
  EXPECT_TRUE(await(readThemeFile(built.json, receiver.fonts, "custom-10")).theme);
  EXPECT_EQ(await(receiver.fonts.customFonts()).size(), 2);
}

TEST(ThemeFile, WithoutEmbeddingOrCustomFontsThereIsNoFontsMember) {
  Side side;
  const CustomFont font = side.import(fontNamed("Kept Home"));
  const ThemeFileBuilt sorted = await(buildThemeFile(themeWith(font.ref(), font.ref()), side.fonts, false));
  EXPECT_EQ(sorted.embedded, QList<PyloFontRef>{font.ref()});
  EXPECT_FALSE(parsed(sorted.json).contains("fonts"));
  EXPECT_FALSE(parsed(await(buildThemeFile(themeWith(std::nullopt), side.fonts, true)).json).contains("fonts"));
}

TEST(ThemeFile, TheSameFontForBothRolesIsCarriedOnce) {
  Side side;
  const CustomFont font = side.import(fontNamed("Both Roles"));
  const ThemeFileBuilt built = await(buildThemeFile(themeWith(font.ref(), font.ref()), side.fonts, true));
  EXPECT_EQ(parsed(built.json).at("fonts").as_array().size(), 1u);
}

struct VerdictCase {
  const char* name;
  QByteArray bytes;
  FontEmbedding verdict;
};

class FontEmbeddingVerdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(FontEmbeddingVerdict, FollowsTheEmbeddingFlags) { EXPECT_EQ(embeddingOf(GetParam().bytes), GetParam().verdict); }

INSTANTIATE_TEST_SUITE_P(
    ThemeFile, FontEmbeddingVerdict,
    ::testing::Values(VerdictCase{"installable", fontNamed("F", 0x0000), FontEmbedding::allowed},
                      VerdictCase{"restricted", fontNamed("F", 0x0002), FontEmbedding::restricted},
                      VerdictCase{"restrictedWithPreview", fontNamed("F", 0x0006), FontEmbedding::allowed},
                      VerdictCase{"restrictedEditable", fontNamed("F", 0x000A), FontEmbedding::allowed},
                      VerdictCase{"bitmapOnly", fontNamed("F", 0x0200), FontEmbedding::bitmapOnly},
                      VerdictCase{"noOs2", fontNamed("F", std::nullopt), FontEmbedding::noOs2},
                      VerdictCase{"notAFont", QByteArray("plain words"), FontEmbedding::notAFont}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThemeFile, FontsThatMayNotTravelAreLeftOutWithTheirVerdict) {
  Side side;
  const CustomFont restricted = side.import(fontNamed("Restricted", 0x0002));
  const PyloFontRef absent{PyloFontSource::custom, "Absent", {}, QString(64, 'a')};
  const ThemeFileBuilt built = await(buildThemeFile(themeWith(restricted.ref(), absent), side.fonts, true));
  EXPECT_TRUE(built.embedded.isEmpty());
  EXPECT_EQ(built.leftOut, (QList<ThemeFontLeftOut>{{FontEmbedding::restricted, restricted.ref()}, {std::nullopt, absent}}));
  EXPECT_FALSE(parsed(built.json).contains("fonts"));
}

TEST(ThemeFile, AFontWhoseHashDoesNotMatchIsNotImportedAndIsReportedMissing) {
  Side sender;
  const CustomFont font = sender.import(fontNamed("Tampered"));
  QString json = await(buildThemeFile(themeWith(font.ref()), sender.fonts, true)).json;
  boost::json::object file = parsed(json);
  file["fonts"].as_array()[0].as_object()["data"] = QByteArray(fontNamed("Other")).toBase64().toStdString();
  Side receiver;
  const ThemeFileRead read = await(readThemeFile(QString::fromStdString(writeJson(file)), receiver.fonts, "c"));
  ASSERT_TRUE(read.theme);
  EXPECT_EQ(read.missing, QStringList{"Tampered"});
  EXPECT_TRUE(receiver.files().isEmpty());
}

TEST(ThemeFile, ABareThemeDocumentReadsLikeAFileWithoutFonts) {
  Side side;
  const ThemeFileRead read = await(readThemeFile(PyloThemeCodec::encode(themeWith(std::nullopt)), side.fonts, "custom-2"));
  ASSERT_TRUE(read.theme);
  EXPECT_EQ(read.theme->id, "custom-2");
  EXPECT_EQ(read.theme->name, "Shared");
}

struct DamagedCase {
  const char* name;
  QString text;
};

class DamagedThemeFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedThemeFile, GivesNoThemeAndImportsNothing) {
  Side side;
  const ThemeFileRead read = await(readThemeFile(GetParam().text, side.fonts, "custom-3"));
  EXPECT_FALSE(read.theme);
  EXPECT_TRUE(read.missing.isEmpty());
  EXPECT_TRUE(side.files().isEmpty());
}

QString fontItem() {
  const QByteArray bytes = fontNamed("Carried");
  return QString(R"([{"family": "Carried", "sha256": "%1", "data": "%2"}])")
      .arg(ThemeFonts::sha256Of(bytes), QString::fromLatin1(bytes.toBase64()));
}

INSTANTIATE_TEST_SUITE_P(
    ThemeFile, DamagedThemeFile,
    ::testing::Values(
        DamagedCase{"empty", ""}, DamagedCase{"notJson", "{\"format\": \"pylo.themefile\", "},
        DamagedCase{"list", "[1, 2]"}, DamagedCase{"themeNotObject", R"({"format": "pylo.themefile", "theme": 3})"},
        DamagedCase{"damagedThemeCarryingFonts",
                    QString(R"({"format": "pylo.themefile", "version": 1, "theme": {"format": "nope"}, "fonts": %1})").arg(fontItem())},
        DamagedCase{"tooLarge", QString(ThemeFile::maxBytes + 1, ' ')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pylo
