#include "core/theme/theme_fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include "core/storage/app_storage.h"
#include "core/theme/font_file.h"
#include "core/theme/pylo_text_style.h"
#include "font_fixtures.h"
#include "support/async.h"
#include "support/fake_http_server.h"

namespace pylo {
namespace {

using test::await;
using test::fontNamed;

class FontStoreTest : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  QString root = temp.path() + QStringLiteral("/root");
  FileAppStorage storage{[this]() -> QCoro::Task<QString> { co_return QString(root); }};
  ThemeFonts fonts{storage};
  int registered = 0;

  void SetUp() override {
    fonts.registrar = [this](const QByteArray& bytes) -> std::optional<QString> {
      ++registered;
      const auto file = FontFile::read(bytes);
      return file ? file->familyName() : std::nullopt;
    };
  }

  QStringList filesOnDisk() const {
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
  }

  CustomFont imported(const QByteArray& bytes, const QString& fallback = QStringLiteral("Font")) {
    const FontImportResult result = await(fonts.importCustom(bytes, fallback, false));
    EXPECT_TRUE(result.font);
    return result.font.value_or(CustomFont{});
  }
};

TEST_F(FontStoreTest, ImportKeepsTheFileAndItsIndexEntryAndRegistersWithTheEngine) {
  fonts.registrar = {};
  const QByteArray bytes = test::realFont(1);
  ASSERT_FALSE(bytes.isEmpty());
  const FontImportResult result = await(fonts.importCustom(bytes));
  ASSERT_TRUE(result.font);
  EXPECT_EQ(result.font->family, "League Spartan");
  EXPECT_EQ(result.font->sha256, ThemeFonts::sha256Of(bytes));
  EXPECT_EQ(await(fonts.customFonts()), QList<CustomFont>{*result.font});
  EXPECT_EQ(await(fonts.customBytes(result.font->sha256)), bytes);
  EXPECT_TRUE(fonts.isLoaded(result.font->ref()));
  EXPECT_EQ(PyloLoadedFonts::familyOf(result.font->ref()), "League Spartan");
}

TEST_F(FontStoreTest, ConcurrentImportsKeepEveryEntryInImportOrder) {
  std::vector<QCoro::Task<FontImportResult>> running;
  for (int i = 0; i < 5; ++i) running.push_back(fonts.importCustom(fontNamed(QStringLiteral("Family %1").arg(i)), "Font", false));
  for (auto& task : running) EXPECT_TRUE(await(std::move(task)).font);
  const QList<CustomFont> index = await(fonts.customFonts());
  ASSERT_EQ(index.size(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(index[i].family, QStringLiteral("Family %1").arg(i));
}

TEST_F(FontStoreTest, TheSameFontTwiceKeepsOneEntryAndTheFirstName) {
  const QByteArray unnamed = test::sfntWith({{"OS/2", test::os2Table(0)}});
  auto first = fonts.importCustom(unnamed, "First", false);
  auto second = fonts.importCustom(unnamed, "Second", false);
  EXPECT_EQ(await(std::move(first)).font->family, "First");
  EXPECT_EQ(await(std::move(second)).font->family, "First");
  EXPECT_EQ(await(fonts.customFonts()).size(), 1);
}

TEST_F(FontStoreTest, RefusedBytesWriteNothing) {
  EXPECT_EQ(await(fonts.importCustom(QByteArray(ThemeFonts::maxImportBytes + 1, '\0'))).refusal, FontRefusal::tooLarge);
  EXPECT_EQ(await(fonts.importCustom("family,weight\nInter,400\n")).refusal, FontRefusal::notAFont);
  QByteArray damaged = test::realFont();
  damaged.truncate(damaged.size() / 2);
  EXPECT_EQ(await(fonts.importCustom(damaged)).refusal, FontRefusal::notAFont);
  EXPECT_EQ(filesOnDisk(), QStringList());
}

TEST_F(FontStoreTest, FamilyNamesAreCutTo64AndFallBackWhenEmpty) {
  EXPECT_EQ(imported(fontNamed(QString(70, 'x'))).family, QString(64, 'x'));
  EXPECT_EQ(imported(test::sfntWith({{"OS/2", test::os2Table(0)}}), "  Picked  ").family, "Picked");
  EXPECT_EQ(imported(test::sfntWith({{"OS/2", test::os2Table(1)}}), "   ").family, "   ");
}

TEST_F(FontStoreTest, AnUnreadableIndexGivesNoFontsAndTheNextImportRewritesIt) {
  QDir().mkpath(root + "/fonts");
  QFile index(root + "/fonts/custom.json");
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  index.write("[{\"family\": \"A\", \"sha256\"");
  index.close();
  EXPECT_TRUE(await(fonts.customFonts()).isEmpty());
  const CustomFont font = imported(fontNamed("Fresh"));
  EXPECT_EQ(await(fonts.customFonts()), QList<CustomFont>{font});
}

TEST_F(FontStoreTest, AReferenceThatFailedIsMissingUntilItsFontArrives) {
  const QByteArray bytes = fontNamed("Arrives later");
  const PyloFontRef ref{PyloFontSource::custom, "Arrives later", {}, ThemeFonts::sha256Of(bytes)};
  int changes = 0;
  QObject::connect(&fonts, &ThemeFonts::changed, [&] { ++changes; });
  EXPECT_FALSE(await(fonts.ensure(ref)));
  EXPECT_FALSE(await(fonts.ensure(ref)));
  EXPECT_TRUE(fonts.isMissing(ref));
  EXPECT_EQ(changes, 1);
  ASSERT_TRUE(await(fonts.importCustom(bytes)).font);
  EXPECT_FALSE(fonts.isMissing(ref));
  EXPECT_TRUE(fonts.isLoaded(ref));
}

TEST_F(FontStoreTest, TwoEnsuresOfOneReferenceShareOneLoad) {
  const CustomFont font = imported(fontNamed("Shared load"));
  auto first = fonts.ensure(font.ref());
  auto second = fonts.ensure(font.ref());
  EXPECT_TRUE(await(std::move(first)));
  EXPECT_TRUE(await(std::move(second)));
  EXPECT_EQ(registered, 1);
  EXPECT_EQ(await(fonts.ensureAll({font.ref(), PyloFontRef{PyloFontSource::custom, "None", {}, ""}})),
            (QList<bool>{true, false}));
}

TEST_F(FontStoreTest, BackupCarriesTheFontsAndRestoreSkipsBadBase64) {
  EXPECT_TRUE(await(fonts.backupFiles()).isEmpty());
  const CustomFont a = imported(fontNamed("Backed A"));
  const CustomFont b = imported(fontNamed("Backed B"));
  QMap<QString, QString> backup = await(fonts.backupFiles());
  EXPECT_EQ(backup.size(), 3);
  EXPECT_EQ(backup.value("fonts/custom.json"),
            QString("[{\"family\":\"Backed A\",\"sha256\":\"%1\"},{\"family\":\"Backed B\",\"sha256\":\"%2\"}]").arg(a.sha256, b.sha256));
  backup.insert("fonts/custom/broken.ttf", "not base64 !!");

  QTemporaryDir other;
  FileAppStorage otherStorage{[&]() -> QCoro::Task<QString> { co_return other.path(); }};
  ThemeFonts restored{otherStorage};
  EXPECT_EQ(await(restored.restoreBackupFiles(backup)), 2);
  EXPECT_EQ(await(restored.customFonts()).size(), 2);
}

struct WeightCase {
  const char* name;
  GoogleFontFamily family;
  QList<int> wanted;
  QList<int> weights;
  QList<QStringList> sets;
};

class FontWeights : public ::testing::TestWithParam<WeightCase> {};

TEST_P(FontWeights, PicksTheNearestFilesFirst) {
  EXPECT_EQ(GetParam().family.weightsFor(GetParam().wanted), GetParam().weights);
  EXPECT_EQ(GetParam().family.fileSetsFor(GetParam().wanted), GetParam().sets);
}

const GoogleFontFamily staticFamily{"S", "ofl/s", std::nullopt, {{400, "S-Regular.ttf"}, {700, "S-Bold.ttf"}}};
const GoogleFontFamily variableFamily{"V", "ofl/v", "V[wght].ttf", {{400, "V-Regular.ttf"}, {700, "V-Bold.ttf"}}};

INSTANTIATE_TEST_SUITE_P(
    FontStore, FontWeights,
    ::testing::Values(
        WeightCase{"staticNearest", staticFamily, {300, 700}, {400, 700}, {{"S-Regular.ttf", "S-Bold.ttf"}}},
        WeightCase{"staticTieTakesLower", staticFamily, {550, 700, 400}, {400, 700}, {{"S-Regular.ttf", "S-Bold.ttf"}}},
        WeightCase{"variableExact", variableFamily, {400, 700}, {400, 700}, {{"V-Regular.ttf", "V-Bold.ttf"}, {"V[wght].ttf"}}},
        WeightCase{"variableOther", variableFamily, {300, 700}, {300, 700}, {{"V[wght].ttf"}}},
        WeightCase{"variableNone", variableFamily, {}, {}, {{"V[wght].ttf"}}},
        WeightCase{"noFiles", GoogleFontFamily{"E", "ofl/e", std::nullopt, {}}, {400}, {400}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontStore, SearchIgnoresCaseAndSpacesAndPutsPrefixesFirst) {
  const QList<GoogleFontFamily> families{{"Noto Sans", "a", {}, {}}, {"Sans Serif", "b", {}, {}},
                                         {"Open Sans", "c", {}, {}}, {"Sansita", "d", {}, {}}};
  QStringList names;
  for (const auto& f : ThemeFonts::search(families, "  S a N s ")) names << f.family;
  EXPECT_EQ(names, (QStringList{"Sans Serif", "Sansita", "Noto Sans", "Open Sans"}));
  EXPECT_EQ(ThemeFonts::search(families, "   ").size(), 4);
}

TEST(FontStore, TheBuiltInFamiliesAreReadOnceAndABrokenListCountsAsEmpty) {
  QTemporaryDir temp;
  FileAppStorage storage{[&temp]() -> QCoro::Task<QString> { co_return temp.path(); }};
  ThemeFonts bundled{storage};
  ASSERT_TRUE(bundled.googleFamily("Outfit"));
  EXPECT_EQ(bundled.googleFamily("Outfit")->variableFile, "Outfit[wght].ttf");

  ThemeFonts broken{storage};
  int reads = 0;
  broken.familiesLoader = [&]() -> std::optional<QByteArray> {
    ++reads;
    return QByteArray(R"({"families": [{"f": "Kept", "p": "ofl/kept", "w": {"400": "K.ttf", "bold": "B.ttf", "700": 7}},)");
  };
  EXPECT_TRUE(broken.googleFamilies().isEmpty());
  EXPECT_FALSE(broken.googleFamily("Kept"));
  EXPECT_EQ(reads, 1);

  ThemeFonts lenient{storage};
  lenient.familiesLoader = [] {
    return std::optional<QByteArray>(R"({"families": [{"p": "x"}, {"f": "Kept", "p": "ofl/kept", "w": {"400": "K.ttf", "bold": "B.ttf", "700": 7}}]})");
  };
  ASSERT_EQ(lenient.googleFamilies().size(), 1);
  EXPECT_EQ(lenient.googleFamilies()[0].staticFiles, (QMap<int, QString>{{400, "K.ttf"}}));
}

class GoogleFontsTest : public FontStoreTest {
 protected:
  test::FakeHttpServer server;
  QHash<QByteArray, test::HttpResponse> answers;

  void SetUp() override {
    FontStoreTest::SetUp();
    server.setHandler([this](const test::HttpRequest& request) {
      return answers.value(request.path, test::HttpResponse{404, "text/plain", "not found"});
    });
    fonts.repositoryBase = server.baseUrl();
    fonts.familiesLoader = [] {
      return std::optional<QByteArray>(R"({"families": [
        {"f": "Static", "p": "ofl/static", "w": {"400": "Static-Regular.ttf", "700": "Static Bold.ttf"}},
        {"f": "Garbage", "p": "ofl/garbage", "v": "Garbage[wght].ttf", "w": {}}]})");
    };
  }
  int requestsFor(const QByteArray& path) const {
    int n = 0;
    for (const auto& r : server.requests()) n += r.path == path;
    return n;
  }
};

TEST_F(GoogleFontsTest, DownloadsTheNearestFilesOnceAndKeepsThem) {
  answers.insert("/google/fonts/main/ofl/static/Static-Regular.ttf", {200, "font/ttf", fontNamed("Static")});
  answers.insert("/google/fonts/main/ofl/static/Static%20Bold.ttf", {200, "font/ttf", fontNamed("Static")});
  const PyloFontRef ref{PyloFontSource::google, "Static", {300, 700}, {}};
  auto first = fonts.ensure(ref);
  auto second = fonts.ensure(ref);
  EXPECT_TRUE(await(std::move(first)));
  EXPECT_TRUE(await(std::move(second)));
  EXPECT_EQ(requestsFor("/google/fonts/main/ofl/static/Static-Regular.ttf"), 1);
  EXPECT_EQ(requestsFor("/google/fonts/main/ofl/static/Static%20Bold.ttf"), 1);
  EXPECT_EQ(filesOnDisk(), (QStringList{"fonts/google/ofl-static-Static-Regular.ttf", "fonts/google/ofl-static-Static_Bold.ttf"}));
  EXPECT_EQ(PyloLoadedFonts::familyOf(ref), "Static");

  ThemeFonts later{storage};
  later.registrar = fonts.registrar;
  later.familiesLoader = fonts.familiesLoader;
  later.repositoryBase = fonts.repositoryBase;
  EXPECT_TRUE(await(later.ensure(PyloFontRef{PyloFontSource::google, "Static", {400, 700}, {}})));
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(GoogleFontsTest, AnErrorStatusMarksTheReferenceMissing) {
  answers.insert("/google/fonts/main/ofl/static/Static-Regular.ttf", {200, "font/ttf", fontNamed("Static")});
  const PyloFontRef ref{PyloFontSource::google, "Static", {400, 600}, {}};
  EXPECT_FALSE(await(fonts.ensure(ref)));
  EXPECT_TRUE(fonts.isMissing(ref));
  EXPECT_EQ(requestsFor("/google/fonts/main/ofl/static/Static%20Bold.ttf"), 1);
  EXPECT_EQ(filesOnDisk(), QStringList{"fonts/google/ofl-static-Static-Regular.ttf"});
}

TEST_F(GoogleFontsTest, ADownloadThatIsNoFontIsNeitherKeptNorUsed) {
  answers.insert("/google/fonts/main/ofl/garbage/Garbage%5Bwght%5D.ttf", {200, "font/ttf", "<html>rate limited</html>"});
  const PyloFontRef ref{PyloFontSource::google, "Garbage", {400}, {}};
  EXPECT_FALSE(await(fonts.ensure(ref)));
  EXPECT_EQ(server.requests().size(), 1);
  EXPECT_TRUE(fonts.isMissing(ref));
  EXPECT_EQ(filesOnDisk(), QStringList());
  EXPECT_EQ(registered, 0);
}

TEST_F(GoogleFontsTest, AnUnknownFamilyAsksNothing) {
  EXPECT_FALSE(await(fonts.ensure(PyloFontRef{PyloFontSource::google, "Nowhere", {400}, {}})));
  EXPECT_TRUE(server.requests().isEmpty());
}

}  // namespace
}  // namespace pylo
