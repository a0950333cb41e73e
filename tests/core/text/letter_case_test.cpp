#include "core/text/letter_case.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include "core/text/icu_text.h"

namespace pylo {
namespace {

struct CaseRow {
  const char16_t* language;
  const char16_t* text;
  const char16_t* upper;
  const char16_t* lower;
};

class LetterCaseTable : public ::testing::TestWithParam<CaseRow> {};

TEST_P(LetterCaseTable, UpperAndLowerFollowTheLanguage) {
  const CaseRow& row = GetParam();
  const QString language = QString::fromUtf16(row.language);
  const QString text = QString::fromUtf16(row.text);
  EXPECT_EQ(upperIn(text, language), QString::fromUtf16(row.upper)) << text.toStdString();
  EXPECT_EQ(lowerIn(text, language), QString::fromUtf16(row.lower)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LetterCaseTable,
    ::testing::Values(CaseRow{u"tr", u"istanbul", u"İSTANBUL", u"istanbul"}, CaseRow{u"tr", u"DIŞ", u"DIŞ", u"dış"},
                      CaseRow{u"tr", u"İzmir Irmak", u"İZMİR IRMAK", u"izmir ırmak"},
                      CaseRow{u"tr", u"ılık", u"ILIK", u"ılık"}, CaseRow{u"az", u"istanbul", u"İSTANBUL", u"istanbul"},
                      CaseRow{u"az", u"DIŞ", u"DIŞ", u"dış"},
                      CaseRow{u"az", u"Əli İsgəndər", u"ƏLİ İSGƏNDƏR", u"əli isgəndər"},
                      CaseRow{u"en", u"istanbul", u"ISTANBUL", u"istanbul"}, CaseRow{u"en", u"DIŞ", u"DIŞ", u"diş"},
                      // Standard mappings outside Turkic languages: dotted capital I lowers to i + U+0307.
                      CaseRow{u"en", u"İ", u"İ", u"i\u0307"}, CaseRow{u"de", u"Straße", u"STRASSE", u"straße"},
                      CaseRow{u"und", u"Ωmega ǅ", u"ΩMEGA Ǆ", u"ωmega ǆ"}));

TEST(LetterCase, LowerLabelKeepsGermanCapitals) {
  EXPECT_EQ(lowerLabelIn(u"Alben", u"de"), u"Alben"_qs);
  EXPECT_EQ(lowerLabelIn(u"ALBÜMLER", u"tr"), u"albümler"_qs);
  EXPECT_EQ(lowerLabelIn(u"Albums", u"en"), u"albums"_qs);
}

TEST(LetterCase, InitialIsTheFirstCodePointUpperCased) {
  EXPECT_EQ(initialOf(u"   ", u"en"), u"?"_qs);
  EXPECT_EQ(initialOf(u"", u"en"), u"?"_qs);
  EXPECT_EQ(initialOf(u"  bob", u"en"), u"B"_qs);
  EXPECT_EQ(initialOf(u"ipek", u"tr"), u"İ"_qs);
  EXPECT_EQ(initialOf(u"ipek", u"en"), u"I"_qs);
  EXPECT_EQ(initialOf(u"\U0001D4B6bc", u"en"), u"\U0001D4B6"_qs);  // a whole surrogate pair
  EXPECT_EQ(initialOf(u"\U00010428x", u"en"), u"\U00010400"_qs);   // Deseret, cased beyond the BMP
}

TEST(LetterCase, CapitalizedUsesPlainRulesOnTheFirstCodePoint) {
  EXPECT_EQ(capitalizedIn(u""), QString());
  EXPECT_EQ(capitalizedIn(u"istanbul dIş"), u"Istanbul dIş"_qs);
  EXPECT_EQ(capitalizedIn(u"\U00010428\U00010428"), u"\U00010400\U00010428"_qs);
  EXPECT_EQ(codeUpper(u"pt-br"), u"PT-BR"_qs);
}

TEST(LetterCase, SongCaseLanguageSpotsTurkicLetters) {
  EXPECT_EQ(songCaseLanguage({u"Hello"_qs, u"World"_qs}), u"und"_qs);
  EXPECT_EQ(songCaseLanguage({u"Hello"_qs, u"Gülüm şarkısı"_qs}), u"tr"_qs);
  EXPECT_EQ(songCaseLanguage({u"Əziz"_qs}), u"tr"_qs);
  EXPECT_EQ(songCaseLanguage({u"Über"_qs}), u"und"_qs);
  EXPECT_EQ(songCaseLanguage({}), u"und"_qs);
}

QString icuLower(const QString& text) {
  icu::UnicodeString s = icutext::toIcu(text);
  s.toLower(icu::Locale::getRoot());
  return icutext::fromIcu(s);
}

// The quick path for Latin and Cyrillic must give the standard rules' answer for every letter,
// alone and inside a word, and leave Greek's final sigma to them.
TEST(LetterCase, LowerAgreesWithTheStandardRulesForEveryLetter) {
  for (int u = 0; u < 0x600; ++u) {
    if (QChar::isSurrogate(char32_t(u))) continue;
    const QString letter = QString(QChar(char16_t(u)));
    ASSERT_EQ(standardLower(letter), icuLower(letter)) << std::hex << u;
    const QString word = QStringLiteral("Ab") + letter + QStringLiteral("\u0416z");
    ASSERT_EQ(standardLower(word), icuLower(word)) << std::hex << u;
  }
  EXPECT_EQ(standardLower(u"\u039F\u0394\u039F\u03A3"), QStringLiteral("\u03BF\u03B4\u03BF\u03C2"));
  EXPECT_EQ(standardLower(u"\u0130stanbul"), QStringLiteral("i\u0307stanbul"));
}

}  // namespace
}  // namespace pylo
