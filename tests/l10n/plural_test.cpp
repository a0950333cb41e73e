#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "l10n/lookup.h"

namespace pylo {
namespace {

using l10n::Language;

struct WeeksCase {
  const char* code;
  qint64 count;
  const char* text;
};

class CountWeeks : public ::testing::TestWithParam<WeeksCase> {};

void PrintTo(const WeeksCase& c, std::ostream* os) { *os << c.code << " " << c.count; }

// "ar_3", "zh_Hant_3": the language and the count.
std::string weeksCaseName(const ::testing::TestParamInfo<WeeksCase>& info) {
  return std::string(info.param.code) + "_" + std::to_string(info.param.count);
}

TEST_P(CountWeeks, PicksTheCaseOfTheLanguage) {
  const auto& c = GetParam();
  EXPECT_EQ(lookupL(QString::fromLatin1(c.code)).countWeeks(c.count), QString::fromUtf8(c.text))
      << c.code << " " << c.count;
}

INSTANTIATE_TEST_SUITE_P(Arabic, CountWeeks, ::testing::Values(
    WeeksCase{"ar", 0, "0 أسبوع"}, WeeksCase{"ar", 1, "أسبوع واحد"}, WeeksCase{"ar", 2, "أسبوعان"},
    WeeksCase{"ar", 3, "3 أسابيع"}, WeeksCase{"ar", 10, "10 أسابيع"}, WeeksCase{"ar", 11, "11 أسبوعًا"},
    WeeksCase{"ar", 99, "99 أسبوعًا"}, WeeksCase{"ar", 100, "100 أسبوع"}, WeeksCase{"ar", 101, "101 أسبوع"},
    WeeksCase{"ar", 102, "102 أسبوع"}, WeeksCase{"ar", 103, "103 أسابيع"}, WeeksCase{"ar", 110, "110 أسابيع"},
    WeeksCase{"ar", 1234567, "1234567 أسبوعًا"}),
    weeksCaseName);

INSTANTIATE_TEST_SUITE_P(Polish, CountWeeks, ::testing::Values(
    WeeksCase{"pl", 1, "1 tydzień"}, WeeksCase{"pl", 2, "2 tygodnie"}, WeeksCase{"pl", 4, "4 tygodnie"},
    WeeksCase{"pl", 22, "22 tygodnie"}, WeeksCase{"pl", 24, "24 tygodnie"}, WeeksCase{"pl", 0, "0 tygodni"},
    WeeksCase{"pl", 5, "5 tygodni"}, WeeksCase{"pl", 12, "12 tygodni"}, WeeksCase{"pl", 21, "21 tygodni"},
    WeeksCase{"pl", 25, "25 tygodni"}, WeeksCase{"pl", 31, "31 tygodni"}),
    weeksCaseName);

INSTANTIATE_TEST_SUITE_P(RussianUkrainian, CountWeeks, ::testing::Values(
    WeeksCase{"ru", 1, "1 неделя"}, WeeksCase{"ru", 21, "21 неделя"}, WeeksCase{"ru", 101, "101 неделя"},
    WeeksCase{"ru", 2, "2 недели"}, WeeksCase{"ru", 24, "24 недели"}, WeeksCase{"ru", 5, "5 недель"},
    WeeksCase{"ru", 11, "11 недель"}, WeeksCase{"ru", 20, "20 недель"}, WeeksCase{"ru", 111, "111 недель"},
    WeeksCase{"ru", 114, "114 недель"}, WeeksCase{"uk", 1, "1 тиждень"}, WeeksCase{"uk", 21, "21 тиждень"},
    WeeksCase{"uk", 3, "3 тижні"}, WeeksCase{"uk", 22, "22 тижні"}, WeeksCase{"uk", 12, "12 тижнів"},
    WeeksCase{"uk", 0, "0 тижнів"}),
    weeksCaseName);

INSTANTIATE_TEST_SUITE_P(OneTextOnly, CountWeeks, ::testing::Values(
    WeeksCase{"az", 1, "1 həftə"}, WeeksCase{"az", 5, "5 həftə"}, WeeksCase{"tr", 1, "1 hafta"},
    WeeksCase{"tr", 5, "5 hafta"}, WeeksCase{"ja", 1, "1 週間"}, WeeksCase{"zh_Hant", 3, "3 週"}),
    weeksCaseName);

INSTANTIATE_TEST_SUITE_P(OneCoversZero, CountWeeks, ::testing::Values(
    WeeksCase{"en", 0, "0 weeks"}, WeeksCase{"en", 1, "1 week"}, WeeksCase{"fr", 0, "0 semaine"},
    WeeksCase{"pt", 0, "0 semana"}, WeeksCase{"hi", 0, "0 हफ़्ता"}, WeeksCase{"fr", 2, "2 semaines"},
    WeeksCase{"es", 1000000, "1000000 semanas"}),
    weeksCaseName);

// A one text in a language whose rules have only "other" is reached by exactly 1.
TEST(PluralChoice, ExactOneInLanguagesWithoutCategories) {
  const L ja = lookupL(u"ja");
  EXPECT_EQ(ja.ltDeleteOther(1), QStringLiteral("もう 1 つを削除"));
  EXPECT_EQ(ja.ltDeleteOther(0), QStringLiteral("残りの 0 個を削除"));
  EXPECT_EQ(ja.ltDeleteOther(21), QStringLiteral("残りの 21 個を削除"));
  const L id = lookupL(u"id");
  EXPECT_EQ(id.teAboutMinutes(1), QStringLiteral("sekitar semenit"));
  EXPECT_EQ(id.teAboutMinutes(0), QStringLiteral("sekitar 0 menit"));
  EXPECT_EQ(id.teAboutMinutes(11), QStringLiteral("sekitar 11 menit"));
}

// A plural may choose on a later argument, in one language only; the others give one text.
TEST(PluralChoice, OnALaterArgument) {
  const L de = lookupL(u"de");
  EXPECT_EQ(de.impSummary(3, 2, 1), QStringLiteral("3 gefunden · 2 zu prüfen · 1 fehlt"));
  EXPECT_EQ(de.impSummary(3, 2, 0), QStringLiteral("3 gefunden · 2 zu prüfen · 0 fehlen"));
  EXPECT_EQ(lookupL(u"en").impSummary(3, 2, 1), QStringLiteral("3 found · 2 to check · 1 missing"));
  EXPECT_EQ(lookupL(u"zh_Hant").impSummary(3, 2, 1), QStringLiteral("已找到 3・待確認 2・缺少 1"));
}

TEST(PluralChoice, CategoriesComeFromTheLocaleRules) {
  EXPECT_EQ(l10n::pluralCategory(Language::ar, 0), QStringLiteral("zero"));
  EXPECT_EQ(l10n::pluralCategory(Language::ar, 103), QStringLiteral("few"));
  EXPECT_EQ(l10n::pluralCategory(Language::pl, 22), QStringLiteral("few"));
  EXPECT_EQ(l10n::pluralCategory(Language::ru, 111), QStringLiteral("many"));
  EXPECT_EQ(l10n::pluralCategory(Language::fr, 1000000), QStringLiteral("many"));
  EXPECT_EQ(l10n::pluralCategory(Language::zhHant, 1), QStringLiteral("other"));
}

TEST(PluralChoice, RealCountWithFractionTakesItsCategory) {
  const L en = lookupL(u"en");
  EXPECT_EQ(en.a11yStars(1.0), QStringLiteral("1 star"));
  EXPECT_EQ(en.a11yStars(1.5), QStringLiteral("1.5 stars"));
}

}  // namespace
}  // namespace pylo
