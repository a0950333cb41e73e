#include "ui/actions/tag_edit_rules.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace pylo {
namespace {

using namespace Qt::StringLiterals;

struct LanguageCase {
  std::optional<QString> typed;
  std::optional<QString> written;
};

class LanguageCodes : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageCodes, ThreeLettersAreLowerCasedAndOtherTextsKept) {
  EXPECT_EQ(languageCode(GetParam().typed), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Typed, LanguageCodes,
                         testing::Values(LanguageCase{std::nullopt, std::nullopt}, LanguageCase{u"ENG"_s, u"eng"_s},
                                         LanguageCase{u" Tur "_s, u"tur"_s}, LanguageCase{u"English"_s, u"English"_s},
                                         LanguageCase{u"e1g"_s, u"e1g"_s}, LanguageCase{u"ÄBC"_s, u"ÄBC"_s},
                                         LanguageCase{u"  "_s, QString()}));

TEST(TagEditRules, BulkTextsAreTrimmedAndEmptyOnesAbsent) {
  EXPECT_FALSE(bulkTagEdit({u" "_s, QString()}));
  const std::optional<TagEdit> album = bulkTagEdit({QString(), u" Air "_s});
  ASSERT_TRUE(album);
  EXPECT_FALSE(album->artist);
  EXPECT_EQ(album->album, u"Air"_s);
}

TEST(TagEditRules, TheLanguageMenuListsTheTagLanguagesInOrder) {
  const QVariantList menu = tagLanguageMenu();
  ASSERT_EQ(menu.size(), 29);
  EXPECT_EQ(menu.first().toMap().value(u"code"_s), u"eng"_s);
  EXPECT_EQ(menu.first().toMap().value(u"label"_s), u"English  ·  eng"_s);
  EXPECT_EQ(menu.at(1).toMap().value(u"label"_s), u"Türkçe  ·  tur"_s);
  EXPECT_EQ(menu.last().toMap().value(u"code"_s), u"lat"_s);
}

}  // namespace
}  // namespace pylo
