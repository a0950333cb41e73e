#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "l10n/fallback.h"
#include "l10n/lookup.h"

namespace pylo {
namespace {

using l10n::Language;

struct LookupCase {
  const char* tag;
  Language language;
  const char* localeName;
};

class Lookup : public ::testing::TestWithParam<LookupCase> {};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << "\"" << c.tag << "\""; }

// The tag with its separators as "_" ("zh_Hant_TW"); "empty" for the empty tag.
std::string lookupCaseName(const ::testing::TestParamInfo<LookupCase>& info) {
  std::string name(info.param.tag);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name.empty() ? "empty" : name;
}

TEST_P(Lookup, PicksTheCatalogue) {
  const L l = lookupL(QString::fromLatin1(GetParam().tag));
  EXPECT_EQ(l.language(), GetParam().language);
  EXPECT_EQ(l.localeName(), QString::fromLatin1(GetParam().localeName));
}

INSTANTIATE_TEST_SUITE_P(Locales, Lookup, ::testing::Values(
    LookupCase{"zh_Hant_TW", Language::zhHant, "zh_Hant"}, LookupCase{"zh-Hant", Language::zhHant, "zh_Hant"},
    LookupCase{"zh_TW", Language::zh, "zh"}, LookupCase{"zh_Hans_CN", Language::zh, "zh"},
    LookupCase{"in", Language::id, "id"}, LookupCase{"pt_BR", Language::pt, "pt"},
    LookupCase{"de", Language::de, "de"}, LookupCase{"he", Language::en, "en"},
    LookupCase{"iw", Language::en, "en"}, LookupCase{"", Language::en, "en"}),
    lookupCaseName);

TEST(Lookup, SupportIsByLanguageCode) {
  EXPECT_FALSE(isSupported(LocaleTag::parse(u"he")));
  EXPECT_TRUE(isSupported(LocaleTag::parse(u"pt_BR")));
  EXPECT_TRUE(isSupported(LocaleTag::parse(u"in")));
}

TEST(Lookup, TraditionalChineseFallsBackToSimplified) {
  const int key = *L::keyIndex(u"countDays");
  ASSERT_FALSE(l10n::hasOwnText(Language::zhHant, key));
  ASSERT_TRUE(l10n::hasOwnText(Language::zh, key));
  EXPECT_EQ(lookupL(u"zh_Hant").countDays(3), lookupL(u"zh").countDays(3));
  EXPECT_NE(lookupL(u"zh_Hant").countDays(3), lookupL(u"en").countDays(3));
}

TEST(Lookup, AbsentTextFallsBackToSimplifiedThenEnglish) {
  EXPECT_EQ(l10n::fallbackOf(Language::zhHant), Language::zh);
  EXPECT_EQ(l10n::fallbackOf(Language::zh), Language::en);
  EXPECT_EQ(l10n::fallbackOf(Language::de), Language::en);
  EXPECT_EQ(l10n::fallbackOf(Language::en), std::nullopt);
}

TEST(Lookup, ActiveCatalogueIsEnglishUntilSet) {
  EXPECT_EQ(L::of().language(), Language::en);
  L::setActive(lookupL(u"ru"));
  EXPECT_EQ(L::of().localeName(), QStringLiteral("ru"));
  L::setActive(lookupL(u"en"));
}

TEST(Select, ExactCaseThenPartAfterLastDotThenOther) {
  const L en = lookupL(u"en");
  EXPECT_TRUE(en.bkMissingSongs(1, QStringLiteral("computer")).startsWith(QStringLiteral("1 song in your playlists isn’t on this computer")));
  EXPECT_TRUE(en.bkMissingSongs(4, QStringLiteral("computer")).startsWith(QStringLiteral("4 songs in your playlists aren’t on this computer")));
  EXPECT_TRUE(en.bkMissingSongs(2, QStringLiteral("DeviceKind.phone")).contains(QStringLiteral("this phone")));
  EXPECT_TRUE(en.bkMissingSongs(2, QString()).contains(QStringLiteral("this device")));
  EXPECT_TRUE(en.bkMissingSongs(2, QStringLiteral("tablet")).contains(QStringLiteral("this device")));
}

TEST(Arguments, ALanguageMayReverseTheirOrder) {
  EXPECT_EQ(lookupL(u"en").tfUpdatedOf(3, 7), QStringLiteral("3 of 7 songs updated"));
  EXPECT_EQ(lookupL(u"ja").tfUpdatedOf(3, 7), QStringLiteral("7 曲中 3 曲を更新しました"));
}

TEST(Arguments, IntegersArePlainUnlessTheTextAsksForANumberFormat) {
  EXPECT_EQ(lookupL(u"en").trUploading(1234, 100000), QStringLiteral("Uploading 1,234 of 100,000"));
  EXPECT_TRUE(lookupL(u"de").trUploading(1234, 100000).contains(QStringLiteral("1.234 von 100.000")));
  EXPECT_TRUE(lookupL(u"hi").trUploading(1, 1234567).contains(QStringLiteral("12,34,567")));
  EXPECT_TRUE(lookupL(u"fr").trUploading(1, 100000).contains(QStringLiteral("100\u202f000")));
  EXPECT_TRUE(lookupL(u"ar").trUploading(1, 100000).contains(QStringLiteral("100,000")));
  EXPECT_EQ(lookupL(u"en").jfFirstSongsOnly(10000), QStringLiteral("showing the first 10,000 songs"));
  EXPECT_TRUE(lookupL(u"ar").tfUpdatedOf(1234567, 2).contains(QStringLiteral("1234567")));
}

TEST(Arguments, EmptyTextLeavesThePiecesAround) {
  EXPECT_EQ(lookupL(u"en").fdNoMusicIn(QString()), QStringLiteral("No music Pylo can play in "));
}

}  // namespace
}  // namespace pylo
