#include "core/theme/pylo_theme_codec.h"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "core/theme/pylo_themes.h"

namespace pylo {
namespace {

namespace json = boost::json;

// A bare document with extra members spliced in, e.g. R"("base": "ember")".
QString document(const QString& members = {}) {
  QString text = QStringLiteral(R"({"format": "pylo.theme", "version": 1)");
  if (!members.isEmpty()) text += QStringLiteral(", ") + members;
  return text + QLatin1Char('}');
}

PyloTheme decoded(const QString& members, bool repair = true) {
  const PyloThemeDecode result = PyloThemeCodec::decode(document(members), repair);
  EXPECT_FALSE(result.rejection.has_value()) << members.toStdString();
  return result.theme.value_or(PyloTheme{});
}

std::optional<Argb> colourOf(const char* text) { return PyloThemeCodec::parseColour(json::value(text)); }

class ThemeCodecPresets : public testing::TestWithParam<QString> {};

TEST_P(ThemeCodecPresets, RoundTripsByteForByte) {
  const PyloTheme& preset = *PyloThemes::builtIn(GetParam());
  const QString text = PyloThemeCodec::encode(preset);
  const PyloThemeDecode read = PyloThemeCodec::decode(text);
  ASSERT_TRUE(read.theme.has_value());
  EXPECT_FALSE(read.rejection.has_value());
  EXPECT_EQ(*read.theme, preset);
  EXPECT_EQ(PyloThemeCodec::encode(*read.theme), text);
  // What we print is JSON another reader takes.
  boost::system::error_code error;
  json::parse(text.toStdString(), error);
  EXPECT_FALSE(error);
}

INSTANTIATE_TEST_SUITE_P(Presets, ThemeCodecPresets, testing::Values("slate", "ember", "midnight", "black"));

TEST(ThemeCodec, EncodesMembersInOrderWithIndentAndWholeReals) {
  PyloTheme theme = PyloThemes::slate();
  theme.author = QStringLiteral("Zoë");
  theme.accent = 0xFF336699;
  const QString text = PyloThemeCodec::encode(theme);
  EXPECT_TRUE(text.startsWith(QStringLiteral("{\n  \"format\": \"pylo.theme\",\n  \"version\": 1,\n  \"id\": \"slate\",\n"
                                             "  \"name\": \"Slate\",\n  \"author\": \"Zoë\",\n  \"base\": \"slate\",\n"
                                             "  \"variants\": \"both\",\n  \"density\": \"normal\",\n"
                                             "  \"cardStyle\": \"flat\",\n  \"dark\": {\n    \"page\": \"#0B0A09\",\n")))
      << text.left(400).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("    \"secondary\": \"#F2EDE4B8\",\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("    \"dimCurve\": 1.0,\n    \"scrim\": 0.92,\n")));
  EXPECT_TRUE(text.contains(QStringLiteral(
      "      \"card\": [\n        {\n          \"color\": \"#00000080\",\n          \"blur\": 48.0,\n"
      "          \"x\": 0.0,\n          \"y\": 18.0\n        }\n      ],\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("  \"accent\": \"#336699\",\n  \"radii\": {\n    \"chip\": 8.0,")));
  EXPECT_TRUE(text.contains(QStringLiteral("\"glass\": {\n    \"blur\": 24.0,\n    \"tintDark\": 0.8,")));
  EXPECT_TRUE(text.endsWith(QStringLiteral(
      "  \"backdrop\": {\n    \"kind\": \"none\",\n    \"specVersion\": 1,\n    \"spec\": {}\n  }\n}")));
  EXPECT_FALSE(PyloThemeCodec::encode(PyloThemes::slate()).contains(QStringLiteral("\"author\"")));
}

TEST(ThemeCodec, SizeGateIsOnUtf8Bytes) {
  const QString head = document(QStringLiteral(R"("name": ")"));
  QString text = head + QString(PyloThemeCodec::maxBytes - head.size() - 2, QLatin1Char('a')) + QStringLiteral("\"}");
  ASSERT_EQ(text.toUtf8().size(), PyloThemeCodec::maxBytes);
  EXPECT_TRUE(PyloThemeCodec::decode(text).theme.has_value());
  text.insert(head.size(), QLatin1Char('a'));
  EXPECT_EQ(PyloThemeCodec::decode(text).rejection, PyloThemeRejection::tooLarge);
  // One "é" is two bytes in UTF-8.
  text.remove(head.size(), 2);
  text.insert(head.size(), QChar(0xE9));
  EXPECT_EQ(text.size(), PyloThemeCodec::maxBytes);
  EXPECT_EQ(PyloThemeCodec::decode(text).rejection, PyloThemeRejection::tooLarge);
}

struct Rejected {
  const char* text;
  PyloThemeRejection rejection;
};

class ThemeCodecRejects : public testing::TestWithParam<Rejected> {};

TEST_P(ThemeCodecRejects, WithTheRightReason) {
  const PyloThemeDecode result = PyloThemeCodec::decode(QString::fromUtf8(GetParam().text));
  EXPECT_FALSE(result.theme.has_value());
  EXPECT_EQ(result.rejection, GetParam().rejection);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ThemeCodecRejects,
    testing::Values(Rejected{"", PyloThemeRejection::notJson}, Rejected{"{\"format\": ", PyloThemeRejection::notJson},
                    Rejected{"[1, 2]", PyloThemeRejection::notJson},
                    Rejected{R"("pylo.theme")", PyloThemeRejection::notJson},
                    Rejected{R"({"version": 1})", PyloThemeRejection::notATheme},
                    Rejected{R"({"format": "Pylo.theme", "version": 1})", PyloThemeRejection::notATheme},
                    Rejected{R"({"format": 1, "version": 1})", PyloThemeRejection::notATheme},
                    Rejected{R"({"format": "pylo.theme"})", PyloThemeRejection::badVersion},
                    Rejected{R"({"format": "pylo.theme", "version": "1"})", PyloThemeRejection::badVersion},
                    Rejected{R"({"format": "pylo.theme", "version": 1.0})", PyloThemeRejection::badVersion},
                    Rejected{R"({"format": "pylo.theme", "version": 0})", PyloThemeRejection::badVersion},
                    Rejected{R"({"format": "pylo.theme", "version": -3})", PyloThemeRejection::badVersion}));

TEST(ThemeCodec, LaterVersionsReadLikeTheFirst) {
  const PyloThemeDecode result = PyloThemeCodec::decode(QStringLiteral(R"({"format": "pylo.theme", "version": 2})"));
  ASSERT_TRUE(result.theme.has_value());
  EXPECT_EQ(result.theme->dark, PyloThemes::slate().dark);
}

TEST(ThemeCodec, BareDocumentGivesSlateValues) {
  const PyloTheme theme = decoded({});
  PyloTheme expected = PyloThemes::slate();
  expected.id = QStringLiteral("imported");
  expected.name = QStringLiteral("Untitled");
  EXPECT_EQ(theme, expected);
  EXPECT_EQ(theme.backdrop, PyloBackdrop{});
}

TEST(ThemeCodec, UnknownBaseReadsFromSlateAndIsStoredAsSlate) {
  EXPECT_EQ(decoded(R"("base": "unknown")").base, QStringLiteral("slate"));
  EXPECT_EQ(decoded(R"("base": 7)").dark, PyloThemes::slate().dark);
  const PyloTheme ember = decoded(R"("base": "ember", "dark": {"ink": "#FFFFFF"})");
  EXPECT_EQ(ember.base, QStringLiteral("ember"));
  EXPECT_EQ(ember.dark.page, PyloThemes::ember().dark.page);
  EXPECT_EQ(ember.dark.ink, colour::white);
  EXPECT_EQ(ember.light, PyloThemes::ember().light);
}

TEST(ThemeCodec, ParsesColourSyntax) {
  EXPECT_EQ(colourOf("#abc"), 0xFFAABBCCu);
  EXPECT_EQ(colourOf("  #11223380 "), 0x80112233u);
  EXPECT_EQ(colourOf("#a1B2c3"), 0xFFA1B2C3u);
  for (const char* bad : {"#abcd", "#abcde", "a1b2c3", "#12345g", "#", "#1234567", "red", "# abc"}) {
    EXPECT_EQ(colourOf(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(PyloThemeCodec::parseColour(json::value(0xFF112233u)), std::nullopt);
}

TEST(ThemeCodec, WritesColourHex) {
  EXPECT_EQ(PyloThemeCodec::colourHex(0xFF0B0A09), QStringLiteral("#0B0A09"));
  EXPECT_EQ(PyloThemeCodec::colourHex(0xB8F2EDE4), QStringLiteral("#F2EDE4B8"));
  EXPECT_EQ(PyloThemeCodec::colourHex(0x00000000), QStringLiteral("#00000000"));
}

TEST(ThemeCodec, GroundsAndOverridesAreMadeOpaqueOtherTokensKeepAlpha) {
  const PyloTheme theme = decoded(
      R"("dark": {"page": "#10203040", "secondary": "#F2EDE480", "card": "#22334455", "navBar": 3})", false);
  EXPECT_EQ(theme.dark.page, 0xFF102030u);
  EXPECT_EQ(theme.dark.secondary, 0x80F2EDE4u);
  EXPECT_EQ(theme.dark.card, 0xFF223344u);
  EXPECT_FALSE(theme.dark.navBar.has_value());
}

TEST(ThemeCodec, NumbersClampAndWrongTypesFallBack) {
  const PyloTheme theme = decoded(
      R"("radii": {"card": 99, "chip": "22", "tile": -4, "sheet": 1e999},
         "glass": {"blur": 50, "tintDark": 0.1, "tintLight": 1.5},
         "glow": {"alpha": 0.9, "blur": -1, "y": -40},
         "type": {"scale": 2, "brand": "inter", "body": "comic"},
         "dark": {"dimCurve": 3, "scrim": 0.5})");
  EXPECT_EQ(theme.radii.card, 40);
  EXPECT_EQ(theme.radii.chip, 8);
  EXPECT_EQ(theme.radii.tile, 0);
  EXPECT_EQ(theme.radii.sheet, 28);
  EXPECT_EQ(theme.glass.blur, 40);
  EXPECT_EQ(theme.glass.tintDark, 0.8);
  EXPECT_EQ(theme.glass.tintLight, 1);
  EXPECT_EQ(theme.glowAlpha, 0.6);
  EXPECT_EQ(theme.glowBlur, 0);
  EXPECT_EQ(theme.glowOffsetY, -32);
  EXPECT_EQ(theme.typography.scale, 1.15);
  EXPECT_EQ(theme.typography.brand, QStringLiteral("inter"));
  EXPECT_EQ(theme.typography.body, QStringLiteral("system"));
  EXPECT_EQ(theme.dark.dimCurve, 2);
  EXPECT_EQ(theme.dark.scrim, 0.85);
}

TEST(ThemeCodec, ChoicesAndPlayerLook) {
  const PyloTheme theme = decoded(
      R"("density": "roomy", "cardStyle": "Elevated", "variants": 3,
         "player": {"backdrop": "page", "artShape": "circle", "artShadow": 0, "progress": "thin"})");
  EXPECT_EQ(theme.density, PyloDensity::roomy);
  EXPECT_EQ(theme.cardStyle, PyloCardStyle::flat);
  EXPECT_EQ(theme.variants, PyloThemeVariants::both);
  EXPECT_EQ(theme.player.backdrop, PlayerBackdrop::page);
  EXPECT_EQ(theme.player.artShape, PlayerArtShape::circle);
  EXPECT_TRUE(theme.player.artShadow);
  EXPECT_EQ(theme.player.progress, PlayerProgress::thin);
  EXPECT_FALSE(decoded(R"("player": {"artShadow": false})").player.artShadow);
}

TEST(ThemeCodec, InkRuleReplacesBothInks) {
  const PyloTheme bothLight = decoded(R"("inks": {"onLightFill": "#EEEEEE", "onDarkFill": "#FFFFFF"})");
  EXPECT_EQ(bothLight.inkOnLightFill, PyloThemes::slate().inkOnLightFill);
  EXPECT_EQ(bothLight.inkOnDarkFill, PyloThemes::slate().inkOnDarkFill);
  const PyloTheme fitting = decoded(R"("inks": {"onLightFill": "#10101080", "onDarkFill": "#FAFAFA"})");
  EXPECT_EQ(fitting.inkOnLightFill, 0xFF101010u);
  EXPECT_EQ(fitting.inkOnDarkFill, 0xFFFAFAFAu);
}

TEST(ThemeCodec, AccentIsOpaqueOrNone) {
  EXPECT_EQ(decoded(R"("accent": "#C8323F40")").accent, 0xFFC8323Fu);
  EXPECT_FALSE(decoded(R"("accent": "crimson")").accent.has_value());
  EXPECT_FALSE(decoded(R"("accent": null)").accent.has_value());
}

TEST(ThemeCodec, ShadowListsFallBackWhole) {
  const PyloShadows& slateCard = PyloThemes::slate().dark.shadowCard;
  const char* four = R"({"color": "#000"}, {"color": "#000"}, {"color": "#000"}, {"color": "#000"})";
  EXPECT_EQ(decoded(QStringLiteral(R"("dark": {"shadows": {"card": [%1]}})").arg(four)).dark.shadowCard, slateCard);
  EXPECT_EQ(decoded(R"("dark": {"shadows": {"card": [{"color": "#000"}, {"blur": 3}]}})").dark.shadowCard, slateCard);
  EXPECT_EQ(decoded(R"("dark": {"shadows": {"card": "none"}})").dark.shadowCard, slateCard);
  const PyloTheme theme = decoded(
      R"("dark": {"shadows": {"card": [{"color": "#11223344", "blur": 100, "spread": -2, "y": 4}], "float": []}})");
  const PyloShadows expected = {PyloBoxShadow{0x44112233, 64, -2, 0, 4}};
  EXPECT_EQ(theme.dark.shadowCard, expected);
  EXPECT_TRUE(theme.dark.shadowFloat.isEmpty());
  EXPECT_EQ(theme.dark.shadowSheet, PyloThemes::slate().dark.shadowSheet);
  EXPECT_TRUE(PyloThemeCodec::encode(theme).contains(QStringLiteral("\"y\": 4.0,\n          \"spread\": -2.0\n")));
}

struct WordsCase {
  QString given;
  QString name;
};

class ThemeCodecWords : public testing::TestWithParam<WordsCase> {};

TEST_P(ThemeCodecWords, NamesAreCleanedAndCut) {
  json::object o = PyloThemeCodec::toJson(PyloThemes::slate());
  o["name"] = GetParam().given.toStdString();
  EXPECT_EQ(PyloThemeCodec::fromJson(o).theme->name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ThemeCodecWords,
    testing::Values(WordsCase{"  Night\tDrive\u202E ", "NightDrive"}, WordsCase{"\u0001\u0002\u007F", "Untitled"},
                    WordsCase{QString(41, QLatin1Char('x')), QString(40, QLatin1Char('x'))},
                    // 41 flags of two code points each: cut at the 40th whole flag.
                    WordsCase{QString::fromUtf8("🇫🇷").repeated(41), QString::fromUtf8("🇫🇷").repeated(40)},
                    WordsCase{QString::fromUtf8("e\u0301").repeated(41), QString::fromUtf8("e\u0301").repeated(40)}));

class ThemeCodecIds : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ThemeCodecIds, KeepOnlyWellFormedIds) {
  EXPECT_EQ(decoded(QStringLiteral(R"("id": %1)").arg(QString::fromUtf8(GetParam().first))).id,
            QString::fromUtf8(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ThemeCodecIds,
    testing::Values(std::pair{"\"night-2\"", "night-2"}, std::pair{"\"Night\"", "imported"},
                    std::pair{"\"-night\"", "imported"}, std::pair{"\"night_2\"", "imported"},
                    std::pair{"\"\"", "imported"}, std::pair{"42", "imported"},
                    // A line feed at the end is not part of an id.
                    std::pair{R"("night\n")", "imported"},
                    std::pair{"\"a123456789012345678901234567890123456789012345678901234567890123\"",
                              "a123456789012345678901234567890123456789012345678901234567890123"},
                    std::pair{"\"a1234567890123456789012345678901234567890123456789012345678901234\"", "imported"}));

TEST(ThemeCodecFontRef, ReadsGoogleReference) {
  const auto ref = PyloFontRef::fromJson(
      json::parse(R"({"source": "google", "family": " Inter ", "weights": [300, 350, 1000, 700, 700.0]})"));
  ASSERT_TRUE(ref.has_value());
  EXPECT_EQ(ref->family, QStringLiteral("Inter"));
  EXPECT_EQ(ref->weights, (QList<int>{300, 700}));
  EXPECT_EQ(ref->key(), QStringLiteral("google:Inter:300,700"));
  const auto noWeights = PyloFontRef::fromJson(json::parse(R"({"source": "google", "family": "Sora"})"));
  EXPECT_EQ(noWeights->weights, (QList<int>{400, 700}));
  const auto tenth = PyloFontRef::fromJson(
      json::parse(R"({"source": "google", "family": "Sora", "weights": [1, 2, 3, 4, 5, 6, 7, 8, 9, 500]})"));
  EXPECT_EQ(tenth->weights, (QList<int>{400, 700}));
}

TEST(ThemeCodecFontRef, RefusesUnusableReferences) {
  const QString sha = QString(64, QLatin1Char('a'));
  const QString family65 = QString(65, QLatin1Char('f'));
  for (const QString& text : {QStringLiteral(R"({"source": "google", "family": "%1"})").arg(family65),
                              QStringLiteral(R"({"source": "custom", "family": "Mine", "sha256": "%1"})").arg(sha.toUpper()),
                              QStringLiteral(R"({"source": "custom", "family": "Mine"})"),
                              QStringLiteral(R"({"source": "adobe", "family": "Mine"})"),
                              QStringLiteral(R"({"source": "google", "family": " \u0001 "})"),
                              QStringLiteral(R"({"source": "google"})"), QStringLiteral(R"("Inter")")}) {
    EXPECT_EQ(PyloFontRef::fromJson(json::parse(text.toStdString())), std::nullopt) << text.toStdString();
  }
  const auto custom = PyloFontRef::fromJson(
      json::parse(QStringLiteral(R"({"source": "custom", "family": "Mine", "sha256": "%1", "weights": [400]})")
                      .arg(sha)
                      .toStdString()));
  ASSERT_TRUE(custom.has_value());
  EXPECT_TRUE(custom->weights.isEmpty());
  EXPECT_EQ(custom->key(), QStringLiteral("custom:") + sha);
}

TEST(ThemeCodecFontRef, TypeMembersRoundTrip) {
  PyloTheme theme = PyloThemes::midnight();
  theme.typography.brandFont = PyloFontRef{PyloFontSource::google, "Inter", {300, 700}, {}};
  theme.typography.bodyFont = PyloFontRef{PyloFontSource::custom, "Mine", {}, QString(64, QLatin1Char('0'))};
  const QString text = PyloThemeCodec::encode(theme);
  EXPECT_TRUE(text.contains(QStringLiteral(
      "\"brandFont\": {\n      \"source\": \"google\",\n      \"family\": \"Inter\",\n      \"weights\": [\n"
      "        300,\n        700\n      ]\n    },")));
  EXPECT_EQ(PyloThemeCodec::decode(text).theme, theme);
  EXPECT_EQ(PyloThemeCodec::encode(*PyloThemeCodec::decode(text).theme), text);
}

PyloBackdrop backdropOf(const QString& member) {
  return decoded(QStringLiteral(R"("backdrop": %1)").arg(member)).backdrop;
}

TEST(ThemeCodecBackdrop, KeepsPlainSpecsInOrder) {
  const PyloBackdrop backdrop =
      backdropOf(R"({"kind": "gradient", "specVersion": 3, "spec": {"z": 1, "a": [true, null, "x", 2.5]}})");
  EXPECT_EQ(backdrop.kind, PyloBackdropKind::gradient);
  EXPECT_EQ(backdrop.specVersion, 3);
  EXPECT_EQ(json::serialize(*backdrop.spec), R"({"z":1,"a":[true,null,"x",2.5E0]})");
  EXPECT_EQ(backdropOf(R"({"kind": "gradient", "specVersion": 0})").specVersion, 1);
  EXPECT_EQ(backdropOf(R"({"kind": "gradient", "specVersion": 2.0})").specVersion, 1);
}

TEST(ThemeCodecBackdrop, ImageRecordsAreChecked) {
  const QString sha = QString(64, QLatin1Char('b'));
  const PyloBackdrop image = backdropOf(
      QStringLiteral(R"({"kind": "image", "image": {"sha256": "%1", "mime": "image/webp", "bytes": 1572864}})").arg(sha));
  EXPECT_EQ(image.kind, PyloBackdropKind::image);
  EXPECT_EQ(image.sha256, sha);
  EXPECT_EQ(image.mime, QStringLiteral("image/webp"));
  EXPECT_EQ(image.bytes, 1572864);
  PyloTheme theme = PyloThemes::slate();
  theme.backdrop = image;
  EXPECT_EQ(PyloThemeCodec::decode(PyloThemeCodec::encode(theme)).theme, theme);
}

class ThemeCodecNoBackdrop : public testing::TestWithParam<QString> {};

TEST_P(ThemeCodecNoBackdrop, GivesNone) { EXPECT_EQ(backdropOf(GetParam()), PyloBackdrop{}); }

const QString sha64 = QString(64, QLatin1Char('c'));

// Plain strings of 500 characters, so that 33 of them pass 16384 bytes together.
QString longStrings(int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list << QStringLiteral("\"%1\"").arg(QString(500, QLatin1Char('s')));
  return list.join(QLatin1Char(','));
}

INSTANTIATE_TEST_SUITE_P(
    Backdrops, ThemeCodecNoBackdrop,
    testing::Values(
        QStringLiteral("null"), QStringLiteral("{}"), QStringLiteral(R"({"kind": "none", "spec": {"a": 1}})"),
        QStringLiteral(R"({"kind": "Gradient"})"), QStringLiteral(R"({"kind": "gradient", "spec": {"u": "https://x"}})"),
        QStringLiteral(R"({"kind": "gradient", "spec": {"u": "a<b"}})"),
        QStringLiteral(R"({"kind": "gradient", "spec": {"u": "DATA:image/png"}})"),
        QStringLiteral(R"({"kind": "gradient", "spec": {"u": "JavaScript:alert"}})"),
        QStringLiteral(R"({"kind": "gradient", "spec": {"n": 1e999}})"),
        QStringLiteral(R"({"kind": "gradient", "spec": {"a": [[[[[[1]]]]]]}})"),
        QStringLiteral(R"({"kind": "gradient", "spec": {"s": "%1"}})").arg(QString(513, QLatin1Char('s'))),
        QStringLiteral(R"({"kind": "gradient", "spec": {"%1": 1}})").arg(QString(65, QLatin1Char('k'))),
        QStringLiteral(R"({"kind": "gradient", "spec": {"a": [%1]}})").arg(longStrings(33)),
        QStringLiteral(R"({"kind": "image"})"), QStringLiteral(R"({"kind": "image", "image": {}})"),
        QStringLiteral(R"({"kind": "image", "image": {"sha256": "%1", "mime": "image/png", "bytes": 1572865}})").arg(sha64),
        QStringLiteral(R"({"kind": "image", "image": {"sha256": "%1", "mime": "image/gif", "bytes": 10}})").arg(sha64),
        QStringLiteral(R"({"kind": "image", "image": {"sha256": "%1", "mime": "image/png", "bytes": 10}})").arg(sha64.toUpper()),
        QStringLiteral(R"({"kind": "gradient", "image": {"sha256": "%1", "mime": "image/png", "bytes": 0}})").arg(sha64)));

TEST(ThemeCodecBackdrop, DepthSixAndSpecsUpToTheLimitArePlain) {
  EXPECT_EQ(backdropOf(R"({"kind": "gradient", "spec": {"a": [[[[[1]]]]]}})").kind, PyloBackdropKind::gradient);
  const QString member = QStringLiteral(R"({"kind": "gradient", "spec": {"a": [%1]}})").arg(longStrings(32));
  EXPECT_EQ(backdropOf(member).kind, PyloBackdropKind::gradient);
}

TEST(ThemeCodec, DarkOnlyDocumentGetsDerivedLightPalette) {
  const PyloTheme theme = decoded(R"("variants": "darkOnly", "dark": {"page": "#102030"}, "light": {"page": "#FF0000"})");
  EXPECT_EQ(theme.variants, PyloThemeVariants::darkOnly);
  EXPECT_EQ(theme.light.page, PyloThemes::lightPageFor(0xFF102030));
  const QString text = PyloThemeCodec::encode(theme);
  EXPECT_TRUE(text.contains(QStringLiteral("\"light\": {\n    \"page\": \"%1\"")
                                .arg(PyloThemeCodec::colourHex(theme.light.page))));
}

TEST(ThemeCodec, RepairIsOptional) {
  const QString members = R"("dark": {"tertiary": "#F2EDE420"})";
  EXPECT_EQ(decoded(members, false).dark.tertiary, 0x20F2EDE4u);
  EXPECT_NE(decoded(members, true).dark.tertiary, 0x20F2EDE4u);
}

TEST(ThemeCodec, ShallowNestingOutsideTheSpecIsIgnored) {
  const QString nested = QString(20, QLatin1Char('[')) + QString(20, QLatin1Char(']'));
  EXPECT_EQ(decoded(QStringLiteral(R"("extra": %1)").arg(nested)).dark, PyloThemes::slate().dark);
}

// A document nested deeper than the parser's small limit is refused before it is built, so
// freeing it can never exhaust the stack.
TEST(ThemeCodec, DeepNestingIsRefused) {
  const int depth = 30000;
  const QString deep = QString(depth, QLatin1Char('[')) + QString(depth, QLatin1Char(']'));
  const QString text = QStringLiteral(R"({"format": "pylo.theme", "version": 1, "extra": %1})").arg(deep);
  ASSERT_LE(text.toUtf8().size(), PyloThemeCodec::maxBytes);
  EXPECT_EQ(PyloThemeCodec::decode(text).rejection, PyloThemeRejection::notJson);
}

}  // namespace
TEST(ThemeCodec, ChoiceNamesReadBackAndUnknownNamesReadAsNone) {
  for (PyloDensity density : {PyloDensity::compact, PyloDensity::normal, PyloDensity::roomy})
    EXPECT_EQ(PyloThemeCodec::densityNamed(PyloThemeCodec::densityName(density)), density);
  for (PyloCardStyle style : {PyloCardStyle::flat, PyloCardStyle::outlined, PyloCardStyle::elevated})
    EXPECT_EQ(PyloThemeCodec::cardStyleNamed(PyloThemeCodec::cardStyleName(style)), style);
  for (PlayerArtShape shape : {PlayerArtShape::rounded, PlayerArtShape::square, PlayerArtShape::circle})
    EXPECT_EQ(PyloThemeCodec::artShapeNamed(PyloThemeCodec::artShapeName(shape)), shape);
  EXPECT_EQ(PyloThemeCodec::densityName(PyloDensity::roomy), QStringLiteral("roomy"));
  EXPECT_EQ(PyloThemeCodec::cardStyleName(PyloCardStyle::elevated), QStringLiteral("elevated"));
  EXPECT_FALSE(PyloThemeCodec::densityNamed(QStringLiteral("Roomy")));
  EXPECT_FALSE(PyloThemeCodec::artShapeNamed(QString()));
}

}  // namespace pylo
