#include <gtest/gtest.h>

#include "support/async.h"
#include "ui/legal/legal_screen_state.h"

namespace pylo {
namespace {

LicensedPackage package(const char* name, QList<LicenseNotice> entries) { return {QString::fromUtf8(name), std::move(entries)}; }

class LegalPage : public ::testing::Test {
 protected:
  std::unique_ptr<LegalScreenState> make() {
    LegalInputs inputs;
    inputs.language = [this] { return language; };
    inputs.site = QUrl(QStringLiteral("https://pylo.example"));
    inputs.contact = QStringLiteral("me@pylo.example");
    inputs.collect = [this]() -> QCoro::Task<std::optional<QList<LicensedPackage>>> {
      ++collections;
      co_return answer;
    };
    inputs.openUrl = [this](const QUrl& url) { opened << url; };
    return std::make_unique<LegalScreenState>(std::move(inputs));
  }

  QString language = QStringLiteral("en");
  std::optional<QList<LicensedPackage>> answer;
  int collections = 0;
  QList<QUrl> opened;
};

TEST_F(LegalPage, ListsTheDocumentsThenTheLicencesAndTheContact) {
  auto legal = make();
  EXPECT_EQ(legal->page(), QStringLiteral("legal"));
  EXPECT_EQ(legal->title(), QStringLiteral("Legal"));
  EXPECT_EQ(legal->rows(), (QStringList{"Privacy policy", "Terms of use", "Open-source licenses"}));
  EXPECT_FALSE(legal->englishOnly());
  EXPECT_TRUE(legal->contactLine().contains(QStringLiteral("me@pylo.example")));
  EXPECT_FALSE(legal->back()) << "the legal page itself is left by the navigation";
}

TEST_F(LegalPage, AnotherLanguageIsToldTheDocumentsAreInEnglish) {
  language = QStringLiteral("de");
  auto legal = make();
  EXPECT_TRUE(legal->englishOnly());
  EXPECT_FALSE(legal->englishOnlyLine().isEmpty());
  EXPECT_FALSE(legal->whyText().isEmpty());
}

TEST_F(LegalPage, ThePolicyOpensWithItsWebCopyAndTheTermsWithout) {
  auto legal = make();
  legal->openRow(0);
  EXPECT_EQ(legal->page(), QStringLiteral("document"));
  EXPECT_EQ(legal->title(), QStringLiteral("Privacy policy"));
  EXPECT_EQ(legal->updated(), QStringLiteral("Last updated 7 November 2026"));
  EXPECT_EQ(legal->blocks().size(), 89);
  EXPECT_EQ(legal->blocks()[2].toMap().value("kind"), QStringLiteral("heading"));
  ASSERT_TRUE(legal->hasWebCopy());
  legal->openWebCopy();
  EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://pylo.example/privacy"))});
  EXPECT_TRUE(legal->back());
  legal->openRow(1);
  EXPECT_EQ(legal->title(), QStringLiteral("Terms of use"));
  EXPECT_FALSE(legal->hasWebCopy());
  legal->openWebCopy();
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(LegalPage, TheLicencesLoadOnEachVisitAndAPackageShowsItsParagraphs) {
  answer = QList<LicensedPackage>{
      package("Qt", {{{"Qt"}, "First\n\n    indented"}, {{"Qt"}, "Second"}}),
      package("zlib", {{{"zlib"}, "z"}}),
  };
  auto legal = make();
  legal->openRow(2);
  EXPECT_EQ(legal->page(), QStringLiteral("licenses"));
  EXPECT_EQ(legal->licensesState(), QStringLiteral("ready"));
  const QVariantList packages = legal->packages();
  ASSERT_EQ(packages.size(), 2);
  EXPECT_EQ(packages[0].toMap().value("name"), QStringLiteral("Qt"));
  EXPECT_EQ(packages[0].toMap().value("count"), QStringLiteral("2 licenses"));
  EXPECT_EQ(packages[1].toMap().value("count"), QStringLiteral("1 license"));
  legal->openPackage(0);
  EXPECT_EQ(legal->title(), QStringLiteral("Qt"));
  const QVariantList paragraphs = legal->entries();
  ASSERT_EQ(paragraphs.size(), 3);
  EXPECT_EQ(paragraphs[1].toMap().value("indent"), 2);
  EXPECT_FALSE(paragraphs[1].toMap().value("dividerBefore").toBool());
  EXPECT_TRUE(paragraphs[2].toMap().value("dividerBefore").toBool()) << "the second licence is set apart";
  EXPECT_TRUE(legal->back());
  EXPECT_TRUE(legal->back());
  legal->openRow(2);
  EXPECT_EQ(collections, 2) << "nothing is kept between visits";
}

TEST_F(LegalPage, AFailedOrEmptyReadOffersTryAgain) {
  auto legal = make();
  legal->openRow(2);
  EXPECT_EQ(legal->licensesState(), QStringLiteral("failed"));
  answer = QList<LicensedPackage>{};
  legal->retry();
  EXPECT_EQ(legal->licensesState(), QStringLiteral("failed")) << "an empty list counts as a failure";
  answer = QList<LicensedPackage>{package("Qt", {{{"Qt"}, "q"}})};
  legal->retry();
  EXPECT_EQ(legal->licensesState(), QStringLiteral("ready"));
  EXPECT_EQ(collections, 3);
}

TEST(LicenseParagraphRows, ClampTheIndentToEightLevels) {
  const QVariantList rows = licenseParagraphRows({QStringLiteral("x"), {{{"x"}, QString(30, u' ') + u'a'}}});
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].toMap().value("indent"), 8);
}

}  // namespace
}  // namespace pylo
