#include <gtest/gtest.h>

#include <algorithm>

#include "domain/legal/legal_documents.h"

namespace pylo {
namespace {

struct DocumentShape {
  const LegalDocument& (*document)();
  const char* title;
  const char* updated;
  int blocks;
  int headings;
};

class LegalDocumentShapes : public ::testing::TestWithParam<DocumentShape> {};

TEST_P(LegalDocumentShapes, HaveTheirTitleDateAndBlocks) {
  const DocumentShape shape = GetParam();
  const LegalDocument& document = shape.document();
  EXPECT_EQ(document.title, QString::fromUtf8(shape.title));
  EXPECT_EQ(document.updated, QString::fromUtf8(shape.updated));
  EXPECT_EQ(document.blocks.size(), shape.blocks);
  EXPECT_EQ(std::count_if(document.blocks.begin(), document.blocks.end(), [](const LegalBlock& b) { return b.heading; }),
            shape.headings);
  for (const LegalBlock& block : document.blocks) {
    EXPECT_FALSE(block.heading && block.bullet) << block.text.toStdString();
    EXPECT_FALSE(block.text.trimmed().isEmpty());
  }
  EXPECT_FALSE(document.blocks.first().heading) << "both open with a paragraph before the first heading";
}

INSTANTIATE_TEST_SUITE_P(Both, LegalDocumentShapes,
                         ::testing::Values(DocumentShape{&privacyPolicy, "Privacy policy", "Last updated 7 November 2026", 89, 12},
                                           DocumentShape{&termsOfUse, "Terms of use", "Last updated 31 October 2026", 33, 9}));

TEST(LegalDocuments, ThePrivacyPolicyAloneHasAWebCopyUnderTheSite) {
  EXPECT_EQ(privacyPolicy().webUrl(QUrl(QStringLiteral("https://pylo.example/"))),
            QUrl(QStringLiteral("https://pylo.example/privacy")));
  EXPECT_EQ(privacyPolicy().webUrl(QUrl(QStringLiteral("https://pylo.example/some/path?x=1"))),
            QUrl(QStringLiteral("https://pylo.example/privacy")));
  EXPECT_FALSE(termsOfUse().webUrl(QUrl(QStringLiteral("https://pylo.example"))));
}

TEST(LegalDocuments, AreListedPolicyFirstAndBuiltAnewOnRequest) {
  ASSERT_EQ(legalDocuments().size(), 2);
  EXPECT_EQ(legalDocuments()[0].title, QStringLiteral("Privacy policy"));
  EXPECT_EQ(legalDocuments()[1].title, QStringLiteral("Terms of use"));
  EXPECT_EQ(termsOfUseFor().blocks.size(), termsOfUse().blocks.size());
  const auto headings = [](const LegalDocument& d) {
    QStringList found;
    for (const LegalBlock& b : d.blocks)
      if (b.heading) found << b.text;
    return found;
  };
  EXPECT_EQ(headings(termsOfUse()).first(), QStringLiteral("The music is yours, and so is the responsibility"));
  EXPECT_EQ(headings(privacyPolicy()).last(), QStringLiteral("If this changes"));
}

}  // namespace
}  // namespace pylo
